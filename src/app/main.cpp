#include "admin/OnScreenKeyboardSetting.h"
#include "app/CrashGuard.h"
#include "app/LumoraApp.h"
#include "app/QuitSignals.h"
#include "app/SingleInstanceLock.h"
#include "core/BoothLog.h"
#include "core/HeapTuning.h"
#include "core/LibsecretStore.h"
#include "core/Log.h"
#include "core/SharedInstances.h"
#include "core/UnexpectedEnd.h"
#include "core/UnexpectedEndLedger.h"
#include "core/UserDefaults.h"
#include "platform/display/WindowGraphics.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QCommandLineParser>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QThreadPool>

Q_IMPORT_QML_PLUGIN(LumoraPlugin)

int main(int argc, char** argv) {
  // A stop asked for while the booth starts waits for its event loop: the
  // booth then quits as at any other time.
  lumora::QuitSignals::catchEarly();
  // Before any thread starts: the allocator's settings hold for every arena.
  lumora::HeapTuning::keepLargeBlocksMapped();
  // Named first: the booth's settings and its log are found by these names,
  // and the input method is chosen from them before the application is made.
  QGuiApplication::setOrganizationName(QStringLiteral("Lumora"));
  QGuiApplication::setApplicationName(QStringLiteral("Lumora"));
  // Whatever started the booth, its lines reach the user's journal, or its log file.
  lumora::BoothLog::keepLines(lumora::BoothLog::defaultPlaces());
  lumora::BoothLog::takeQtMessages();

  // The devices open as the booth is created: never while another booth holds
  // them. The run marker, too, is the booth's that holds the lock.
  return lumora::SingleInstanceLock().runExclusively(lumora::SingleInstanceLock::defaultWait, [&] {
    // From here on a crash, even while the booth starts, is told by the next run.
    // The previous run's end is counted as soon as it is read.
    lumora::UserDefaults& defaults = lumora::UserDefaults::shared();
    const std::optional<lumora::UnexpectedEnd> previousEnd =
        lumora::CrashGuard::start(lumora::UnexpectedEnd::markerPath(defaults.filePath()),
                                  [&defaults](const lumora::UnexpectedEnd& end) {
                                    lumora::UnexpectedEndLedger(defaults).record(end);
                                  });
    lumora::logLine(QStringLiteral("🚀 Lumora démarre (processus %1)").arg(QCoreApplication::applicationPid()));
    // The settings read the keyring as the booth is made: its session opens
    // while the window system connects.
    lumora::LibsecretStore::openSessionAhead();
    // One window, drawn on the main thread once per change: the live preview
    // item is the capture filter's texture as it stands, which Qt allows for
    // painted items only when the window draws on the thread that owns it.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
    lumora::WindowGraphics::drawWithoutDepthBuffer();
    lumora::OnScreenKeyboardSetting::chooseInputMethod(lumora::UserDefaults::shared());
    QGuiApplication app(argc, argv);
    lumora::QuitSignals quitSignals;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lumora, la borne photo"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption windowed(QStringLiteral("windowed"),
                                      QStringLiteral("Fenêtre ordinaire, sans mode kiosque (développement)."));
    parser.addOption(windowed);
    // The help and a wrong option end the program on purpose.
    if (!parser.parse(QCoreApplication::arguments()) || parser.isSet(help)) {
      lumora::CrashGuard::markCleanEnd();
      parser.process(app);
    }
    // Home's texts need the font list, which fontconfig builds from some fifty
    // files: it is built on a thread of Qt's pool while the booth is made.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });

    int status = 0;
    {
      lumora::LumoraApp lumora({parser.isSet(windowed), previousEnd});
      quitSignals.quitOnceRunningIfAsked();
      status = QGuiApplication::exec();
    }
    // The screens have gone; the devices, their queues and the services end
    // now, the last made first, while Qt's loop, thread pool and platform still
    // serve their last work. None is left to the statics' destructors.
    lumora::CrashGuard::whileEnding([] { lumora::SharedInstances::endAll(); });
    if (lumora::CrashGuard::endsClean())
      lumora::logLine(QStringLiteral("👋 Lumora s'est arrêté proprement (code %1)").arg(status));
    return status;
  });
}
