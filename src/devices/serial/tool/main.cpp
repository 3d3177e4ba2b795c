/*
 * Opens the microcontroller's port from the command line, sends the typed orders once it is open,
 * and prints temperatures from the event loop. The handlers are connected before
 * controller.connect(), and they share the exit status: 0 by default, 1 when the port did not open
 * or the device was unplugged. Words that cannot be parsed end the program with 2 before the port
 * is touched.
 */
#include "core/Scheduler.h"
#include "core/UserDefaults.h"
#include "devices/serial/ArduinoController.h"
#include "devices/serial/tool/ArduinoCommand.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kOpenTimeoutMs = 3000;

void usage() {
  std::fputs(
      "usage: lumora-arduino [PORT] [on | off | video | fan PERCENT | fan auto]...\n"
      "Opens the booth's microcontroller (PORT, else the booth's configured port),\n"
      "sends the orders in turn with the booth's servo poses, then prints each new\n"
      "temperature it reports until Ctrl-C or until the device is unplugged.\n",
      stderr);
}

}  // namespace

// Run it only while the booth is stopped: the line has room for one program.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList words = app.arguments().mid(1);
  if (words.contains(QLatin1String("--help")) || words.contains(QLatin1String("-h"))) {
    usage();
    return 0;
  }

  lumora::ArduinoController controller(lumora::UserDefaults::shared(), lumora::Scheduler::shared());
  // Only a first word starting with "/" is a port; it is taken off the list so that parse() sees
  // nothing but orders.
  const QString port =
      !words.isEmpty() && words.first().startsWith(QLatin1Char('/')) ? words.takeFirst() : controller.configuredPort();
  const auto commands = lumora::ArduinoCommand::parse(words);
  if (!commands) {
    usage();
    return 2;
  }

  int status = 0;
  QObject::connect(&controller, &lumora::ArduinoController::isConnectedChanged, &app, [&] {
    if (controller.isConnected()) {
      // After the controller has finished announcing the opening.
      QMetaObject::invokeMethod(
          &app,
          [&] {
            for (const lumora::ArduinoCommand& command : *commands) command.sendTo(controller);
          },
          Qt::QueuedConnection);
      return;
    }
    std::fputs("⚠️ Le microcontrôleur a été débranché.\n", stderr);
    status = 1;
    app.quit();
  });
  QObject::connect(&controller, &lumora::ArduinoController::currentTemperatureChanged, &app, [&] {
    // When the link drops, the controller resets the temperature to 0 after it has cleared
    // isConnected; this test keeps that reset from being printed as a reading.
    if (controller.isConnected())
      std::printf("🌡️ %s °C\n", qPrintable(QString::number(controller.currentTemperature())));
    // Output sent to a pipe or a file is buffered in blocks; flushing shows each reading at once.
    std::fflush(stdout);
  });
  // A port that fails to open never changes isConnected and so emits no signal for it: this single
  // check is what ends the program then.
  QTimer::singleShot(kOpenTimeoutMs, &app, [&] {
    if (controller.isConnected()) return;
    const QString reason = controller.openFailure();
    if (reason.isEmpty())
      std::fprintf(stderr, "❌ Impossible d'ouvrir %s : le port ne répond pas.\n", qPrintable(port));
    else
      std::fprintf(stderr, "❌ Impossible d'ouvrir %s : %s.\n", qPrintable(port), qPrintable(reason));
    status = 1;
    app.quit();
  });

  controller.connect(port);
  app.exec();
  controller.disconnect();
  return status;
}
