#include "modes/boomerang/BoomerangClipProcessor.h"

#include "photo/PhotoFilters.h"
#include "platform/ffmpeg/ClipFrameSampler.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumora {

ShotOrientation BoomerangClipProcessor::shotOrientation(const std::optional<PrintDesign>& design, int shotIndex,
                                                        const EventConfig& event) {
  const ShotOrientation configured{event.isPortrait, event.isCameraInverted};
  if (!design) return configured;
  const int slotTotal = std::max(1, design->numberOfShots());
  const int slot = (shotIndex - 1) % slotTotal + 1;
  const std::optional<CanvasElement> element = findPhotoSlot(*design, slot);
  return element ? slotOrientation(*element, event.isCameraInverted) : configured;
}

QList<QImage> BoomerangClipProcessor::process(const QString& clip, const Settings& settings) {
  const QList<QImage> sampled =
      media::ClipFrameSampler::sample(clip, {framesPerSecond, settings.maxSeconds, maxFrameSide});
  QList<QImage> frames;
  frames.reserve(sampled.size());
  for (const QImage& picture : sampled) {
    const QImage turned = rotateImageToMatchOrientation(picture, settings.orientation.isPortrait,
                                                        settings.orientation.isCameraInverted, settings.zoom);
    if (settings.blackAndWhite)
      frames << applyBlackAndWhiteFilter(turned);
    else
      frames << applyPhotoFilter(settings.filter, turned);
  }
  return backAndForth(frames);
}

QImage BoomerangClipProcessor::rotateImageToMatchOrientation(const QImage& image, bool isPortrait,
                                                             bool isCameraInverted, double zoom) {
  if (image.isNull()) return image;
  const double width = image.width();
  const double height = image.height();
  const double z = zoom > 1 ? zoom : 1;  // also for a zoom that is not a number
  double cropW = width / z;
  double cropH = cropW / 1.5;
  if (cropH > height / z) {
    cropH = height / z;
    cropW = 1.5 * height / z;
  }
  const QRectF crop((width - cropW) / 2, (height - cropH) / 2, cropW, cropH);
  const QSize out = isPortrait ? QSize(int(cropH), int(cropW)) : QSize(int(cropW), int(cropH));
  QImage canvas(out, QImage::Format_ARGB32_Premultiplied);
  if (canvas.isNull()) return image;
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.translate(out.width() / 2.0, out.height() / 2.0);
  if (isPortrait)
    painter.rotate(isCameraInverted ? -90 : 90);
  else if (isCameraInverted)
    painter.rotate(180);
  painter.translate(-cropW / 2, -cropH / 2);
  painter.drawImage(QRectF(0, 0, cropW, cropH), image, crop);
  painter.end();
  return canvas;
}

QList<QImage> BoomerangClipProcessor::backAndForth(const QList<QImage>& frames) {
  if (frames.size() < 3) return frames;
  QList<QImage> sequence = frames;
  for (qsizetype i = frames.size() - 2; i >= 1; --i) sequence << frames[i];
  return sequence;
}

}  // namespace lumora
