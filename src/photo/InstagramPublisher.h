#pragma once

#include "cloud/backend/BackendClient.h"
#include "core/Scheduler.h"

#include <QImage>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <optional>

namespace lumora {

// Reply records of the Graph API; every field may be absent.
struct IGMetaError {
  std::optional<QString> message;
  std::optional<QString> type;
  std::optional<qint64> code;
};
struct IGMetaResponse {
  std::optional<QString> id;
  std::optional<IGMetaError> error;
};
struct IGContainerStatus {
  std::optional<QString> status_code;
};

// A failure of a publication, with the text the guest sees after
// "Erreur Instagram : ". Codes 1 to 5 are the Graph API's own refusals.
struct IGError {
  int code = 0;
  QString description;
};

// What a publication reads of the event, copied on the main thread when it starts.
struct InstagramSettings {
  QString accountID;
  QString accessToken;
  QString shareType;  // "story" publishes a story, anything else a feed post
  QString overlayPath;
};

// Publishes a design on the event's Instagram account through the Graph API:
// the JPEG goes to the backend's public storage, a media container names it,
// its status is polled every 2 s at most 10 times, then it is published.
// Videos already in public storage take the same road as stories or reels,
// polled every 3 s at most 15 times.
//
// The access token travels only in the Authorization header: it never shows
// in an address, a log line or an error text.
class InstagramPublisher : public QObject {
  Q_OBJECT

 public:
  using Completion = std::function<void(std::optional<IGError>)>;
  // What differs between publishing a picture and a video.
  struct MediaKind;

  struct Collaborators {
    Scheduler& scheduler;
    QNetworkAccessManager& network;
    BackendClient& backend;
    // The Graph API's address, without the version path.
    QUrl graphBase;
    // Where the JPEG waits for its upload.
    QString temporaryFolder;
  };

  static constexpr int maxStatusPolls = 10;
  static constexpr Scheduler::Duration pollInterval{2000};
  static constexpr Scheduler::Duration requestTimeout{60000};
  static constexpr int maxVideoStatusPolls = 15;
  static constexpr Scheduler::Duration videoPollInterval{3000};

  explicit InstagramPublisher(Collaborators collaborators, QObject* parent = nullptr);
  ~InstagramPublisher() override;

  // The design, with the overlay stretched over it when its file loads.
  static QImage applyInstagramOverlay(const QImage& image, const QString& overlayPath);

  // Overlay, temporary JPEG, upload, then the Graph API sequence. `stillWanted`
  // is asked just before the upload: when it says no, the task ends silently.
  // `completion` runs on the main thread, unless the task ended silently.
  void share(const QImage& design, const InstagramSettings& settings, std::function<bool()> stillWanted,
             Completion completion);
  // The Graph API sequence alone, for an image already at a public address.
  void publishToInstagram(const QString& imageURL, const QString& accountID, const QString& token, bool isStory,
                          Completion completion);
  // The Graph API sequence for a video at a public address: a story, or a reel.
  void publishVideoToInstagram(const QString& videoURL, const QString& accountID, const QString& token, bool isStory,
                               Completion completion);

 private:
  struct Publication;
  void start(const MediaKind& kind, const QString& mediaURL, const QString& accountID, const QString& token,
             bool isStory, Completion completion);
  void sendJson(const QNetworkAccessManager::Operation operation, const QString& path, const QUrlQuery& query,
                const QString& token, std::function<void(std::optional<QJsonObject>, std::optional<IGError>)> done);
  void createContainer(std::shared_ptr<Publication> publication);
  void pollStatus(std::shared_ptr<Publication> publication);
  void publish(std::shared_ptr<Publication> publication);

  Collaborators c_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lumora
