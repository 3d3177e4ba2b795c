#pragma once

#include <QSGMaterial>

class QSGTexture;

namespace lumora {

// A camera frame drawn with its dimming in the same pass: each pixel's colour
// scaled by what the black laid over it lets through. Black blended over the
// whole picture afterwards would cost the window a second pass over every
// pixel of the screen at every frame.
class DimmedFrameMaterial : public QSGMaterial {
 public:
  DimmedFrameMaterial();

  QSGTexture* texture() const { return texture_; }
  // The texture stays its owner's; a frame with transparency is blended.
  void setTexture(QSGTexture* texture);
  // 0 leaves the frame as it is, 1 turns it black.
  float dimming() const { return dimming_; }
  void setDimming(float dimming) { dimming_ = dimming; }

  QSGMaterialType* type() const override;
  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode mode) const override;
  int compare(const QSGMaterial* other) const override;

 private:
  QSGTexture* texture_ = nullptr;
  float dimming_ = 0;
};

}  // namespace lumora
