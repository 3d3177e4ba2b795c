#pragma once

#include "home/CoveragePlane.h"
#include "home/PlacedPicture.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

namespace lumora {

// A dock icon's glyph shaded as the dock draws it: filled with the icon's
// grey gradient, over a white copy of itself a pixel lower, over a faint close
// shadow and a soft dark shadow lower still. Worked out on the CPU in one go
// for one glyph at one size; the blurs are Gaussians of the same kernel as the
// booth's blur shader. A turn moves the glyph and its copies about the icon's
// centre while the light stays above it: the gradient runs down the icon and
// the copies and shadows still lie below the glyph.
class GlyphShading {
 public:
  // `text` in `font` (a pixel size) centred in an icon `iconSide` units
  // square; the pixels are `scale` to a unit.
  GlyphShading(const QString& text, const QFont& font, qreal iconSide, qreal scale = 1);

  // One shading per glyph and size for the whole process: the dock is built
  // again each time home shows. Asked for on the thread that draws the
  // screen's text.
  static std::shared_ptr<const GlyphShading> shared(const QString& text, const QFont& font, qreal iconSide,
                                                    qreal scale);
  // Starts making what `shared` gives for these on Qt's thread pool, so that
  // the frame that shows it finds it made. Whichever comes first makes it:
  // `shared` waits for a shading only while it is being made.
  static void prepare(const QString& text, const QFont& font, qreal iconSide, qreal scale);

  // Turned `degrees` clockwise about the icon's centre, cut to what is drawn.
  PlacedPicture shaded(qreal degrees) const;
  // Unturned, made once.
  const PlacedPicture& still() const { return still_; }
  // Where the glyph's ink lies in the icon, in pixels.
  QRect ink() const { return ink_; }
  qreal scale() const { return scale_; }

 private:
  class Making;
  // The glyph in black, in its place in the icon and its margin.
  struct Drawn {
    QImage image;
    qreal iconSide;
    qreal scale;
  };
  // Where the shading lies, in pixels.
  struct Frame {
    Frame(qreal iconSide, qreal scale);
    int iconSide;
    float highlightOffset, nearOffset, shadowOffset, shadowRadius;
    int margin;  // round the icon, as far as the shadows may reach
    int side;    // the planes' side: the icon and its margin
  };

  explicit GlyphShading(const Drawn& drawn);
  static Drawn draw(const QString& text, const QFont& font, qreal iconSide, qreal scale);
  static std::shared_ptr<Making> making(const QString& text, const QFont& font, qreal iconSide, qreal scale,
                                        bool& added);

  qreal scale_;
  Frame frame_;
  // Over the icon and its margin.
  CoveragePlane shape_, near_, shadow_;
  QRect ink_;
  QRect cast_;  // in the planes: where the shading may cover
  PlacedPicture still_;
};

}  // namespace lumora
