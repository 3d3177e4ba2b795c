/*
 * Gives the editor tests a working editor screen over throwaway settings, and two ready designs to
 * open in it. The rig stores a design in the active event and opens it, so a test can compare the
 * edited copy in model() with the saved one in storedDesign(). Pictures pass through a real
 * importer whose results arrive later, so a test calls finishCopies() before it looks for them.
 */
#pragma once

#include "admin/AssetImporter.h"
#include "core/UserDefaults.h"
#include "editor/TemplateEditorScreenModel.h"
#include "settings/AppSettings.h"
#include "support/DesignElements.h"
#include "support/InMemorySecureStore.h"

#include <QTemporaryDir>

namespace lumora::test {

// The active event with one template, and the editor screen over it.
struct EditorRig {
  // The design is the rig's own copy, so replacing its id leaves the caller's alone. The event
  // must hold it before open() looks for that id.
  explicit EditorRig(PrintDesign design) {
    design.id = QStringLiteral("design-under-test");
    settings.updateActiveEvent([&](BoothEvent& event) {
      event.config.designs = {design};
      // Tests pick these by position: a usable size whose 100.4 mm shows the rounding in labels,
      // then a side of zero, then a page too large to render.
      event.config.customFormats = {{QStringLiteral("carte"), QStringLiteral("Carte"), 100.4, 150},
                                    {QStringLiteral("vide"), QStringLiteral("Vide"), 0, 150},
                                    {QStringLiteral("immense"), QStringLiteral("Immense"), 5000, 5000}};
    });
    editor.open(design.id);
  }

  PrintDesign storedDesign() const { return settings.activeEvent().config.designs.first(); }
  // Dereferences without a check, so viewModel() must not be null when a test calls this.
  TemplateEditorViewModel& model() { return *editor.viewModel(); }
  // The index is the position in the element list, not the layer order, and must be in range.
  QString idOf(int index) { return model().design().elements[index].id.toString(QUuid::WithoutBraces); }

  // Members are built in this order and destroyed in reverse: the settings file needs its
  // directory, and the editor needs the settings and the importer that its callback reaches
  // through this.
  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};
  // The booth's Pictures folder, and its importer for the pictures chosen in the editor.
  QTemporaryDir pictures;
  AssetImporter importer{UuidSource::random()};
  TemplateEditorScreenModel editor{settings, defaults, TemplateEditorScreenModel::pictureFolderIn(pictures.path()),
                                   [this](const QString& source, const QString& folder, auto done) {
                                     importer.importFile(source, folder, [done](const AssetImporter::Result& result) {
                                       done(result.path, result.message);
                                     });
                                   }};

  // Lets the copies in progress end and reach the editor.
  void finishCopies() {
    // The empty job waits for the copies queued before it. Events come second, since they carry
    // the finished results back to this thread.
    importer.copyQueue().sync([] {});
    QCoreApplication::processEvents();
  }
};

inline PrintDesign stripDesign() {
  PrintDesign design;
  design.name = QStringLiteral("Bandelette mariage");
  design.format = PrintFormat::strip5x15;  // 620 x 1843
  design.elements = {
      element(ElementType::background(QStringLiteral("1A1A2E")), {0, 0, 620, 1843}, 0),
      element(ElementType::photo(1), {40, 60, 540, 400}, 1),
      element(ElementType::photo(2), {40, 500, 540, 400}, 2),
      element(ElementType::photo(3), {40, 940, 540, 400}, 3),
      element(ElementType::qrCode(), {210, 1500, 200, 200}, 4),
  };
  return design;
}

inline PrintDesign postcardDesign() {
  PrintDesign design;
  design.name = QStringLiteral("Carte postale");
  design.format = PrintFormat::landscape10x15;  // 1843 x 1240
  design.elements = {
      element(ElementType::background(QStringLiteral("FFFFFF")), {0, 0, 1843, 1240}, 0),
      element(ElementType::photo(1), {100, 120, 800, 600}, 1),
      element(ElementType::photo(2), {950, 120, 800, 600}, 2),
      element(ElementType::qrCode(), {1550, 900, 200, 200}, 3),
  };
  // Slot 2 has an orientation while slot 1 has none, so tests can use slot 1 for the unset case.
  design.elements[2].expectedOrientation = QStringLiteral("landscape");
  return design;
}

}  // namespace lumora::test
