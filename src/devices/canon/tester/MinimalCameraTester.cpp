/*
 * Runs a camera check as connect, shoot and receive, writing the outcome of the steps to the log.
 * step1_Connect has to come first: it starts the SDK, opens the session and installs the handlers,
 * and step2_TakePicture stops early without the camera it stores. The picture comes back later:
 * pumpEvents lets the SDK announce the new item, the object handler retains it and queues
 * downloadHighResPhoto, which decodes the file from memory and publishes it as testImage.
 */
#include "devices/canon/tester/MinimalCameraTester.h"

#include "core/Log.h"

#include <QPointer>

#include <algorithm>

namespace lumora {

using namespace canon;

namespace {
// Gives the digits only, 0x8d01 becoming "8D01"; callers write the "0x" themselves so that its x
// stays lower case.
QString upperHex(EdsError code) {
  return QString::number(code, 16).toUpper();
}
}  // namespace

MinimalCameraTester::MinimalCameraTester(CanonSdk& sdk, QObject* parent) : QObject(parent), sdk_(sdk) {}

MinimalCameraTester::~MinimalCameraTester() {
  // Items still listed belong to queued downloads that will not run once this object is gone, so
  // their references are dropped here, before the session and the SDK end.
  for (const SdkRef item : announced_) sdk_.release(item);
  if (camera_ != kNoRef) {
    sdk_.closeSession(camera_);
    sdk_.release(camera_);
  }
  if (initialized_) sdk_.terminateSdk();
}

void MinimalCameraTester::logMsg(const QString& message) {
  log_ += QStringLiteral("👉 ") + message + u'\n';
  emit logChanged();
  logLine(message);
}

void MinimalCameraTester::step1_Connect() {
  logMsg(QStringLiteral("--- ÉTAPE 1 : CONNEXION ---"));
  // Once started, the SDK is not started again by a repeated step 1, so the destructor's single
  // terminateSdk matches.
  if (!initialized_) initialized_ = sdk_.initializeSdk() == result::ok;
  SdkRef list = kNoRef;
  quint32 count = 0;
  if (sdk_.getCameraList(&list) != result::ok || sdk_.getChildCount(list, &count) != result::ok || count == 0) {
    if (list != kNoRef) sdk_.release(list);
    logMsg(QStringLiteral("❌ Aucune caméra."));
    return;
  }
  SdkRef camera = kNoRef;
  sdk_.getChildAtIndex(list, 0, &camera);
  sdk_.release(list);
  if (camera == kNoRef) return;
  // A repeated step 1 replaces the camera, so the previous session and reference are given up
  // before camera_ is overwritten.
  if (camera_ != kNoRef) {
    sdk_.closeSession(camera_);
    sdk_.release(camera_);
  }
  camera_ = camera;

  logMsg(QStringLiteral("Session : 0x%1").arg(upperHex(sdk_.openSession(camera_))));
  sdk_.setPropertyEventHandler(camera_, event::propertyAll, [](EventId, PropertyId, quint32) { return result::ok; });
  sdk_.setCameraStateEventHandler(camera_, event::stateAll, [](EventId, quint32) { return result::ok; });
  // The handler only retains and queues; the download starts from the event loop, after the SDK
  // has got its answer.
  sdk_.setObjectEventHandler(camera_, event::objectAll, [this](EventId event, SdkRef item) {
    if (event != event::objectDirItemRequestTransfer || item == kNoRef) return result::ok;
    // The item outlives this call only with a reference of our own.
    sdk_.retain(item);
    announced_.push_back(item);
    QMetaObject::invokeMethod(
        this, [this, item] { downloadHighResPhoto(item); }, Qt::QueuedConnection);
    return result::ok;
  });
  writeProperty(sdk_, camera_, property::saveTo, value::saveToHost);
  sdk_.setCapacity(camera_, Capacity{0x7FFFFFFF, 512, true});
}

void MinimalCameraTester::step2_TakePicture() {
  if (camera_ == kNoRef) {
    logMsg(QStringLiteral("❌ Caméra non connectée."));
    return;
  }
  logMsg(QStringLiteral("--- ÉTAPE 2 : CLIC CLAC ---"));
  const EdsError error = sdk_.sendCommand(camera_, command::takePicture, 0);
  logMsg(QStringLiteral("Ordre de prise : 0x%1").arg(upperHex(error)));
  logMsg(QStringLiteral("⏳ En attente du traitement du capteur..."));
}

void MinimalCameraTester::pumpEvents() {
  if (initialized_) sdk_.getEvent();
}

void MinimalCameraTester::downloadHighResPhoto(SdkRef item) {
  // From here this method owns the reference and releases it at the end; left in the list, the
  // item would be released again by the destructor.
  announced_.erase(std::remove(announced_.begin(), announced_.end(), item), announced_.end());
  logMsg(QStringLiteral("--- ÉTAPE 3 : RÉCEPTION PHOTO ---"));
  DirectoryItemInfo info;
  if (sdk_.getDirectoryItemInfo(item, &info) == result::ok) {
    logMsg(QStringLiteral("Fichier détecté : %1 octets").arg(info.size));
    SdkRef stream = kNoRef;
    if (sdk_.createMemoryStream(info.size, &stream) == result::ok) {
      const EdsError error = sdk_.download(item, info.size, stream);
      logMsg(QStringLiteral("Téléchargement : 0x%1").arg(upperHex(error)));
      if (error == result::ok) {
        sdk_.downloadComplete(item);
        const void* bytes = nullptr;
        sdk_.getPointer(stream, &bytes);
        // The bytes are copied and decoded while the stream still exists. Data that does not
        // decode gives a null image, which leaves the previous testImage_ in place and emits
        // nothing.
        const QImage image =
            bytes ? QImage::fromData(QByteArray(static_cast<const char*>(bytes), qsizetype(info.size))) : QImage();
        if (!image.isNull()) {
          testImage_ = image;
          emit testImageChanged();
          logMsg(QStringLiteral("🎉 PHOTO HAUTE RÉSOLUTION AFFICHÉE !"));
        }
      }
      sdk_.release(stream);
    }
  }
  sdk_.release(item);
}

}  // namespace lumora

#include "moc_MinimalCameraTester.cpp"
