#include "optics/interference_colours.h"

#include <cmath>

#include "optics/jones.h"

namespace miravel {

namespace {

// One wavelength's share of the colour: its XYZ weights under the light,
// already in linear sRGB.
struct SpectralLine {
  double lambda;
  double rgb[3];
};

std::vector<SpectralLine> LinesOf(bool white) {
  std::vector<SpectralLine> lines;
  if (!white) {
    // Monochromatic light shown as a grey of its intensity.
    lines.push_back({kSodiumWavelengthNm, {1.0, 1.0, 1.0}});
    return lines;
  }
  for (int i = 0; i < kSpectralSamples; ++i) {
    const LinearRgb c = LinearSrgbFromXyz(D65Weights(i));
    lines.push_back({SpectralTable()[static_cast<std::size_t>(i)].lambda, {c.r, c.g, c.b}});
  }
  return lines;
}

// q1 and q2 at retardation Γ for crossed polars (sign +1); parallel polars
// pass the rest of the light, I∥ = 1 − I⊥ at every wavelength, so theirs are
// the same with sign −1 (and their base is white less the crossed one).
ColourTerms TermsAt(const std::vector<SpectralLine>& lines, double gammaNm, double plateNm, double sign) {
  double q1[3] = {0, 0, 0}, q2[3] = {0, 0, 0};
  for (const SpectralLine& line : lines) {
    const CrossedTerms t = CrossedTransmissionTerms(RetardationPhase(gammaNm, line.lambda),
                                                    RetardationPhase(plateNm, line.lambda));
    for (int c = 0; c < 3; ++c) {
      q1[c] -= t.p1 * line.rgb[c];
      q2[c] += t.p2 * line.rgb[c];
    }
  }
  ColourTerms out{};
  for (int c = 0; c < 3; ++c) {
    out.q1[c] = static_cast<float>(sign * q1[c]);
    out.q2[c] = static_cast<float>(sign * q2[c]);
  }
  return out;
}

}  // namespace

InterferenceTable BuildInterferenceTable(const InterferenceLight& light) {
  const std::vector<SpectralLine> lines = LinesOf(light.white);
  const double sign = light.parallel ? -1.0 : 1.0;
  InterferenceTable table;
  double base[3] = {0, 0, 0}, average[3] = {0, 0, 0};
  for (const SpectralLine& line : lines) {
    const double plateDelta = RetardationPhase(light.plateRetardationNm, line.lambda);
    const CrossedTerms t = CrossedTransmissionTerms(0.0, plateDelta);
    for (int c = 0; c < 3; ++c) {
      const double crossed = t.p0 * line.rgb[c];
      base[c] += light.parallel ? line.rgb[c] - crossed : crossed;
      // Over many orders sin²(δ/2) averages ½ and sin δ averages 0.
      average[c] += 0.5 * std::cos(plateDelta) * line.rgb[c];
    }
  }
  table.base = {base[0], base[1], base[2]};
  for (int c = 0; c < 3; ++c) table.tail.q2[c] = static_cast<float>(sign * average[c]);

  table.periodic = !light.white;
  const int count = light.white ? static_cast<int>(kWhiteTableEndNm / 2.0) + 1 : 256;
  table.stepNm = light.white ? 2.0 : kSodiumWavelengthNm / count;
  table.perStepNm = 1.0 / table.stepNm;
  table.entries.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    table.entries.push_back(TermsAt(lines, i * table.stepNm, light.plateRetardationNm, sign));
  return table;
}

LinearRgb InterferenceColour(const InterferenceTable& table, double gammaNm, double s) {
  const std::size_t n = table.entries.size();
  double u = gammaNm * table.perStepNm;
  if (table.periodic) u = std::fmod(u, static_cast<double>(n));
  double q1[3], q2[3];
  if (!(u >= 0.0) || (!table.periodic && !(u < static_cast<double>(n - 1)))) {
    // Beyond the table (or an undefined Γ): the high-order white.
    for (int c = 0; c < 3; ++c) {
      q1[c] = table.tail.q1[c];
      q2[c] = table.tail.q2[c];
    }
  } else {
    const std::size_t i = static_cast<std::size_t>(u);
    const double f = u - static_cast<double>(i);
    const ColourTerms& a = table.entries[i];
    const ColourTerms& b = table.entries[i + 1 < n ? i + 1 : 0];  // a period wraps round
    for (int c = 0; c < 3; ++c) {
      const double a1 = a.q1[c], b1 = b.q1[c], a2 = a.q2[c], b2 = b.q2[c];
      q1[c] = a1 + f * (b1 - a1);
      q2[c] = a2 + f * (b2 - a2);
    }
  }
  const double ss = s * s;
  return {table.base.r + ss * q2[0] + s * q1[0], table.base.g + ss * q2[1] + s * q1[1],
          table.base.b + ss * q2[2] + s * q1[2]};
}

}  // namespace miravel
