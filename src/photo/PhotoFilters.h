#pragma once

#include "settings/PhotoFilterType.h"

#include <QImage>

namespace lumora {

// The looks a guest can give a picture, as colour maths on each pixel. Every
// look keeps the image's size, alpha and carried print resolution; `normal`
// and an empty image come back as they are.
//   bw      noir: luminance with a stronger contrast, deep blacks
//   sepia   the classic sepia tone, mixed at 90 % over the picture
//   chrome  vivid: more saturation and a little more contrast
//   fade    vintage: softened colours, lifted blacks and dimmed whites
QImage applyPhotoFilter(PhotoFilterType filter, const QImage& image);

// The noir look, as applyPhotoFilter(PhotoFilterType::bw, image).
QImage applyBlackAndWhiteFilter(const QImage& image);

}  // namespace lumora
