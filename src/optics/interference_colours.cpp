#include "optics/interference_colours.h"

#include <cmath>

#include "optics/jones.h"
#include "optics/microscope_polars.h"
#include "optics/spectral_line_colour.h"

namespace miravel {

namespace {

// The terms at retardation Γ, summed over the spectrum.
void TermsAt(const std::vector<SpectralLine>& lines, double gammaNm, ColourTerms& out, ColourTermsBeyond* beyond) {
  double q1[3] = {0, 0, 0}, q2[3] = {0, 0, 0}, q3[3] = {0, 0, 0}, q4[3] = {0, 0, 0}, k0[3] = {0, 0, 0};
  for (const SpectralLine& line : lines) {
    const double delta = RetardationPhase(gammaNm, line.lambdaNm);
    const double cosD = std::cos(delta), sinD = std::sin(delta), oneLessCos = 1.0 - cosD;
    const LinearRetarderTerms& t = line.terms;
    for (int c = 0; c < 3; ++c) {
      q1[c] += t.c4 * sinD * line.rgb[c];
      q2[c] += t.c2 * oneLessCos * line.rgb[c];
      q3[c] += t.c3 * oneLessCos * line.rgb[c];
      q4[c] += t.c5 * sinD * line.rgb[c];
      k0[c] += t.c1 * cosD * line.rgb[c];
    }
  }
  for (int c = 0; c < 3; ++c) {
    out.q1[c] = static_cast<float>(q1[c]);
    out.q2[c] = static_cast<float>(q2[c]);
    if (!beyond) continue;
    beyond->q3[c] = static_cast<float>(q3[c]);
    beyond->q4[c] = static_cast<float>(q4[c]);
    beyond->k0[c] = static_cast<float>(k0[c]);
  }
}

}  // namespace

std::vector<SpectralLine> SpectralLinesOf(const InterferenceLight& light) {
  std::vector<SpectralLine> lines;
  const auto add = [&](double lambda, const LinearRgb& c) {
    SpectralLine line;
    line.lambdaNm = lambda;
    line.rgb[0] = c.r;
    line.rgb[1] = c.g;
    line.rgb[2] = c.b;
    const double accessoryNm =
        light.quartzWedge ? QuartzWedgeRetardationAt(light.accessoryNm, lambda) : light.accessoryNm;
    line.path = PolarisationPathOf(light.polars, RetardationPhase(accessoryNm, lambda));
    line.terms = LinearRetarderTermsOf(line.path);
    line.elliptic = EllipticTermsOf(line.path);
    lines.push_back(line);
  };
  if (!light.white) {
    add(light.lambdaNm, SpectralLineColour(light.lambdaNm));
    return lines;
  }
  for (int i = 0; i < kSpectralSamples; ++i)
    add(SpectralTable()[static_cast<std::size_t>(i)].lambda, LinearSrgbFromXyz(D65Weights(i)));
  return lines;
}

InterferenceTable BuildInterferenceTable(const InterferenceLight& light) {
  const std::vector<SpectralLine> lines = SpectralLinesOf(light);
  InterferenceTable table;
  double base[3] = {0, 0, 0}, q2[3] = {0, 0, 0}, q3[3] = {0, 0, 0};
  for (const SpectralLine& line : lines) {
    for (int c = 0; c < 3; ++c) {
      base[c] += line.terms.c0 * line.rgb[c];
      // Over many orders cos δ and sin δ average 0.
      q2[c] += line.terms.c2 * line.rgb[c];
      q3[c] += line.terms.c3 * line.rgb[c];
    }
  }
  table.base = {base[0], base[1], base[2]};
  for (int c = 0; c < 3; ++c) {
    table.tail.q2[c] = static_cast<float>(q2[c]);
    table.beyondTail.q3[c] = static_cast<float>(q3[c]);
  }
  // Crossed and parallel linear polars: p and b both on the s1 axis, so c1,
  // c3 and c5 vanish at every wavelength.
  bool beyond = false;
  for (const SpectralLine& line : lines)
    beyond = beyond || line.terms.c1 != 0.0 || line.terms.c3 != 0.0 || line.terms.c5 != 0.0;

  table.periodic = !light.white;
  const int count = light.white ? static_cast<int>(kWhiteTableEndNm / 2.0) + 1 : 256;
  table.stepNm = light.white ? 2.0 : light.lambdaNm / count;
  table.perStepNm = 1.0 / table.stepNm;
  table.entries.resize(static_cast<std::size_t>(count));
  if (beyond) table.beyond.resize(static_cast<std::size_t>(count));
    // Entries are independent: they are shared among the cores.
#ifdef _OPENMP
#pragma omp parallel for schedule(static)
#endif
  for (int i = 0; i < count; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    TermsAt(lines, i * table.stepNm, table.entries[k], beyond ? &table.beyond[k] : nullptr);
  }
  return table;
}

LinearRgb InterferenceColour(const InterferenceTable& table, double gammaNm, double C, double S) {
  const std::size_t n = table.entries.size();
  double u = gammaNm * table.perStepNm;
  if (table.periodic) u = std::fmod(u, static_cast<double>(n));
  const bool beyond = !table.beyond.empty();
  double q1[3], q2[3], q3[3] = {0, 0, 0}, q4[3] = {0, 0, 0}, k0[3] = {0, 0, 0};
  if (!(u >= 0.0) || (!table.periodic && !(u < static_cast<double>(n - 1)))) {
    // Beyond the table (or an undefined Γ): the high-order white.
    for (int c = 0; c < 3; ++c) {
      q1[c] = table.tail.q1[c];
      q2[c] = table.tail.q2[c];
      if (!beyond) continue;
      q3[c] = table.beyondTail.q3[c];
      q4[c] = table.beyondTail.q4[c];
      k0[c] = table.beyondTail.k0[c];
    }
  } else {
    const std::size_t i = static_cast<std::size_t>(u);
    const std::size_t next = i + 1 < n ? i + 1 : 0;  // a period wraps round
    const double f = u - static_cast<double>(i);
    const auto lerp = [f](float x, float y) { return double{x} + f * (double{y} - double{x}); };
    const ColourTerms& a = table.entries[i];
    const ColourTerms& b = table.entries[next];
    for (int c = 0; c < 3; ++c) {
      q1[c] = lerp(a.q1[c], b.q1[c]);
      q2[c] = lerp(a.q2[c], b.q2[c]);
    }
    if (beyond) {
      const ColourTermsBeyond& a3 = table.beyond[i];
      const ColourTermsBeyond& b3 = table.beyond[next];
      for (int c = 0; c < 3; ++c) {
        q3[c] = lerp(a3.q3[c], b3.q3[c]);
        q4[c] = lerp(a3.q4[c], b3.q4[c]);
        k0[c] = lerp(a3.k0[c], b3.k0[c]);
      }
    }
  }
  const double ss = S * S;
  double out[3];
  for (int c = 0; c < 3; ++c) {
    const double base = c == 0 ? table.base.r : c == 1 ? table.base.g : table.base.b;
    out[c] = base + ss * q2[c] + S * q1[c];
    if (beyond) out[c] += k0[c] + C * S * q3[c] + C * q4[c];
  }
  return {out[0], out[1], out[2]};
}

}  // namespace miravel
