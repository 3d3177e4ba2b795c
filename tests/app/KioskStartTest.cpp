#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>
#include <ostream>

namespace lumora {
namespace {

// The booth as the kiosk runs it: scripts/run-kiosk.sh, which makes it the only
// client of cage, here on cage's headless back end, as an unprivileged user
// with a runtime folder of its own. grim reads what the output shows.
//
// The output is turned a quarter, as for a booth screen mounted upright. On an
// output as it comes, cage hands a client buffer that covers it whole straight
// to the headless back end, and grim reads such an output as black whatever
// the client drew (an X clock of exactly the output's size reads black, one a
// pixel narrower shows); a turned output is composed, so grim reads the
// booth's own pixels.

constexpr std::chrono::seconds firstScreenWait{90};

struct KioskCase {
  const char* name;
  const char* platform;      // Qt's platform plugin: Wayland itself, or X11 through Xwayland
  const char* quickBackend;  // cage's headless pixman output offers no EGL
};

void PrintTo(const KioskCase& c, std::ostream* out) {
  *out << c.name;
}

// Run as root, the kiosk runs as nobody; run as anyone else, as that user.
struct KioskUser {
  bool switches = false;
  uid_t uid = 0;
  gid_t gid = 0;
};

// The program and arguments that run `command` as `user`.
QStringList asUser(const KioskUser& user, const QStringList& command) {
  if (!user.switches) return command;
  return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(user.uid),
                     QStringLiteral("--regid=%1").arg(user.gid), QStringLiteral("--clear-groups")} +
         command;
}

// A checkout in root's own home is out of nobody's reach: the kiosk then runs
// as the test's own user, and says so.
KioskUser kioskUser() {
  if (geteuid() != 0) return {};
  const passwd* nobody = getpwnam("nobody");
  if (!nobody) return {};
  const KioskUser user{true, nobody->pw_uid, nobody->pw_gid};
  const QStringList check =
      asUser(user, {QStringLiteral("test"), QStringLiteral("-x"), QStringLiteral(LUMORA_BINARY), QStringLiteral("-a"),
                    QStringLiteral("-r"), QStringLiteral(LUMORA_SOURCE_DIR "/scripts/start-booth.sh")});
  QProcess reach;
  reach.start(check.first(), check.mid(1));
  if (reach.waitForFinished(10'000) && reach.exitStatus() == QProcess::NormalExit && reach.exitCode() == 0) return user;
  return {};
}

bool chownTree(const QString& path, const KioskUser& user) {
  if (!user.switches) return true;
  if (::chown(QFile::encodeName(path).constData(), user.uid, user.gid) != 0) return false;
  for (const QFileInfo& entry : QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
    if (!chownTree(entry.filePath(), user)) return false;
  return true;
}

QString closedLoopbackHost() {
  QTcpServer free;
  free.listen(QHostAddress::LocalHost, 0);
  return QStringLiteral("127.0.0.1:%1").arg(free.serverPort());
}

// The compositor's socket in the runtime folder, once it listens.
QString waylandSocket(const QString& runtime) {
  const QStringList sockets = QDir(runtime).entryList({QStringLiteral("wayland-*")}, QDir::System);
  for (const QString& name : sockets)
    if (!name.endsWith(QLatin1String(".lock"))) return name;
  return {};
}

// Brightness of a pixel, 0 to 255.
int luma(QRgb pixel) {
  return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
}

// The share of bright pixels (white text, field outlines) in a rectangle.
double brightShare(const QImage& image, const QRect& area) {
  qsizetype bright = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (luma(image.pixel(x, y)) > 160) ++bright;
  return double(bright) / double(area.width() * area.height());
}

// The sign-in card stands in the middle of a dark screen: white title and
// fields there, nothing bright along the edges.
bool showsSignInCard(const QImage& shot) {
  if (shot.isNull()) return false;
  const QRect middle(shot.width() / 3, shot.height() / 6, shot.width() / 3, shot.height() * 2 / 3);
  const QRect edge(0, 0, shot.width() / 8, shot.height());
  return brightShare(shot, middle) > 0.005 && brightShare(shot, edge) < 0.001;
}

double meanLuma(const QImage& image) {
  if (image.isNull()) return 0;
  double sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) sum += luma(image.pixel(x, y));
  return sum / (double(image.width()) * image.height());
}

// Home: the event's lit background over the whole output, under the dock's
// white labels (a window still empty is lit too, but plain).
bool showsHome(const QImage& shot) {
  return meanLuma(shot) > 40 && brightShare(shot, shot.rect()) > 0.001;
}

// The gallery: a dark screen under a white title.
bool showsGallery(const QImage& shot) {
  return !shot.isNull() && meanLuma(shot) < 25 && brightShare(shot, QRect(0, 0, shot.width(), shot.height() / 6)) > 0.01;
}

// The slideshow before any media: its dimmed symbol and waiting line in the
// middle of a black screen.
bool showsSlideshowWaiting(const QImage& shot) {
  if (shot.isNull()) return false;
  const QRect middle(shot.width() / 4, shot.height() / 3, shot.width() / 2, shot.height() / 3);
  qsizetype dim = 0;
  for (int y = middle.top(); y <= middle.bottom(); ++y)
    for (int x = middle.left(); x <= middle.right(); ++x)
      if (luma(shot.pixel(x, y)) > 40) ++dim;
  return meanLuma(shot) < 15 && double(dim) / double(middle.width() * middle.height()) > 0.005;
}

class KioskStartTest : public ::testing::TestWithParam<KioskCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    runtime_ = folder_.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime_));
    ASSERT_TRUE(QDir().mkpath(folder_.filePath(QStringLiteral("home"))));
    QFile::setPermissions(runtime_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther);
    ASSERT_TRUE(chownTree(folder_.path(), user_)) << "the kiosk's folders cannot be handed to its user";
  }

  void TearDown() override {
    if (kiosk_.state() == QProcess::NotRunning) return;
    kiosk_.terminate();
    if (!kiosk_.waitForFinished(20'000)) {
      kiosk_.kill();
      kiosk_.waitForFinished(5'000);
    }
  }

  QProcessEnvironment kioskEnvironment(const KioskCase& c) const {
    QProcessEnvironment env;
    const QString home = folder_.filePath(QStringLiteral("home"));
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
    if (*c.quickBackend) env.insert(QStringLiteral("QT_QUICK_BACKEND"), QString::fromLatin1(c.quickBackend));
    env.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    // No backend answers: the booth has no account and opens on the sign-in screen.
    env.insert(QStringLiteral("SUPABASE_HOST"), closedLoopbackHost());
    env.insert(QStringLiteral("SUPABASE_ANON_KEY"), QStringLiteral("lumora-local-development-key"));
    env.insert(QStringLiteral("LUMORA_DEV_BACKEND"), QStringLiteral("/nonexistent"));
    env.insert(QStringLiteral("LUMORA_CAGE_OPTIONS"), QStringLiteral("-r"));
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
      if (qEnvironmentVariableIsSet(name)) env.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    return env;
  }

  // Whether cage starts here at all: with grim as its only client, it takes
  // a picture of its own empty output and ends.
  bool cageStarts(QByteArray& output) {
    QProcess cage;
    QProcessEnvironment env = kioskEnvironment(GetParam());
    cage.setProcessEnvironment(env);
    cage.setProcessChannelMode(QProcess::MergedChannels);
    const QString probe = folder_.filePath(QStringLiteral("run/probe.png"));
    const QStringList command = asUser(
        user_, {QStringLiteral("cage"), QStringLiteral("-r"), QStringLiteral("--"), QStringLiteral("grim"), probe});
    cage.start(command.first(), command.mid(1));
    const bool ended = cage.waitForFinished(30'000);
    output = cage.readAll();
    if (!ended) cage.kill();
    return ended && !QImage(probe).isNull();
  }

  // What the output shows now, or a null image while nothing can be read.
  QImage screenshot(const QString& output = {}) {
    const QString socket = waylandSocket(runtime_);
    if (socket.isEmpty()) return {};
    QProcess grim;
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    grim.setProcessEnvironment(env);
    QStringList grimCommand{QStringLiteral("grim")};
    if (!output.isEmpty()) grimCommand << QStringLiteral("-o") << output;
    const QStringList command = asUser(user_, grimCommand << QStringLiteral("-"));
    grim.start(command.first(), command.mid(1));
    if (!grim.waitForFinished(10'000) || grim.exitCode() != 0) return {};
    return QImage::fromData(grim.readAllStandardOutput(), "PNG");
  }

  static QString screenshotPath(const char* name) {
    const QString folder = qEnvironmentVariable("LUMORA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    return QStringLiteral("%1/kiosk-%2.png").arg(folder, QString::fromLatin1(name));
  }

  QTemporaryDir folder_;
  QString runtime_;
  KioskUser user_ = kioskUser();
  QProcess kiosk_;
};

TEST_P(KioskStartTest, TheKioskShowsTheSignInScreen) {
  const KioskCase& c = GetParam();
  std::cout << "kiosk: Qt platform " << c.platform << ", Qt Quick back end "
            << (*c.quickBackend ? c.quickBackend : "OpenGL") << ", user "
            << (user_.switches ? "nobody" : "the test's own (nobody cannot reach the build)") << std::endl;

  QByteArray cageOutput;
  if (!cageStarts(cageOutput)) GTEST_SKIP() << "cage cannot start here:\n" << cageOutput.toStdString();

  const QString script = QStringLiteral(LUMORA_SOURCE_DIR "/scripts/run-kiosk.sh");
  const QStringList command = asUser(user_, {QStringLiteral("bash"), script, QStringLiteral(LUMORA_BINARY)});
  kiosk_.setProcessEnvironment(kioskEnvironment(GetParam()));
  kiosk_.setProcessChannelMode(QProcess::MergedChannels);
  kiosk_.setWorkingDirectory(folder_.path());
  kiosk_.start(command.first(), command.mid(1));
  ASSERT_TRUE(kiosk_.waitForStarted(10'000));

  QImage shot;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < std::chrono::milliseconds(firstScreenWait).count() && kiosk_.state() == QProcess::Running) {
    shot = screenshot();
    if (showsSignInCard(shot)) break;
    QThread::msleep(500);
  }
  const QByteArray output = kiosk_.readAll();
  const QString saved = screenshotPath(c.name);
  if (!shot.isNull()) shot.save(saved);
  EXPECT_TRUE(showsSignInCard(shot)) << "the kiosk's output is " << (shot.isNull() ? "unreadable" : "without the card")
                                     << " after " << clock.elapsed() << " ms (saved in " << saved.toStdString() << ")\n"
                                     << output.toStdString();
}

// Two screens: the kiosk runs under sway, which puts the guests' window full
// screen on the first output and the second display's slideshow on the
// other. The booth opens on an event with the second display on, in a
// guest session; a tap on the guests' output reaches the booth.
class TwoScreenKioskTest : public KioskStartTest {
 protected:
  void SetUp() override {
    KioskStartTest::SetUp();
    const QString config = folder_.filePath(QStringLiteral("home/.config/Lumora/Lumora"));
    const QString events = config + QStringLiteral("/events/local");
    ASSERT_TRUE(QDir().mkpath(events));
    const QByteArray id = "2A5E0C1D-7B1F-4E55-9C61-5D0F7A3B9E21";
    ASSERT_TRUE(write(config + QStringLiteral("/settings.ini"),
                      "[General]\nguestSessionOpen=true\nautoLaunchEventID=" + id + "\n"));
    ASSERT_TRUE(write(events + QStringLiteral("/order.json"), "[\"" + id + "\"]"));
    ASSERT_TRUE(write(events + QStringLiteral("/event-") + QString::fromLatin1(id) + QStringLiteral(".json"),
                      "{\"id\":\"" + id + "\",\"name\":\"Deux écrans\",\"date\":0,"
                      "\"config\":{\"extMonitorEnabled\":true}}"));
    ASSERT_TRUE(chownTree(folder_.path(), user_)) << "the kiosk's folders cannot be handed to its user";
  }

  static bool write(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
  }

  // A finger's tap at (x, y) of the output layout, through the compositor's virtual pointer.
  bool tap(int x, int y, const QSize& layout) {
    QProcess tapper;
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket(runtime_));
    tapper.setProcessEnvironment(env);
    tapper.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList command =
        asUser(user_, {QStringLiteral(LUMORA_KIOSK_TAP), QString::number(x), QString::number(y),
                       QString::number(layout.width()), QString::number(layout.height())});
    tapper.start(command.first(), command.mid(1));
    const bool done = tapper.waitForFinished(10'000) && tapper.exitCode() == 0;
    if (!done) std::cout << "kiosk-tap: " << tapper.readAll().toStdString() << std::endl;
    return done;
  }

  // Waits until `shows` holds for the output's picture; returns the last picture.
  QImage waitFor(const QString& output, bool (*shows)(const QImage&)) {
    QImage shot;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < std::chrono::milliseconds(firstScreenWait).count() &&
           kiosk_.state() == QProcess::Running) {
      shot = screenshot(output);
      if (shows(shot)) break;
      QThread::msleep(500);
    }
    return shot;
  }
};

TEST_P(TwoScreenKioskTest, EachScreenShowsItsWindowAndTheGuestsTapsReachTheBooth) {
  if (!user_.switches && geteuid() == 0) GTEST_SKIP() << "sway does not run as root, and nobody cannot reach the build";
  QProcessEnvironment env = kioskEnvironment(GetParam());
  env.insert(QStringLiteral("WLR_HEADLESS_OUTPUTS"), QStringLiteral("2"));
  env.remove(QStringLiteral("LUMORA_CAGE_OPTIONS"));
  const QString script = QStringLiteral(LUMORA_SOURCE_DIR "/scripts/run-kiosk.sh");
  const QStringList command = asUser(user_, {QStringLiteral("bash"), script, QStringLiteral(LUMORA_BINARY)});
  kiosk_.setProcessEnvironment(env);
  kiosk_.setProcessChannelMode(QProcess::MergedChannels);
  kiosk_.setWorkingDirectory(folder_.path());
  kiosk_.start(command.first(), command.mid(1));
  ASSERT_TRUE(kiosk_.waitForStarted(10'000));

  const QString guests = QStringLiteral("HEADLESS-1"), crowd = QStringLiteral("HEADLESS-2");
  const QImage home = waitFor(guests, showsHome);
  const QImage slideshow = waitFor(crowd, showsSlideshowWaiting);
  home.save(screenshotPath("two-screens-guests"));
  slideshow.save(screenshotPath("two-screens-crowd"));
  EXPECT_TRUE(showsHome(home)) << "the guests' output shows no home\n" << kiosk_.readAll().toStdString();
  ASSERT_TRUE(showsSlideshowWaiting(slideshow)) << "the crowd's output shows no slideshow\n"
                                                << kiosk_.readAll().toStdString();

  // The gallery's button, last of the dock, on the guests' 1280 by 720 output.
  ASSERT_TRUE(tap(1057, 400, QSize(2 * home.width(), home.height())));
  const QImage gallery = waitFor(guests, showsGallery);
  gallery.save(screenshotPath("two-screens-gallery"));
  EXPECT_TRUE(showsGallery(gallery)) << "the tap did not open the gallery\n" << kiosk_.readAll().toStdString();
  EXPECT_TRUE(showsSlideshowWaiting(screenshot(crowd))) << "the slideshow left its output";

  kiosk_.terminate();
  ASSERT_TRUE(kiosk_.waitForFinished(30'000));
  EXPECT_EQ(kiosk_.exitCode(), 0) << "the booth did not quit cleanly\n" << kiosk_.readAll().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Wayland, TwoScreenKioskTest, ::testing::Values(KioskCase{"wayland", "wayland", "software"}),
                         [](const ::testing::TestParamInfo<KioskCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Platforms, KioskStartTest,
                         ::testing::Values(KioskCase{"wayland", "wayland", "software"},
                                           KioskCase{"xwayland", "xcb", ""}),
                         [](const ::testing::TestParamInfo<KioskCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora
