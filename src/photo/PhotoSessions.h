#pragma once

#include "photo/PhotoSessionModel.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace lumora {

// The photo screen's sessions: each visit of the photo screen gets a fresh
// model, and leaving the screen stops it so that nothing of it fires later.
class PhotoSessions : public QObject {
  Q_OBJECT
  Q_PROPERTY(lumora::PhotoSessionModel* current READ current NOTIFY currentChanged)

 public:
  using Factory = std::function<std::unique_ptr<PhotoSessionModel>()>;

  explicit PhotoSessions(Factory make, QObject* parent = nullptr);

  PhotoSessionModel* current() const { return current_; }

  // The photo screen came on screen; none when no session can be made.
  Q_INVOKABLE lumora::PhotoSessionModel* begin();
  // The photo screen went away with `session`.
  Q_INVOKABLE void end(lumora::PhotoSessionModel* session);

 signals:
  void currentChanged();

 private:
  Factory make_;
  QPointer<PhotoSessionModel> current_;
};

}  // namespace lumora
