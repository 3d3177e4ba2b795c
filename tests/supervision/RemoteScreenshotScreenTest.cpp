/*
 * Drives the manager's screenshot path end to end: a real Qt Quick window is captured, uploaded as
 * a JPEG to a local backend server, and read back from that server's object store. The fixture
 * joins the window, the account and the backend in one manager; a test then changes the window's
 * colour, the account or the server's next answer and asks for another picture. The upload is
 * answered through the event loop, so the checks wait for it first.
 */
#include "supervision/RemoteCommandManager.h"

#include "core/Log.h"
#include "settings/AppSettings.h"
#include "support/FixedClock.h"
#include "support/InMemorySecureStore.h"
#include "support/RealtimeRig.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace lumora {
namespace {

using namespace std::chrono_literals;

const QString ourBooth = QStringLiteral("6b1f8a2c-booth-ours");
const QString failureLine = QStringLiteral("❌ [Remote] Erreur capture d'écran : ");

// The kiosk window of a signed-in booth, 800 × 601, against the development backend.
struct ScreenBooth : test::RealtimeRig {
  explicit ScreenBooth(const char* caption) {
    component.setData(QStringLiteral(R"(
      import QtQuick
      Window {
        width: 800; height: 601; visible: true; color: "#1d2b3a"
        Rectangle { x: 40; y: 40; width: 320; height: 200; radius: 24; color: "#f5a623" }
        Text { anchors.centerIn: parent; text: "%1"; color: "white"; font.pixelSize: 110 }
      })")
                          .arg(QLatin1String(caption))
                          .toUtf8(),
                      QUrl());
    window.reset(qobject_cast<QQuickWindow*>(component.create()));
    EXPECT_NE(window, nullptr) << component.errorString().toStdString();
    // A constructor cannot use ASSERT, so it stops here and each test repeats the check on window
    // before going on.
    if (!window) return;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    manager.setWindow(window.get());
  }

  // Uses the rig's own spelling of the user id while account holds it in upper case, so stored()
  // finds a picture only if the manager's path has that spelling.
  QString objectPath() const { return userID + u'/' + ourBooth + QStringLiteral("/latest_mac_screen.jpg"); }
  QByteArray stored() const {
    for (const auto& object : store.objects(QStringLiteral("supervision")))
      if (object.name == objectPath()) return object.data;
    return {};
  }
  // Counts requests as received, whatever their answer, so a refused upload would count too.
  qsizetype uploads() const {
    qsizetype count = 0;
    for (const auto& request : server.received())
      if (request.path.startsWith(QLatin1String("/storage/v1/object/supervision"))) ++count;
    return count;
  }
  // Asks for a picture and waits until the backend has answered its upload.
  void capture() {
    // The wait ends on exactly one answer, and the status is ignored: a 500 ends it as well as a
    // success, which the failure test relies on.
    int answers = 0;
    const auto counter =
        QObject::connect(&server, &dev::DevBackendServer::answered, [&](const QByteArray&, const QString& path, int) {
          if (path.startsWith(QLatin1String("/storage/v1/object/supervision"))) ++answers;
        });
    manager.captureAndUploadScreen();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers == 1; }, 10'000)) << "nothing was uploaded";
    // The lambda holds a reference to the local counter, so it must be disconnected before this
    // method returns.
    QObject::disconnect(counter);
  }

  QQmlEngine engine;
  QQmlComponent component{&engine};
  std::unique_ptr<QQuickWindow> window;
  LogCapture log;
  // The manager reads this through a callback at call time, so a test can change the account after
  // construction.
  std::optional<QString> account = userID.toUpper();
  test::FixedClock clock;
  QTemporaryDir folder;
  UserDefaults defaults{folder.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};
  // Declared last because its collaborators refer to the members above; it is also destroyed
  // first, before the window and settings it uses.
  RemoteCommandManager manager{
      {scheduler,
       clock,
       {settings, [] { return QString(); }, [] { return 0.0f; }, [] { return false; }, [] { return true; },
        [] { return QStringList(); }, [] { return false; }, [] { return QStringList(); },
        [] { return QList<DeviceItem>(); }, [] { return QList<DeviceItem>(); },
        [] { return RemoteCommandManager::CameraLabels{}; }},
       {},
       realtime,
       *backend,
       [this] { return account; },
       [] { return ourBooth; },
       [](const QString&) {},
       [](const QString&, const std::optional<QJsonValue>&, CommandOutcome::Settle) { return CommandOutcome{}; }}};
};

// Keeps the picture for a person to look at. A folder or file that cannot be written is ignored
// and does not fail the test.
void save(const QByteArray& jpeg, const QString& name) {
  const QString folder = qEnvironmentVariable("LUMORA_SCREENSHOT_DIR", QDir::tempPath());
  QDir().mkpath(folder);
  QFile file(folder + u'/' + name);
  if (file.open(QIODevice::WriteOnly)) file.write(jpeg);
}

TEST(RemoteScreenshotScreenTest, TheWindowAtHalfItsSizeReplacesTheBoothsPicture) {
  ScreenBooth booth("Lumora");
  ASSERT_TRUE(booth.window);
  booth.capture();
  const QByteArray jpeg = booth.stored();
  ASSERT_FALSE(jpeg.isEmpty());
  save(jpeg, QStringLiteral("remote-screenshot-800x601.jpg"));
  EXPECT_TRUE(jpeg.startsWith("\xff\xd8")) << "a JPEG";
  const QImage picture = QImage::fromData(jpeg, "JPEG");
  // The height is odd on purpose: 601 / 2 gives 300, and 800 / 2 gives 400.
  EXPECT_EQ(picture.size(), QSize(400, 300)) << "halved with integer division";
  // Pixel (100, 60) of the halved picture is (200, 120) in the window, inside the orange
  // rectangle. Its red is 0xf5 = 245, against 0x1d = 29 for the background.
  EXPECT_GT(qRed(picture.pixel(100, 60)), 200) << "the window's own drawing";
  for (const auto& object : booth.store.objects(QStringLiteral("supervision"))) {
    EXPECT_EQ(object.contentType, QStringLiteral("image/jpeg"));
    EXPECT_EQ(object.cacheControl, QStringLiteral("max-age=3600"));
  }

  // A new background makes the second JPEG differ from the first, so a replaced picture can be
  // told from an old one.
  booth.window->setColor(Qt::darkGreen);
  booth.capture();
  EXPECT_EQ(booth.store.objects(QStringLiteral("supervision")).size(), 1) << "one picture per booth, replaced";
  EXPECT_NE(booth.stored(), jpeg);
  EXPECT_TRUE(booth.log.lines().filter(failureLine).isEmpty());
}

TEST(RemoteScreenshotScreenTest, AGuestSessionDoesNothing) {
  ScreenBooth booth("Invité");
  ASSERT_TRUE(booth.window);
  booth.account = QStringLiteral("guest");
  booth.manager.captureAndUploadScreen();
  // The condition never holds, so the full wait gives a wrongly sent upload time to arrive.
  booth.settle([] { return false; }, 500);
  EXPECT_EQ(booth.uploads(), 0);
  EXPECT_TRUE(booth.log.lines().isEmpty());
}

TEST(RemoteScreenshotScreenTest, AFailedUploadLogsOneLineAndTheOldPictureStays) {
  ScreenBooth booth("Avant");
  ASSERT_TRUE(booth.window);
  booth.capture();
  const QByteArray before = booth.stored();
  ASSERT_FALSE(before.isEmpty());

  // Without a new colour, an upload stored by mistake could look the same as the old picture.
  booth.window->setColor(Qt::darkRed);
  booth.server.failNext({{}, QStringLiteral("/storage/v1/object/supervision"), {}}, 500,
                        R"({"statusCode":"500","error":"internal","message":"stockage indisponible"})");
  booth.capture();
  // capture() returns once the server has answered; the manager may handle that reply, and log it,
  // only later.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !booth.log.lines().filter(failureLine).isEmpty(); }, 5'000));
  EXPECT_EQ(booth.log.lines().filter(failureLine).size(), 1);
  EXPECT_EQ(booth.stored(), before);
}

}  // namespace
}  // namespace lumora
