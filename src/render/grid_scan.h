#pragma once
// The scan of the field: for every grid point strictly inside the circle, the
// vibration slope there (divided by the birefringence factor in the index
// modes) and what the painting rules make of it.

#include <cstdint>
#include <vector>

#include "optics/direction.h"
#include "render/draw_figure.h"

namespace miravel {

struct FigureInputs {
  bool useIndices = false;
  float alpha = 0.0f, beta = 0.0f, gamma = 0.0f;
  float twoV = 0.0f;  // radians
  float R = 0.0f;
  float theta = 0.0f, phi = 0.0f, psi = 0.0f;  // radians
};

// The slope at one grid point, divided by √e·20 in the index modes (3.4e15
// where the birefringence e is 0).
float GridSlope(const FigureInputs& in, const MelatopeSet& screen, std::int32_t x, std::int32_t y);

// Grey brush 0 to 15 for |out| < 0.112, else kUnpainted.
std::int16_t GreyIndex(float out);
// kBlack where out² < 0.01, else kUnpainted.
std::int16_t BlackIndex(float out);

// Every grid point inside the field, in scan order (rows from the top, each
// from the left). A quality below 1 scans nothing.
std::vector<GridMark> ScanGrid(const FigureInputs& in, const MelatopeSet& screen, std::int16_t quality, bool grey);

}  // namespace miravel
