#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <mutex>

namespace lumora::media {

class MediaBackend;

// Loads the media module (the FFmpeg libraries and the code that calls them)
// the first time a caller asks for it, from the first of its candidate files
// that loads. Safe from any thread; the module stays loaded for the process's
// life, as the objects it made may outlive any caller.
class MediaModule {
 public:
  explicit MediaModule(QStringList candidates);
  MediaModule(const MediaModule&) = delete;
  MediaModule& operator=(const MediaModule&) = delete;

  // The module's backend; null, with `error` set (when given) to why, when no
  // candidate loads. The first failure is logged once.
  MediaBackend* backend(QString* error = nullptr);

  // The booth's module: the file the build made, then the same name beside
  // the program.
  static MediaModule& shared();

 private:
  void load();

  QStringList candidates_;
  std::once_flag once_;
  QLibrary library_;
  MediaBackend* backend_ = nullptr;
  QString error_;
};

}  // namespace lumora::media
