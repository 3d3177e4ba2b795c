#pragma once

#include <QString>

#include <functional>

namespace lumora {

// Copies a chosen file into a folder of the booth; `done` runs on the main
// thread with the copy's path, or an empty path and the operator's message.
using AssetImportStep = std::function<void(const QString& sourcePath, const QString& folder,
                                           std::function<void(const QString& path, const QString& message)> done)>;

}  // namespace lumora
