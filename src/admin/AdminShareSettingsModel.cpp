/*
 * Backs the sharing section: it reads the active event's sharing settings and checks edits before
 * they are stored. Plain settings go through write(), while the account ID and the token have
 * their own submit methods because they are trimmed and checked differently. Stored changes return
 * through activeEventChanged as configChanged; the account ID message is separate state with its
 * own signal.
 */
#include "admin/AdminShareSettingsModel.h"

#include "admin/PinCodeRule.h"
#include "core/Localization.h"

#include <QDir>
#include <QFileInfo>

namespace lumora {

AdminShareSettingsModel::AdminShareSettingsModel(AppSettings& settings, QString picturesFolder,
                                                 AssetImportStep importStep, QObject* parent)
    : QObject(parent), settings_(settings), picturesFolder_(std::move(picturesFolder)),
      overlayImport_(settings, std::move(importStep)) {
  connect(&settings_, &AppSettings::activeEventChanged, this, &AdminShareSettingsModel::configChanged);
}

QString AdminShareSettingsModel::overlayFolder(const QString& picturesFolder) {
  return QDir(picturesFolder).filePath(QStringLiteral("LumoraApp/InstagramAssets"));
}

int AdminShareSettingsModel::shareTypeIndex() const {
  const QString& type = settings_.activeEvent().config.instagramShareType;
  // The order must match the indexes the section's control uses; −1 stands for neither, and
  // write() accepts only these two names.
  if (type == QLatin1String("story")) return 0;
  if (type == QLatin1String("post")) return 1;
  return -1;
}

bool AdminShareSettingsModel::overlayExists() const {
  const QString path = overlayPath();
  return !path.isEmpty() && QFileInfo(path).isFile();
}

void AdminShareSettingsModel::open() {
  setAccountIDMessage({});
  overlayImport_.clearMessage();
}

bool AdminShareSettingsModel::write(const QString& key, const QVariant& value) {
  // Switches must arrive as a real Bool: the text "true" or the number 1 is refused, not
  // converted.
  static const QStringList switches{QStringLiteral("enableManualPrint"), QStringLiteral("enableAirdrop"),
                                    QStringLiteral("enableQRCode"), QStringLiteral("enableInstagramShare")};
  if (switches.contains(key)) return value.typeId() == QMetaType::Bool && settings_.setConfigValue(key, value);
  if (key == QLatin1String("instagramAccountHandle"))
    return value.typeId() == QMetaType::QString && settings_.setConfigValue(key, value);
  if (key == QLatin1String("instagramShareType")) {
    // The converted string is both compared and stored, so what reaches the configuration is
    // exactly one of the two names.
    const QString type = value.toString();
    return (type == QLatin1String("story") || type == QLatin1String("post")) && settings_.setConfigValue(key, type);
  }
  return false;
}

bool AdminShareSettingsModel::submitAccountID(const QString& text) {
  const QString id = text.trimmed();
  // Tested after trimming, so " 123 " is stored as "123" while "12 3" is refused. A refusal leaves
  // the stored ID as it was.
  if (!isAsciiDigits(id)) {
    setAccountIDMessage(Lumora::tr("L'Account ID ne contient que des chiffres."));
    return false;
  }
  // Cleared before storing, so the message of an earlier refusal does not stay beside an accepted
  // ID.
  setAccountIDMessage({});
  return settings_.setConfigValue(QStringLiteral("instagramAccountID"), id);
}

void AdminShareSettingsModel::submitToken(const QString& text) {
  const QString token = text.trimmed();
  // Confirming the token already stored also stops here, which avoids an event update that would
  // change nothing.
  if (token.isEmpty() || token == settings_.activeEvent().config.instagramAccessToken) return;
  settings_.updateActiveEvent([&](BoothEvent& event) { event.config.instagramAccessToken = token; });
}

void AdminShareSettingsModel::clearToken() {
  // With no token stored there is nothing to clear, so the event is not updated.
  if (!hasToken()) return;
  settings_.updateActiveEvent([](BoothEvent& event) { event.config.instagramAccessToken.clear(); });
}

void AdminShareSettingsModel::importOverlay(const QUrl& file) {
  overlayImport_.run(file, overlayFolder(picturesFolder_),
                     [](EventConfig& config, const QString& path) { config.instagramOverlayPath = path; });
}

void AdminShareSettingsModel::clearOverlay() {
  settings_.setConfigValue(QStringLiteral("instagramOverlayPath"), QString());
}

void AdminShareSettingsModel::setAccountIDMessage(const QString& message) {
  // The signal goes out only for a different text, so repeating the same refusal does not notify
  // again.
  if (message == accountIDMessage_) return;
  accountIDMessage_ = message;
  emit accountIDMessageChanged();
}

}  // namespace lumora

#include "moc_AdminShareSettingsModel.cpp"
