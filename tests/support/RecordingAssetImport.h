#pragma once

#include "admin/AdminAssetImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace lumora::test {

// Copies as the booth's importer does, named by a counter instead of a UUID,
// and answers when the test says so.
struct RecordingAssetImport {
  QList<std::function<void()>> pending;
  int copies = 0;
  bool fail = false;

  AssetImportStep step() {
    return [this](const QString& source, const QString& folder, auto done) {
      pending.append([=, this] {
        const QString target = QDir(folder).filePath(
            QStringLiteral("%1_%2").arg(++copies).arg(QFileInfo(source).fileName()));
        if (fail || !QFile::copy(source, target))
          done(QString(), QStringLiteral("copie impossible"));
        else
          done(target, QString());
      });
    };
  }
  void finishAll() {
    const auto steps = std::exchange(pending, {});
    for (const auto& finish : steps) finish();
  }
};

}  // namespace lumora::test
