#pragma once

#include <QByteArray>
#include <QString>

namespace lumora {

// The names a booth's media take at the backend: the stored file's name and
// the photos row's id. A name that carries no UUID (a GIF named after its
// time, a guest-book message named after its guest) gets a part derived from
// the booth's secret key, so that one public link of an event does not lead
// to its other files; the same file keeps the same names across attempts and
// restarts, so a repeated upload replaces its object and its row.
class MediaNames {
 public:
  explicit MediaNames(QByteArray key) : key_(std::move(key)) {}

  // Whether the local name holds a whole UUID text.
  static bool holdsUuid(const QString& localFileName);
  // The cleaned local name, with "_" and 16 hexadecimal digits before its
  // extension when it holds no UUID.
  QString storedFileName(const QString& eventName, const QString& localFileName) const;
  // "<account folder>/<event folder>/<stored file name>".
  QString storagePath(const QString& userFolder, const QString& eventName, const QString& localFileName) const;
  // The UUID the local name carries after "Digital_" (the one the printed QR
  // code names), in upper case; else one derived from the key and the storage path.
  QString photoID(const QString& localFileName, const QString& storagePath) const;

 private:
  QByteArray keyed(const QString& text) const;

  QByteArray key_;
};

}  // namespace lumora
