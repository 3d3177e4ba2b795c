/*
 * Keeps at most one photo session current: begin() ends the old one before it makes the next, and
 * end() stops a session at once but leaves its deletion to the event loop.
 */
#include "photo/PhotoSessions.h"

namespace lumora {

PhotoSessions::PhotoSessions(Factory make, QObject* parent) : QObject(parent), make_(std::move(make)) {}

PhotoSessionModel* PhotoSessions::begin() {
  if (current_) end(current_);
  std::unique_ptr<PhotoSessionModel> session = make_ ? make_() : nullptr;
  if (session) session->setParent(this);
  current_ = session.release();
  emit currentChanged();
  return current_;
}

void PhotoSessions::end(PhotoSessionModel* session) {
  // A model this object does not own is left alone.
  if (!session || session->parent() != this) return;
  session->viewDisappeared();
  // The screen may still be reading it while it goes away.
  session->deleteLater();
  if (session == current_) {
    current_ = nullptr;
    emit currentChanged();
  }
}

}  // namespace lumora

#include "moc_PhotoSessions.cpp"
