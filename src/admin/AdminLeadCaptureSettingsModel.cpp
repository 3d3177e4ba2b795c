/*
 * Edits the active event's lead-capture settings, plus a bypass code kept in the user defaults and
 * so shared by all events. Fields are written by name through two lookup tables, and the logo goes
 * through logoImport_, which calls back with the path to store. The outcome of a code entry is
 * held here as a message and a saved flag that change together.
 */
#include "admin/AdminLeadCaptureSettingsModel.h"

#include "admin/PinCodeRule.h"
#include "home/HomeController.h"

#include <QDir>
#include <QFileInfo>

namespace lumora {

AdminLeadCaptureSettingsModel::AdminLeadCaptureSettingsModel(AppSettings& settings, UserDefaults& defaults,
                                                             QString picturesFolder, AssetImportStep importStep,
                                                             QObject* parent)
    : QObject(parent), settings_(settings), defaults_(defaults), picturesFolder_(std::move(picturesFolder)),
      logoImport_(settings, std::move(importStep)) {
  connect(&settings_, &AppSettings::activeEventChanged, this, &AdminLeadCaptureSettingsModel::configChanged);
}

QString AdminLeadCaptureSettingsModel::logoFolder(const QString& picturesFolder) {
  return QDir(picturesFolder).filePath(QStringLiteral("LumoraApp/WebAssets"));
}

bool AdminLeadCaptureSettingsModel::logoExists() const {
  const QString path = logoPath();
  // Checks the disk at each call, so a path whose file was removed yields false and logoUrl()
  // comes back empty.
  return !path.isEmpty() && QFileInfo(path).isFile();
}

void AdminLeadCaptureSettingsModel::open() {
  logoImport_.clearMessage();
  setBypassCodeState({}, false);
}

bool AdminLeadCaptureSettingsModel::write(const QString& field, const QVariant& value) {
  // Both tables are built once, on the first call. A field becomes writable by being listed here.
  static const QHash<QString, bool LeadCaptureConfig::*> switches{
      {QStringLiteral("isEnabled"), &LeadCaptureConfig::isEnabled},
      {QStringLiteral("askFirstName"), &LeadCaptureConfig::askFirstName},
      {QStringLiteral("askLastName"), &LeadCaptureConfig::askLastName},
      {QStringLiteral("askEmail"), &LeadCaptureConfig::askEmail},
      {QStringLiteral("askPhone"), &LeadCaptureConfig::askPhone},
  };
  static const QHash<QString, QString LeadCaptureConfig::*> texts{
      {QStringLiteral("boothTitle"), &LeadCaptureConfig::boothTitle},
      {QStringLiteral("boothSubtitle"), &LeadCaptureConfig::boothSubtitle},
      {QStringLiteral("legalDisclaimer"), &LeadCaptureConfig::legalDisclaimer},
  };
  // An unlisted name yields a null member pointer, which fails the test and falls through to the
  // texts. The type must match too: the number 1 for "isEnabled" ends in false.
  if (const auto flag = switches.value(field); flag && value.typeId() == QMetaType::Bool) {
    settings_.updateActiveEvent([&](BoothEvent& event) { event.config.leadCapture.*flag = value.toBool(); });
    return true;
  }
  if (const auto text = texts.value(field); text && value.typeId() == QMetaType::QString) {
    settings_.updateActiveEvent([&](BoothEvent& event) { event.config.leadCapture.*text = value.toString(); });
    return true;
  }
  return false;
}

void AdminLeadCaptureSettingsModel::importLogo(const QUrl& file) {
  // The path is stored by the callback, so the setting changes only once the import calls it.
  logoImport_.run(file, logoFolder(picturesFolder_),
                  [](EventConfig& config, const QString& path) { config.leadCapture.customWebLogoPath = path; });
}

void AdminLeadCaptureSettingsModel::clearLogo() {
  settings_.updateActiveEvent([](BoothEvent& event) { event.config.leadCapture.customWebLogoPath.clear(); });
}

bool AdminLeadCaptureSettingsModel::submitBypassCode(const QString& code) {
  // An empty code is refused here, so this entry cannot be used to remove the stored one.
  if (code.isEmpty() || !isValidPinCode(code)) {
    setBypassCodeState(pinCodeRuleMessage(), false);
    return false;
  }
  // Written under HomeController's own key, so both classes must keep using that constant.
  defaults_.setValue(HomeController::bypassPinCodeKey, code);
  setBypassCodeState({}, true);
  return true;
}

void AdminLeadCaptureSettingsModel::setBypassCodeState(const QString& message, bool saved) {
  // One signal serves both properties, so it is sent if either differs. Saving a second valid code
  // in a row changes neither and emits nothing.
  if (message == bypassCodeMessage_ && saved == bypassCodeSaved_) return;
  bypassCodeMessage_ = message;
  bypassCodeSaved_ = saved;
  emit bypassCodeMessageChanged();
}

}  // namespace lumora

#include "moc_AdminLeadCaptureSettingsModel.cpp"
