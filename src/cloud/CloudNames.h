#pragma once

#include <QString>

namespace lumora {

// How local names become the names the backend keeps: storage folders and
// file names, event slugs and the photo row's id.
struct CloudNames {
  // The text with its diacritics folded away (é -> e), through Unicode decomposition.
  static QString withoutDiacritics(const QString& text);
  // The stored file name: diacritics folded, spaces to "_", then only [a-zA-Z0-9_.] kept.
  static QString storageFileName(const QString& localFileName);
  // The storage folder of an event's folder-safe name: as the file name, without the dots.
  static QString storageFolder(const QString& eventName);
  // "<account folder>/<event folder>/<file name>".
  static QString storagePath(const QString& userFolder, const QString& eventName, const QString& localFileName);
  // The event's public slug: its name in lower case, folded, spaces to "-",
  // only [a-z0-9-] kept, then "-" and the first six characters of the id
  // without its dashes.
  static QString eventSlug(const QString& eventName, const QString& eventID);
  // The photo row's id: the UUID the local name carries (after "Digital_"),
  // as written; for a name without one, a UUID derived from the storage path,
  // so that every attempt and every restart writes the same row and the link
  // already shown keeps leading to the media.
  static QString photoID(const QString& localFileName, const QString& storagePath);
};

}  // namespace lumora
