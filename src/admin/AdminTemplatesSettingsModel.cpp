/*
 * Turns the active event's template list into rows for the page and writes the operator's edits
 * back into it. Edits to the event go through AppSettings::updateActiveEvent, and
 * activeEventChanged is forwarded as changed, so the rows are read again from the settings instead
 * of being cached. What lives in the model itself is the visit's state: the refused rename,
 * whether the new-template sheet is open, and the format chosen on it. That choice is a pair, a
 * PrintFormat and an optional custom format id, which createDesign passes to addNewDesign to build
 * the template.
 */
#include "admin/AdminTemplatesSettingsModel.h"

#include "admin/PrintSettingsRules.h"
#include "core/Localization.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace lumora {

namespace {

// The file names of the template's pictures that the printed page could not
// show: gone (a stick taken out, a folder removed) or no longer a picture.
QStringList missingPictures(const PrintDesign& design) {
  // Runs whenever the rows are built, so a stick put back in clears the warning at the next
  // reading. A picture used by two elements is named twice.
  QStringList missing;
  const auto check = [&](const QString& path) {
    QImageReader reader(path);
    // The format is judged by content, so a picture with the wrong extension still counts as
    // readable.
    reader.setDecideFormatFromContent(true);
    if (!QFileInfo(path).isFile() || !reader.canRead()) missing.append(QFileInfo(path).fileName());
  };
  for (const CanvasElement& element : design.elements) {
    if (const auto* image = std::get_if<ElementType::Image>(&element.type.content)) check(image->path);
    // A plain coloured background has no image path and is not a missing picture.
    if (const auto* background = std::get_if<ElementType::Background>(&element.type.content);
        background && background->imagePath && !background->imagePath->isEmpty())
      check(*background->imagePath);
  }
  return missing;
}

}  // namespace

AdminTemplatesSettingsModel::AdminTemplatesSettingsModel(AppSettings& settings,
                                                         std::function<void(const QString&)> openEditor,
                                                         UuidSource& uuids, QObject* parent)
    : QObject(parent), settings_(settings), openEditor_(std::move(openEditor)), uuids_(uuids) {
  connect(&settings_, &AppSettings::activeEventChanged, this, &AdminTemplatesSettingsModel::changed);
}

// The fields are all reset before the one signal, so a reader of changed does not see half of the
// last visit's state.
void AdminTemplatesSettingsModel::open() {
  renameMessage_.clear();
  renameRefusedID_.clear();
  showNewDesignSheet_ = false;
  newDesignFormat_ = PrintFormat::portrait10x15;
  newDesignCustomFormatID_.reset();
  emit changed();
}

// The change works on the list inside the event being updated, not on a copy, so what it does to
// the list is what gets stored.
void AdminTemplatesSettingsModel::updateDesigns(const std::function<void(QList<PrintDesign>&)>& change) {
  settings_.updateActiveEvent([&](BoothEvent& event) { change(event.config.designs); });
}

// Gives the index of the first design with this id, or -1 when there is none; callers must test
// for -1 before indexing.
qsizetype AdminTemplatesSettingsModel::position(const QString& id) const {
  const QList<PrintDesign>& designs = config().designs;
  for (qsizetype i = 0; i < designs.size(); ++i)
    if (designs[i].id == id) return i;
  return -1;
}

QVariantList AdminTemplatesSettingsModel::designs() const {
  QVariantList rows;
  const QList<PrintDesign>& designs = config().designs;
  for (qsizetype i = 0; i < designs.size(); ++i) {
    // With ids A, B, A the third row gets position 0: it shows number 1 and cannot move up,
    // because the move buttons would act on the first A.
    const PrintDesign& design = designs[i];
    // Two designs may share an id: each row works on the first of them.
    const qsizetype p = position(design.id);
    const QStringList missing = missingPictures(design);
    rows.append(QVariantMap{
        {QStringLiteral("id"), design.id},
        {QStringLiteral("renameMessage"), design.id == renameRefusedID_ ? renameMessage_ : QString()},
        {QStringLiteral("missingPictures"),
         missing.isEmpty()
             ? QString()
             : Lumora::tr("Image introuvable, absente des impressions : %1").arg(missing.join(QStringLiteral(", ")))},
        {QStringLiteral("name"), design.name},
        {QStringLiteral("isEnabled"), design.isEnabled},
        {QStringLiteral("colorHex"), QStringLiteral("#") + design.colorHex},
        {QStringLiteral("number"), p + 1},
        {QStringLiteral("canMoveUp"), p > 0},
        {QStringLiteral("canMoveDown"), p < designs.size() - 1}});
  }
  return rows;
}

// Designs that share the id are all switched together, unlike a move, which takes the first one.
void AdminTemplatesSettingsModel::setEnabled(const QString& id, bool enabled) {
  updateDesigns([&](QList<PrintDesign>& designs) {
    for (PrintDesign& design : designs)
      if (design.id == id) design.isEnabled = enabled;
  });
}

void AdminTemplatesSettingsModel::rename(const QString& id, const QString& name) {
  // Trimming serves the test alone: a name of three spaces is refused, while " Gala " is stored
  // with its spaces.
  if (name.trimmed().isEmpty()) {
    renameMessage_ = Lumora::tr("Un modèle a besoin d'un nom : l'ancien nom est gardé.");
    renameRefusedID_ = id;
    emit changed();
    return;
  }
  // Remembered before the clearing below, since an unchanged name still has to tell the page when
  // a refusal disappears.
  const bool hadMessage = !renameMessage_.isEmpty();
  renameMessage_.clear();
  renameRefusedID_.clear();
  const qsizetype p = position(id);
  // Leaving the field without a change writes nothing to the settings. No event update will then
  // refresh the page, so the signal is sent here if a message was showing.
  if (p >= 0 && config().designs[p].name == name) {
    if (hadMessage) emit changed();
    return;
  }
  updateDesigns([&](QList<PrintDesign>& designs) {
    for (PrintDesign& design : designs)
      if (design.id == id) design.name = name;
  });
}

// Exchanges the design with its neighbour at step -1 or 1. Both indices are checked: for an
// unknown id p is -1, and a step of 1 would give 0, a valid index, so testing other alone would
// let a bad swap through. The first design moved up gives other = -1 and nothing happens.
void AdminTemplatesSettingsModel::swap(const QString& id, int step) {
  const qsizetype p = position(id);
  const qsizetype other = p + step;
  if (p < 0 || other < 0 || other >= config().designs.size()) return;
  updateDesigns([&](QList<PrintDesign>& designs) { designs.swapItemsAt(p, other); });
}

void AdminTemplatesSettingsModel::moveUp(const QString& id) { swap(id, -1); }
void AdminTemplatesSettingsModel::moveDown(const QString& id) { swap(id, 1); }

// Removes every design with this id, duplicates included; an id that is not in the list removes
// none.
void AdminTemplatesSettingsModel::deleteDesign(const QString& id) {
  updateDesigns([&](QList<PrintDesign>& designs) {
    designs.removeIf([&](const PrintDesign& design) { return design.id == id; });
  });
}

// The callback is called without a test, and an empty std::function throws, so the constructor has
// to be given a real one.
void AdminTemplatesSettingsModel::edit(const QString& id) { openEditor_(id); }

int AdminTemplatesSettingsModel::layoutMode() const { return static_cast<int>(config().templateLayoutMode); }

QStringList AdminTemplatesSettingsModel::layoutModeNames() const {
  QStringList names;
  for (const TemplateLayoutMode mode : allCases<TemplateLayoutMode>()) names << displayName(mode);
  return names;
}

// The number is an index into allCases, while layoutMode returns the enum's own value. The two
// agree as long as the modes are numbered from 0 in the order allCases lists them.
void AdminTemplatesSettingsModel::setLayoutMode(int mode) {
  const QList<TemplateLayoutMode> modes = allCases<TemplateLayoutMode>();
  if (mode < 0 || mode >= modes.size()) return;
  settings_.updateActiveEvent([&](BoothEvent& event) { event.config.templateLayoutMode = modes[mode]; });
}

bool AdminTemplatesSettingsModel::livePreview() const { return config().enableLivePreviewInTemplates; }

void AdminTemplatesSettingsModel::setLivePreview(bool enabled) {
  settings_.updateActiveEvent([&](BoothEvent& event) { event.config.enableLivePreviewInTemplates = enabled; });
}

// ---------------------------------------------------------------- new template

void AdminTemplatesSettingsModel::openNewDesignSheet() {
  showNewDesignSheet_ = true;
  emit changed();
}

// The chosen format is kept, so reopening the sheet in the same visit shows it again; open() is
// what resets it.
void AdminTemplatesSettingsModel::cancelNewDesign() {
  showNewDesignSheet_ = false;
  emit changed();
}

QVariantList AdminTemplatesSettingsModel::standardFormats() const {
  QVariantList rows;
  for (const PrintFormat format : allCases<PrintFormat>()) {
    // Custom papers have their own list, so the general custom case gets no row here.
    if (format == PrintFormat::custom) continue;
    rows.append(QVariantMap{
        {QStringLiteral("text"), localized(rawValue(format))},
        {QStringLiteral("selected"), newDesignFormat_ == format && !newDesignCustomFormatID_}});
  }
  return rows;
}

QVariantList AdminTemplatesSettingsModel::customFormats() const {
  QVariantList rows;
  // An empty optional equals no id, so no custom row is selected while a standard format is
  // chosen. A paper with a problem is still listed, with its reason, though chooseCustomFormat
  // will refuse it.
  for (const CustomPaperFormat& format : config().customFormats)
    rows.append(QVariantMap{{QStringLiteral("id"), format.id},
                            {QStringLiteral("text"), format.name + QStringLiteral(" (") +
                                                         wholeMillimetres(format.widthMM) + u'×' +
                                                         wholeMillimetres(format.heightMM) + QStringLiteral("mm)")},
                            {QStringLiteral("selected"), newDesignCustomFormatID_ == format.id},
                            {QStringLiteral("problem"), customPaperProblem(format.widthMM, format.heightMM)}});
  return rows;
}

void AdminTemplatesSettingsModel::chooseStandardFormat(int index) {
  const QList<PrintFormat> formats = allCases<PrintFormat>();
  // The index counts in allCases, custom included, whereas the rows of standardFormats leave
  // custom out. Row and index match as long as custom comes after the standard formats.
  if (index < 0 || index >= formats.size() || formats[index] == PrintFormat::custom) return;
  newDesignFormat_ = formats[index];
  // Dropping the custom id keeps the pair consistent; otherwise the standard row would not show as
  // selected.
  newDesignCustomFormatID_.reset();
  emit changed();
}

void AdminTemplatesSettingsModel::chooseCustomFormat(const QString& id) {
  for (const CustomPaperFormat& format : config().customFormats) {
    if (format.id != id) continue;
    // A refused paper leaves the earlier choice in place and sends no signal.
    if (!customPaperProblem(format.widthMM, format.heightMM).isEmpty()) return;
    newDesignFormat_ = PrintFormat::custom;
    newDesignCustomFormatID_ = id;
    emit changed();
    return;
  }
}

// A standard format is enough by itself; custom also needs the id of a paper.
bool AdminTemplatesSettingsModel::canCreate() const {
  return newDesignFormat_ != PrintFormat::custom || newDesignCustomFormatID_.has_value();
}

void AdminTemplatesSettingsModel::createDesign() {
  if (!canCreate()) return;
  addNewDesign(newDesignFormat_, newDesignCustomFormatID_);
  showNewDesignSheet_ = false;
  emit changed();
}

// Looks up the custom paper, works out the canvas in pixels, then builds the design and appends it
// in one settings update. An id that matches no stored format leaves custom empty: the size then
// comes from sizeInPixels and the name is the default one.
void AdminTemplatesSettingsModel::addNewDesign(PrintFormat format, const std::optional<QString>& customFormatID) {
  std::optional<CustomPaperFormat> custom;
  if (customFormatID)
    for (const CustomPaperFormat& candidate : config().customFormats)
      if (candidate.id == *customFormatID) {
        custom = candidate;
        break;
      }
  // A custom paper no page can hold would give a template nothing can print.
  if (custom && !customPaperProblem(custom->widthMM, custom->heightMM).isEmpty()) return;
  const bool found = format == PrintFormat::custom && custom;
  const QSizeF size = found ? QSizeF(pixelsAt300Dpi(custom->widthMM), pixelsAt300Dpi(custom->heightMM))
                            : sizeInPixels(format, PrintResolution::standard300);
  const double w = size.width();
  const double h = size.height();
  // The margin comes from the shorter side so that it is equal on all four edges. A canvas of 1000
  // by 2000 gives m = 30, hence a slot at (30, 30) measuring 940 by 1940.
  const double m = std::min(w, h) * 0.03;

  PrintDesign design;
  // Ids are drawn in a fixed order, design, background, slot, so a predictable UuidSource gives
  // predictable ids.
  design.id = uuidText(uuids_.next());
  design.name = custom ? custom->name : Lumora::tr("Nouveau Modèle");
  design.isEnabled = true;
  design.colorHex = QStringLiteral("f39c12");
  design.format = format;
  design.resolution = PrintResolution::standard300;
  CanvasElement background;
  background.id = uuids_.next();
  background.type = ElementType::background(QStringLiteral("ffffff"));
  background.width = w;
  background.height = h;
  // The background lies at level 0 and the photo slot at level 1, so the white sheet stays behind
  // the photo.
  background.zIndex = 0;
  background.isLocked = true;
  CanvasElement slot;
  slot.id = uuids_.next();
  slot.type = ElementType::photo(1);
  slot.x = m;
  slot.y = m;
  slot.width = w - 2 * m;
  slot.height = h - 2 * m;
  slot.zIndex = 1;
  design.elements = {background, slot};
  // The measurements are copied into the design along with the id, so it carries its own paper
  // size.
  if (custom) {
    design.customWidthMM = custom->widthMM;
    design.customHeightMM = custom->heightMM;
    design.customFormatID = custom->id;
  }
  updateDesigns([&](QList<PrintDesign>& designs) { designs.append(design); });
}

}  // namespace lumora

#include "moc_AdminTemplatesSettingsModel.cpp"
