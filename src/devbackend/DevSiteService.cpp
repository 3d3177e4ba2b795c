#include "devbackend/DevSiteService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

namespace lumora::dev {

namespace {

DevResponse page(int status, const QString& title, const QString& body) {
  const QString html = QStringLiteral(
                           "<!DOCTYPE html>\n<html lang=\"fr\"><head><meta charset=\"utf-8\">"
                           "<meta name=\"viewport\" content=\"width=device-width\"><title>%1</title></head>"
                           "<body><h1>%1</h1>%2</body></html>\n")
                           .arg(title.toHtmlEscaped(), body);
  return DevResponse{status, {{"Content-Type", "text/html; charset=utf-8"}}, html.toUtf8()};
}

DevResponse notFoundPage() {
  return page(404, QStringLiteral("Page introuvable"), QStringLiteral("<p>Cette page n'existe pas.</p>"));
}

bool isUuid(const QString& text) {
  return text.size() == 36 && !QUuid::fromString(text).isNull();
}

// Only web addresses make a link or a picture; anything else is left out.
bool isWebAddress(const QUrl& url) {
  return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

}  // namespace

DevSiteService::DevSiteService(DevBackendStore& store, DevRestService& rest, DevAuthService& auth, QString anonKey,
                               Print print)
    : store_(store), rest_(rest), auth_(auth), anonKey_(std::move(anonKey)), print_(std::move(print)) {}

std::optional<DevResponse> DevSiteService::handle(const DevRequest& request) {
  const QStringList& path = request.segments;
  const bool reads = request.method == "GET" || request.method == "HEAD";
  if (path.size() == 1 && reads && path[0] == QLatin1String("cgu"))
    return page(200, QStringLiteral("Conditions générales d'utilisation"),
                QStringLiteral("<p>Conditions d'utilisation du service de développement Lumora.</p>"));
  if (path.size() == 1 && reads && path[0] == QLatin1String("confidentialite"))
    return page(200, QStringLiteral("Politique de confidentialité"),
                QStringLiteral("<p>Les données restent sur cette machine.</p>"));
  if (path == QStringList{QStringLiteral("api"), QStringLiteral("welcome-notify")} && request.method == "POST")
    return welcomeNotify(request);
  if (path.size() != 2 || (path[0] != QLatin1String("p") && path[0] != QLatin1String("lead"))) return std::nullopt;
  if (!isUuid(path[1])) return notFoundPage();
  if (path[0] == QLatin1String("p") && reads) return mediaPage(path[1]);
  if (path[0] == QLatin1String("lead") && reads) return leadForm(path[1], request.queryValue(QStringLiteral("event")));
  if (path[0] == QLatin1String("lead") && request.method == "POST") return submitLead(request, path[1]);
  return notFoundPage();
}

DevResponse DevSiteService::mediaPage(const QString& photoID) const {
  const QUuid wanted = QUuid::fromString(photoID);
  for (const auto& row : store_.rows(QStringLiteral("photos"))) {
    if (QUuid::fromString(row.values.value(QLatin1String("id")).toString()) != wanted) continue;
    const QUrl media(row.values.value(QLatin1String("image_url")).toString());
    if (!isWebAddress(media)) break;
    const QString address = media.toString(QUrl::FullyEncoded).toHtmlEscaped();
    const bool video = media.path().endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive);
    return page(
        200, QStringLiteral("Votre souvenir"),
        video ? QStringLiteral("<video src=\"%1\" controls playsinline style=\"max-width:100%\"></video>").arg(address)
              : QStringLiteral("<img src=\"%1\" alt=\"\" style=\"max-width:100%\">").arg(address));
  }
  return notFoundPage();
}

DevResponse DevSiteService::leadForm(const QString& sessionID, const QString& eventID) const {
  return page(200, QStringLiteral("Vos coordonnées"),
              QStringLiteral("<form method=\"post\" action=\"/lead/%1\">"
                             "<input type=\"hidden\" name=\"event\" value=\"%2\">"
                             "<p><label>Nom <input name=\"name\" required></label></p>"
                             "<p><label>Email <input name=\"email\" type=\"email\" required></label></p>"
                             "<p><button type=\"submit\">Envoyer</button></p></form>")
                  .arg(sessionID.toHtmlEscaped(), eventID.toHtmlEscaped()));
}

DevResponse DevSiteService::submitLead(const DevRequest& request, const QString& sessionID) {
  QString form = QString::fromUtf8(request.body);
  const QUrlQuery fields(form.replace(u'+', u' '));
  const auto field = [&](const char* name) { return fields.queryItemValue(QLatin1String(name), QUrl::FullyDecoded); };
  const QJsonObject lead{{QStringLiteral("session_id"), sessionID},
                         {QStringLiteral("event_id"), field("event")},
                         {QStringLiteral("name"), field("name")},
                         {QStringLiteral("email"), field("email")}};
  DevRequest insert;
  insert.method = "POST";
  insert.segments = QStringList{QStringLiteral("rest"), QStringLiteral("v1"), QStringLiteral("leads")};
  insert.headers = {{"apikey", anonKey_.toUtf8()}, {"content-type", "application/json"}};
  insert.body = QJsonDocument(lead).toJson(QJsonDocument::Compact);
  const DevResponse inserted = rest_.handle(insert, auth_.callerOf(anonKey_.toUtf8()));
  if (inserted.status / 100 != 2)
    return page(502, QStringLiteral("Envoi impossible"), QStringLiteral("<p>Réessayez dans un instant.</p>"));
  print_(QStringLiteral("lead %1").arg(sessionID));
  return page(200, QStringLiteral("Merci !"), QStringLiteral("<p>Vous pouvez reprendre la borne.</p>"));
}

DevResponse DevSiteService::welcomeNotify(const DevRequest& request) {
  const QByteArray authorization = request.header("authorization");
  const QByteArray bearer =
      authorization.toLower().startsWith("bearer ") ? authorization.mid(7).trimmed() : QByteArray();
  const DevCaller caller = auth_.callerOf(bearer);
  if (!caller.isUser())
    return DevResponse::json(401, QJsonObject{{QStringLiteral("error"), QStringLiteral("unauthorized")}});
  const auto user = store_.user(caller.userID);
  print_(QStringLiteral("welcome-notify %1").arg(user ? user->email : caller.userID));
  return DevResponse::json(200, QJsonObject{{QStringLiteral("ok"), true}});
}

}  // namespace lumora::dev
