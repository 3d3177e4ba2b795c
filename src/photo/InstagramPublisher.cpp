/*
 * Publishes a picture or video to Instagram through a chain of asynchronous requests. share()
 * first prepares a JPEG and uploads it to storage, because Instagram fetches media from a URL; the
 * two publish methods start from a URL that already exists. Both routes meet in start(), then
 * createContainer() registers the media, pollStatus() repeats until it is processed, and publish()
 * makes it visible. One shared Publication carries the state from step to step, and its completion
 * receives either an error or nothing on success.
 */
#include "photo/InstagramPublisher.h"

#include "core/Localization.h"
#include "core/Log.h"
#include "photo/ImageFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QUuid>

namespace lumora {

namespace {

const QString apiVersion = QStringLiteral("/v19.0/");
const QString storageBucket = QStringLiteral("events-media");
const QString storageFolder = QStringLiteral("ig_temp/");

// Graph ids are numbers; anything else never reaches an address.
bool isGraphID(const QString& id) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,40}$"));
  return digits.match(id).hasMatch();
}

// None means that the key is absent or not a string; an empty string is still a value.
std::optional<QString> text(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

// Accepts an id sent as a string or as a JSON number. Going through qint64 writes the number as
// plain digits, as isGraphID() needs, rather than in exponent form. Only an "error" that is an
// object fills the error field.
IGMetaResponse decodeMetaResponse(const QJsonObject& object) {
  IGMetaResponse response;
  response.id = text(object, "id");
  if (object.value(QStringLiteral("id")).isDouble())
    response.id = QString::number(qint64(object.value(QStringLiteral("id")).toDouble()));
  if (object.value(QStringLiteral("error")).isObject()) {
    const QJsonObject error = object.value(QStringLiteral("error")).toObject();
    IGMetaError decoded{text(error, "message"), text(error, "type"), std::nullopt};
    if (error.value(QStringLiteral("code")).isDouble()) decoded.code = qint64(error.value(QStringLiteral("code")).toDouble());
    response.error = decoded;
  }
  return response;
}

// Code 0 covers local, storage, transport and status-request failures. The other codes name a
// step: 1 and 2 for creating the container, 3 for publishing, 4 for rejected media, 5 for running
// out of polls.
IGError failure(const QString& message) {
  return {0, message};
}

}  // namespace

// What differs between pictures and videos, so that one chain of steps serves both. The texts are
// untranslated keys, passed through localized() when used.
struct InstagramPublisher::MediaKind {
  const char* urlKey;
  const char* storyType;  // "media_type" of a story
  const char* postType;   // "media_type" of a feed post, none for a picture
  const char* caption;
  // Counts answers that are neither finished nor failed; reaching it ends the publication.
  int maxPolls;
  Scheduler::Duration pollInterval;
  const char* rejectedText;
  const char* timeoutText;
};

namespace {

// Declared ahead because the publish methods use them before the tables are defined.
const InstagramPublisher::MediaKind* imageKind();
const InstagramPublisher::MediaKind* videoKind();

}  // namespace

// The state of one publication, kept alive by the callbacks that hold it. Each has its own
// container and poll count, so several can run side by side.
struct InstagramPublisher::Publication {
  // Points at a function-local static, which outlives the publication.
  const MediaKind* kind = nullptr;
  QString mediaURL;
  QString accountID;
  QString token;
  bool isStory = false;
  // Empty until createContainer() has received and checked the id.
  QString containerID;
  int polls = 0;
  Completion completion;
};

InstagramPublisher::InstagramPublisher(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)) {}

// Storage and scheduler callbacks may fire after this object is gone; they hold a weak reference
// to this flag and test it before touching `this`.
InstagramPublisher::~InstagramPublisher() { *alive_ = false; }

QImage InstagramPublisher::applyInstagramOverlay(const QImage& image, const QString& overlayPath) {
  if (overlayPath.isEmpty()) return image;
  const QImage overlay(overlayPath);
  if (overlay.isNull()) return image;
  // The result keeps an alpha channel, so parts that neither picture covers stay transparent until
  // share() flattens them onto white.
  QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
  if (result.isNull()) return image;
  result.fill(Qt::transparent);
  QPainter painter(&result);
  painter.drawImage(result.rect(), image);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The overlay is stretched to the whole picture without keeping its proportions: 400×400 over
  // 1200×1800 is drawn at 1200×1800.
  painter.drawImage(result.rect(), overlay);
  return result;
}

// Encodes to a temporary file, reads it back, uploads the bytes and publishes the resulting URL.
// `stillWanted` must be callable. It is asked once, after the encoding and before anything is
// sent; if it says no, the file is removed and `completion` is not called.
void InstagramPublisher::share(const QImage& design, const InstagramSettings& settings,
                               std::function<bool()> stillWanted, Completion completion) {
  // A fresh UUID per share keeps simultaneous shares apart, both on disk and in storage.
  const QString fileName = QStringLiteral("ig_") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                           QStringLiteral(".jpg");
  const QString localPath = QDir(c_.temporaryFolder).filePath(fileName);
  const QImage image = applyInstagramOverlay(design, settings.overlayPath);
  // A null picture is not written; opening the never-created file below then fails and reports the
  // error.
  if (!image.isNull() && !flattenedOnPaper(image).save(localPath, "JPEG", 80)) {
    completion(failure(Lumora::tr("Impossible d'écrire l'image temporaire.")));
    return;
  }
  if (!stillWanted()) {
    QFile::remove(localPath);
    return;
  }
  QFile file(localPath);
  if (!file.open(QIODevice::ReadOnly)) {
    completion(failure(Lumora::tr("Impossible de relire l'image temporaire.")));
    return;
  }
  const QByteArray data = file.readAll();
  file.close();

  const QString objectPath = storageFolder + fileName;
  const BackendClient::StorageUploadOptions options{QStringLiteral("3600"), QStringLiteral("image/jpeg"), true};
  // The callback copies the settings because the caller's reference may have ended by the time the
  // upload answers.
  c_.backend.uploadToStorage(
      storageBucket, objectPath, data, options,
      [this, alive = std::weak_ptr<bool>(alive_), localPath, objectPath, settings,
       completion](std::optional<QString> error) {
        // The stored copy is what Instagram reads: the local one has served.
        QFile::remove(localPath);
        // The removal above needs only the captured path, so it runs even when the publisher is
        // gone; everything after this check uses `this`.
        const auto lock = alive.lock();
        if (!lock || !*lock) return;
        if (error) {
          completion(IGError{0, *error});
          return;
        }
        const QString imageURL = c_.backend.publicStorageURL(storageBucket, objectPath).toString();
        // A share type other than "story" becomes a feed post.
        publishToInstagram(imageURL, settings.accountID, settings.accessToken,
                           settings.shareType == QLatin1String("story"), completion);
      });
}

void InstagramPublisher::publishToInstagram(const QString& imageURL, const QString& accountID, const QString& token,
                                            bool isStory, Completion completion) {
  start(*imageKind(), imageURL, accountID, token, isStory, std::move(completion));
}

void InstagramPublisher::publishVideoToInstagram(const QString& videoURL, const QString& accountID,
                                                 const QString& token, bool isStory, Completion completion) {
  start(*videoKind(), videoURL, accountID, token, isStory, std::move(completion));
}

void InstagramPublisher::start(const MediaKind& kind, const QString& mediaURL, const QString& accountID,
                               const QString& token, bool isStory, Completion completion) {
  // The account id becomes part of the request path, so it is checked before any request is built.
  // A refusal calls `completion` before start() returns.
  if (!isGraphID(accountID)) {
    completion(failure(Lumora::tr("Identifiant de compte Instagram invalide.")));
    return;
  }
  auto publication = std::make_shared<Publication>();
  publication->kind = &kind;
  publication->mediaURL = mediaURL;
  publication->accountID = accountID;
  publication->token = token;
  publication->isStory = isStory;
  publication->completion = std::move(completion);
  createContainer(publication);
}

// Asks Instagram to fetch the media. A story sends its media type and no caption; a feed post
// sends a caption, plus a media type for videos alone.
void InstagramPublisher::createContainer(std::shared_ptr<Publication> publication) {
  const MediaKind& kind = *publication->kind;
  QUrlQuery query;
  query.addQueryItem(QLatin1String(kind.urlKey), publication->mediaURL);
  if (publication->isStory) {
    query.addQueryItem(QStringLiteral("media_type"), QLatin1String(kind.storyType));
  } else {
    if (kind.postType) query.addQueryItem(QStringLiteral("media_type"), QLatin1String(kind.postType));
    query.addQueryItem(QStringLiteral("caption"), localized(kind.caption));
  }
  // The callback needs no alive check: sendJson() ties the reply to this object, so it does not
  // run after destruction. It receives either a body or an error, which is why `body` is read once
  // `error` is ruled out.
  sendJson(QNetworkAccessManager::PostOperation, publication->accountID + QStringLiteral("/media"), query,
           publication->token, [this, publication](std::optional<QJsonObject> body, std::optional<IGError> error) {
             if (error) return publication->completion(error);
             const IGMetaResponse reply = decodeMetaResponse(*body);
             if (reply.error)
               return publication->completion(
                   IGError{1, reply.error->message.value_or(Lumora::tr("Erreur Conteneur"))});
             // This id becomes the path of the status requests, so it must pass the same digit
             // check as the account id.
             if (!reply.id || !isGraphID(*reply.id))
               return publication->completion(IGError{2, Lumora::tr("ID de création manquant")});
             publication->containerID = *reply.id;
             pollStatus(publication);
           });
}

// Waits one interval, asks once, and schedules itself again while the media is still being
// processed. The next wait starts only after an answer, so requests of one publication never
// overlap.
void InstagramPublisher::pollStatus(std::shared_ptr<Publication> publication) {
  c_.scheduler.after(publication->kind->pollInterval, [this, alive = std::weak_ptr<bool>(alive_), publication] {
    // The scheduler does not know this object's lifetime, so the flag decides whether `this` may
    // still be used.
    const auto lock = alive.lock();
    if (!lock || !*lock) return;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("fields"), QStringLiteral("status_code"));
    sendJson(QNetworkAccessManager::GetOperation, publication->containerID, query, publication->token,
             [this, publication](std::optional<QJsonObject> body, std::optional<IGError> error) {
               if (error) return publication->completion(error);
               // A refused poll (an expired token, a container gone) will not
               // turn into a finished one: it ends the publication now.
               if (body->contains(QStringLiteral("error"))) {
                 const std::optional<IGMetaError> refused = decodeMetaResponse(*body).error;
                 const std::optional<QString> message = refused ? refused->message : std::nullopt;
                 return publication->completion(IGError{0, message.value_or(Lumora::tr("Erreur Statut"))});
               }
               // A missing status_code matches neither word below and counts as unfinished.
               const IGContainerStatus status{text(*body, "status_code")};
               // Tested before the count, so media that is ready on the last permitted poll is
               // still published.
               if (status.status_code == QLatin1String("FINISHED")) return publish(publication);
               const MediaKind& kind = *publication->kind;
               if (status.status_code == QLatin1String("ERROR"))
                 return publication->completion(IGError{4, localized(kind.rejectedText)});
               // With a maximum of 3, the first and second unfinished answers schedule another
               // poll and the third ends with code 5.
               if (++publication->polls >= kind.maxPolls)
                 return publication->completion(IGError{5, localized(kind.timeoutText)});
               pollStatus(publication);
             });
  });
}

void InstagramPublisher::publish(std::shared_ptr<Publication> publication) {
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("creation_id"), publication->containerID);
  // The last step needs nothing from the publisher, so the callback captures only the publication.
  sendJson(QNetworkAccessManager::PostOperation, publication->accountID + QStringLiteral("/media_publish"), query,
           publication->token, [publication](std::optional<QJsonObject> body, std::optional<IGError> error) {
             if (error) return publication->completion(error);
             const IGMetaResponse reply = decodeMetaResponse(*body);
             if (reply.error)
               return publication->completion(
                   IGError{3, reply.error->message.value_or(Lumora::tr("Erreur Publication"))});
             logLine(QStringLiteral("📸 Instagram: média publié"));
             publication->completion(std::nullopt);
           });
}

// Sends one Graph request and calls `done` with either a JSON object or an error. Parameters
// travel in the query, even for a POST, whose body is empty; the token travels in a header and so
// stays out of the address.
void InstagramPublisher::sendJson(QNetworkAccessManager::Operation operation, const QString& path,
                                  const QUrlQuery& query, const QString& token,
                                  std::function<void(std::optional<QJsonObject>, std::optional<IGError>)> done) {
  QUrl url = c_.graphBase;
  // The base path is kept: "123/media" is appended to it as "/v19.0/123/media".
  url.setPath(url.path() + apiVersion + path);
  url.setQuery(query);
  QNetworkRequest request(url);
  request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
  // The token is for the Graph server alone: a redirect would carry it to another host.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  QNetworkReply* reply = operation == QNetworkAccessManager::PostOperation
                             ? c_.network.post(request, QByteArray())
                             : c_.network.get(request);
  // abort() makes the reply emit finished, so a timeout runs through the same handler as an
  // ordinary answer. The guard turns null if the reply has already been deleted.
  const Scheduler::TaskId timeout = c_.scheduler.after(requestTimeout, [guard = QPointer<QNetworkReply>(reply)] {
    if (guard) guard->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply, timeout, done = std::move(done)] {
    reply->deleteLater();
    // Cancelled once the reply has finished, so no timer is left waiting for a request that is
    // over.
    c_.scheduler.cancel(timeout);
    // Without an HTTP response the attribute is unset and converts to 0, which the next test takes
    // as no connection.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray bytes = reply->readAll();
    // Qt's error texts carry the address; the guest and the log get fixed texts.
    if (status == 0) {
      logLine(QStringLiteral("❌ Instagram: requête sans réponse (erreur réseau %1)").arg(int(reply->error())));
      return done(std::nullopt, failure(Lumora::tr("Connexion à Instagram impossible.")));
    }
    // Under the manual policy a redirect arrives as an ordinary reply and has to be turned into an
    // error here.
    if (status >= 300 && status < 400) {
      logLine(QStringLiteral("❌ Instagram: redirection refusée (HTTP %1)").arg(status));
      return done(std::nullopt, failure(Lumora::tr("Instagram a redirigé la requête ailleurs : elle est refusée.")));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    const bool isObject = parseError.error == QJsonParseError::NoError && document.isObject();
    const bool carriesError = isObject && document.object().contains(QStringLiteral("error"));
    // An HTTP error with a JSON "error" goes on to the caller, which can show Instagram's own
    // message: a 400 whose message is "X" ends createContainer() with code 1 and "X". A 502 with
    // an HTML page stops here and reports the status number.
    if (status >= 400 && !carriesError) {
      logLine(QStringLiteral("❌ Instagram: réponse HTTP %1").arg(status));
      return done(std::nullopt, IGError{0, Lumora::tr("Instagram a refusé la requête (HTTP %1).").arg(status)});
    }
    // Catches a successful status whose body is empty, malformed or an array.
    if (!isObject) return done(std::nullopt, failure(Lumora::tr("Réponse illisible d'Instagram.")));
    done(document.object(), std::nullopt);
  });
}

namespace {

// The table is built on first use and lasts until the program ends, so publications can keep its
// address. The null post type makes createContainer() leave out "media_type" for a picture in the
// feed.
const InstagramPublisher::MediaKind* imageKind() {
  static const InstagramPublisher::MediaKind kind{
      "image_url",
      "STORIES",
      nullptr,
      QT_TRANSLATE_NOOP("Lumora", "Nouvelle photo depuis la borne Lumora ! 📸✨"),
      InstagramPublisher::maxStatusPolls,
      InstagramPublisher::pollInterval,
      QT_TRANSLATE_NOOP("Lumora", "Instagram a rejeté le format de l'image."),
      QT_TRANSLATE_NOOP("Lumora", "Délai d'attente dépassé du côté d'Instagram.")};
  return &kind;
}

// Videos have their own poll count and interval, and always name a media type: "REELS" in the
// feed, "STORIES" as a story.
const InstagramPublisher::MediaKind* videoKind() {
  static const InstagramPublisher::MediaKind kind{
      "video_url",
      "STORIES",
      "REELS",
      QT_TRANSLATE_NOOP("Lumora", "Nouvelle animation depuis la borne Lumora ! 🎉✨"),
      InstagramPublisher::maxVideoStatusPolls,
      InstagramPublisher::videoPollInterval,
      QT_TRANSLATE_NOOP("Lumora", "Format vidéo rejeté par Instagram."),
      QT_TRANSLATE_NOOP("Lumora", "Délai d'attente dépassé côté Instagram.")};
  return &kind;
}

}  // namespace

}  // namespace lumora

#include "moc_InstagramPublisher.cpp"
