// The real libgphoto2, through its "Directory Browse" driver over a temporary
// folder: the only camera that runs on a machine without one.
#include "platform/canon/LibGPhoto2.h"

#include "platform/canon/GPhoto2CanonSdk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gphoto2/gphoto2-result.h>
#include <gtest/gtest.h>

#include <clocale>

namespace lumora::canon::test {
namespace {

// Gives each test a folder of its own with one small file in it. The library is declared last and
// so destroyed first, while the folder it may still have open exists.
class LibGPhoto2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion in SetUp keeps the test body from running on a folder or file that is not
    // there.
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("IMG_0001.JPG")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // JPEG start and end markers around filler, 4 + 20000 + 2 = 20006 bytes: not a picture to
    // decode, only bytes to compare after the download. They reach the disk when the file closes
    // at the end of SetUp.
    shot = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(20000, 'x') + QByteArray("\xFF\xD9", 2);
    file.write(shot);
  }

  GPhoto2Camera folderCamera() const {
    return {QStringLiteral("Directory Browse"), QStringLiteral("disk:") + folder.path()};
  }

  QTemporaryDir folder;
  QByteArray shot;
  LibGPhoto2 library;
};

TEST_F(LibGPhoto2Test, OpensListsAndDownloadsIntoMemoryThroughTheRealLibrary) {
  QList<GPhoto2Camera> attached{{QStringLiteral("stale"), QStringLiteral("usb:")}};
  ASSERT_EQ(library.autodetect(&attached), GP_OK);
  // How many cameras are found depends on the machine, so only the ports of those listed are
  // checked.
  for (const GPhoto2Camera& camera : attached) EXPECT_FALSE(camera.port.isEmpty()) << camera.model.toStdString();

  ASSERT_EQ(library.openCamera(folderCamera()), GP_OK);
  QByteArray bytes;
  ASSERT_EQ(library.downloadFile(QStringLiteral("/"), QStringLiteral("IMG_0001.JPG"), &bytes), GP_OK);
  EXPECT_EQ(bytes, shot);
  // Errors of libgphoto2 are negative and GP_OK is 0, so this accepts any failure without tying
  // the test to one code.
  EXPECT_LT(library.downloadFile(QStringLiteral("/"), QStringLiteral("IMG_0404.JPG"), &bytes), GP_OK);

  GPhoto2Event event;
  EXPECT_EQ(library.waitForEvent(10, &event), GP_ERROR_NOT_SUPPORTED) << "a folder sends no events";

  GPhoto2Widget widget;
  EXPECT_LT(library.readWidget(QStringLiteral("iso"), &widget), GP_OK) << "a folder has no exposure";

  // Comes after the downloads because it removes the only picture; the disk itself is then asked,
  // not the library.
  ASSERT_EQ(library.deleteFile(QStringLiteral("/"), QStringLiteral("IMG_0001.JPG")), GP_OK);
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("IMG_0001.JPG"))));
  library.closeCamera();
  EXPECT_LT(library.triggerCapture(), GP_OK) << "no camera open";
}

TEST_F(LibGPhoto2Test, AnUnknownModelOrPortIsNoCamera) {
  // The first call fails on the model's name; the second names a real driver, so only its port can
  // be at fault.
  EXPECT_EQ(library.openCamera({QStringLiteral("Canon EOS 9999X"), QStringLiteral("usb:001,001")}),
            GP_ERROR_MODEL_NOT_FOUND);
  EXPECT_LT(library.openCamera({QStringLiteral("Directory Browse"), QStringLiteral("nowhere:at-all")}), GP_OK);
}

TEST_F(LibGPhoto2Test, TheLibrarysTextsStayEnglishUnderAFrenchDesktop) {
  // A French booth: gettext follows LANGUAGE once the locale is not plain C.
  const QByteArray language = qgetenv("LANGUAGE");
  qputenv("LANGUAGE", "fr");
  // Copied into a string, since a later setlocale call may overwrite the text it returned.
  const std::string previous = std::setlocale(LC_MESSAGES, nullptr);
  std::setlocale(LC_MESSAGES, "C.UTF-8");
  ASSERT_EQ(library.openCamera(folderCamera()), GP_OK);
  const QString busy = QString::fromUtf8(gp_result_as_string(GP_ERROR_CAMERA_BUSY));
  const QString unknownModel = QString::fromUtf8(gp_result_as_string(GP_ERROR_MODEL_NOT_FOUND));
  // Both messages are already held as QStrings, so the process-wide locale can go back before they
  // are compared.
  std::setlocale(LC_MESSAGES, previous.c_str());
  qputenv("LANGUAGE", language);
  EXPECT_EQ(busy, QStringLiteral("I/O in progress"));
  EXPECT_EQ(unknownModel, QStringLiteral("Unknown model"));
}

TEST(GPhoto2BodyOnTheRealLibrary, ListsWithoutFailingWhenNoCanonIsAttached) {
  GPhoto2CanonSdk body(std::make_unique<LibGPhoto2>());
  ASSERT_EQ(body.initializeSdk(), result::ok);
  SdkRef list = kNoRef;
  ASSERT_EQ(body.getCameraList(&list), result::ok);
  // A start value no real list reaches: if getChildCount left it untouched, the check below 99
  // would fail. A camera that happens to be attached does no harm.
  quint32 count = 99;
  EXPECT_EQ(body.getChildCount(list, &count), result::ok);
  EXPECT_LT(count, 99u);
  body.release(list);
  EXPECT_EQ(body.terminateSdk(), result::ok);
}

}  // namespace
}  // namespace lumora::canon::test
