/*
 * Drives the gphoto2 body call by call over the scripted library and checks how result codes,
 * widget texts and events become the numeric codes, references and callbacks the controller
 * expects. The fixture opens a session the way the controller does, and its handlers collect state
 * events and announced items. A test then scripts the fake, makes the call or polls with
 * getEvent(), and compares both sides. References are counted, and dropping the last one to the
 * open camera also closes it.
 */
#include "platform/canon/GPhoto2CanonSdk.h"

#include "FakeGPhoto2.h"
#include "core/Log.h"

#include <QBuffer>
#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumora::canon::test {
namespace {

using ::testing::ElementsAre;

const GPhoto2Camera kEos{QStringLiteral("Canon EOS 2000D"), QStringLiteral("usb:001,004")};

// Encodes a real picture, for tests that compare the delivered bytes with the source. The buffer
// writes straight into bytes.
QByteArray jpeg(QSize size, Qt::GlobalColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  return bytes;
}

class GPhoto2CanonSdkTest : public ::testing::Test {
 protected:
  GPhoto2CanonSdkTest() {
    auto library = std::make_unique<FakeGPhoto2>();
    // The sdk becomes the owner a few lines down, so the pointer must not be used once sdk is
    // reset.
    fake = library.get();
    fake->cameras = {kEos};
    fake->addEosWidgets();
    sdk = std::make_unique<GPhoto2CanonSdk>(std::move(library));
  }

  // The controller's road to a session: list, first child, open, handlers.
  SdkRef openCamera() {
    EXPECT_EQ(sdk->initializeSdk(), result::ok);
    SdkRef list = kNoRef;
    EXPECT_EQ(sdk->getCameraList(&list), result::ok);
    SdkRef camera = kNoRef;
    EXPECT_EQ(sdk->getChildAtIndex(list, 0, &camera), result::ok);
    // The child reference outlives its list, so the list can go before the session opens.
    sdk->release(list);
    EXPECT_EQ(sdk->openSession(camera), result::ok);
    // Handlers come after openSession: without a session, setting one is refused with
    // sessionNotOpen.
    sdk->setCameraStateEventHandler(camera, event::stateAll, [this](EventId event, quint32) {
      stateEvents.push_back(event);
      return result::ok;
    });
    sdk->setObjectEventHandler(camera, event::objectAll, [this](EventId event, SdkRef item) {
      if (event == event::objectDirItemRequestTransfer) {
        // The item is used after the handler has returned, so it needs a reference of its own.
        // downloadAnnounced() gives that reference back.
        sdk->retain(item);
        announced.push_back(item);
      }
      return result::ok;
    });
    return camera;
  }

  // The controller's download of an announced item into memory.
  QByteArray downloadAnnounced(SdkRef item) {
    DirectoryItemInfo info;
    // The size must be known first, as it sets the stream's capacity, the download length and the
    // length of the copy.
    EXPECT_EQ(sdk->getDirectoryItemInfo(item, &info), result::ok);
    SdkRef stream = kNoRef;
    sdk->createMemoryStream(info.size, &stream);
    EXPECT_EQ(sdk->download(item, info.size, stream), result::ok);
    sdk->downloadComplete(item);
    const void* bytes = nullptr;
    sdk->getPointer(stream, &bytes);
    // A deep copy, taken before the release below, because the pointer leads into the stream's own
    // memory.
    const QByteArray copy(static_cast<const char*>(bytes), qsizetype(info.size));
    sdk->release(stream);
    sdk->release(item);
    return copy;
  }

  LogCapture log;
  FakeGPhoto2* fake = nullptr;
  std::unique_ptr<GPhoto2CanonSdk> sdk;
  std::vector<EventId> stateEvents;
  // Holds one retained reference per item, in order of announcement.
  std::vector<SdkRef> announced;
};

TEST_F(GPhoto2CanonSdkTest, ListsOnlyCanonBodiesAndHandsOutOneReferencePerCamera) {
  const GPhoto2Camera nikon{QStringLiteral("Nikon DSC D750"), QStringLiteral("usb:001,002")};
  const GPhoto2Camera r6{QStringLiteral("Canon EOS R6"), QStringLiteral("usb:001,007")};
  // The Nikon is dropped from the list, so index 0 is the EOS 2000D, index 1 the R6, and index 2
  // is already out of range.
  fake->cameras = {nikon, kEos, r6};
  SdkRef list = kNoRef;
  ASSERT_EQ(sdk->getCameraList(&list), result::ok);
  quint32 count = 0;
  sdk->getChildCount(list, &count);
  EXPECT_EQ(count, 2u);
  SdkRef first = kNoRef, again = kNoRef, beyond = kNoRef;
  sdk->getChildAtIndex(list, 0, &first);
  sdk->getChildAtIndex(list, 0, &again);
  EXPECT_EQ(first, again);
  EXPECT_EQ(sdk->getChildAtIndex(list, 2, &beyond), result::invalidParameter);
  ASSERT_EQ(sdk->openSession(first), result::ok);
  EXPECT_EQ(fake->opened, kEos);
  // Asking twice for index 0 gave one reference with a count of two, hence 1 and then 0. The list
  // is still alive here, so it does not keep the camera open by itself.
  EXPECT_EQ(sdk->release(first), 1u);
  EXPECT_EQ(sdk->release(first), 0u);
  EXPECT_EQ(fake->closes, 1) << "the last reference of the session's camera ends it";
  EXPECT_EQ(sdk->release(list), 0u);
  // Releasing a reference that is already gone returns this marker instead of a count.
  EXPECT_EQ(sdk->release(list), 0xFFFF'FFFFu);
}

TEST_F(GPhoto2CanonSdkTest, NoCameraAttachedIsAnEmptyList) {
  fake->cameras.clear();
  SdkRef list = kNoRef;
  ASSERT_EQ(sdk->getCameraList(&list), result::ok);
  // Starts at 99 so that a call which leaves the count untouched cannot pass for an empty list.
  quint32 count = 99;
  sdk->getChildCount(list, &count);
  EXPECT_EQ(count, 0u);
  sdk->release(list);
}

TEST_F(GPhoto2CanonSdkTest, OpeningMapsTheLibrarysFailures) {
  struct Case {
    const char* what;
    int code;
    EdsError expected;
  };
  // GP_ERROR_IO means no device while opening. In a running session the same family of port errors
  // gives communicationError and ends the session.
  const Case cases[] = {
      {"no such model", GP_ERROR_MODEL_NOT_FOUND, result::deviceNotFound},
      {"no device on the port", GP_ERROR_IO_USB_FIND, result::deviceNotFound},
      {"port failed at init", GP_ERROR_IO, result::deviceNotFound},
      {"claimed by another program", GP_ERROR_IO_USB_CLAIM, result::deviceClaimed},
      {"locked by another program", GP_ERROR_IO_LOCK, result::deviceClaimed},
      {"anything else", GP_ERROR_CORRUPTED_DATA, result::internalError},
  };
  // Each row lists and opens again on the same sdk, so a failed open must leave nothing behind
  // that blocks the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake->openResult = c.code;
    SdkRef list = kNoRef, camera = kNoRef;
    sdk->getCameraList(&list);
    sdk->getChildAtIndex(list, 0, &camera);
    EXPECT_EQ(sdk->openSession(camera), c.expected);
    // Proves that the failed open left no half-open session to attach handlers to.
    EXPECT_EQ(sdk->setObjectEventHandler(camera, event::objectAll, {}), result::sessionNotOpen);
    sdk->release(camera);
    sdk->release(list);
  }
  // The code -105 is GP_ERROR_MODEL_NOT_FOUND, from the first row.
  EXPECT_TRUE(log.lines().contains(
      QStringLiteral("⚠️ Canon: gphoto2 n'ouvre pas Canon EOS 2000D sur usb:001,004 (gphoto2 -105).")));
}

TEST_F(GPhoto2CanonSdkTest, AClaimedCameraTellsTheOperatorWhatHoldsIt) {
  fake->openResult = GP_ERROR_IO_USB_CLAIM;
  fake->holders = {QStringLiteral("gvfsd-gphoto2")};
  SdkRef list = kNoRef, camera = kNoRef;
  sdk->getCameraList(&list);
  sdk->getChildAtIndex(list, 0, &camera);
  EXPECT_EQ(sdk->openSession(camera), result::deviceClaimed);
  EXPECT_THAT(fake->holdersAskedFor, ElementsAre(kEos.port));
  // Matches the whole log: when the port's holder is known, the operator gets this one line,
  // without the general line about a failed open.
  EXPECT_THAT(log.lines(),
              ElementsAre(QStringLiteral(
                  "❌ Canon: l'appareil photo est déjà pris par un autre programme (gvfsd-gphoto2). Fermez-le, ou "
                  "masquez le moniteur de volumes gvfs-gphoto2-volume-monitor sur la borne (voir docs/3-camera.md).")));
  sdk->release(camera);
  sdk->release(list);
}

TEST_F(GPhoto2CanonSdkTest, PropertiesReadAndWriteTheBodysOwnChoices) {
  struct Case {
    PropertyId property;
    QString widget;
    QString current;
    quint32 currentCode;
    quint32 written;
    QString writtenText;
  };
  // For the three exposure settings a full stop is eight code steps. ISO 100 is 0x48, so 1600,
  // four stops up, is 0x48 + 32 = 0x68, and 3200 is 0x70. Likewise 1/60 lies eight below 1/125,
  // and f/8 eight above f/5.6.
  const Case cases[] = {
      {property::isoSpeed, "iso", "1600", 0x68, 0x70, "3200"},
      {property::isoSpeed, "iso", "Auto", 0x00, 0x48, "100"},
      {property::tv, "shutterspeed", "1/125", 0x70, 0x68, "1/60"},
      {property::av, "aperture", "5.6", 0x30, 0x38, "8"},
      {property::whiteBalance, "whitebalance", "Shadow", 8, 2, "Cloudy"},
      {property::whiteBalance, "whitebalance", "Manual", 6, 1, "Daylight"},
      {property::saveTo, "capturetarget", "Memory card", 1, value::saveToHost, "Internal RAM"},
      {property::evfMode, "evfmode", "0", value::evfModeOff, value::evfModeOn, "1"},
      {property::evfOutputDevice, "output", "TFT", 1, value::evfOutputDevicePc, "PC"},
  };
  const SdkRef camera = openCamera();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.widget.toStdString() + " " + c.current.toStdString());
    // Changed in the fake behind the sdk's back, so a read answered from a value remembered at
    // opening would fail.
    fake->widgets[c.widget].value = c.current;
    // A start value that no row expects, so a read that reports ok without storing anything is
    // caught.
    quint32 code = 0xDEAD;
    ASSERT_EQ(readProperty(*sdk, camera, c.property, &code), result::ok);
    EXPECT_EQ(code, c.currentCode);
    ASSERT_EQ(writeProperty(*sdk, camera, c.property, c.written), result::ok);
    EXPECT_EQ(fake->widgets[c.widget].value, c.writtenText);
  }
  quint32 shots = 0;
  EXPECT_EQ(readProperty(*sdk, camera, property::availableShots, &shots), result::ok);
  EXPECT_EQ(shots, 312u);
  EXPECT_EQ(sdk->setCapacity(camera, Capacity{0x40000, 4096, true}), result::ok);
}

TEST_F(GPhoto2CanonSdkTest, ValuesOutsideTheTablesAndRefusedWrites) {
  const SdkRef camera = openCamera();
  // Bulb is one of the widget's choices but has no code. The read still succeeds, and the value
  // itself says that it is unknown.
  fake->widgets["shutterspeed"].value = QStringLiteral("bulb");
  quint32 code = 0;
  EXPECT_EQ(readProperty(*sdk, camera, property::tv, &code), result::ok);
  EXPECT_EQ(code, value::unknown) << "a value no code stands for reads as unknown, never as Auto";
  // Four stops above 1/125 is 0x70 + 32 = 0x90. The widget's fastest choice is 1/250, so the write
  // is refused instead of moved to the nearest speed.
  EXPECT_EQ(writeProperty(*sdk, camera, property::tv, 0x90), result::invalidParameter)
      << "1/2000 is not among this body's choices";
  EXPECT_EQ(writeProperty(*sdk, camera, property::availableShots, 5), result::propertyUnavailable);
  EXPECT_EQ(readProperty(*sdk, camera, 0x999, &code), result::propertyUnavailable);
  // Codes are 32 bits wide, so a two-byte buffer is refused rather than given half a value.
  EXPECT_EQ(sdk->getPropertyData(camera, property::isoSpeed, 0, 2, &code), result::invalidParameter);
}

TEST_F(GPhoto2CanonSdkTest, WidgetsABodyLacks) {
  // Erased before the session opens, as the missing settings are already logged when openCamera()
  // returns. The log names them in an order of its own, not in the order of these lines.
  fake->widgets.erase(QStringLiteral("evfmode"));
  fake->widgets.erase(QStringLiteral("output"));
  fake->widgets.erase(QStringLiteral("iso"));
  fake->widgets.erase(QStringLiteral("capturetarget"));
  const SdkRef camera = openCamera();
  EXPECT_TRUE(log.lines().contains(
      QStringLiteral("⚠️ Canon: réglages absents de ce boîtier : capturetarget, iso, output, evfmode")))
      << log.lines().join(u'\n').toStdString();
  quint32 code = 0;
  EXPECT_EQ(readProperty(*sdk, camera, property::isoSpeed, &code), result::propertyUnavailable);
  EXPECT_EQ(writeProperty(*sdk, camera, property::isoSpeed, 0x48), result::propertyUnavailable);
  // The preview capture switches the viewfinder by itself: the settings are kept, not refused.
  EXPECT_EQ(writeProperty(*sdk, camera, property::evfOutputDevice, value::evfOutputDevicePc), result::ok);
  EXPECT_EQ(readProperty(*sdk, camera, property::evfOutputDevice, &code), result::ok);
  EXPECT_EQ(code, value::evfOutputDevicePc);
  // Without a capture target the health check's SaveTo read stays healthy, and no file is deleted.
  EXPECT_EQ(writeProperty(*sdk, camera, property::saveTo, value::saveToHost), result::ok);
  EXPECT_EQ(readProperty(*sdk, camera, property::saveTo, &code), result::ok);
  EXPECT_EQ(code, value::saveToHost);
  // Filler bytes are enough, since neither the announcement nor the download decodes the picture.
  fake->files[QStringLiteral("/IMG_0001.JPG")] = QByteArray(2048, 'j');
  fake->events = {{GP_OK, {GPhoto2Event::Kind::fileAdded, "/", "IMG_0001.JPG"}}};
  sdk->getEvent();
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(downloadAnnounced(announced.front()).size(), 2048);
  EXPECT_TRUE(fake->deleted.isEmpty());
}

TEST_F(GPhoto2CanonSdkTest, ALiveViewSwitchTheBodyCannotExpressIsKeptNotRefused) {
  // Neither choice is the "0" or "1" that the evfMode codes are written as, so the sdk remembers
  // the setting and leaves the widget alone.
  fake->widgets[QStringLiteral("evfmode")] = {QStringLiteral("Movie"), {"Movie", "Photo"}};
  const SdkRef camera = openCamera();
  EXPECT_EQ(writeProperty(*sdk, camera, property::evfMode, value::evfModeOn), result::ok);
  quint32 code = 0;
  EXPECT_EQ(readProperty(*sdk, camera, property::evfMode, &code), result::ok);
  EXPECT_EQ(code, value::evfModeOn);
  EXPECT_EQ(fake->widgets["evfmode"].value, QStringLiteral("Movie")) << "nothing written the body would misread";
  EXPECT_EQ(writeProperty(*sdk, camera, property::evfOutputDevice, 0x40), result::ok);
}

TEST_F(GPhoto2CanonSdkTest, ABusyOrRefusingWidgetKeepsTheSession) {
  const SdkRef camera = openCamera();
  quint32 code = 0;
  // The fake puts a scripted code before the widget's value, so the widget stays present while
  // reads and writes of it fail.
  fake->widgetResults[QStringLiteral("capturetarget")] = GP_ERROR_CAMERA_BUSY;
  EXPECT_EQ(readProperty(*sdk, camera, property::saveTo, &code), result::takePictureFocusFailed)
      << "the health check's code for a camera busy writing its memory";
  fake->widgetResults[QStringLiteral("capturetarget")] = GP_ERROR_NOT_SUPPORTED;
  EXPECT_EQ(readProperty(*sdk, camera, property::saveTo, &code), result::propertyUnavailable);
  EXPECT_EQ(writeProperty(*sdk, camera, property::saveTo, value::saveToHost), result::propertyUnavailable);
  // A lost session would report its shutdown by this poll. The empty list shows that busy and
  // unsupported answers do not count as a lost camera.
  sdk->getEvent();
  EXPECT_TRUE(stateEvents.empty());
}

TEST_F(GPhoto2CanonSdkTest, TakePictureMapsTheLibrarysResults) {
  struct Case {
    const char* what;
    int code;
    EdsError expected;
  };
  const Case cases[] = {
      {"released", GP_OK, result::ok},
      {"busy", GP_ERROR_CAMERA_BUSY, result::takePictureNotReady},
      {"not supported", GP_ERROR_NOT_SUPPORTED, result::internalError},
      {"camera error", GP_ERROR_CAMERA_ERROR, result::internalError},
  };
  const SdkRef camera = openCamera();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One result per row, used up by that row's trigger. A later row reaches the library only if
    // the earlier refusal left the session open.
    fake->triggerResults = {c.code};
    EXPECT_EQ(sdk->sendCommand(camera, command::takePicture, 0), c.expected);
  }
  EXPECT_EQ(sdk->sendCommand(camera, 7, 0), result::invalidParameter);
  // Four rows, four triggers: the unknown command 7 was refused before it reached the library.
  EXPECT_EQ(fake->triggers, int(std::size(cases)));
}

TEST_F(GPhoto2CanonSdkTest, AFileAddedIsAnnouncedDownloadedIntoMemoryAndItsRamCopyDeleted) {
  const SdkRef camera = openCamera();
  // SaveTo host selects internal RAM, and this is what allows the sdk to delete files once they
  // are dealt with.
  ASSERT_EQ(writeProperty(*sdk, camera, property::saveTo, value::saveToHost), result::ok);
  const QByteArray shot = jpeg({600, 400}, Qt::darkCyan);
  fake->files[QStringLiteral("/capt0000.jpg")] = shot;
  fake->files[QStringLiteral("/capt0000.cr2")] = QByteArray(4096, 'r');
  fake->events = {
      {GP_OK, {GPhoto2Event::Kind::other, {}, {}}},
      {GP_OK, {GPhoto2Event::Kind::fileAdded, QStringLiteral("/"), QStringLiteral("capt0000.cr2")}},
      {GP_OK, {GPhoto2Event::Kind::fileAdded, QStringLiteral("/"), QStringLiteral("capt0000.jpg")}},
  };
  // A single poll works through all three queued events, passing over the one of kind other.
  EXPECT_EQ(sdk->getEvent(), result::ok);
  ASSERT_EQ(announced.size(), 1u) << "only the JPEG is a shot";
  EXPECT_EQ(downloadAnnounced(announced.front()), shot);
  // The size query already fetches the file, and the download hands over those same bytes, so the
  // library is asked once.
  EXPECT_EQ(fake->downloads, 1);
  // The raw file is deleted without being announced or downloaded. Left alone, it would stay in
  // the camera's memory.
  EXPECT_THAT(fake->deleted, ElementsAre(QStringLiteral("/capt0000.cr2"), QStringLiteral("/capt0000.jpg")));
  EXPECT_TRUE(fake->files.empty());
  EXPECT_TRUE(stateEvents.empty());
}

TEST_F(GPhoto2CanonSdkTest, ShotsSavedToTheCardKeepTheirCopyAndAFailedDownloadLosesNothing) {
  // SaveTo is not written here, so the target stays at the fake's Memory card and the shot must
  // keep its copy.
  const SdkRef camera = openCamera();
  fake->files[QStringLiteral("/DCIM/100CANON/IMG_0001.JPG")] = jpeg({64, 64}, Qt::red);
  fake->events = {{GP_OK, {GPhoto2Event::Kind::fileAdded, "/DCIM/100CANON", "IMG_0001.JPG"}}};
  sdk->getEvent();
  ASSERT_EQ(announced.size(), 1u);
  fake->downloadResult = GP_ERROR_CORRUPTED_DATA;
  DirectoryItemInfo info;
  // The failure shows up already at the size query, because that is where the file is fetched.
  EXPECT_EQ(sdk->getDirectoryItemInfo(announced.front(), &info), result::internalError);
  EXPECT_EQ(sdk->downloadCancel(announced.front()), result::ok);
  fake->downloadResult = GP_OK;
  // Cancelling keeps the item usable: the same reference downloads once the library recovers.
  EXPECT_FALSE(downloadAnnounced(announced.front()).isEmpty());
  EXPECT_TRUE(fake->deleted.isEmpty()) << "the card's copy belongs to the guest";
  (void)camera;
}

TEST_F(GPhoto2CanonSdkTest, AnUnpluggedCameraGivesOneShutdownAndNoMoreLibraryCalls) {
  const SdkRef camera = openCamera();
  fake->events = {{GP_ERROR_IO_READ, {}}};
  // Two polls after one failed wait: the second must neither repeat the shutdown nor ask the
  // library again.
  sdk->getEvent();
  sdk->getEvent();
  EXPECT_THAT(stateEvents, ElementsAre(event::stateShutdown));
  // Taken after the loss, so the read, the command and the poll below must be answered without
  // adding a library call.
  const int callsWhenGone = fake->calls;
  quint32 code = 0;
  EXPECT_EQ(readProperty(*sdk, camera, property::saveTo, &code), result::communicationError);
  EXPECT_EQ(sdk->sendCommand(camera, command::takePicture, 0), result::communicationError);
  sdk->getEvent();
  EXPECT_EQ(fake->calls, callsWhenGone);
  EXPECT_THAT(stateEvents, ElementsAre(event::stateShutdown));

  // Replugged: the repair closes, lists and opens again.
  EXPECT_EQ(sdk->closeSession(camera), result::ok);
  sdk->release(camera);
  const SdkRef again = openCamera();
  EXPECT_EQ(readProperty(*sdk, again, property::saveTo, &code), result::ok);
  EXPECT_EQ(fake->opens, 2);
}

TEST_F(GPhoto2CanonSdkTest, AnIoFailureInAnyCallEndsTheSessionWithOneShutdown) {
  const SdkRef camera = openCamera();
  fake->triggerResults = {GP_ERROR_IO_WRITE};
  EXPECT_EQ(sdk->sendCommand(camera, command::takePicture, 0), result::communicationError);
  // A second scripted failure, on another call. The session has already ended with the trigger, so
  // it must not bring a second shutdown.
  fake->previewResult = GP_ERROR_IO;
  SdkRef stream = kNoRef, image = kNoRef;
  sdk->createMemoryStream(0, &stream);
  sdk->createEvfImageRef(stream, &image);
  EXPECT_EQ(sdk->downloadEvfImage(camera, image), result::communicationError);
  sdk->release(image);
  sdk->release(stream);
  sdk->getEvent();
  EXPECT_THAT(stateEvents, ElementsAre(event::stateShutdown));
  // The code -35 is GP_ERROR_IO_WRITE, the trigger's failure, which came first.
  EXPECT_EQ(log.lines().count(QStringLiteral("🔌 Canon: l'appareil photo ne répond plus (gphoto2 -35).")), 1);
}

TEST_F(GPhoto2CanonSdkTest, LiveViewFramesComeFromThePreviewCapture) {
  const SdkRef camera = openCamera();
  fake->preview = jpeg({320, 240}, Qt::green);
  SdkRef stream = kNoRef, image = kNoRef;
  // Created with size 0: the stream takes on the length of the frame written through the image, as
  // the length check shows.
  ASSERT_EQ(sdk->createMemoryStream(0, &stream), result::ok);
  ASSERT_EQ(sdk->createEvfImageRef(stream, &image), result::ok);
  ASSERT_EQ(sdk->downloadEvfImage(camera, image), result::ok);
  quint64 length = 0;
  const void* bytes = nullptr;
  sdk->getLength(stream, &length);
  sdk->getPointer(stream, &bytes);
  EXPECT_EQ(QByteArray(static_cast<const char*>(bytes), qsizetype(length)), fake->preview);
  fake->previewResult = GP_ERROR_CAMERA_BUSY;
  // A busy camera gives the same code as a busy SaveTo read; it does not count as a communication
  // error.
  EXPECT_EQ(sdk->downloadEvfImage(camera, image), result::takePictureFocusFailed);
  // The image goes first and gives up its hold on the stream, so the stream's own release then
  // reaches 0 and its handle turns invalid.
  EXPECT_EQ(sdk->release(image), 0u);
  EXPECT_EQ(sdk->release(stream), 0u);
  EXPECT_EQ(sdk->getLength(stream, &length), result::invalidHandle) << "the image held the stream until released";
}

}  // namespace
}  // namespace lumora::canon::test
