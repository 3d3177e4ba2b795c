#pragma once

#include <QString>

namespace lumora {

// How local names become the names the backend keeps: storage folders and
// file names and event slugs.
struct CloudNames {
  // The text with its diacritics folded away (é -> e), through Unicode decomposition.
  static QString withoutDiacritics(const QString& text);
  // The stored file name: diacritics folded, spaces to "_", then only [a-zA-Z0-9_.] kept.
  static QString storageFileName(const QString& localFileName);
  // The storage folder of an event's folder-safe name: as the file name, without the dots.
  static QString storageFolder(const QString& eventName);
  // The event's public slug: its name in lower case, folded, spaces to "-",
  // only [a-z0-9-] kept, then "-" and the first six characters of the id
  // without its dashes.
  static QString eventSlug(const QString& eventName, const QString& eventID);
};

}  // namespace lumora
