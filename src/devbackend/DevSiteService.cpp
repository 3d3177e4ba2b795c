#include "devbackend/DevSiteService.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>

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

// The one photo the guest's QR code names, by its owner and id, with what
// its page needs: its path below the owner's folder and whether its object is
// still online; a photo its owner removed answers without a path. Never a
// list, never another account's row. This store holds no page of before,
// when pages did not name their owner: without an owner, nothing answers.
QJsonValue publicPhoto(const DevBackendStore& store, const QJsonObject& arguments) {
  const QString wanted = arguments.value(QLatin1String("photo_id")).toString().toUpper();
  const QString owner = arguments.value(QLatin1String("owner_id")).toString().toLower();
  if (wanted.isEmpty() || owner.isEmpty()) return QJsonArray();
  const auto named = [&](const DevBackendStore::Row& row) {
    return row.owner.toLower() == owner && row.values.value(QLatin1String("id")).toString() == wanted;
  };
  for (const auto& row : store.rows(QStringLiteral("photos"))) {
    if (!named(row)) continue;
    const QString path = row.values.value(QLatin1String("storage_path")).toString();
    return QJsonArray{QJsonObject{{QStringLiteral("id"), wanted},
                                  {QStringLiteral("storage_path"), path},
                                  {QStringLiteral("online"), store.objectInfo(QStringLiteral("events-media"), path).has_value()}}};
  }
  for (const auto& row : store.rows(QStringLiteral("removed_photos")))
    if (named(row))
      return QJsonArray{QJsonObject{{QStringLiteral("id"), wanted},
                                    {QStringLiteral("storage_path"), QJsonValue::Null},
                                    {QStringLiteral("online"), false}}};
  return QJsonArray();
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
  // The lines of _headers below "/*", each "  Name: value", as a host that reads the file sends them.
  QFile hosting(root + QStringLiteral("_headers"));
  if (hosting.open(QIODevice::ReadOnly)) {
    bool everyPath = false;
    for (const QByteArray& line : hosting.readAll().split('\n')) {
      if (!line.startsWith(' ') && !line.startsWith('#')) everyPath = line.trimmed() == "/*";
      const qsizetype colon = line.indexOf(':');
      if (everyPath && line.startsWith(' ') && colon > 0)
        hostingLines_.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
  }
}

DevResponse DevSiteService::withHostingLines(DevResponse response) const {
  response.headers.append(hostingLines_);
  return response;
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
  if (path.size() == 2 && path[0] == QLatin1String("lead"))
    return file(QStringLiteral("404.html"), isUuid(path[1]) ? 200 : 404);
  if (path.size() >= 2 && path[0] == QLatin1String("p"))
    return file(QStringLiteral("404.html"),
                std::all_of(path.cbegin() + 1, path.cend(), isUuid) && path.size() <= 3 ? 200 : 404);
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
  return withHostingLines(DevResponse{status, {{"Content-Type", contentType(name)}}, source.readAll()});
}

// The published config.js names the hosted project; here the pages talk to
// the address they came from, with this backend's public key.
DevResponse DevSiteService::configuration() const {
  const QJsonObject settings{{QStringLiteral("backend"), QString()}, {QStringLiteral("publicKey"), anonKey_}};
  const QByteArray script =
      "// Written by the development backend, which serves this site itself.\n"
      "window.LUMORA_SITE = " +
      QJsonDocument(settings).toJson(QJsonDocument::Compact) + ";\n";
  return withHostingLines(DevResponse{200, {{"Content-Type", contentType(QStringLiteral("config.js"))}}, script});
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
