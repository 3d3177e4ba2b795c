/*
 * A clip passes through one chain here: the sampler picks, cuts, scales and turns its pictures,
 * each result is filtered, and the list is then mirrored for looping. The cut is worked out on the
 * picture as it comes, before the turn, while callers give the frame size as it stands after it.
 * No state is kept between calls, so a call depends on its arguments alone.
 */
#include "modes/boomerang/BoomerangClipProcessor.h"

#include "photo/PhotoFilters.h"
#include "platform/ffmpeg/ClipFrameSampler.h"
#include "settings/CaptureTurn.h"

#include <algorithm>
#include <cmath>

namespace lumora {

ShotOrientation BoomerangClipProcessor::shotOrientation(const std::optional<PrintDesign>& design, int shotIndex,
                                                        const EventConfig& event) {
  const ShotOrientation configured{event.isPortrait, event.isCameraInverted};
  if (!design) return configured;
  const int slotTotal = std::max(1, design->numberOfShots());
  // Shots beyond the last slot start over at the first: with 4 slots, shot 5 gives (5 − 1) % 4 + 1
  // = 1. A total of at least 1 keeps the remainder from dividing by zero.
  const int slot = (shotIndex - 1) % slotTotal + 1;
  const std::optional<CanvasElement> element = findPhotoSlot(*design, slot);
  return element ? slotOrientation(*element, event.isCameraInverted) : configured;
}

QList<QImage> BoomerangClipProcessor::process(const QString& clip, const Settings& settings) {
  const int turns = clockwiseQuarterTurns(settings.orientation.isPortrait, settings.orientation.isCameraInverted);
  // An odd number of quarter turns swaps the sides: an upright frame of 400 × 600 is requested as
  // 600 × 400, then turned.
  const QSize size = turns % 2 ? settings.frameSize.transposed() : settings.frameSize;
  const media::ClipFrameSampler::Request request{
      .framesPerSecond = framesPerSecond,
      .maxSeconds = settings.maxSeconds,
      .maxSide = maxFrameSide,
      .cut =
          [zoom = settings.zoom, size](QSizeF picture) {
            const QRectF cut = centredCut(picture, zoom);
            return size.isEmpty() ? cut : centredOfShape(cut, QSizeF(size));
          },
      .size = size.isEmpty() ? QSize() : size,
      .clockwiseQuarterTurns = turns};
  const QList<QImage> sampled = media::ClipFrameSampler::sample(clip, request);
  QList<QImage> frames;
  frames.reserve(sampled.size());
  for (const QImage& picture : sampled)
    frames << (settings.blackAndWhite ? applyBlackAndWhiteFilter(picture) : applyPhotoFilter(settings.filter, picture));
  return backAndForth(frames);
}

QRectF BoomerangClipProcessor::centredCut(QSizeF size, double zoom) {
  const double z = zoom > 1 ? zoom : 1;  // also for a zoom that is not a number
  double cutW = size.width() / z;
  double cutH = cutW / 1.5;
  // Too tall for the picture, so the height rules: 1920 × 1080 at zoom 1 gives 1280 first, then
  // 1620 × 1080 starting at x = 150.
  if (cutH > size.height() / z) {
    cutH = size.height() / z;
    cutW = 1.5 * size.height() / z;
  }
  return {(size.width() - cutW) / 2, (size.height() - cutH) / 2, cutW, cutH};
}

QRectF BoomerangClipProcessor::centredOfShape(const QRectF& area, QSizeF shape) {
  QSizeF kept = area.size();
  if (kept.width() * shape.height() > kept.height() * shape.width())
    kept.setWidth(kept.height() * shape.width() / shape.height());
  else
    kept.setHeight(kept.width() * shape.height() / shape.width());
  return {area.center().x() - kept.width() / 2, area.center().y() - kept.height() / 2, kept.width(), kept.height()};
}

int BoomerangClipProcessor::clockwiseQuarterTurns(bool isPortrait, bool isCameraInverted) {
  // Clips are cut landscape, and no camera stands its live stream upright.
  return captureTurn(QSizeF(3, 2), isPortrait, isCameraInverted, false, false).clockwiseQuarterTurns;
}

QList<QImage> BoomerangClipProcessor::backAndForth(const QList<QImage>& frames) {
  if (frames.size() < 3) return frames;
  QList<QImage> sequence = frames;
  // Both end frames are left out of the way back, or a loop would show them twice in a row: 0 1 2
  // 3 becomes 0 1 2 3 2 1.
  for (qsizetype i = frames.size() - 2; i >= 1; --i) sequence << frames[i];
  return sequence;
}

}  // namespace lumora
