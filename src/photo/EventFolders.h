#pragma once

#include <QString>

namespace lumora {

// The names of an event's media folders under the user's Pictures folder:
// <Pictures>/LumoraApp/Events/<event folder>/<numbered subfolder>. The photo
// files, the gallery, the upload queue and the reprints all rely on them.
struct EventFolders {
  static inline const QString eventsRoot = QStringLiteral("LumoraApp/Events/");
  static inline const QString photosOriginales = QStringLiteral("1_Photos_Originales");
  static inline const QString designsDigitaux = QStringLiteral("2_Designs_Digitaux");
  static inline const QString impressionsPretes = QStringLiteral("3_Impressions_Pretes");
  static inline const QString gifs = QStringLiteral("4_GIFs");
  static inline const QString videos = QStringLiteral("5_Videos");
  static inline const QString videosGuestbook = QStringLiteral("4_Videos_Guestbook");

  // Whether an event folder name could reach outside its own folder below
  // "Events" (".", "..", a "/" or a NUL); dots inside a name are ordinary.
  static bool couldLeaveEventsFolder(const QString& name) {
    return name == u"." || name == u".." || name.contains(u'/') || name.contains(QChar(0));
  }

  // The three photo folders of one event, as absolute paths.
  QString originals;
  QString digital;
  QString prints;

  bool operator==(const EventFolders&) const = default;
};

}  // namespace lumora
