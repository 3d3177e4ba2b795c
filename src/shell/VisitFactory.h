#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace lumora {

// Makes the model of each visit of a mode's screen, so every visit starts from
// its first step; the screen owns what it gets. One type serves every mode
// (moc takes no class template): the screen names the model's type itself.
class VisitFactory : public QObject {
  Q_OBJECT

 public:
  // `make` returns a std::unique_ptr to the model; an empty std::function
  // leaves the factory without visits.
  template <class Make>
  explicit VisitFactory(Make make, QObject* parent = nullptr) : QObject(parent) {
    if constexpr (std::is_constructible_v<bool, const Make&>) {
      if (!make) return;
    }
    make_ = [make = std::move(make)]() -> QObject* { return make().release(); };
  }

  // None when there is nothing to make visits with.
  Q_INVOKABLE QObject* newVisit() { return make_ ? make_() : nullptr; }

 private:
  std::function<QObject*()> make_;
};

}  // namespace lumora
