#pragma once

#include "modes/video/VideoViewModel.h"

#include <QObject>

#include <functional>
#include <memory>

namespace lumora {

// Makes the model of each visit of the video message screen, so every visit
// starts from the first step; the screen owns what it gets.
class VideoViewFactory : public QObject {
  Q_OBJECT

 public:
  using Make = std::function<std::unique_ptr<VideoViewModel>()>;

  explicit VideoViewFactory(Make make, QObject* parent = nullptr) : QObject(parent), make_(std::move(make)) {}

  Q_INVOKABLE lumora::VideoViewModel* newVisit() { return make_().release(); }

 private:
  Make make_;
};

}  // namespace lumora
