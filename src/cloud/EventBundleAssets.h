#pragma once

#include "settings/BoothEvent.h"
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

// Whether a file may travel in the bundle of `event`: only a file of the
// booth's own media folders under <picturesFolder>/LumoraApp (of its Events
// folder, the event's own folder alone) or of the import folders, never one
// under the configuration or data folders (the keyring lives in the latter),
// links resolved. A configuration can name any path; without this a
// publication would send whatever it names into the account's storage.
bool isPublishable(const QString& path, const BoothEvent& event, const QString& picturesFolder);

// The file name in the storage-safe alphabet: diacritics folded, every other
// scalar outside [A-Za-z0-9._-] replaced by "_".
QString storageSafeName(const QString& fileName);

// Unique storage-safe names for the collected files, numbered on collision.
AssetMapping buildAssetMapping(const QStringList& localPaths);

// A copy whose mapped asset paths read "assets/<name>".
EventConfig rewriteToRelative(const EventConfig& config, const AssetMapping& mapping);

// A copy whose "assets/<name>" values point into localAssetsDir where that
// file exists; every other asset value is cleared, so that a document from the
// cloud can only point this booth at the files it brought.
EventConfig rewriteToAbsolute(const EventConfig& config, const QString& localAssetsDir);

// "<userID>/<eventID>": the storage prefix of one bundle.
QString bundlePath(const QString& userID, const QString& eventID);

// True for a plain file name: not empty, not "." or "..", no "/" and no NUL.
// Names read from the cloud must pass before they touch the file system.
bool isPlainAssetName(const QString& name);

// <user data>/LumoraApp/SyncedAssets: the import folders' parent.
QString importFoldersRoot();

// The folder receiving the files of an imported event, created on demand:
// <user data>/LumoraApp/SyncedAssets/<eventID>. Nothing when it cannot be made.
std::optional<QString> localImportDirectory(const QString& eventID);

}  // namespace lumora
