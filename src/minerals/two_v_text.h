#pragma once
// The text the 2V field shows for three principal indices.

#include <string>

namespace miravel {

// Characters 2 to 6 of the Str form of 2·Vz: the digits are cut, not rounded
// (86.5507 gives "86.55", 180 gives "180"). Indices for which the optic angle
// is undefined (β outside [α, γ]) give "—" rather than a non-number; α = 0
// makes tan Vz infinite, which reads as 180.
std::string TwoVFieldText(float alpha, float beta, float gamma);

}  // namespace miravel
