#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace lumora::dev {

// The files a store folder keeps its objects' bytes in.
inline QStringList objectFiles(const QString& folder) {
  return QDir(folder + QStringLiteral("/objects")).entryList(QDir::Files | QDir::Hidden);
}

}  // namespace lumora::dev
