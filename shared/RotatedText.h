#pragma once

namespace vn {

// Where rotated text goes: the offset of its starting corner from the drawing
// rectangle's top-left corner, and the size of the box the rotated text takes.
struct RotatedPlacement {
  int left = 0, top = 0;
  int width = 0, height = 0;
};

// For text w x h pixels turned counter-clockwise by 1..360 degrees.
RotatedPlacement rotatedPlacement(int degrees, int w, int h);

}  // namespace vn
