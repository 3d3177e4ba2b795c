/*
 * Feeds a frame texture and its dimming to a pair of shaders through Qt's scene graph. The
 * material holds both values; at drawing time the shader object copies what changed into the
 * uniform block and hands over the texture. Whatever the shader reads from the material must also
 * count in compare, since the renderer may treat materials that compare equal as interchangeable.
 */
#include "devices/display/DimmedFrameMaterial.h"

#include <QSGMaterialShader>
#include <QSGTexture>

#include <cstring>

namespace lumora {

namespace {

// The uniform block's layout, as both shaders declare it.
constexpr int kMatrixOffset = 0;
// The matrix fills 16 floats of 4 bytes, so opacity starts at 64 and brightness follows at 68.
constexpr int kOpacityOffset = 64;
constexpr int kBrightnessOffset = 68;

void write(QByteArray& block, int offset, const void* value, size_t size) {
  std::memcpy(block.data() + offset, value, size);
}

class DimmedFrameShader : public QSGMaterialShader {
 public:
  DimmedFrameShader() {
    setShaderFileName(VertexStage, QStringLiteral(":/lumora/display/shaders/dimmedframe.vert.qsb"));
    setShaderFileName(FragmentStage, QStringLiteral(":/lumora/display/shaders/dimmedframe.frag.qsb"));
  }

  bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial* oldMaterial) override {
    QByteArray& block = *state.uniformData();
    bool changed = false;
    if (state.isMatrixDirty()) {
      write(block, kMatrixOffset, state.combinedMatrix().constData(), 64);
      changed = true;
    }
    if (state.isOpacityDirty()) {
      const float opacity = state.opacity();
      write(block, kOpacityOffset, &opacity, sizeof opacity);
      changed = true;
    }
    const float dimming = static_cast<DimmedFrameMaterial*>(newMaterial)->dimming();
    // Without an old material there is nothing to compare with, so brightness is written whatever
    // its value. A dimming of 0.25 writes 0.75.
    if (!oldMaterial || static_cast<DimmedFrameMaterial*>(oldMaterial)->dimming() != dimming) {
      const float brightness = 1.0f - dimming;
      write(block, kBrightnessOffset, &brightness, sizeof brightness);
      changed = true;
    }
    // True tells the renderer that the block's contents changed and must reach the graphics card.
    return changed;
  }

  void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* newMaterial,
                          QSGMaterial*) override {
    if (binding != 1) return;
    QSGTexture* frame = static_cast<DimmedFrameMaterial*>(newMaterial)->texture();
    if (!frame) return;
    // A texture made from a picture is handed to the graphics card here.
    frame->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    *texture = frame;
  }
};

}  // namespace

DimmedFrameMaterial::DimmedFrameMaterial() {
  setFlag(Blending, false);
}

void DimmedFrameMaterial::setTexture(QSGTexture* texture) {
  texture_ = texture;
  setFlag(Blending, texture && texture->hasAlphaChannel());
}

QSGMaterialType* DimmedFrameMaterial::type() const {
  // The address of this one static object identifies the material type, so all instances can share
  // a shader.
  static QSGMaterialType type;
  return &type;
}

QSGMaterialShader* DimmedFrameMaterial::createShader(QSGRendererInterface::RenderMode) const {
  return new DimmedFrameShader;
}

int DimmedFrameMaterial::compare(const QSGMaterial* other) const {
  const auto* that = static_cast<const DimmedFrameMaterial*>(other);
  // The order itself has no meaning; it only has to be consistent, with 0 kept for the same
  // texture at the same dimming.
  if (texture_ != that->texture_) return quintptr(texture_) < quintptr(that->texture_) ? -1 : 1;
  if (dimming_ != that->dimming_) return dimming_ < that->dimming_ ? -1 : 1;
  return 0;
}

}  // namespace lumora
