#include "devices/webcam/LiveViewManager.h"

#include "core/Log.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace lumora {

LiveViewManager& LiveViewManager::shared() {
  static LiveViewManager manager(Scheduler::shared());
  return manager;
}

LiveViewManager::LiveViewManager(Scheduler& scheduler, QObject* parent) : QObject(parent), scheduler_(scheduler) {}

LiveViewManager::~LiveViewManager() {
  scheduler_.cancel(frameTimer_);
}

void LiveViewManager::checkPermissionAndStart(const QString& autoStartCameraID) {
  startPreview(autoStartCameraID, false);
}

void LiveViewManager::startPreview(const QString& cameraID, bool forceRestart) {
  if (isRunning_ && !forceRestart && cameraID == cameraID_) return;
  scheduler_.cancel(frameTimer_);
  cameraID_ = cameraID;
  logLine(QStringLiteral("📷 Webcam : aucune caméra prise en charge ici, aperçu de test à la place"));
  frameTimer_ = scheduler_.every(frameInterval, [this] {
    ++frameNumber_;
    emit frameReady(drawFrame());
  });
  setIsRunning(true);
}

void LiveViewManager::stopPreview() {
  scheduler_.cancel(frameTimer_);
  frameTimer_ = 0;
  setIsRunning(false);
}

QImage LiveViewManager::drawFrame() const {
  QImage frame(frameSize, QImage::Format_RGB32);
  QPainter painter(&frame);
  // The gradient slides one frame width every 6 s, so a frozen preview shows.
  const qreal shift = frameSize.width() * static_cast<qreal>(frameNumber_ % 90) / 90;
  QLinearGradient gradient(-shift, 0, frameSize.width() * 2 - shift, frameSize.height());
  gradient.setSpread(QGradient::RepeatSpread);
  gradient.setColorAt(0, QColor(32, 64, 160));
  gradient.setColorAt(0.5, QColor(200, 80, 120));
  gradient.setColorAt(1, QColor(32, 64, 160));
  painter.fillRect(frame.rect(), gradient);

  QFont font = painter.font();
  font.setPixelSize(72);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(frame.rect(), Qt::AlignCenter, QStringLiteral("Aperçu de test"));
  return frame;
}

void LiveViewManager::setIsRunning(bool running) {
  if (running == isRunning_) return;
  isRunning_ = running;
  emit isRunningChanged();
}

}  // namespace lumora
