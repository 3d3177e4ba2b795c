/*
 * Builds a service's URL from a host string: the string is put in URL form, QUrl splits the name
 * from the port, and the name decides the scheme.
 */
#include "cloud/backend/BackendAddress.h"

#include <QHostAddress>

namespace lumora {

namespace {

// "::1" alone is an IPv6 address, not a host and a port.
QString authorityOf(const QString& host) {
  const QString trimmed = host.trimmed();
  if (trimmed.count(u':') > 1 && !trimmed.startsWith(u'[')) return u'[' + trimmed + u']';
  return trimmed;
}

QString hostNameOf(const QString& host) {
  return QUrl(QStringLiteral("http://") + authorityOf(host), QUrl::StrictMode).host();
}

}  // namespace

bool isLoopbackHost(const QString& host) {
  const QString name = hostNameOf(host);
  // A host that does not parse gives an empty name, counts as remote, and so gets https.
  if (name.isEmpty()) return false;
  if (name.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(name);
  return !address.isNull() && address.isLoopback();
}

QUrl serviceAddress(const QString& host) {
  const QString scheme = isLoopbackHost(host) ? QStringLiteral("http://") : QStringLiteral("https://");
  return QUrl(scheme + authorityOf(host));
}

}  // namespace lumora
