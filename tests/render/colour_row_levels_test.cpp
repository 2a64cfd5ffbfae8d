// A row of the colour figure computed in vector lanes gives every point the
// colour the one-point path gives it, to the last bit, whichever instruction set
// does the work, except where the spectrum is summed line by line: there each
// colour lies within 1e-9 of the one-point sum through glibc's cosines and
// sines, and the 8-bit picture keeps its codes; and the lanes do take the
// ordinary points.
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "colour_fixture.h"
#include "optics/colour_science.h"
#include "optics/field_circle.h"
#include "optics/objective.h"
#include "render/colour_pixel.h"
#include "render/figure_inputs.h"

namespace miravel::colour_checks {
namespace {

// How far a colour summed in the lanes may lie from the one-point sum.
constexpr double kSummedTolerance = 1e-9;

struct RowCase {
  const char* label;
  View view;
  ColourSettings colour;
};

ColourSettings With(ColourSettings::Plate plate, ColourSettings::Light light = ColourSettings::White) {
  ColourSettings c;
  c.plate = plate;
  c.light = light;
  return c;
}

std::vector<RowCase> Cases() {
  std::vector<RowCase> cases = {
      {"diopside at 40°, gypsum", {"1.679", "1.686", "1.708", "40", "0", "181"}, With(ColourSettings::Gypsum)},
      {"muscovite down Bxa, no plate", {"1.552", "1.582", "1.588"}, With(ColourSettings::None)},
      {"calcite down the axis, mica, sodium",
       {"1.486", "1.658", "1.658"},
       With(ColourSettings::Mica, ColourSettings::Sodium)},
      {"quartz tilted: dispersion and optical activity",
       {"1.544", "1.544", "1.553", "25", "70", "33"},
       With(ColourSettings::Gypsum)},
      {"flash figure of olivine", {"1.651", "1.669", "1.689", "90", "90", "200"}, With(ColourSettings::None)},
      {"kyanite, small radius: wave normals beyond 90°",
       {"1.712", "1.720", "1.728", "150", "300", "215", "12"},
       With(ColourSettings::Gypsum)},
      {"isotropic", {"1.5", "1.5", "1.5"}, With(ColourSettings::Gypsum)},
  };
  // White light summed line by line: dispersion, quartz's optical activity.
  cases.push_back({"calcite tilted, dispersion, gypsum",
                   {"1.486", "1.658", "1.658", "30", "20", "200"},
                   With(ColourSettings::Gypsum)});
  cases.push_back({"aragonite down Bxa, dispersion: directions apart near the melatopes",
                   {"1.530", "1.680", "1.685", "90", "0", "160"},
                   With(ColourSettings::None)});
  ColourSettings undispersed = With(ColourSettings::None);
  undispersed.dispersion = false;
  cases.push_back({"quartz down the axis, optical activity alone", {"1.544", "1.544", "1.553"}, undispersed});
  ColourSettings wedge = With(ColourSettings::Wedge, ColourSettings::Monochromatic);
  wedge.wedgeNm = 1200.0;
  wedge.wavelengthNm = 612.0;
  cases.push_back({"aragonite, wedge, monochromatic", {"1.530", "1.680", "1.685", "10", "20"}, wedge});
  ColourSettings circular = With(ColourSettings::None);
  circular.circular = true;
  circular.analyserDegrees = 60.0;
  circular.thicknessUm = 140.0;
  cases.push_back({"thick diopside, circular polars, turned analyser", {"1.679", "1.686", "1.708", "40"}, circular});
  ColourSettings objective = With(ColourSettings::Gypsum);
  objective.objective = kObjectiveDry085;
  cases.push_back({"diopside under NA 0.85, gypsum", {"1.679", "1.686", "1.708", "40"}, objective});
  // Under the objectives: each ray's wave normal, the melatopes, the aperture's rim.
  ColourSettings bxa = With(ColourSettings::None);
  bxa.objective = kObjectiveDry085;
  bxa.thicknessUm = 150.0;
  cases.push_back({"muscovite down Bxa under NA 0.85", {"1.563", "1.596", "1.601", "90", "0", "135"}, bxa});
  ColourSettings oil = circular;
  oil.objective = kObjectiveOil130;
  cases.push_back({"calcite under oil, circular polars", {"1.486", "1.658", "1.658", "90", "0", "180"}, oil});
  ColourSettings dry = With(ColourSettings::Gypsum);
  dry.objective = kObjectiveDry095;
  cases.push_back({"quartz tilted under NA 0.95, summed", {"1.544", "1.544", "1.553", "25", "70", "33"}, dry});
  return cases;
}

// The rows of a figure of the given size, in the 300-pixel figure's units, and
// rows through the melatopes and the centre holding those exact points.
std::vector<std::vector<double>> RowsOf(int size, const ColourPointSetup& setup, std::vector<double>& ys) {
  std::vector<std::vector<double>> rows;
  const auto at = [size](int i) { return (i + 0.5) * 300.0 / size - 0.5; };
  std::vector<double> full;
  for (int i = 0; i < size; ++i) full.push_back(at(i));
  for (int j = 0; j < size; j += 7) {
    rows.push_back(full);
    ys.push_back(at(j));
  }
  for (int m = 0; m < 4; ++m) {
    rows.push_back({double{setup.screen.x[m]}, 150.0, 149.5, double{setup.screen.x[m]} + 1e-9});
    ys.push_back(setup.screen.y[m]);
  }
  rows.push_back({150.0, 0.0, 300.0, std::nan("")});
  ys.push_back(150.0);
  return rows;
}

TEST(ColourRowLevels, EveryPointHasTheOnePointColour) {
  int compared = 0;
  for (const RowCase& c : Cases()) {
    const FigureInputs in = ReadFigureInputs(FieldsOf(c.view));
    ASSERT_TRUE(in.R) << c.label;
    const ColourPointSetup setup = SetUpColourPoints(in, c.colour);
    // Summed line by line the lanes take SLEEF's cosines and sines.
    const bool summed = !setup.table;
    for (SimdLevel level : {SimdLevel::Sse2, SimdLevel::Avx2}) {
      if (!SimdLevelAvailable(level)) continue;
      for (int size : {300, 437}) {
        std::vector<double> ys;
        const std::vector<std::vector<double>> rows = RowsOf(size, setup, ys);
        for (std::size_t r = 0; r < rows.size(); ++r) {
          std::vector<LinearRgb> got(rows[r].size());
          ColoursOfRow(setup, rows[r], ys[r], got, level);
          for (std::size_t i = 0; i < rows[r].size(); ++i) {
            const LinearRgb want = ColourOfPoint(setup, rows[r][i], ys[r]);
            const auto same = [summed](double a, double b) {
              return a == b || (std::isnan(a) && std::isnan(b)) || (summed && std::fabs(a - b) <= kSummedTolerance);
            };
            ASSERT_TRUE(same(got[i].r, want.r) && same(got[i].g, want.g) && same(got[i].b, want.b))
                << c.label << ", level " << static_cast<int>(level) << ", size " << size << " at (" << rows[r][i]
                << ", " << ys[r] << "): " << got[i].r << " " << got[i].g << " " << got[i].b << " against " << want.r
                << " " << want.g << " " << want.b;
          }
        }
        ++compared;
      }
    }
  }
  if (compared == 0) GTEST_SKIP() << "no vector level on this processor";
}

// A kernel that handed every point back would pass the test above unseen: the
// ordinary points of a row must come from the lanes, with the exact
// retardation of the one-point path.
TEST(ColourRowLevels, TheLanesTakeTheOrdinaryPoints) {
  const FigureInputs in = ReadFigureInputs(FieldsOf({"1.679", "1.686", "1.708", "40", "0", "181"}));
  const ColourPointSetup setup = SetUpColourPoints(in, With(ColourSettings::Gypsum));
  std::vector<double> x;
  for (int i = 40; i < 260; ++i) x.push_back(i + 0.25);
  const double y = 163.0;
  int compared = 0;
  for (SimdLevel level : {SimdLevel::Sse2, SimdLevel::Avx2}) {
    if (!SimdLevelAvailable(level)) continue;
    std::vector<StereographicWave> waves(x.size());
    StereographicWaves(x, y, setup.R, setup.view, setup.reference.D, setup.reference.dielectric, setup.thicknessUm,
                       waves, level);
    for (std::size_t i = 0; i < x.size(); ++i) {
      ASSERT_TRUE(waves[i].general) << "at x = " << x[i];
      EXPECT_EQ(waves[i].retardationNm, OpticsAtPoint(setup, x[i], y).retardationNm) << "at x = " << x[i];
    }
    ++compared;
  }
  if (compared == 0) GTEST_SKIP() << "no vector level on this processor";
  // Summed line by line: every node of quartz's spectrum, each started from
  // the node before.
  const FigureInputs quartz = ReadFigureInputs(FieldsOf({"1.544", "1.544", "1.553", "25", "70", "33"}));
  const ColourPointSetup spectral = SetUpColourPoints(quartz, With(ColourSettings::Gypsum));
  ASSERT_GT(spectral.nodes.size(), 1u);
  std::vector<StereographicWave> previous(x.size()), current(x.size());
  for (std::size_t j = 0; j < spectral.nodes.size(); ++j) {
    const SpectralNode& node = spectral.nodes[j];
    StereographicWaves(x, y, spectral.R, spectral.view, node.D, node.dielectric, spectral.thicknessUm, current,
                       BestSimdLevel(), j == 0 ? std::span<const StereographicWave>{} : previous);
    for (std::size_t i = 0; i < x.size(); ++i) ASSERT_TRUE(current[i].general) << "node " << j << " at x = " << x[i];
    // Quartz is uniaxial at every node: the lanes take its waves in closed
    // form too, the same waves to the rounding the factor leaves.
    ASSERT_TRUE(node.uniaxial) << "node " << j;
    std::vector<StereographicWave> closed(x.size());
    StereographicWaves(x, y, spectral.R, spectral.view, node.D, node.dielectric, spectral.thicknessUm, closed,
                       BestSimdLevel(), {}, true, nullptr, &*node.uniaxial);
    for (std::size_t i = 0; i < x.size(); ++i) {
      ASSERT_TRUE(closed[i].general) << "closed form, node " << j << " at x = " << x[i];
      EXPECT_NEAR(closed[i].retardationNm, current[i].retardationNm, 1e-7 * current[i].retardationNm)
          << "node " << j << " at x = " << x[i];
    }
    std::swap(previous, current);
  }
  // Under an objective: the rays' waves, for the table and for every node.
  ColourSettings under = With(ColourSettings::Gypsum);
  under.objective = kObjectiveDry085;
  const ColourPointSetup objective = SetUpColourPoints(in, under);
  std::vector<StereographicWave> rays(x.size());
  ObjectiveWaves(x, y, *objective.objective, objective.reference.indices.beta, objective.view, objective.reference.D,
                 objective.reference.dielectric, objective.thicknessUm, rays, BestSimdLevel());
  for (std::size_t i = 0; i < x.size(); ++i) {
    ASSERT_TRUE(rays[i].general) << "under the objective at x = " << x[i];
    EXPECT_EQ(rays[i].retardationNm, OpticsAtPoint(objective, x[i], y).retardationNm) << "at x = " << x[i];
  }
  std::vector<StereographicWave> scalar(x.size());
  StereographicWaves(x, y, setup.R, setup.view, setup.reference.D, setup.reference.dielectric, setup.thicknessUm,
                     scalar, SimdLevel::Scalar);
  for (const StereographicWave& w : scalar) EXPECT_FALSE(w.general) << "the scalar level has no kernels";
}

// The spectrum summed in the lanes against the one-point sum, glibc's cosine
// and sine line by line, over whole 300 × 300 figures of every kind of summed
// setting (and the same minerals undispersed, which one table serves, bit for
// bit): each linear component within 1e-9, and of the 8-bit codes at most one
// pixel in 100 000 off, by one code.
TEST(ColourRowLevels, SummedSpectraKeepTheirContract) {
  struct SumCase {
    const char* label;
    View view;
    ColourSettings colour;
  };
  const auto with = [](auto change) {
    ColourSettings c;
    change(c);
    return c;
  };
  const View quartz{"1.544", "1.544", "1.553"}, calcite{"1.486", "1.658", "1.658", "90", "0", "180"},
      aragonite{"1.530", "1.680", "1.685", "90", "0", "160"};
  const std::vector<SumCase> cases = {
      {"quartz at start-up", quartz, {}},
      {"quartz undispersed", quartz, with([](ColourSettings& c) { c.dispersion = false; })},
      {"quartz tilted, gypsum", {"1.544", "1.544", "1.553", "25", "70", "33"}, with([](ColourSettings& c) {
         c.plate = ColourSettings::Gypsum;
       })},
      {"thick quartz tilted: orders past the white table",
       {"1.544", "1.544", "1.553", "30", "0", "180"},
       with([](ColourSettings& c) { c.thicknessUm = 1500.0; })},
      {"quartz, monochromatic 450 nm", quartz, with([](ColourSettings& c) {
         c.light = ColourSettings::Monochromatic;
         c.wavelengthNm = 450.0;
       })},
      {"quartz, circular polars, analyser 60°", quartz, with([](ColourSettings& c) {
         c.circular = true;
         c.analyserDegrees = 60.0;
       })},
      {"quartz, wedge", {"1.544", "1.544", "1.553", "10", "0", "180"}, with([](ColourSettings& c) {
         c.plate = ColourSettings::Wedge;
         c.wedgeNm = 1200.0;
       })},
      {"calcite down the axis, dispersion", calcite, {}},
      {"calcite undispersed", calcite, with([](ColourSettings& c) { c.dispersion = false; })},
      {"calcite tilted, gypsum", {"1.486", "1.658", "1.658", "30", "20", "200"}, with([](ColourSettings& c) {
         c.plate = ColourSettings::Gypsum;
       })},
      {"aragonite down Bxa, dispersion, parallel polars", aragonite,
       with([](ColourSettings& c) { c.analyserDegrees = 0.0; })},
      {"aragonite undispersed", aragonite, with([](ColourSettings& c) { c.dispersion = false; })},
  };
  const auto at = [](int i) { return (i + 0.5) * 300.0 / 300 - 0.5; };
  long pixels = 0, codesOff = 0;
  int compared = 0;
  for (const SumCase& c : cases) {
    const FigureInputs in = ReadFigureInputs(FieldsOf(c.view));
    ASSERT_TRUE(in.R) << c.label;
    const ColourPointSetup setup = SetUpColourPoints(in, c.colour);
    for (int j = 0; j < 300; ++j) {
      const double y = at(j);
      std::vector<double> row;
      for (int i = 0; i < 300; ++i)
        if (InsideField(at(i), y)) row.push_back(at(i));
      std::vector<LinearRgb> want(row.size());
      for (std::size_t i = 0; i < row.size(); ++i) want[i] = ColourOfPoint(setup, row[i], y);
      for (SimdLevel level : {SimdLevel::Sse2, SimdLevel::Avx2}) {
        if (!SimdLevelAvailable(level)) continue;
        std::vector<LinearRgb> got(row.size());
        ColoursOfRow(setup, row, y, got, level);
        for (std::size_t i = 0; i < row.size(); ++i) {
          const double g[3] = {got[i].r, got[i].g, got[i].b}, w[3] = {want[i].r, want[i].g, want[i].b};
          bool off = false;
          for (int k = 0; k < 3; ++k) {
            ASSERT_LE(std::fabs(g[k] - w[k]), kSummedTolerance)
                << c.label << ", level " << static_cast<int>(level) << " at (" << row[i] << ", " << y << ")";
            const int codes = std::abs(int{SrgbByte(g[k])} - int{SrgbByte(w[k])});
            ASSERT_LE(codes, 1) << c.label << " at (" << row[i] << ", " << y << ")";
            off = off || codes != 0;
          }
          ++pixels;
          codesOff += off ? 1 : 0;
        }
        ++compared;
      }
    }
  }
  if (compared == 0) GTEST_SKIP() << "no vector level on this processor";
  EXPECT_LE(codesOff * 100000, pixels) << codesOff << " of " << pixels << " pixels a code off";
}

// The lanes do sum the spectrum at the vector levels, and say so where they
// cannot.
// The waves of every node of a dispersed spectrum, with the points' frames
// kept from the first node for the others and the mean wave's cosine only
// where asked, are the waves found afresh at each node, to the last bit; a
// batch longer than the frames hold finds its own.
TEST(ColourRowLevels, KeptFramesGiveTheWavesFoundAfresh) {
  const FigureInputs in = ReadFigureInputs(FieldsOf({"1.544", "1.544", "1.553", "25", "70", "33"}));
  const ColourPointSetup setup = SetUpColourPoints(in, With(ColourSettings::Gypsum));
  ASSERT_GT(setup.nodes.size(), 2u);
  int compared = 0;
  for (const std::size_t count : {std::size_t{13}, std::size_t{64}, std::size_t{100}}) {
    std::vector<double> x;
    for (std::size_t i = 0; i < count; ++i) x.push_back(30.0 + 2.37 * static_cast<double>(i));
    const double y = 121.5;
    for (SimdLevel level : {SimdLevel::Sse2, SimdLevel::Avx2}) {
      if (!SimdLevelAvailable(level)) continue;
      RowFrames frames;
      std::vector<StereographicWave> kept(count), fresh(count);
      for (std::size_t j = 0; j < setup.nodes.size(); ++j) {
        const SpectralNode& node = setup.nodes[j];
        const bool cosine = j == 1;
        StereographicWaves(x, y, setup.R, setup.view, node.D, node.dielectric, setup.thicknessUm, kept, level, {},
                           cosine, &frames);
        StereographicWaves(x, y, setup.R, setup.view, node.D, node.dielectric, setup.thicknessUm, fresh, level);
        EXPECT_EQ(frames.kept, count <= lanes::kFramePoints);
        for (std::size_t i = 0; i < count; ++i) {
          const StereographicWave &a = kept[i], &b = fresh[i];
          ASSERT_EQ(a.general, b.general) << "node " << j << ", x = " << x[i];
          if (!b.general) continue;
          EXPECT_EQ(a.retardationNm, b.retardationNm) << "node " << j << ", x = " << x[i];
          EXPECT_EQ(a.qFast, b.qFast) << "node " << j << ", x = " << x[i];
          EXPECT_EQ(a.qSlow, b.qSlow) << "node " << j << ", x = " << x[i];
          EXPECT_EQ(a.anisotropyA, b.anisotropyA) << "node " << j << ", x = " << x[i];
          EXPECT_EQ(a.anisotropyC, b.anisotropyC) << "node " << j << ", x = " << x[i];
          EXPECT_EQ(a.slow.x, b.slow.x) << "node " << j << ", x = " << x[i];
          EXPECT_EQ(a.cosR, cosine ? b.cosR : 1.0) << "node " << j << ", x = " << x[i];
        }
      }
      ++compared;
    }
  }
  if (compared == 0) GTEST_SKIP() << "no vector level on this processor";
}

TEST(ColourRowLevels, TheLanesSumTheSpectrum) {
  const FigureInputs in = ReadFigureInputs(FieldsOf({"1.544", "1.544", "1.553", "25", "70", "33"}));
  const ColourPointSetup setup = SetUpColourPoints(in, With(ColourSettings::Gypsum));
  ASSERT_FALSE(setup.table);
  lanes::SpectrumPlan plan;
  plan.lines = setup.spectrumLines.size();
  plan.nodes = setup.nodes.size();
  plan.line = setup.spectrumLines.data();
  plan.active = true;
  plan.thicknessUm = setup.thicknessUm;
  std::vector<lanes::SpectrumValues> values(5);
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i].G.fill(100.0 * static_cast<double>(i));
    values[i].A.fill(-1e-3);
  }
  std::vector<LinearRgb> out(values.size());
  EXPECT_FALSE(SpectrumSums(plan, values, out, SimdLevel::Scalar));
  for (SimdLevel level : {SimdLevel::Sse2, SimdLevel::Avx2}) {
    if (!SimdLevelAvailable(level)) continue;
    ASSERT_TRUE(SpectrumSums(plan, values, out, level));
    // Zero retardation: what crossed polars pass of the gypsum plate alone,
    // the same at every point; the rest differ.
    EXPECT_GT(out[0].g, 0.0);
    EXPECT_NE(out[1].g, out[0].g);
  }
}

}  // namespace
}  // namespace miravel::colour_checks
