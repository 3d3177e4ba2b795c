#pragma once

#include "modes/boomerang/BoomerangViewModel.h"

#include <QObject>

#include <functional>
#include <memory>

namespace lumora {

// Makes the model of each visit of the boomerang screen, so every visit
// starts at the template choice; the screen owns what it gets and tells it
// when it goes.
class BoomerangViewFactory : public QObject {
  Q_OBJECT

 public:
  using Make = std::function<std::unique_ptr<BoomerangViewModel>()>;

  explicit BoomerangViewFactory(Make make, QObject* parent = nullptr) : QObject(parent), make_(std::move(make)) {}

  Q_INVOKABLE lumora::BoomerangViewModel* newVisit() { return make_().release(); }

 private:
  Make make_;
};

}  // namespace lumora
