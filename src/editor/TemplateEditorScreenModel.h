#pragma once

#include "core/AssetImportStep.h"
#include "core/UserDefaults.h"
#include "editor/EditorElementListModel.h"
#include "editor/TemplateEditorViewModel.h"
#include "settings/AppSettings.h"

#include <QImage>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace lumora {

// The template editor screen: opens one template of the active event on a
// working copy, holds the screen's own state (zoom, grid, print preview,
// panels, questions, a pending format), turns the screen's controls and
// pointer gestures into edits of the working copy, and writes the template
// back into the active event only on save.
class TemplateEditorScreenModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isOpen READ isOpen NOTIFY openChanged)
  Q_PROPERTY(bool designFound READ designFound NOTIFY openChanged)
  Q_PROPERTY(QObject* elements READ elements NOTIFY openChanged)
  Q_PROPERTY(QObject* layers READ layers NOTIFY openChanged)
  Q_PROPERTY(QString designName READ designName NOTIFY designChanged)
  Q_PROPERTY(QString currentFormatLabel READ currentFormatLabel NOTIFY designChanged)
  Q_PROPERTY(int resolutionIndex READ resolutionIndex NOTIFY designChanged)
  Q_PROPERTY(bool isStrip READ isStrip NOTIFY designChanged)
  Q_PROPERTY(bool canUndo READ canUndo NOTIFY designChanged)
  Q_PROPERTY(bool canRedo READ canRedo NOTIFY designChanged)
  Q_PROPERTY(double canvasWidth READ canvasWidth NOTIFY designChanged)
  Q_PROPERTY(double canvasHeight READ canvasHeight NOTIFY designChanged)
  Q_PROPERTY(double marginBand READ marginBand NOTIFY designChanged)
  Q_PROPERTY(double safeInset READ safeInset NOTIFY designChanged)
  Q_PROPERTY(QVariantList formatChoices READ formatChoices NOTIFY openChanged)
  // The entry of `formatChoices` the template has now; -1 for a custom format the event no longer holds.
  Q_PROPERTY(int currentFormatChoice READ currentFormatChoice NOTIFY designChanged)
  Q_PROPERTY(bool showFormatSheet READ showFormatSheet NOTIFY viewStateChanged)
  // The selected element as the sidebar shows it; empty without one.
  Q_PROPERTY(QVariantMap selected READ selected NOTIFY selectedChanged)
  Q_PROPERTY(double editorZoom READ editorZoom WRITE setEditorZoom NOTIFY viewStateChanged)
  Q_PROPERTY(bool showGrid READ showGrid WRITE setShowGrid NOTIFY viewStateChanged)
  Q_PROPERTY(bool showPrintPreview READ showPrintPreview WRITE setShowPrintPreview NOTIFY viewStateChanged)
  Q_PROPERTY(bool printPreviewShown READ printPreviewShown NOTIFY viewStateChanged)
  Q_PROPERTY(double previewZoom READ previewZoom WRITE setPreviewZoom NOTIFY viewStateChanged)
  Q_PROPERTY(bool isLayersPanelExpanded READ isLayersPanelExpanded WRITE setLayersPanelExpanded NOTIFY viewStateChanged)
  Q_PROPERTY(bool showCloseConfirmation READ showCloseConfirmation NOTIFY viewStateChanged)
  Q_PROPERTY(bool showFormatChangeConfirmation READ showFormatChangeConfirmation NOTIFY viewStateChanged)
  Q_PROPERTY(QString formatChangeMessage READ formatChangeMessage NOTIFY viewStateChanged)
  Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
  // The double sheet of a strip without photos, and where the cutter falls on it.
  Q_PROPERTY(QImage previewSheet READ previewSheet NOTIFY previewChanged)
  Q_PROPERTY(double previewSheetWidth READ previewSheetWidth NOTIFY previewChanged)
  Q_PROPERTY(double previewSheetHeight READ previewSheetHeight NOTIFY previewChanged)
  Q_PROPERTY(double previewCutterX READ previewCutterX NOTIFY previewChanged)
  Q_PROPERTY(double previewBandWidth READ previewBandWidth NOTIFY previewChanged)

 public:
  // `pictureFolder` receives a copy of every picture added to a template, made
  // by `copyPicture`; without one, a chosen picture is refused.
  TemplateEditorScreenModel(AppSettings& settings, UserDefaults& defaults, QString pictureFolder = {},
                            AssetImportStep copyPicture = {}, QObject* parent = nullptr);
  ~TemplateEditorScreenModel() override;

  // The booth's folder for template pictures: "LumoraApp/TemplateAssets" in the
  // user's Pictures folder. It never moves with an event's name, so a template
  // keeps naming its pictures after the event is renamed.
  static QString pictureFolderIn(const QString& picturesFolder);

  // The working copy; null while closed.
  TemplateEditorViewModel* viewModel() const { return viewModel_.get(); }

  bool isOpen() const { return open_; }
  bool designFound() const { return viewModel_ != nullptr; }
  QObject* elements() const { return elements_.get(); }
  QObject* layers() const { return layers_.get(); }
  QString designName() const;
  QString currentFormatLabel() const;
  int resolutionIndex() const;
  bool isStrip() const;
  bool canUndo() const { return viewModel_ && viewModel_->canUndo(); }
  bool canRedo() const { return viewModel_ && viewModel_->canRedo(); }
  double canvasWidth() const;
  double canvasHeight() const;
  double marginBand() const;
  double safeInset() const;
  QVariantList formatChoices() const;
  int currentFormatChoice() const;
  bool showFormatSheet() const { return showFormatSheet_; }
  QVariantMap selected() const;
  double editorZoom() const { return editorZoom_; }
  void setEditorZoom(double zoom);
  bool showGrid() const { return showGrid_; }
  void setShowGrid(bool show);
  bool showPrintPreview() const { return showPrintPreview_; }
  void setShowPrintPreview(bool show);
  // The preview is switched on and the design is a strip.
  bool printPreviewShown() const { return showPrintPreview_ && isStrip(); }
  double previewZoom() const { return previewZoom_; }
  void setPreviewZoom(double zoom);
  bool isLayersPanelExpanded() const { return layersPanelExpanded_; }
  void setLayersPanelExpanded(bool expanded);
  bool showCloseConfirmation() const { return showCloseConfirmation_; }
  bool showFormatChangeConfirmation() const { return pendingFormat_.has_value(); }
  QString formatChangeMessage() const;
  QString errorMessage() const { return errorMessage_; }
  QImage previewSheet() const { return previewSheet_; }
  double previewSheetWidth() const { return previewSheet_.width(); }
  double previewSheetHeight() const { return previewSheet_.height(); }
  double previewCutterX() const { return previewCutterX_; }
  double previewBandWidth() const { return previewBandWidth_; }

  // Opens the template with that id from the active event; a missing one
  // shows the error text instead of an editor.
  Q_INVOKABLE void open(const QString& designID);
  Q_INVOKABLE void save();
  Q_INVOKABLE void requestClose() { setFlag(showCloseConfirmation_, true); }
  Q_INVOKABLE void cancelClose() { setFlag(showCloseConfirmation_, false); }
  Q_INVOKABLE void closeWithoutSaving();

  Q_INVOKABLE void undo();
  Q_INVOKABLE void redo();
  Q_INVOKABLE void addPhotoSlot();
  Q_INVOKABLE void addQRCode();
  // A file the operator chose for a new image element or the background: the
  // template names a copy in the booth's own folder, added once it is complete,
  // so the picture stays when the stick it came from is gone.
  Q_INVOKABLE void imageChosen(const QUrl& file, bool forBackground);
  // Whether a picture may be chosen for the background; a locked one says so instead.
  Q_INVOKABLE bool mayChangeBackground();
  Q_INVOKABLE void select(const QString& elementID);
  Q_INVOKABLE void clearSelection();
  Q_INVOKABLE void toggleLock(const QString& elementID);
  Q_INVOKABLE void moveLayerUp(const QString& elementID);
  Q_INVOKABLE void moveLayerDown(const QString& elementID);
  Q_INVOKABLE void align(const QString& alignment);
  Q_INVOKABLE void setRotation(double degrees);
  Q_INVOKABLE void toggleBackgroundTransparency();
  Q_INVOKABLE void setBackgroundColor(const QString& hex);
  // A colour picker's value while the operator is still choosing, and the end of the pick.
  Q_INVOKABLE void pickBackgroundColor(const QColor& color);
  Q_INVOKABLE void endColorPick();
  Q_INVOKABLE void fitToCanvas();
  Q_INVOKABLE void deleteSelected();
  Q_INVOKABLE void nudge(double dx, double dy);
  // "x", "y", "width" or "height" typed for the element selected at that
  // moment. The value belongs to that element: it is written to it by
  // `commitField()` (the field is done with), or before the selection moves
  // on, whatever is selected by then; a locked element keeps its own.
  Q_INVOKABLE void typeField(const QString& field, const QString& text);
  Q_INVOKABLE void commitField();
  // Types and commits at once.
  void setSelectedField(const QString& field, const QString& text);
  Q_INVOKABLE void setSelectedOrientation(const QString& orientation);
  Q_INVOKABLE void setResolutionIndex(int index);
  Q_INVOKABLE void openFormatSheet() { setFlag(showFormatSheet_, true); }
  Q_INVOKABLE void closeFormatSheet() { setFlag(showFormatSheet_, false); }
  // An entry of `formatChoices`; closes the format sheet.
  Q_INVOKABLE void selectFormat(int choice);
  Q_INVOKABLE void confirmFormatChange();
  Q_INVOKABLE void cancelFormatChange();
  Q_INVOKABLE void dismissError();

  // The canvas: display points per print pixel for an area of that size.
  Q_INVOKABLE double fitScale(double areaWidth, double areaHeight) const;
  Q_INVOKABLE bool passesDragThreshold(QPointF from, QPointF to) const;
  // An element during a gesture: x, y, width, height and rotation (print pixels and degrees).
  Q_INVOKABLE QVariantMap liveGeometry(const QString& elementID, QPointF drag, QPointF resize, double rotationDelta,
                                       double scale) const;
  // The resize translation along the element's own axes, for a pointer moved by `canvasDelta`.
  Q_INVOKABLE QPointF resizeTranslation(const QString& elementID, QPointF canvasDelta) const;
  Q_INVOKABLE double rotationDeltaFor(const QString& elementID, QPointF pointer, double scale) const;
  // The end of a gesture: one undo step with the live values.
  Q_INVOKABLE void commitGesture(const QString& elementID, QPointF drag, QPointF resize, double rotationDelta,
                                 double scale);
  Q_INVOKABLE double normalisedDegrees(double degrees) const;

 signals:
  void openChanged();
  void designChanged();
  void selectedChanged();
  void viewStateChanged();
  void errorMessageChanged();
  void previewChanged();

 private:
  void resetViewState();
  void setFlag(bool& flag, bool value);
  void setErrorMessage(const QString& message);
  void applyFormat(PrintFormat format, const std::optional<QString>& customFormatID);
  bool acceptsCanvas(const PrintDesign& candidate);
  QString formatLabel(PrintFormat format, const std::optional<QString>& customFormatID) const;
  const CanvasElement* elementFor(const QString& elementID) const;
  // Whether the element is there and may be changed by a field or a gesture.
  const CanvasElement* editableElement(const QString& elementID) const;
  void refreshPreview();
  void close();

  AppSettings& settings_;
  UserDefaults& defaults_;
  QString pictureFolder_;
  AssetImportStep copyPicture_;
  // Counts the openings, so a copy that ends after the editor moved on to another template adds nothing.
  quint64 openings_ = 0;
  bool open_ = false;
  std::unique_ptr<TemplateEditorViewModel> viewModel_;
  std::unique_ptr<EditorElementListModel> elements_;
  std::unique_ptr<EditorElementListModel> layers_;
  double editorZoom_ = 1.0;
  bool showGrid_ = false;
  bool showPrintPreview_ = false;
  double previewZoom_ = 1.0;
  bool layersPanelExpanded_ = true;
  bool showCloseConfirmation_ = false;
  bool showFormatSheet_ = false;
  std::optional<PrintFormat> pendingFormat_;
  std::optional<QString> pendingCustomFormatID_;
  QString errorMessage_;
  QImage previewSheet_;
  double previewCutterX_ = 0;
  double previewBandWidth_ = 0;
  // A number typed in the properties panel and not yet written.
  struct TypedField {
    QUuid elementID;
    QString field;
    QString text;
  };
  std::optional<TypedField> typedField_;
};

}  // namespace lumora
