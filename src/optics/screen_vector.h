#pragma once
// A direction on the screen, in a header of its own: the vector kernels,
// built once per instruction set, write it without the functions around it.

namespace miravel {

// A direction on the screen: x to the right, y downwards; not normalised.
struct ScreenVector {
  double x = 0.0, y = 0.0;
};

}  // namespace miravel
