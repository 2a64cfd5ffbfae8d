#pragma once
// The colour figure's readout under the cursor as the status bar shows it:
// short lines, so that they fit the narrowest window, and nothing outside
// the field.

#include <string>

#include "render/colour_readout.h"

namespace miravel {

// "ρ 23.4° az 135.0° · θ 40.1° φ 12.0°"
// "n′ 1.54412 n″ 1.54738 Δ 0.00326"
// "Γ 98 nm · first-order grey"
// "slow 45.0° from P", then the catalogue's sign note and "no dispersion
// data", each on a line of its own, where the readout has them. A number the
// optics leave undefined reads "—". Empty when the readout is blank (outside
// the field).
std::string ReadoutText(const ColourReadout& readout);

// While an exercise runs, what a student may measure and nothing that gives
// the crystal away (its direction in the crystal frame, its indices):
// "ρ 23.4° az 135.0°"
// "Γ 98 nm · order 1 · first-order grey"
// "slow 45.0° from P"
std::string UnknownReadoutText(const ColourReadout& readout);

}  // namespace miravel
