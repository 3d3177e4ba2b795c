#pragma once

namespace lumora {

// How the booth's windows draw. Qt reads it once from its environment, for
// every window and every layer: it is chosen at start, before the application
// is made.
class WindowGraphics {
 public:
  // Flat 2D content in painter's order, without a depth buffer. Where no
  // graphics chip draws the booth, Mesa's software rasterizer does: a depth
  // buffer costs it a test and a write at every pixel of every frame, and
  // keeps it off its fast paths for plain fills and copies. The screens hide
  // what a full-screen layer covers, so little is drawn twice without it.
  static void drawWithoutDepthBuffer();
};

}  // namespace lumora
