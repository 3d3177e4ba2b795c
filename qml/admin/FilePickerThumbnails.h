#pragma once

#include <QQuickAsyncImageProvider>
#include <QThreadPool>

namespace lumora {

// The touch file picker's thumbnails, made away from the screen's thread: a
// picture decoded at the row's size, a video's first frame. A file that
// yields none gives a one-pixel image, so the row keeps its symbol instead of
// the screen reporting an error for each broken file on a stick.
class FilePickerThumbnails : public QQuickAsyncImageProvider {
 public:
  FilePickerThumbnails();

  QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

 private:
  QThreadPool pool_;
};

}  // namespace lumora
