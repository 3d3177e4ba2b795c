#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

namespace lumora::dev {

// lumora-dev-backend: the development stand-in of the hosted backend as a
// program, with its data kept in a folder, plus the outside services the
// booth calls (the operator's site, the probe, an IP echo, an ntfy server);
// and, as subcommands, the operator's peers: a dashboard sending a command, a
// guest submitting the lead form.
class DevBackendProgram {
 public:
  struct Options {
    QHostAddress listen = QHostAddress(QHostAddress::LocalHost);
    quint16 port = 54321;
    QString dataFolder;
    QString anonKey = QStringLiteral("lumora-local-development-key");
    qint64 accessTokenLifetimeSeconds = 3600;
    int passwordIterations = 600000;
    qint64 bodyLimit = 128LL * 1024 * 1024;
    qint64 quotaBytes = 1024LL * 1024 * 1024;
    // Sign-up awaits the address's confirmation, and sign-in is refused until then.
    bool confirmEmail = false;
    QString accountEmail;
    QString accountPassword;
    // A subcommand and its arguments; empty: serve.
    QStringList command;
    QString payload = QStringLiteral("{}");
    QString device;
    QString event;  // insert-lead: the event the lead's form names
  };

  // The options of `arguments` (the program's name first), or none after
  // printing why they cannot be used.
  static std::optional<Options> parse(const QStringList& arguments, QTextStream& err);
  // A loopback address for "localhost", 127.0.0.0/8 or ::1; none for anything else.
  static std::optional<QHostAddress> loopbackAddress(const QString& text);

  // Serves until the process is stopped, or runs the subcommand; returns the exit status.
  static int run(const Options& options);

 private:
  static int serve(const Options& options);
};

}  // namespace lumora::dev
