#pragma once

#include <QString>
#include <QUrl>

namespace lumora {

// A host on this machine: "localhost", 127.0.0.0/8 or ::1, with or without a port.
bool isLoopbackHost(const QString& host);

// The address of a service reached by host name ("example.com", "127.0.0.1:54321",
// "[::1]:8080"): plain http for a host on this machine, where a development
// stand-in answers without a certificate, https everywhere else.
QUrl serviceAddress(const QString& host);

}  // namespace lumora
