/*
 * Runs small in-memory images through applyPhotoFilter. A table of input and output colours pins
 * the looks to exact 8-bit values; the other tests cover what a look must leave alone: null
 * images, size, alpha and embedded resolution. The table is fed with images of one flat colour, so
 * a single pixel stands for the whole result. The tests share no state and need no files.
 */
#include "photo/ImageFiles.h"
#include "photo/PhotoFilters.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

QImage filled(QColor colour, QSize size = {4, 3}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

struct Reference {
  PhotoFilterType filter;
  QColor in;
  QColor out;
};

// Black, white, mid grey, pure red, a skin tone and a sky blue through each look.
const Reference references[] = {
    {PhotoFilterType::bw, {0, 0, 0}, {0, 0, 0}},
    {PhotoFilterType::bw, {255, 255, 255}, {255, 255, 255}},
    {PhotoFilterType::bw, {128, 128, 128}, {128, 128, 128}},
    {PhotoFilterType::bw, {255, 0, 0}, {29, 29, 29}},  // reds go deep: noir, not a plain grey
    {PhotoFilterType::bw, {224, 172, 105}, {196, 196, 196}},
    {PhotoFilterType::bw, {90, 150, 220}, {147, 147, 147}},
    {PhotoFilterType::sepia, {0, 0, 0}, {0, 0, 0}},
    {PhotoFilterType::sepia, {255, 255, 255}, {255, 255, 241}},
    {PhotoFilterType::sepia, {128, 128, 128}, {168, 151, 121}},
    {PhotoFilterType::sepia, {255, 0, 0}, {116, 80, 62}},  // the full tone would give (100, 89, 69)
    {PhotoFilterType::sepia, {224, 172, 105}, {239, 210, 160}},
    {PhotoFilterType::sepia, {90, 150, 220}, {182, 169, 142}},
    {PhotoFilterType::chrome, {0, 0, 0}, {0, 0, 0}},
    {PhotoFilterType::chrome, {128, 128, 128}, {128, 128, 128}},
    {PhotoFilterType::chrome, {224, 172, 105}, {251, 174, 75}},
    {PhotoFilterType::chrome, {90, 150, 220}, {66, 155, 255}},
    {PhotoFilterType::fade, {0, 0, 0}, {20, 20, 20}},
    {PhotoFilterType::fade, {255, 255, 255}, {235, 235, 235}},
    {PhotoFilterType::fade, {128, 128, 128}, {128, 128, 128}},
    {PhotoFilterType::fade, {255, 0, 0}, {184, 34, 34}},
    {PhotoFilterType::fade, {224, 172, 105}, {197, 166, 127}},
    {PhotoFilterType::fade, {90, 150, 220}, {109, 144, 186}},
};

TEST(PhotoFiltersTest, EachLookGivesItsReferenceColours) {
  for (const Reference& r : references) {
    const QColor out = applyPhotoFilter(r.filter, filled(r.in)).pixelColor(2, 1);
    // rgb() reduces both colours to 8 bits a channel at full opacity, so an output one step off in
    // a channel fails, while the way QColor holds its components does not count.
    EXPECT_EQ(out.rgb(), r.out.rgb()) << rawValue(r.filter).toStdString() << " of " << r.in.name().toStdString()
                                      << " gave " << out.name().toStdString();
  }
}

TEST(PhotoFiltersTest, NormalAndEmptyImagesComeBackAsTheyAre) {
  const QImage image = filled(Qt::red);
  // Equal cache keys mean the result shares the input's pixel data; a copy with the same pixels
  // would have another key and fail.
  EXPECT_EQ(applyPhotoFilter(PhotoFilterType::normal, image).cacheKey(), image.cacheKey());
  for (PhotoFilterType filter : {PhotoFilterType::bw, PhotoFilterType::sepia, PhotoFilterType::fade})
    EXPECT_TRUE(applyPhotoFilter(filter, QImage()).isNull());
  EXPECT_TRUE(applyBlackAndWhiteFilter(QImage()).isNull());
}

TEST(PhotoFiltersTest, LooksKeepSizeAlphaAndPrintResolution) {
  QImage design(40, 30, QImage::Format_ARGB32);
  design.fill(QColor(200, 100, 50, 128));
  setEmbeddedDPI(design, 600);
  for (PhotoFilterType filter :
       {PhotoFilterType::bw, PhotoFilterType::sepia, PhotoFilterType::chrome, PhotoFilterType::fade}) {
    const QImage out = applyPhotoFilter(filter, design);
    EXPECT_EQ(out.size(), design.size());
    EXPECT_EQ(out.pixelColor(5, 5).alpha(), 128);
    // 600 DPI is 23622.05 dots per metre. A value rebuilt from the whole number 23622 would be
    // 599.9988, outside the few ULPs allowed here, so it has to come back as a rounded 600.
    EXPECT_DOUBLE_EQ(embeddedDPI(out, 0), 600);
  }
}

TEST(PhotoFiltersTest, BlackAndWhiteIsTheNoirLook) {
  // Three different colours in one row catch a mix-up of pixels as well as of tones; image
  // equality also covers size and format.
  QImage image(3, 1, QImage::Format_RGB32);
  image.setPixelColor(0, 0, QColor(224, 172, 105));
  image.setPixelColor(1, 0, QColor(10, 200, 30));
  image.setPixelColor(2, 0, QColor(90, 150, 220));
  EXPECT_EQ(applyBlackAndWhiteFilter(image), applyPhotoFilter(PhotoFilterType::bw, image));
}

}  // namespace
}  // namespace lumora
