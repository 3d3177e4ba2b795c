/*
 * Answers the object storage requests of the development backend against a DevBackendStore.
 * handle() first checks the path as sent, lets public reads through before looking at the token,
 * then refuses expired or invalid tokens and picks a route by shape and method. The route methods
 * check the bucket first, then ask isOwnPath or isStoredBy whether the account may touch the
 * object, and only then change or return anything. No state is kept here besides the reference to
 * the store, so each answer depends on the request, the caller and what the store holds.
 */
#include "devbackend/DevStorageService.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <algorithm>

namespace lumora::dev {

namespace {

// The HTTP status and the statusCode text are given separately because they often differ: most
// refusals go out as HTTP 400 with the finer code in the body.
DevResponse storageError(int status, const QString& statusCode, const QString& error, const QString& message) {
  return DevResponse::json(status, QJsonObject{{QStringLiteral("statusCode"), statusCode},
                                               {QStringLiteral("error"), error},
                                               {QStringLiteral("message"), message}});
}

// Used both for an object that does not exist and for one the caller may not read, so the two
// answers look alike. The client sees HTTP 400 and finds "404" only in the body.
DevResponse notFound() {
  return storageError(400, QStringLiteral("404"), QStringLiteral("not_found"), QStringLiteral("Object not found"));
}

DevResponse bucketNotFound() {
  return storageError(400, QStringLiteral("404"), QStringLiteral("Bucket not found"),
                      QStringLiteral("Bucket not found"));
}

// Given when an account writes outside its own folder or over an object that is not its own, with
// the 403 only in the body.
DevResponse securityRefusal() {
  return storageError(400, QStringLiteral("403"), QStringLiteral("Unauthorized"),
                      QStringLiteral("new row violates row-level security policy"));
}

DevResponse invalidKey(const QString& name) {
  return storageError(400, QStringLiteral("400"), QStringLiteral("InvalidKey"),
                      QStringLiteral("Invalid key: %1").arg(name));
}

// The longest object name the hosted service keeps.
constexpr qsizetype longestName = 1024;

// A segment of an object's path names one level: not empty, not "." or "..",
// no control character, and no slash hidden in it by percent-encoding.
bool isPlainSegment(const QString& decoded) {
  // Expects text that is already decoded. A segment sent as %2e%2e arrives here as ".." and is
  // refused, and a%2Fb arrives as "a/b" and is refused for its slash, which would otherwise add a
  // level to the path. The empty check catches doubled and trailing slashes.
  return !decoded.isEmpty() && decoded != QLatin1String(".") && decoded != QLatin1String("..") &&
         !decoded.contains(u'/') && !decoded.contains(u'\\') &&
         std::none_of(decoded.cbegin(), decoded.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// For names that come in a JSON body, which the segment check of handle() never sees. Nothing is
// decoded here: the name is taken literally. An empty name splits into one empty segment and is
// refused; 1024 UTF-16 units pass, 1025 do not.
bool isPlainPath(const QString& name) {
  const QStringList parts = name.split(u'/');
  return name.size() <= longestName && std::all_of(parts.cbegin(), parts.cend(), isPlainSegment);
}

// An account owns what lies below a first folder named by its id, whoever wrote it.
bool isOwnPath(const DevCaller& caller, const QString& name) {
  // The slash is required because section() returns the whole text when there is none: a bare
  // object named exactly like the account's id would otherwise count as its folder. For the
  // account u1, "u1/a.jpg" is its own, "u1" and "u10/a.jpg" are not.
  return caller.isUser() && name.contains(u'/') && name.section(u'/', 0, 0) == caller.userID;
}

// Instagram fetches a published photo or clip from ig_temp/<name> of the
// public bucket: any account adds one there, and reads, replaces or removes only its own.
bool isInstagramUpload(const QString& bucket, const QString& name) {
  // Exactly one slash keeps this to direct children: "ig_temp/a.jpg" matches, "ig_temp/x/a.jpg"
  // does not.
  return bucket == QLatin1String("events-media") && name.startsWith(QLatin1String("ig_temp/")) && name.count(u'/') == 1;
}

// The objects an account reads and removes: below its folder, and its own Instagram uploads.
bool isStoredBy(const DevCaller& caller, const DevBackendStore::StoredObject& object) {
  // The folder rule ignores the recorded owner, while the Instagram rule depends on it, since all
  // accounts share that one folder.
  return isOwnPath(caller, object.name) ||
         (caller.isUser() && isInstagramUpload(object.bucket, object.name) && object.owner == caller.userID);
}

DevResponse invalidRequest(const QString& message) {
  return storageError(400, QStringLiteral("400"), QStringLiteral("InvalidRequest"), message);
}

// UTC with milliseconds gives texts of equal length, so list() can sort dates by comparing them as
// text.
QString isoDate(qint64 ms) {
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

// The name is passed apart from the object because list() shows only the part below the listed
// folder, while removeObjects() shows the full path. The eTag is the object's id in quotes;
// upload() makes a new id at each write, so the tag changes with the content. No access time is
// stored, so last_accessed_at repeats the update time.
QJsonObject objectEntry(const DevBackendStore::StoredObject& object, const QString& name) {
  return QJsonObject{
      {QStringLiteral("name"), name},
      {QStringLiteral("id"), object.id},
      {QStringLiteral("updated_at"), isoDate(object.updatedAt)},
      {QStringLiteral("created_at"), isoDate(object.createdAt)},
      {QStringLiteral("last_accessed_at"), isoDate(object.updatedAt)},
      {QStringLiteral("metadata"), QJsonObject{{QStringLiteral("eTag"), QStringLiteral("\"%1\"").arg(object.id)},
                                               {QStringLiteral("size"), object.size},
                                               {QStringLiteral("mimetype"), object.contentType},
                                               {QStringLiteral("cacheControl"), object.cacheControl},
                                               {QStringLiteral("lastModified"), isoDate(object.updatedAt)},
                                               {QStringLiteral("contentLength"), object.size},
                                               {QStringLiteral("httpStatusCode"), 200}}}};
}

// Folders are not stored; list() derives them from the names of the objects below. The null id is
// what tells a folder from a file in the listing.
QJsonObject folderEntry(const QString& name) {
  return QJsonObject{{QStringLiteral("name"), name},
                     {QStringLiteral("id"), QJsonValue()},
                     {QStringLiteral("updated_at"), QJsonValue()},
                     {QStringLiteral("created_at"), QJsonValue()},
                     {QStringLiteral("last_accessed_at"), QJsonValue()},
                     {QStringLiteral("metadata"), QJsonValue()}};
}

// What upload() takes from a request, whether the body is the raw file or a form. When valid is
// false the form gave no usable part and the other fields must not be stored.
struct Upload {
  QByteArray data;
  QString contentType;
  QString cacheControl;
  bool valid = true;
};

// Returns the value of one parameter of a header such as form-data; name="file"; filename="a.jpg",
// without its surrounding quotes, or an empty array when it is absent.
QByteArray headerParameter(const QByteArray& header, const QByteArray& name) {
  for (QByteArray part : header.split(';')) {
    part = part.trimmed();
    // Matching from the start of the trimmed part, with the equals sign, keeps a search for name
    // from hitting filename=.
    if (!part.startsWith(name + '=')) continue;
    QByteArray value = part.mid(name.size() + 1);
    if (value.startsWith('"') && value.endsWith('"') && value.size() >= 2) value = value.mid(1, value.size() - 2);
    return value;
  }
  return {};
}

// A form's file part (the one with a file name, else any part but the
// options) and its cacheControl field.
Upload multipartUpload(const QByteArray& body, const QByteArray& contentType) {
  const QByteArray boundary = headerParameter(contentType, "boundary");
  if (boundary.isEmpty()) return {{}, {}, {}, false};
  // Starts as not valid and becomes so once a part is taken as the file, so a form holding only
  // cacheControl or metadata is refused by upload().
  Upload upload{{}, QStringLiteral("application/octet-stream"), QStringLiteral("no-cache"), false};
  const QByteArray delimiter = "--" + boundary;
  qsizetype position = body.indexOf(delimiter);
  while (position >= 0) {
    position += delimiter.size();
    // Two dashes right after the delimiter mark the end of the form.
    if (body.mid(position, 2) == "--") break;
    position += 2;  // CRLF after the delimiter
    const qsizetype headersEnd = body.indexOf("\r\n\r\n", position);
    if (headersEnd < 0) break;
    // The CRLF before the next delimiter belongs to the delimiter and not to the content, so
    // searching for both together keeps two stray bytes out of the stored file. A part without a
    // closing delimiter ends the loop and is not taken.
    const qsizetype next = body.indexOf("\r\n" + delimiter, headersEnd + 4);
    if (next < 0) break;
    QHash<QByteArray, QByteArray> headers;
    // Splitting at the line feed leaves a carriage return at the end of each line, which trimmed()
    // removes. Names are lowered so the lookups below work whatever case the client sent.
    for (const QByteArray& line : body.mid(position, headersEnd - position).split('\n')) {
      const qsizetype colon = line.indexOf(':');
      if (colon > 0) headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    const QByteArray content = body.mid(headersEnd + 4, next - headersEnd - 4);
    const QByteArray disposition = headers.value("content-disposition");
    const QByteArray name = headerParameter(disposition, "name");
    const bool isFile = disposition.contains("filename=");
    if (name == "cacheControl" && !isFile) {
      // The field holds bare seconds: a content of 3600 is stored as "max-age=3600", ready to be
      // sent as the Cache-Control header.
      upload.cacheControl = QStringLiteral("max-age=") + QString::fromUtf8(content);
    } else if (isFile || (name != "metadata" && !upload.valid)) {
      upload.data = content;
      upload.valid = true;
      if (headers.contains("content-type")) upload.contentType = QString::fromUtf8(headers.value("content-type"));
    }
    // Skips the CRLF so that position stands on the next delimiter, which is where the loop
    // expects it.
    position = next + 2;
  }
  return upload;
}

// A stored object as the booth's media and bundles use it, never as a page:
// this service shares its origin with the guests' site, so an upload of
// markup or a script must not run there. A type outside the booth's media
// types is served as bytes to download, nothing is sniffed, and a document
// opened anyway runs sandboxed, without scripts.
DevResponse objectAnswer(const DevBackendStore::StoredObject& object) {
  static const QStringList mediaTypes = {QStringLiteral("image/jpeg"), QStringLiteral("image/png"),
                                         QStringLiteral("image/gif"),  QStringLiteral("image/webp"),
                                         QStringLiteral("video/mp4"),  QStringLiteral("video/quicktime"),
                                         QStringLiteral("application/json"), QStringLiteral("application/zip")};
  // Parameters and case are dropped before the comparison: "Image/JPEG; q=1" becomes "image/jpeg"
  // and is served as such, while "text/html" is not in the list and goes out as
  // application/octet-stream.
  const QString type = object.contentType.section(u';', 0, 0).trimmed().toLower();
  return DevResponse{200,
                     {{"Content-Type", mediaTypes.contains(type) ? type.toUtf8() : "application/octet-stream"},
                      {"Cache-Control", object.cacheControl.toUtf8()},
                      {"X-Content-Type-Options", "nosniff"},
                      {"Content-Security-Policy", DevStorageService::objectPolicy}},
                     object.data};
}

}  // namespace

// Only a reference is kept, so the store must outlive the service.
DevStorageService::DevStorageService(DevBackendStore& store) : store_(store) {}

bool DevStorageService::isPublicRead(const DevRequest& request) {
  // Segments 0 and 1 are storage and v1, 4 is the bucket and the name starts at 5, hence at least
  // six segments. publicRead() relies on this when handle() passes it segments 4 and 5 onwards.
  return (request.method == "GET" || request.method == "HEAD") && request.segments.size() > 5 &&
         request.segments[2] == QLatin1String("object") && request.segments[3] == QLatin1String("public");
}

// The order of the steps matters: path checks come first so that no route sees a malformed name,
// then public reads, then the token, then the routes from the most specific to the most general.
DevResponse DevStorageService::handle(const DevRequest& request, const DevCaller& caller) {
  // Checked as sent, before any decoding joins or drops a segment.
  for (const QString& segment : request.encodedSegments.mid(2))
    if (!isPlainSegment(QUrl::fromPercentEncoding(segment.toLatin1())))
      return invalidKey(request.encodedSegments.mid(2).join(u'/'));
  // The name alone is measured, as the hosted service measures it.
  const bool named = request.segments.size() > 4 && request.segments[2] == QLatin1String("object");
  // The words public and authenticated push the bucket one place to the right, so the name starts
  // at segment 5 instead of 4: in object/public/b/x/y.jpg the measured name is "x/y.jpg".
  const bool prefixed = named && (request.segments[3] == QLatin1String("public") ||
                                  request.segments[3] == QLatin1String("authenticated"));
  if (request.segments.mid(prefixed ? 5 : 4).join(u'/').size() > longestName)
    return invalidKey(request.encodedSegments.mid(2).join(u'/'));
  // Placed before the token checks so that a visitor with an expired token, or none, can still
  // open a public object.
  if (isPublicRead(request)) return publicRead(request.segments[4], request.segments.mid(5).join(u'/'));
  if (caller.token == DevCaller::Token::expired)
    return storageError(400, QStringLiteral("403"), QStringLiteral("Unauthorized"), QStringLiteral("jwt expired"));
  if (caller.token == DevCaller::Token::invalid)
    return storageError(400, QStringLiteral("403"), QStringLiteral("Unauthorized"),
                        QStringLiteral("invalid signature"));

  // Drops storage and v1, so route[0] is the kind of resource and route[1] the bucket or a
  // keyword.
  const QStringList route = request.segments.mid(2);
  // Must precede the general POST below, which would take "list" for a bucket and the bucket for
  // an object's name.
  if (route.size() >= 3 && route[0] == QLatin1String("object") && route[1] == QLatin1String("list") &&
      request.method == "POST")
    return list(request, caller, route[2]);
  // Removal names its objects in the body, so the path stops at the bucket; a DELETE with a longer
  // path ends in the 404 at the bottom.
  if (route.size() == 2 && route[0] == QLatin1String("object") && request.method == "DELETE")
    return removeObjects(request, caller, route[1]);
  // Like the list route, this has to come before the general GET, which would read "authenticated"
  // as the bucket.
  if (route.size() >= 4 && route[0] == QLatin1String("object") && route[1] == QLatin1String("authenticated") &&
      request.method == "GET")
    return download(caller, route[2], route.mid(3).join(u'/'));
  if (route.size() >= 3 && route[0] == QLatin1String("object")) {
    const QString name = route.mid(2).join(u'/');
    if (request.method == "POST" || request.method == "PUT") return upload(request, caller, route[1], name);
    if (request.method == "GET") return download(caller, route[1], name);
  }
  return storageError(404, QStringLiteral("404"), QStringLiteral("Not Found"),
                      QStringLiteral("Route %1:%2 not found").arg(QString::fromLatin1(request.method), request.path()));
}

DevResponse DevStorageService::upload(const DevRequest& request, const DevCaller& caller, const QString& bucket,
                                      const QString& name) {
  if (!store_.bucket(bucket)) return bucketNotFound();
  // Checked on the name alone, before the body is parsed. A caller that is not a user fails both
  // tests, so it can write nowhere.
  if (!isOwnPath(caller, name) && !(caller.isUser() && isInstagramUpload(bucket, name))) return securityRefusal();
  const QByteArray contentType = request.header("content-type");
  Upload upload =
      contentType.startsWith("multipart/form-data")
          ? multipartUpload(request.body, contentType)
          : Upload{request.body,
                   contentType.isEmpty() ? QStringLiteral("text/plain;charset=UTF-8") : QString::fromUtf8(contentType),
                   request.header("cache-control").isEmpty() ? QStringLiteral("no-cache")
                                                             : QString::fromUtf8(request.header("cache-control")),
                   true};
  if (!upload.valid) return invalidRequest(QStringLiteral("The form holds no file"));

  // POST creates and replaces only when x-upsert is "true"; PUT only replaces, so it needs an
  // object that is already there.
  const bool replacing = request.method == "PUT" || request.header("x-upsert") == "true";
  const auto existing = store_.objectInfo(bucket, name);
  if (existing && !replacing)
    return storageError(409, QStringLiteral("409"), QStringLiteral("Duplicate"),
                        QStringLiteral("The resource already exists"));
  if (!existing && request.method == "PUT") return notFound();
  // The path test above is not enough in ig_temp, where any account may add a name: this one stops
  // an account from replacing another's upload.
  if (existing && !isStoredBy(caller, *existing)) return securityRefusal();

  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  // A replacement keeps the first creation time but gets a new id and the caller as owner. The
  // size is not given here; InMemoryDevBackendStore::putObject sets it from the data.
  const DevBackendStore::StoredObject object{bucket,
                                             name,
                                             QUuid::createUuid().toString(QUuid::WithoutBraces),
                                             caller.userID,
                                             upload.data,
                                             upload.contentType,
                                             upload.cacheControl,
                                             existing ? existing->createdAt : now,
                                             now};
  store_.putObject(object);
  return DevResponse::json(
      200, QJsonObject{{QStringLiteral("Key"), bucket + u'/' + name}, {QStringLiteral("Id"), object.id}});
}

DevResponse DevStorageService::download(const DevCaller& caller, const QString& bucket, const QString& name) {
  if (!store_.bucket(bucket)) return bucketNotFound();
  const auto found = store_.objectInfo(bucket, name);
  // Access is decided on the object's information, before its content is asked for.
  if (!found || !isStoredBy(caller, *found)) return notFound();
  const auto object = store_.object(bucket, name);
  if (!object) return notFound();
  return objectAnswer(*object);
}

DevResponse DevStorageService::publicRead(const QString& bucket, const QString& name) {
  const auto found = store_.bucket(bucket);
  // A private bucket answers just like a missing one.
  if (!found || !found->isPublic) return bucketNotFound();
  const auto object = store_.object(bucket, name);
  if (!object) return notFound();
  return objectAnswer(*object);
}

DevResponse DevStorageService::list(const DevRequest& request, const DevCaller& caller, const QString& bucket) {
  if (!store_.bucket(bucket)) return bucketNotFound();
  const QJsonDocument document = QJsonDocument::fromJson(request.body);
  const QJsonObject options = document.object();
  const QJsonValue prefixValue = options.value(QLatin1String("prefix"));
  // A missing or null prefix is accepted and lists from the root; a number or another type is
  // refused.
  if (!document.isObject() || !(prefixValue.isString() || prefixValue.isUndefined() || prefixValue.isNull()))
    return invalidRequest(QStringLiteral("body must have required property 'prefix'"));
  QString prefix = prefixValue.toString();
  // The closing slash makes the prefix a whole folder: "u1/ev" must not match "u1/events/a.jpg".
  if (!prefix.isEmpty() && !prefix.endsWith(u'/')) prefix += u'/';
  const QString search = options.value(QLatin1String("search")).toString();

  // Keyed by entry name, so the many objects below one folder become a single entry, and the
  // values come out in name order.
  QMap<QString, QJsonObject> entries;
  QMap<QString, DevBackendStore::StoredObject> files;
  for (const auto& object : store_.objects(bucket)) {
    if (!isStoredBy(caller, object) || !object.name.startsWith(prefix)) continue;
    // With the prefix "u1/", the object "u1/events/a.jpg" leaves "events/a.jpg" and yields the
    // folder "events", while "u1/b.jpg" yields the file "b.jpg". The search looks at that first
    // level only.
    const QString rest = object.name.mid(prefix.size());
    const QString entry = rest.section(u'/', 0, 0);
    if (!search.isEmpty() && !entry.contains(search, Qt::CaseInsensitive)) continue;
    if (rest.contains(u'/')) {
      entries.insert(entry, folderEntry(entry));
    } else {
      entries.insert(entry, objectEntry(object, entry));
      files.insert(entry, object);
    }
  }
  QList<QJsonObject> sorted = entries.values();  // by name
  const QJsonObject sortBy = options.value(QLatin1String("sortBy")).toObject();
  const QString column = sortBy.value(QLatin1String("column")).toString(QStringLiteral("name"));
  const bool descending = sortBy.value(QLatin1String("order")).toString() == QLatin1String("desc");
  // Compares texts only. A null or non-text value reads as empty, so folders come first when dates
  // are sorted ascending, and the stable sort leaves equal entries in name order.
  std::stable_sort(sorted.begin(), sorted.end(), [&](const QJsonObject& a, const QJsonObject& b) {
    const QString left = a.value(column).toString(), right = b.value(column).toString();
    return descending ? left > right : left < right;
  });

  // A negative offset counts as 0. With five entries, offset 2 and limit 2 return the third and
  // fourth; a limit of 0 or less returns an empty array.
  const qsizetype offset = std::max(0, options.value(QLatin1String("offset")).toInt());
  const qsizetype limit = options.value(QLatin1String("limit")).toInt(100);
  QJsonArray answer;
  for (qsizetype i = offset; i < sorted.size() && answer.size() < limit; ++i) answer.append(sorted[i]);
  return DevResponse::json(200, answer);
}

// Despite the key "prefixes", each text is the full name of one object and nothing below it is
// removed with it.
DevResponse DevStorageService::removeObjects(const DevRequest& request, const DevCaller& caller,
                                             const QString& bucket) {
  if (!store_.bucket(bucket)) return bucketNotFound();
  const QJsonValue listed = QJsonDocument::fromJson(request.body).object().value(QLatin1String("prefixes"));
  const QJsonArray prefixes = listed.toArray();
  if (!listed.isArray() || prefixes.isEmpty() ||
      std::any_of(prefixes.begin(), prefixes.end(), [](const QJsonValue& prefix) { return !prefix.isString(); }))
    return invalidRequest(QStringLiteral("body/prefixes must be a non-empty array of texts"));
  QJsonArray removed;
  // All names are checked before the first removal, so one malformed name refuses the request with
  // nothing deleted.
  for (const QJsonValue& prefix : prefixes)
    if (!isPlainPath(prefix.toString())) return invalidKey(prefix.toString());
  for (const QJsonValue& prefix : prefixes) {
    const auto object = store_.objectInfo(bucket, prefix.toString());
    // Missing objects and those of others are passed over without an error; the client learns what
    // was removed from the answer. A name listed twice appears once, as it is gone the second
    // time.
    if (!object || !isStoredBy(caller, *object)) continue;
    store_.removeObject(bucket, object->name);
    QJsonObject entry = objectEntry(*object, object->name);
    entry.insert(QStringLiteral("bucket_id"), bucket);
    removed.append(entry);
  }
  return DevResponse::json(200, removed);
}

}  // namespace lumora::dev
