#pragma once

#include "modes/gif/GifViewModel.h"

#include <QObject>

#include <functional>
#include <memory>

namespace lumora {

// Makes the model of each visit of the GIF screen, so every visit starts from
// the template choice; the screen owns what it gets.
class GifViewFactory : public QObject {
  Q_OBJECT

 public:
  using Make = std::function<std::unique_ptr<GifViewModel>()>;

  explicit GifViewFactory(Make make, QObject* parent = nullptr) : QObject(parent), make_(std::move(make)) {}

  // None when there is nothing to make visits with.
  Q_INVOKABLE lumora::GifViewModel* newVisit() { return make_ ? make_().release() : nullptr; }

 private:
  Make make_;
};

}  // namespace lumora
