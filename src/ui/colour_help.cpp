#include "ui/colour_help.h"

namespace miravel {

QString ColourWindowHelpText() {
  return QStringLiteral(
      "The colour window shows the interference figure of the operate window's crystal as a microscope shows it "
      "between polars, in colour.\n"
      "\n"
      "File: save the figure with its labels (PNG, SVG or PDF, at a size you choose), save a whole turn of the stage "
      "as a GIF, copy the figure, close the window.\n"
      "Microscope: the section's thickness (0.1 to 10000 \u00B5m), the objective (the view window's stereographic "
      "field, or a dry or oil objective of a given numerical aperture), the light (daylight, sodium or one "
      "wavelength from 400 to 700 nm), an accessory plate (gypsum 550 nm, mica 147 nm, quartz wedge 0 to 2240 nm), "
      "parallel polars, the analyser's angle, circular polars, dispersion.\n"
      "View: labels on or off, Look down (aim the microscope at an optic axis, a bisectrix or the optic normal, or "
      "turn the figure to its 45\u00B0 position), the Michel-L\u00E9vy chart.\n"
      "Exercise: an unknown mineral to identify from its figure, your answer scored, the unknown revealed; a seed "
      "gives a class the same unknowns.\n"
      "\n"
      "The stage: drag on the figure, or use the arrow keys (1\u00B0) and Page Up / Page Down (10\u00B0); Right, "
      "Up and Page Up turn it clockwise as seen. The readout under the figure reads the point under the cursor.\n"
      "\n"
      "Conventions: the polariser runs east-west, the analyser at its angle from the polariser anticlockwise on the "
      "screen (north-south when crossed). The indicatrix axes X, Y, Z carry \u03B1 \u2264 \u03B2 \u2264 \u03B3; a "
      "direction of view has its polar angle \u03B8 from Z and its azimuth \u03C6 from X towards Y, and the optic "
      "axes lie in the XZ plane at Vz from Z. A crystal is optically positive (+) when Z is the acute bisectrix "
      "(Vz < 45\u00B0, or \u03B3 the extraordinary index of a uniaxial one) and negative (\u2212) otherwise. The "
      "accessory's slow direction lies NE-SW.\n"
      "\n"
      "Sources: the waves in the crystal after Born & Wolf, Principles of Optics, ch. 15; 2V and the optic sign after "
      "Nesse, Introduction to Optical Mineralogy; colours from the CIE 1931 standard observer under daylight D65 (CIE "
      "15:2004); the interference colours' names and orders after S\u00F8rensen 2013, Eur. J. Mineral. 25, 5-10; the "
      "dispersion of quartz and calcite after Ghosh 1999, of aragonite after Beer 1853; the minerals' indices as the "
      "data window shows them.");
}

}  // namespace miravel
