#include "modes/boomerang/BoomerangClipProcessor.h"

#include "photo/PhotoFilters.h"
#include "platform/ffmpeg/ClipFrameSampler.h"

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
  const media::ClipFrameSampler::Request request{
      .framesPerSecond = framesPerSecond,
      .maxSeconds = settings.maxSeconds,
      .maxSide = maxFrameSide,
      .cut = [zoom = settings.zoom](QSizeF picture) { return centredCut(picture, zoom); },
      .clockwiseQuarterTurns =
          clockwiseQuarterTurns(settings.orientation.isPortrait, settings.orientation.isCameraInverted)};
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
  if (cutH > size.height() / z) {
    cutH = size.height() / z;
    cutW = 1.5 * size.height() / z;
  }
  return {(size.width() - cutW) / 2, (size.height() - cutH) / 2, cutW, cutH};
}

int BoomerangClipProcessor::clockwiseQuarterTurns(bool isPortrait, bool isCameraInverted) {
  if (isPortrait) return isCameraInverted ? 3 : 1;
  return isCameraInverted ? 2 : 0;
}

QList<QImage> BoomerangClipProcessor::backAndForth(const QList<QImage>& frames) {
  if (frames.size() < 3) return frames;
  QList<QImage> sequence = frames;
  for (qsizetype i = frames.size() - 2; i >= 1; --i) sequence << frames[i];
  return sequence;
}

}  // namespace lumora
