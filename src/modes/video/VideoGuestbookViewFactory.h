#pragma once

#include "modes/video/VideoGuestbookViewModel.h"

#include <QObject>

#include <functional>
#include <memory>

namespace lumora {

// Makes the model of each visit of the video guestbook screen, so every visit
// starts at the name; the screen owns what it gets.
class VideoGuestbookViewFactory : public QObject {
  Q_OBJECT

 public:
  using Make = std::function<std::unique_ptr<VideoGuestbookViewModel>()>;

  explicit VideoGuestbookViewFactory(Make make, QObject* parent = nullptr) : QObject(parent), make_(std::move(make)) {}

  Q_INVOKABLE lumora::VideoGuestbookViewModel* newVisit() { return make_().release(); }

 private:
  Make make_;
};

}  // namespace lumora
