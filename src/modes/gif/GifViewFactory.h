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

  Q_INVOKABLE lumora::GifViewModel* newVisit() { return make_().release(); }

 private:
  Make make_;
};

}  // namespace lumora
