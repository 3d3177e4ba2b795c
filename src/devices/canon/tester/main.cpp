#include "devices/canon/tester/MinimalCameraTester.h"
#include "platform/canon/CanonBodyChoice.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

// lumora-canon-tester [PICTURE.jpg]: connects to the first Canon camera,
// shoots once, waits up to 10 s for the picture and saves it when a path is
// given. Exit status 0 when a picture came back. Run it only while the booth
// is stopped: it opens a session of its own. The body is the booth's choice:
// LUMORA_CANON_BODY=gphoto2 tries a real camera on USB.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

  const auto body = lumora::canon::makeCanonBody(lumora::canon::configuredCanonBody());
  int status = 1;
  {
    lumora::MinimalCameraTester tester(*body);
    QTimer pump;
    QObject::connect(&pump, &QTimer::timeout, &tester, &lumora::MinimalCameraTester::pumpEvents);
    QObject::connect(&tester, &lumora::MinimalCameraTester::testImageChanged, &app, [&] {
      status = output.isEmpty() || tester.testImage().save(output) ? 0 : 2;
      app.quit();
    });
    QTimer::singleShot(10'000, &app, [&] {
      std::fputs("⏰ Aucune photo reçue en 10 s.\n", stderr);
      app.quit();
    });
    tester.step1_Connect();
    tester.step2_TakePicture();
    pump.start(100);
    app.exec();
  }
  return status;
}
