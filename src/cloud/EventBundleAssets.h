#pragma once

#include "settings/EventConfig.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumora {

// A published event is one document plus a flat folder of the files its
// configuration refers to. These functions decide which values are such files,
// what they are called in storage and how their paths move between this
// machine's absolute form and the bundle's "assets/<name>" form.

// Local absolute path, exactly as written in the configuration -> asset name.
using AssetMapping = QHash<QString, QString>;

// "assets/": the prefix of an asset path inside a stored document.
inline const QString bundleAssetsPrefix = QStringLiteral("assets/");

// Every existing file the configuration refers to, once, in first-visit order.
QStringList collectAssetPaths(const EventConfig& config);

// The file name in the storage-safe alphabet: diacritics folded, every other
// scalar outside [A-Za-z0-9._-] replaced by "_".
QString storageSafeName(const QString& fileName);

// Unique storage-safe names for the collected files, numbered on collision.
AssetMapping buildAssetMapping(const QStringList& localPaths);

// A copy whose mapped asset paths read "assets/<name>".
EventConfig rewriteToRelative(const EventConfig& config, const AssetMapping& mapping);

// A copy whose "assets/<name>" values point into localAssetsDir where that file exists.
EventConfig rewriteToAbsolute(const EventConfig& config, const QString& localAssetsDir);

// "<userID>/<eventID>": the storage prefix of one bundle.
QString bundlePath(const QString& userID, const QString& eventID);

// True for a plain file name: not empty, not "." or "..", no "/" and no NUL.
// Names read from the cloud must pass before they touch the file system.
bool isPlainAssetName(const QString& name);

// The folder receiving the files of an imported event, created on demand:
// <user data>/LumoraApp/SyncedAssets/<eventID>. Nothing when it cannot be made.
std::optional<QString> localImportDirectory(const QString& eventID);

}  // namespace lumora
