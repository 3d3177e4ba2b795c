#pragma once

#include "devbackend/DevAuthService.h"
#include "devbackend/DevBackendStore.h"
#include "devbackend/DevHttp.h"
#include "devbackend/DevRestService.h"

#include <QSet>

#include <functional>
#include <optional>

namespace lumora::dev {

// The operator's web site as the booth reaches it: the guests' pages of
// backend/site, served from the files an operator publishes on a static host
// (/p/<photo id> and /lead/<session id> are one page whose script reads the
// address, /cgu and /confidentialite two folders), with a config.js naming
// this backend and its public key; the procedure public_photo those pages
// read a photo with; and /api/welcome-notify, which a static host lacks. Its
// pages carry the hosting lines of the published _headers file.
class DevSiteService {
 public:
  using Print = std::function<void(const QString& line)>;

  DevSiteService(DevBackendStore& store, DevRestService& rest, DevAuthService& auth, QString anonKey, Print print);

  // None for a path that is not the site's.
  std::optional<DevResponse> handle(const DevRequest& request);

  // The folder the site's files are read from, as published.
  static QString filesRoot();

 private:
  DevResponse file(const QString& name, int status) const;
  DevResponse withHostingLines(DevResponse response) const;
  DevResponse configuration() const;
  DevResponse welcomeNotify(const DevRequest& request);

  DevBackendStore& store_;
  DevAuthService& auth_;
  QString anonKey_;
  Print print_;
  QSet<QString> files_;  // the site's file names, relative to its root
  QList<std::pair<QByteArray, QByteArray>> hostingLines_;  // sent with every page and file
};

}  // namespace lumora::dev
