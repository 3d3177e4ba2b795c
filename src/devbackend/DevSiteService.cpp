#include "devbackend/DevSiteService.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace lumora::dev {

namespace {

bool isUuid(const QString& text) {
  return text.size() == 36 && !QUuid::fromString(text).isNull();
}

// The types of what a static site holds; an operator may add a logo or an icon.
QByteArray contentType(const QString& name) {
  static const std::pair<const char*, const char*> types[] = {{".html", "text/html; charset=utf-8"},
                                                              {".css", "text/css; charset=utf-8"},
                                                              {".js", "text/javascript; charset=utf-8"},
                                                              {".png", "image/png"},
                                                              {".jpg", "image/jpeg"},
                                                              {".jpeg", "image/jpeg"},
                                                              {".svg", "image/svg+xml"},
                                                              {".ico", "image/x-icon"},
                                                              {".webp", "image/webp"}};
  for (const auto& [suffix, type] : types)
    if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) return type;
  return "text/plain; charset=utf-8";
}

// The one photo whose id the guest's QR code carries (the booth writes it in
// either case), with what its page needs: never a list, never its owner.
QJsonValue publicPhoto(const DevBackendStore& store, const QJsonObject& arguments) {
  const QString wanted = arguments.value(QLatin1String("photo_id")).toString();
  QJsonArray found;
  if (wanted.isEmpty()) return found;
  const auto column = [](const DevBackendStore::Row& row, const char* name) {
    const QJsonValue value = row.values.value(QLatin1String(name));
    return value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
  };
  for (const auto& row : store.rows(QStringLiteral("photos"))) {
    const QString id = row.values.value(QLatin1String("id")).toString();
    if (id != wanted && id != wanted.toUpper() && id != wanted.toLower()) continue;
    found.append(QJsonObject{{QStringLiteral("id"), id},
                             {QStringLiteral("image_url"), column(row, "image_url")},
                             {QStringLiteral("storage_path"), column(row, "storage_path")}});
  }
  return found;
}

}  // namespace

DevSiteService::DevSiteService(DevBackendStore& store, DevRestService& rest, DevAuthService& auth, QString anonKey,
                               Print print)
    : store_(store), auth_(auth), anonKey_(std::move(anonKey)), print_(std::move(print)) {
  rest.addPublicProcedure(QStringLiteral("public_photo"), [&store](const QJsonObject& arguments) {
    return DevResponse::json(200, publicPhoto(store, arguments));
  });
  const QString root = filesRoot() + u'/';
  QDirIterator names(filesRoot(), QDir::Files, QDirIterator::Subdirectories);
  while (names.hasNext()) files_.insert(names.next().mid(root.size()));
}

QString DevSiteService::filesRoot() {
  return QStringLiteral(":/lumora/site");
}

std::optional<DevResponse> DevSiteService::handle(const DevRequest& request) {
  const QStringList& path = request.segments;
  if (path == QStringList{QStringLiteral("api"), QStringLiteral("welcome-notify")} && request.method == "POST")
    return welcomeNotify(request);
  if (request.method != "GET" && request.method != "HEAD") return std::nullopt;
  // The guests' page reads its address itself; what it cannot name is a 404 page.
  if (path.size() == 2 && (path[0] == QLatin1String("p") || path[0] == QLatin1String("lead")))
    return file(QStringLiteral("404.html"), isUuid(path[1]) ? 200 : 404);
  if (path == QStringList{QStringLiteral("config.js")}) return configuration();
  const QString name = path.join(u'/');
  if (files_.contains(name + QStringLiteral("/index.html"))) return file(name + QStringLiteral("/index.html"), 200);
  if (files_.contains(name)) return file(name, 200);
  return std::nullopt;
}

DevResponse DevSiteService::file(const QString& name, int status) const {
  QFile source(filesRoot() + u'/' + name);
  if (!source.open(QIODevice::ReadOnly))
    return DevResponse{500, {{"Content-Type", "text/plain; charset=utf-8"}}, "unreadable site file\n"};
  return DevResponse{status, {{"Content-Type", contentType(name)}}, source.readAll()};
}

// The published config.js names the hosted project; here the pages talk to
// the address they came from, with this backend's public key.
DevResponse DevSiteService::configuration() const {
  const QJsonObject settings{{QStringLiteral("backend"), QString()}, {QStringLiteral("publicKey"), anonKey_}};
  const QByteArray script =
      "// Written by the development backend, which serves this site itself.\n"
      "window.LUMORA_SITE = " +
      QJsonDocument(settings).toJson(QJsonDocument::Compact) + ";\n";
  return DevResponse{200, {{"Content-Type", contentType(QStringLiteral("config.js"))}}, script};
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
