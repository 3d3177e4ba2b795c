#pragma once

#include "devbackend/DevAuthService.h"
#include "devbackend/DevBackendStore.h"
#include "devbackend/DevHttp.h"
#include "devbackend/DevRestService.h"

#include <functional>
#include <optional>

namespace lumora::dev {

// The operator's web site as the booth reaches it: the public media page
// /p/<photo id>, the lead form /lead/<session id> (whose submission inserts
// the leads row with the public key, as the real form does), the terms pages
// /cgu and /confidentialite, and /api/welcome-notify. Ids are accepted only
// as UUID texts and every value written into a page is HTML-escaped.
class DevSiteService {
 public:
  using Print = std::function<void(const QString& line)>;

  DevSiteService(DevBackendStore& store, DevRestService& rest, DevAuthService& auth, QString anonKey, Print print);

  // None for a path that is not the site's.
  std::optional<DevResponse> handle(const DevRequest& request);

 private:
  DevResponse mediaPage(const QString& photoID) const;
  DevResponse leadForm(const QString& sessionID, const QString& eventID) const;
  DevResponse submitLead(const DevRequest& request, const QString& sessionID);
  DevResponse welcomeNotify(const DevRequest& request);

  DevBackendStore& store_;
  DevRestService& rest_;
  DevAuthService& auth_;
  QString anonKey_;
  Print print_;
};

}  // namespace lumora::dev
