#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

#include <mutex>

namespace lumora {

// What a simulated camera sees: an evening room where a string of warm lights
// slowly twinkles above a wooden floor. A shot carries a small "Caméra
// simulée" badge below the lights so that nobody takes a print for a real
// camera's picture. A live view only hands out frames of a short loop drawn
// once, on first use, without the badge: each screen crops the live picture
// to its own shape and lays its controls over a different part of it, so no
// one place in the picture stays clear of them all; the screen labels the
// simulated preview itself.
class SimulatedScene {
 public:
  static constexpr int loopLength = 8;

  // Each frame of the loop shows for `ticksPerFrame` ticks of the live view.
  SimulatedScene(QSize size, int ticksPerFrame);

  QSize size() const { return size_; }
  QImage frame(quint64 tick) const;
  // The picture of the loop at `tick` taken as a shot: with its badge.
  QImage shot(quint64 tick) const;
  // The same frame as a JPEG, encoded once.
  QByteArray jpegFrame(quint64 tick) const;

  // One picture of the scene; `phase` from 0 to 1 runs once through the
  // twinkle. A shot is `labelled` with the badge, a live frame is not.
  static QImage draw(QSize size, double phase, bool labelled = true);
  static QByteArray encodeJpeg(const QImage& image);

 private:
  void drawLoop() const;
  int loopIndex(quint64 tick) const;

  QSize size_;
  int ticksPerFrame_;
  mutable std::once_flag drawn_;
  mutable QList<QImage> frames_;
  mutable QList<QByteArray> jpegs_;
};

}  // namespace lumora
