#include "render/readout_text.h"

#include <cstdio>

namespace miravel {

std::string ReadoutText(const ColourReadout& r) {
  if (!r.inside) return {};
  char text[512];
  std::snprintf(text, sizeof text,
                "\u03C1 %.1f\u00B0 az %.1f\u00B0 \u00B7 \u03B8 %.1f\u00B0 \u03C6 %.1f\u00B0\n"
                "n\u2032 %.5f n\u2033 %.5f \u0394 %.5f\n"
                "\u0393 %.0f nm \u00B7 %s\n",
                r.radiusDegrees, r.azimuthDegrees, r.thetaDegrees, r.phiDegrees, r.nFast, r.nSlow, r.birefringence,
                r.retardationNm, r.colourName.c_str());
  std::string out = text + SlowDirectionText(r);
  // The catalogue's sign note, on a line of its own, names the mineral: the
  // unknown's readout has none.
  if (!r.signNote.empty()) out.append("\n").append(r.signNote);
  if (!r.dispersion.empty()) out.append("\n").append(r.dispersion);
  return out;
}

std::string UnknownReadoutText(const ColourReadout& r) {
  if (!r.inside) return {};
  char text[512];
  std::snprintf(text, sizeof text,
                "\u03C1 %.1f\u00B0 az %.1f\u00B0\n"
                "\u0393 %.0f nm \u00B7 order %d \u00B7 %s\n",
                r.radiusDegrees, r.azimuthDegrees, r.retardationNm, r.order, r.colourName.c_str());
  return text + SlowDirectionText(r);
}

}  // namespace miravel
