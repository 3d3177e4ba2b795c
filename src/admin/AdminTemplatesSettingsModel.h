#pragma once

#include "core/UuidSource.h"
#include "settings/AppSettings.h"

#include <QObject>
#include <QVariantList>

#include <functional>
#include <optional>

namespace lumora {

// The "Modèles d'Impression" page: the event's templates (enable, rename,
// reorder, delete, create, open in the editor), how guests browse them and
// whether their pickers show the live picture. Every change is stored at once.
class AdminTemplatesSettingsModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList designs READ designs NOTIFY changed)
  Q_PROPERTY(QString renameMessage READ renameMessage NOTIFY changed)
  Q_PROPERTY(int layoutMode READ layoutMode NOTIFY changed)
  Q_PROPERTY(QStringList layoutModeNames READ layoutModeNames CONSTANT)
  Q_PROPERTY(bool livePreview READ livePreview NOTIFY changed)
  Q_PROPERTY(bool showNewDesignSheet READ showNewDesignSheet NOTIFY changed)
  Q_PROPERTY(QVariantList standardFormats READ standardFormats NOTIFY changed)
  Q_PROPERTY(QVariantList customFormats READ customFormats NOTIFY changed)
  Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed)

 public:
  // `openEditor` opens the template editor on a design id.
  AdminTemplatesSettingsModel(AppSettings& settings, std::function<void(const QString&)> openEditor,
                              UuidSource& uuids = UuidSource::random(), QObject* parent = nullptr);

  // {id, name, renameMessage, missingPictures, isEnabled, colorHex, number,
  // canMoveUp, canMoveDown}, in list order. `renameMessage` is the refusal of
  // the row's last rename; `missingPictures` names the pictures its prints
  // would lack, empty when all are there.
  QVariantList designs() const;
  QString renameMessage() const { return renameMessage_; }
  int layoutMode() const;
  QStringList layoutModeNames() const;
  bool livePreview() const;
  bool showNewDesignSheet() const { return showNewDesignSheet_; }
  // Every standard format: {text, selected}.
  QVariantList standardFormats() const;
  // The event's custom formats: {id, text, selected, problem}; one whose paper
  // no page can hold cannot be chosen.
  QVariantList customFormats() const;
  bool canCreate() const;

  // A new visit: the sheet closed on "10x15 cm Portrait".
  Q_INVOKABLE void open();
  Q_INVOKABLE void setEnabled(const QString& id, bool enabled);
  // The name the operator is done typing. An empty one is not stored: the
  // message says so under that template and the name stays.
  Q_INVOKABLE void rename(const QString& id, const QString& name);
  Q_INVOKABLE void moveUp(const QString& id);
  Q_INVOKABLE void moveDown(const QString& id);
  Q_INVOKABLE void deleteDesign(const QString& id);
  Q_INVOKABLE void edit(const QString& id);
  Q_INVOKABLE void setLayoutMode(int mode);
  Q_INVOKABLE void setLivePreview(bool enabled);

  Q_INVOKABLE void openNewDesignSheet();
  Q_INVOKABLE void cancelNewDesign();
  // `index` into `standardFormats`.
  Q_INVOKABLE void chooseStandardFormat(int index);
  Q_INVOKABLE void chooseCustomFormat(const QString& id);
  Q_INVOKABLE void createDesign();

  // Appends a template with a white background and one photo slot inset by 3 %
  // of the canvas's shorter side; a custom format gives its name and size.
  void addNewDesign(PrintFormat format, const std::optional<QString>& customFormatID);

 signals:
  void changed();

 private:
  const EventConfig& config() const { return settings_.activeEvent().config; }
  void updateDesigns(const std::function<void(QList<PrintDesign>&)>& change);
  qsizetype position(const QString& id) const;
  void swap(const QString& id, int step);

  AppSettings& settings_;
  std::function<void(const QString&)> openEditor_;
  UuidSource& uuids_;
  QString renameMessage_;
  QString renameRefusedID_;
  bool showNewDesignSheet_ = false;
  PrintFormat newDesignFormat_ = PrintFormat::portrait10x15;
  std::optional<QString> newDesignCustomFormatID_;
};

}  // namespace lumora
