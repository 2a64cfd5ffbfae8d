#include "render/readout_text.h"

#include "render/number_text.h"

namespace miravel {

namespace {

// A number of the readout, "—" where the optics give none (an index of 0,
// indices out of order), in the same form whatever the locale.
std::string N(double value, int decimals) { return FixedText(value, decimals); }

}  // namespace

std::string ReadoutText(const ColourReadout& r) {
  if (!r.inside) return {};
  std::string out = "\u03C1 " + N(r.radiusDegrees, 1) + "\u00B0 az " + N(r.azimuthDegrees, 1) +
                    "\u00B0 \u00B7 \u03B8 " + N(r.thetaDegrees, 1) + "\u00B0 \u03C6 " + N(r.phiDegrees, 1) + "\u00B0\n";
  out += "n\u2032 " + N(r.nFast, 5) + " n\u2033 " + N(r.nSlow, 5) + " \u0394 " + N(r.birefringence, 5) + "\n";
  out += "\u0393 " + N(r.retardationNm, 0) + " nm \u00B7 " + r.colourName + "\n";
  out += SlowDirectionText(r);
  // The catalogue's sign note, on a line of its own, names the mineral: the
  // unknown's readout has none.
  if (!r.signNote.empty()) out.append("\n").append(r.signNote);
  if (!r.dispersion.empty()) out.append("\n").append(r.dispersion);
  return out;
}

std::string UnknownReadoutText(const ColourReadout& r) {
  if (!r.inside) return {};
  return "\u03C1 " + N(r.radiusDegrees, 1) + "\u00B0 az " + N(r.azimuthDegrees, 1) + "\u00B0\n\u0393 " +
         N(r.retardationNm, 0) + " nm \u00B7 order " + std::to_string(r.order) + " \u00B7 " + r.colourName + "\n" +
         SlowDirectionText(r);
}

}  // namespace miravel
