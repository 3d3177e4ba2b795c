/*
 * Runs the template editor from opening one design of the active event to saving or dropping it.
 * Edits go through a view model made by open(), and save() writes its final design back to the
 * event. The view model's signals are passed on to the screen, and a design change also refreshes
 * the print preview. Text typed into a field waits in typedField_ until commitField turns it into
 * an edit, so actions that could disturb it commit it first. openings_ counts both openings and
 * closings, which lets a picture copy that ends late find out that its editor is gone.
 */
#include "editor/TemplateEditorScreenModel.h"

#include "core/Localization.h"
#include "core/Log.h"
#include "editor/EditorGeometry.h"
#include "photo/ImageFiles.h"
#include "photo/PrintManager.h"

#include <QDir>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumora {

namespace {

constexpr double minEditorZoom = 0.2;
constexpr double maxEditorZoom = 3.0;
constexpr double minPreviewZoom = 0.5;
constexpr double maxPreviewZoom = 4.0;
const QString cutOffsetKey = QStringLiteral("printerCutOffset");
// The format choices start with every standard format, in declaration order, "custom" left out.
constexpr int standardFormatCount = static_cast<int>(EnumTable<PrintFormat>::entries.size()) - 1;

// Reads the form without braces that selected() and the list models hand out. Text that is no UUID
// gives a null id rather than an error, so callers depend on the element lookup to fail.
QUuid uuidFrom(const QString& text) {
  return QUuid::fromString(text);
}

bool isStripFormat(PrintFormat format) {
  return format == PrintFormat::strip5x15 || format == PrintFormat::landscape5x15;
}

// Cuts the fraction off instead of rounding: 101.9 is shown as 101.
QString wholeMillimetres(double value) {
  return QString::number(static_cast<qint64>(std::trunc(value)));
}

}  // namespace

TemplateEditorScreenModel::TemplateEditorScreenModel(AppSettings& settings, UserDefaults& defaults,
                                                     QString pictureFolder, AssetImportStep copyPicture,
                                                     QObject* parent)
    : QObject(parent),
      settings_(settings),
      defaults_(defaults),
      pictureFolder_(std::move(pictureFolder)),
      copyPicture_(std::move(copyPicture)) {}

TemplateEditorScreenModel::~TemplateEditorScreenModel() = default;

QString TemplateEditorScreenModel::pictureFolderIn(const QString& picturesFolder) {
  return QDir(picturesFolder).filePath(QStringLiteral("LumoraApp/TemplateAssets"));
}

// ---------------------------------------------------------------- opening and leaving

void TemplateEditorScreenModel::open(const QString& designID) {
  // Makes the callback of a picture copy begun before this call drop its result.
  ++openings_;
  const QList<PrintDesign>& designs = settings_.activeEvent().config.designs;
  const auto found =
      std::find_if(designs.cbegin(), designs.cend(), [&](const PrintDesign& d) { return d.id == designID; });
  // The list models hold a reference to the view model, so they must go before it.
  layers_.reset();
  elements_.reset();
  viewModel_.reset();
  typedField_.reset();
  // An unknown id leaves viewModel_ null. The editor still opens, and the getters answer with
  // empty or zero values.
  if (found != designs.cend()) {
    viewModel_ = std::make_unique<TemplateEditorViewModel>(*found);
    elements_ = std::make_unique<EditorElementListModel>(*viewModel_, false);
    layers_ = std::make_unique<EditorElementListModel>(*viewModel_, true);
    // The selected element's values and the figures drawn from the design may have changed too, so
    // their signals go out along with the design's.
    connect(viewModel_.get(), &TemplateEditorViewModel::designChanged, this, [this] {
      emit designChanged();
      emit selectedChanged();
      emit viewStateChanged();
      refreshPreview();
    });
    connect(viewModel_.get(), &TemplateEditorViewModel::selectionChanged, this,
            &TemplateEditorScreenModel::selectedChanged);
  }
  // Comes after the view model is in place, because listeners woken by these signals read the new
  // design straight away.
  resetViewState();
  open_ = true;
  emit openChanged();
  emit designChanged();
  emit selectedChanged();
}

void TemplateEditorScreenModel::save() {
  if (!viewModel_) return close();
  // Text still waiting in a field has not reached the design and would be missing from what is
  // saved.
  commitField();
  const PrintDesign final = viewModel_->getFinalDesign();
  settings_.updateActiveEvent([&](BoothEvent& event) {
    QList<PrintDesign>& designs = event.config.designs;
    // The design is looked up again by id, since the event's list may have changed while the
    // editor was open.
    const auto stored =
        std::find_if(designs.begin(), designs.end(), [&](const PrintDesign& d) { return d.id == final.id; });
    if (stored != designs.end()) {
      *stored = final;
      return;
    }
    // Removed from the event while the editor was open: the operator's work is kept as a template of its own.
    logLine(QStringLiteral("⚠️ Éditeur : modèle \"") + final.name +
            QStringLiteral("\" absent de l'événement, enregistré à la fin de la liste"));
    designs.append(final);
  });
  close();
}

void TemplateEditorScreenModel::closeWithoutSaving() {
  close();
}

void TemplateEditorScreenModel::close() {
  // The view model stays until the next open(), so its presence does not show that the editor has
  // closed; the raised count tells a late picture copy so.
  ++openings_;
  open_ = false;
  typedField_.reset();
  resetViewState();
  emit openChanged();
}

void TemplateEditorScreenModel::resetViewState() {
  // All fields are set before the first signal, so no listener sees a half-reset state. A pending
  // format change and the preview sheet are dropped as well.
  editorZoom_ = 1.0;
  showGrid_ = false;
  showPrintPreview_ = false;
  previewZoom_ = 1.0;
  layersPanelExpanded_ = true;
  showCloseConfirmation_ = false;
  showFormatSheet_ = false;
  pendingFormat_.reset();
  pendingCustomFormatID_.reset();
  errorMessage_.clear();
  previewSheet_ = QImage();
  emit viewStateChanged();
  emit errorMessageChanged();
  emit previewChanged();
}

// ---------------------------------------------------------------- what the screen shows

QString TemplateEditorScreenModel::designName() const {
  return viewModel_ ? viewModel_->design().name : QString();
}

QString TemplateEditorScreenModel::currentFormatLabel() const {
  return viewModel_ ? formatLabel(viewModel_->design().format, viewModel_->design().customFormatID) : QString();
}

QString TemplateEditorScreenModel::formatLabel(PrintFormat format, const std::optional<QString>& customFormatID) const {
  if (format == PrintFormat::custom && customFormatID) {
    // An id that is no longer among the event's custom formats falls through to the general name
    // of the custom format.
    for (const CustomPaperFormat& custom : settings_.activeEvent().config.customFormats)
      if (custom.id == *customFormatID) return custom.name;
  }
  return localized(rawValue(format));
}

int TemplateEditorScreenModel::resolutionIndex() const {
  return viewModel_ && viewModel_->design().resolution == PrintResolution::highQuality600 ? 1 : 0;
}

bool TemplateEditorScreenModel::isStrip() const {
  return viewModel_ && isStripFormat(viewModel_->design().format);
}

double TemplateEditorScreenModel::canvasWidth() const {
  return viewModel_ ? viewModel_->design().canvasSizeInPixels().width() : 0;
}

double TemplateEditorScreenModel::canvasHeight() const {
  return viewModel_ ? viewModel_->design().canvasSizeInPixels().height() : 0;
}

double TemplateEditorScreenModel::marginBand() const {
  return viewModel_ ? editor::guidesFor(viewModel_->design().format).marginBand : 0;
}

double TemplateEditorScreenModel::safeInset() const {
  return viewModel_ ? editor::guidesFor(viewModel_->design().format).safeInset : 0;
}

// The order is a contract with currentFormatChoice and selectFormat, which work with positions:
// standard formats first, then the event's custom ones.
QVariantList TemplateEditorScreenModel::formatChoices() const {
  QVariantList choices;
  for (const auto& [format, raw] : EnumTable<PrintFormat>::entries) {
    if (format == PrintFormat::custom) continue;
    choices.append(QVariantMap{{QStringLiteral("label"), localized(raw)}, {QStringLiteral("startsGroup"), false}});
  }
  // Set for the first custom format alone, to mark where the custom group begins.
  bool first = true;
  for (const CustomPaperFormat& custom : settings_.activeEvent().config.customFormats) {
    const QString label = Lumora::tr("%1 (%2×%3mm)")
                              .arg(custom.name, wholeMillimetres(custom.widthMM), wholeMillimetres(custom.heightMM));
    choices.append(QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("startsGroup"), first}});
    first = false;
  }
  return choices;
}

int TemplateEditorScreenModel::currentFormatChoice() const {
  if (!viewModel_) return -1;
  const PrintDesign& design = viewModel_->design();
  // The enum value doubles as the position. This holds while the values run from 0 in the order of
  // the table and custom stands last.
  if (design.format != PrintFormat::custom) return static_cast<int>(design.format);
  const QList<CustomPaperFormat>& customs = settings_.activeEvent().config.customFormats;
  // Custom formats follow the standard ones: if there were six standard formats, the second custom
  // one would be choice 7. An id not found gives -1, no choice.
  for (qsizetype i = 0; i < customs.size(); ++i)
    if (design.customFormatID == customs[i].id) return standardFormatCount + static_cast<int>(i);
  return -1;
}

// Gives one of three answers: an empty map without a selection, only "exists" as false when the
// selected id has no element, or the full set of values.
QVariantMap TemplateEditorScreenModel::selected() const {
  const CanvasElement* e = viewModel_ ? viewModel_->selectedElement() : nullptr;
  if (!e) {
    const bool anySelection = viewModel_ && viewModel_->selectedElementID();
    return anySelection ? QVariantMap{{QStringLiteral("exists"), false}} : QVariantMap{};
  }
  // Null for elements that are not backgrounds, which then report an empty colour. A transparent
  // background stores "clear"; the test for it uses the stored text, while colorHex shows it in
  // capitals.
  const auto* background = std::get_if<ElementType::Background>(&e->type.content);
  return {
      {QStringLiteral("exists"), true},
      {QStringLiteral("id"), e->id.toString(QUuid::WithoutBraces)},
      {QStringLiteral("isPhoto"), e->type.isPhoto()},
      {QStringLiteral("isBackground"), background != nullptr},
      {QStringLiteral("x"), e->x},
      {QStringLiteral("y"), e->y},
      {QStringLiteral("width"), e->width},
      {QStringLiteral("height"), e->height},
      {QStringLiteral("isLocked"), e->isLocked},
      {QStringLiteral("orientation"), e->expectedOrientation.value_or(QStringLiteral("auto"))},
      {QStringLiteral("colorHex"), background ? background->colorHex.toUpper() : QString()},
      {QStringLiteral("isTransparent"), background && background->colorHex == QStringLiteral("clear")},
      {QStringLiteral("hasImage"), background && background->imagePath.has_value()},
  };
}

QString TemplateEditorScreenModel::formatChangeMessage() const {
  if (!pendingFormat_) return {};
  return Lumora::tr(
             "Les éléments déjà placés ne seront pas repositionnés automatiquement et pourraient se retrouver mal "
             "cadrés ou hors du nouveau papier (%1).")
      .arg(formatLabel(*pendingFormat_, pendingCustomFormatID_));
}

// ---------------------------------------------------------------- view state

void TemplateEditorScreenModel::setFlag(bool& flag, bool value) {
  // Staying silent on an unchanged value spares the screen needless updates and keeps two-way
  // bindings from echoing.
  if (flag == value) return;
  flag = value;
  emit viewStateChanged();
}

void TemplateEditorScreenModel::setEditorZoom(double zoom) {
  // Clamping comes before the comparison, so asking for 5 when the zoom is already 3 emits
  // nothing. The lower limit also keeps qFuzzyCompare away from zero, where it does not work well.
  zoom = std::clamp(zoom, minEditorZoom, maxEditorZoom);
  if (qFuzzyCompare(zoom, editorZoom_)) return;
  editorZoom_ = zoom;
  emit viewStateChanged();
}

void TemplateEditorScreenModel::setShowGrid(bool show) {
  setFlag(showGrid_, show);
}

void TemplateEditorScreenModel::setShowPrintPreview(bool show) {
  // setFlag is not enough here: hiding the preview also resets its zoom, and both directions have
  // to rebuild or clear the sheet.
  if (show == showPrintPreview_) return;
  showPrintPreview_ = show;
  if (!show) previewZoom_ = 1.0;
  emit viewStateChanged();
  refreshPreview();
}

void TemplateEditorScreenModel::setPreviewZoom(double zoom) {
  zoom = std::clamp(zoom, minPreviewZoom, maxPreviewZoom);
  if (qFuzzyCompare(zoom, previewZoom_)) return;
  previewZoom_ = zoom;
  emit viewStateChanged();
}

void TemplateEditorScreenModel::setLayersPanelExpanded(bool expanded) {
  setFlag(layersPanelExpanded_, expanded);
}

void TemplateEditorScreenModel::setErrorMessage(const QString& message) {
  if (message == errorMessage_) return;
  errorMessage_ = message;
  emit errorMessageChanged();
}

void TemplateEditorScreenModel::dismissError() {
  setErrorMessage({});
}

// ---------------------------------------------------------------- the print preview

void TemplateEditorScreenModel::refreshPreview() {
  if (!printPreviewShown()) {
    // With the preview off and the sheet already empty, a design change ends here without a
    // signal.
    if (previewSheet_.isNull()) return;
    previewSheet_ = QImage();
    emit previewChanged();
    return;
  }
  const PrintDesign& design = viewModel_->design();
  std::optional<QImage> strip = PrintManager::renderDesign(design, {}, std::nullopt, nullptr);
  const double cutOffset = defaults_.doubleValue(cutOffsetKey);
  // A landscape strip is turned by 90 degrees before it is doubled; the other strip format goes in
  // as rendered.
  if (strip && design.format == PrintFormat::landscape5x15) strip = PrintManager::rotateImage90Degrees(*strip);
  // A failed rendering leaves a null sheet. The marks below are measured on the finished sheet, so
  // they have to be computed after it; a null one counts as width 0.
  previewSheet_ = strip ? PrintManager::createDoubleStrip(*strip, cutOffset) : QImage();
  const editor::CutterMarks marks = editor::cutterMarks(previewSheet_.width(), cutOffset, design.resolution);
  previewCutterX_ = marks.lineX;
  previewBandWidth_ = marks.bandWidth;
  emit previewChanged();
}

// ---------------------------------------------------------------- edits

void TemplateEditorScreenModel::undo() {
  // Text left waiting would otherwise be committed later, on top of the state the undo brought
  // back.
  commitField();
  if (viewModel_) viewModel_->undo();
}

void TemplateEditorScreenModel::redo() {
  commitField();
  if (viewModel_) viewModel_->redo();
}

void TemplateEditorScreenModel::addPhotoSlot() {
  if (viewModel_) viewModel_->addPhotoSlot();
}

void TemplateEditorScreenModel::addQRCode() {
  if (viewModel_) viewModel_->addQRCode();
}

bool TemplateEditorScreenModel::mayChangeBackground() {
  // Without a design the answer is false and no message appears; the message is kept for a locked
  // background.
  if (!viewModel_ || !viewModel_->backgroundIsLocked()) return viewModel_ != nullptr;
  setErrorMessage(Lumora::tr("Le fond est verrouillé : déverrouillez-le dans les calques pour le changer."));
  return false;
}

void TemplateEditorScreenModel::imageChosen(const QUrl& file, bool forBackground) {
  if (!viewModel_ || !file.isLocalFile()) return;
  if (forBackground && !mayChangeBackground()) return;
  // Without a copy step or a target folder the picture is refused, because the design refers to
  // the copy and not to the chosen file.
  if (!copyPicture_ || pictureFolder_.isEmpty()) {
    setErrorMessage(Lumora::tr("Cette image ne peut pas être copiée dans le dossier de l'ordinateur."));
    return;
  }
  // The callback may run after this object is gone or another design is open. It therefore holds a
  // guarded pointer and the count at the time of asking, not a plain this.
  copyPicture_(
      file.toLocalFile(), pictureFolder_,
      [self = QPointer(this), opening = openings_, forBackground](const QString& copy, const QString& message) {
        // A copy begun at count 3 finds 4 after close() and is dropped, although viewModel_ still
        // exists then.
        if (!self || opening != self->openings_ || !self->viewModel_) return;
        // An empty path means that the copy failed, and the message says why.
        if (copy.isEmpty()) return self->setErrorMessage(message);
        if (forBackground) {
          self->viewModel_->setBackgroundImage(copy);
        } else {
          self->viewModel_->addCustomImage(copy);
        }
      });
}

void TemplateEditorScreenModel::select(const QString& elementID) {
  // The waiting text belongs to the element selected so far, so its edit is made before the
  // selection moves on.
  commitField();
  if (viewModel_) viewModel_->selectElement(uuidFrom(elementID));
}

void TemplateEditorScreenModel::clearSelection() {
  commitField();
  if (viewModel_) viewModel_->selectElement(std::nullopt);
}

void TemplateEditorScreenModel::toggleLock(const QString& elementID) {
  // Must come before the lock changes, since commitField drops text meant for a locked element.
  commitField();
  if (viewModel_) viewModel_->toggleLock(uuidFrom(elementID));
}

void TemplateEditorScreenModel::moveLayerUp(const QString& elementID) {
  if (viewModel_) viewModel_->moveLayerUp(uuidFrom(elementID));
}

void TemplateEditorScreenModel::moveLayerDown(const QString& elementID) {
  if (viewModel_) viewModel_->moveLayerDown(uuidFrom(elementID));
}

void TemplateEditorScreenModel::align(const QString& alignment) {
  if (viewModel_) viewModel_->alignSelectedElement(alignment);
}

void TemplateEditorScreenModel::setRotation(double degrees) {
  if (viewModel_) viewModel_->setRotation(degrees);
}

void TemplateEditorScreenModel::toggleBackgroundTransparency() {
  if (viewModel_) viewModel_->toggleBackgroundTransparency();
}

void TemplateEditorScreenModel::setBackgroundColor(const QString& hex) {
  if (viewModel_) viewModel_->setBackgroundColor(hex);
}

void TemplateEditorScreenModel::pickBackgroundColor(const QColor& color) {
  // endEditGesture is not called here; endColorPick makes that call once picking is over, so the
  // two belong together.
  if (viewModel_) viewModel_->pickBackgroundColor(editor::colorToHex(color));
}

void TemplateEditorScreenModel::endColorPick() {
  if (viewModel_) viewModel_->endEditGesture();
}

void TemplateEditorScreenModel::fitToCanvas() {
  if (viewModel_) viewModel_->fitBackgroundToCanvas();
}

void TemplateEditorScreenModel::deleteSelected() {
  // Stores the text while its element still exists; after the deletion commitField would find
  // nothing to change.
  commitField();
  if (viewModel_) viewModel_->deleteSelectedElement();
}

void TemplateEditorScreenModel::nudge(double dx, double dy) {
  if (viewModel_) viewModel_->moveSelected(dx, dy);
}

void TemplateEditorScreenModel::typeField(const QString& field, const QString& text) {
  const CanvasElement* e = viewModel_ ? viewModel_->selectedElement() : nullptr;
  if (!e || e->isLocked) return;
  // One field can wait at a time. Going from x to y, or to another element, commits the earlier
  // text, while typing on in the same field replaces it: "1", "12" and "120" leave one pending
  // "120".
  if (typedField_ && (typedField_->elementID != e->id || typedField_->field != field)) commitField();
  typedField_ = TypedField{e->id, field, text};
}

void TemplateEditorScreenModel::commitField() {
  // Emptied before anything else, so a text is tried once at most, even if signals from the edit
  // lead back here or the text is rejected.
  const std::optional<TypedField> typed = std::exchange(typedField_, std::nullopt);
  // Finds the element by the id stored with the text, because the selection may have moved on
  // since it was typed.
  const CanvasElement* e = typed && viewModel_ ? viewModel_->element(typed->elementID) : nullptr;
  if (!e || e->isLocked) return;
  bool ok = false;
  double value = QLocale().toDouble(typed->text.trimmed(), &ok);
  // The current locale has the first say and the C locale the second: with French settings "12,5"
  // is read by the first and "12.5" by the second.
  if (!ok) value = QLocale::c().toDouble(typed->text.trimmed(), &ok);
  // Number parsing also accepts words such as "inf" and "nan", which must not become a position or
  // a size.
  if (!ok || !std::isfinite(value)) return;
  // Picks the field to write by name; an unknown name leaves the pointer null and the text is
  // ignored.
  double CanvasElement::*member = nullptr;
  if (typed->field == QStringLiteral("x")) member = &CanvasElement::x;
  if (typed->field == QStringLiteral("y")) member = &CanvasElement::y;
  if (typed->field == QStringLiteral("width")) member = &CanvasElement::width;
  if (typed->field == QStringLiteral("height")) member = &CanvasElement::height;
  // Committing a value the element already has makes no edit.
  if (!member || e->*member == value) return;
  viewModel_->editElement(e->id, typed->field, [&](CanvasElement& target) { target.*member = value; });
  // Ends the gesture at once, so a later edit of the same field is not taken as part of this one.
  viewModel_->endEditGesture();
}

void TemplateEditorScreenModel::setSelectedField(const QString& field, const QString& text) {
  typeField(field, text);
  commitField();
}

void TemplateEditorScreenModel::setSelectedOrientation(const QString& orientation) {
  const CanvasElement* e = viewModel_ ? viewModel_->selectedElement() : nullptr;
  // An element without an orientation differs from any text. Choosing "auto" is therefore stored
  // as text, although selected() showed "auto" before.
  if (!e || !e->type.isPhoto() || e->expectedOrientation == orientation) return;
  viewModel_->editElement(e->id, QStringLiteral("orientation"),
                          [&](CanvasElement& target) { target.expectedOrientation = orientation; });
  viewModel_->endEditGesture();
}

// Judges a changed copy before the real design is touched, so a refused format or resolution
// leaves the design as it was and only sets the error message.
bool TemplateEditorScreenModel::acceptsCanvas(const PrintDesign& candidate) {
  const QSizeF size = candidate.canvasSizeInPixels();
  if (fitsCanvas(size)) return true;
  const QString message = Lumora::tr(
      "Format refusé : chaque côté du papier doit mesurer plus de 0 mm et la page doit rester dans la taille "
      "d'image maximale de l'impression.");
  logLine(QStringLiteral("⚠️ Éditeur : format refusé (") + QString::number(size.width(), 'f', 0) + u'x' +
          QString::number(size.height(), 'f', 0) + QStringLiteral(" px)"));
  setErrorMessage(message);
  return false;
}

void TemplateEditorScreenModel::setResolutionIndex(int index) {
  if (!viewModel_) return;
  // Index 1 means the high resolution; any other value means the standard one.
  const PrintResolution resolution = index == 1 ? PrintResolution::highQuality600 : PrintResolution::standard300;
  PrintDesign candidate = viewModel_->design();
  if (candidate.resolution == resolution) return;
  candidate.resolution = resolution;
  if (!acceptsCanvas(candidate)) return;
  viewModel_->editDesign(QStringLiteral("resolution"), [&](PrintDesign& design) { design.resolution = resolution; });
  viewModel_->endEditGesture();
}

void TemplateEditorScreenModel::selectFormat(int choice) {
  // The sheet closes first, so it goes away even when the choice is invalid or changes nothing.
  closeFormatSheet();
  if (!viewModel_ || choice < 0) return;
  PrintFormat format = PrintFormat::custom;
  std::optional<QString> customFormatID;
  if (choice < standardFormatCount) {
    format = EnumTable<PrintFormat>::entries[static_cast<std::size_t>(choice)].first;
  } else {
    const QList<CustomPaperFormat>& customs = settings_.activeEvent().config.customFormats;
    // The event may hold fewer custom formats than when the choices were listed, so a position
    // past the end is ignored.
    if (choice - standardFormatCount >= customs.size()) return;
    customFormatID = customs[choice - standardFormatCount].id;
  }
  const PrintDesign& design = viewModel_->design();
  if (format == design.format && customFormatID == design.customFormatID) return;
  // An empty design has nothing that could end up misplaced, so the format applies at once.
  // Otherwise the choice waits for confirmFormatChange or cancelFormatChange.
  if (design.elements.isEmpty()) return applyFormat(format, customFormatID);
  pendingFormat_ = format;
  pendingCustomFormatID_ = customFormatID;
  emit viewStateChanged();
}

void TemplateEditorScreenModel::confirmFormatChange() {
  if (!pendingFormat_) return;
  // Both values are copied out first, because cancelFormatChange clears the pending ones before
  // applyFormat uses them.
  const PrintFormat format = *pendingFormat_;
  const std::optional<QString> customFormatID = pendingCustomFormatID_;
  cancelFormatChange();
  applyFormat(format, customFormatID);
}

void TemplateEditorScreenModel::cancelFormatChange() {
  pendingFormat_.reset();
  pendingCustomFormatID_.reset();
  emit viewStateChanged();
}

void TemplateEditorScreenModel::applyFormat(PrintFormat format, const std::optional<QString>& customFormatID) {
  PrintDesign candidate = viewModel_->design();
  candidate.format = format;
  candidate.customFormatID = customFormatID;
  // The design gets its own copy of the paper size. If the id is no longer in the event, the
  // candidate keeps the custom size it had.
  if (customFormatID) {
    for (const CustomPaperFormat& custom : settings_.activeEvent().config.customFormats) {
      if (custom.id != *customFormatID) continue;
      candidate.customWidthMM = custom.widthMM;
      candidate.customHeightMM = custom.heightMM;
      break;
    }
  }
  if (!acceptsCanvas(candidate)) return;
  // The candidate is stored whole, so the format, the custom id and the size change in a single
  // edit.
  viewModel_->editDesign(QStringLiteral("format"), [&](PrintDesign& design) { design = candidate; });
  viewModel_->endEditGesture();
}

// ---------------------------------------------------------------- canvas and gestures

const CanvasElement* TemplateEditorScreenModel::elementFor(const QString& elementID) const {
  return viewModel_ ? viewModel_->element(uuidFrom(elementID)) : nullptr;
}

const CanvasElement* TemplateEditorScreenModel::editableElement(const QString& elementID) const {
  const CanvasElement* e = elementFor(elementID);
  // Missing and locked elements both come back as null, so commitGesture needs one test for the
  // two.
  return e && !e->isLocked ? e : nullptr;
}

double TemplateEditorScreenModel::fitScale(double areaWidth, double areaHeight) const {
  // Without a design the paper measures 0 by 0, and canvasFitScale answers with its smallest
  // scale.
  return editor::canvasFitScale({areaWidth, areaHeight}, {canvasWidth(), canvasHeight()}, editorZoom_);
}

bool TemplateEditorScreenModel::passesDragThreshold(QPointF from, QPointF to) const {
  return editor::passesDragThreshold(from, to);
}

QVariantMap TemplateEditorScreenModel::liveGeometry(const QString& elementID, QPointF drag, QPointF resize,
                                                    double rotationDelta, double scale) const {
  const CanvasElement* e = elementFor(elementID);
  if (!e) return {};
  // Computes the picture of a gesture in progress and stores nothing; commitGesture does the
  // storing with the same arguments.
  const CanvasElement live = editor::liveElement(*e, {drag, resize, rotationDelta}, scale);
  return {{QStringLiteral("x"), live.x},
          {QStringLiteral("y"), live.y},
          {QStringLiteral("width"), live.width},
          {QStringLiteral("height"), live.height},
          {QStringLiteral("rotation"), live.rotation}};
}

QPointF TemplateEditorScreenModel::resizeTranslation(const QString& elementID, QPointF canvasDelta) const {
  const CanvasElement* e = elementFor(elementID);
  // Gives the resize in the element's own axes, the form that liveGeometry and commitGesture take
  // it in.
  return e ? editor::elementAxisDelta(canvasDelta, e->rotation) : QPointF();
}

double TemplateEditorScreenModel::rotationDeltaFor(const QString& elementID, QPointF pointer, double scale) const {
  const CanvasElement* e = elementFor(elementID);
  if (!e) return 0;
  const CanvasElement live = editor::liveElement(*e, {}, scale);
  // The centre in display points, matching the pointer: x 100 and width 200 at scale 0.5 give (100
  // + 100) * 0.5 = 100. Turning leaves the centre in place, so the stored geometry is enough.
  const QPointF centre((live.x + live.width / 2) * scale, (live.y + live.height / 2) * scale);
  return editor::rotationDelta(centre, pointer, e->rotation);
}

void TemplateEditorScreenModel::commitGesture(const QString& elementID, QPointF drag, QPointF resize,
                                              double rotationDelta, double scale) {
  // Has to come before the lookup: the edit may change the element or move it in memory, and the
  // gesture must build on the typed value.
  commitField();
  const CanvasElement* e = editableElement(elementID);
  if (!e) return;
  viewModel_->updateElement(editor::committedElement(*e, {drag, resize, rotationDelta}, scale));
}

double TemplateEditorScreenModel::normalisedDegrees(double degrees) const {
  return editor::normalisedRotation(degrees);
}

}  // namespace lumora

#include "moc_TemplateEditorScreenModel.cpp"
