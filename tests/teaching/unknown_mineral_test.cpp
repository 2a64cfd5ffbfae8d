// Unknowns drawn from a seed: reproducible, different for another seed, and
// each a valid crystal seen in the section it claims, checked against the
// optic axes worked out here from the indices.
#include "teaching/unknown_mineral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <set>

#include "minerals/catalogue.h"
#include "optics/objective.h"
#include "optics/view_geometry.h"
#include "teaching/exercise_answer.h"
#include "teaching/unknown_labels.h"

namespace miravel {
namespace {

struct Vec {
  double x, y, z;
};

double Dot(const Vec& p, const Vec& q) { return p.x * q.x + p.y * q.y + p.z * q.z; }

Vec Along(double theta, double phi) {
  return {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
}

double LineAngle(const Vec& p, const Vec& q) {
  return std::acos(std::min(1.0, std::fabs(Dot(p, q)))) * 180.0 / std::numbers::pi;
}

// The optic axes in the XZ plane at Vz from Z, cos²Vz = α²(γ² − β²) /
// (β²(γ² − α²)) (Nesse, Introduction to Optical Mineralogy); one axis, Z or
// X, for a uniaxial crystal.
std::pair<Vec, Vec> OpticAxes(double a, double b, double g) {
  const double cos2 = a * a * (g * g - b * b) / (b * b * (g * g - a * a));
  const double vz = std::acos(std::sqrt(cos2));
  return {{std::sin(vz), 0.0, std::cos(vz)}, {-std::sin(vz), 0.0, std::cos(vz)}};
}

bool SameUnknown(const UnknownMineral& p, const UnknownMineral& q) {
  return p.entry == q.entry && p.alpha == q.alpha && p.beta == q.beta && p.gamma == q.gamma && p.section == q.section &&
         p.theta == q.theta && p.phi == q.phi && p.psi == q.psi && p.stageDegrees == q.stageDegrees &&
         p.thicknessUm == q.thicknessUm;
}

TEST(UnknownMineral, ASeedReproducesItsSetAndAnotherSeedDoesNot) {
  for (UnknownSource source : {UnknownSource::Catalogue, UnknownSource::Generated}) {
    const std::vector<UnknownMineral> first = DrawUnknowns(1234, 40, source);
    const std::vector<UnknownMineral> again = DrawUnknowns(1234, 40, source);
    const std::vector<UnknownMineral> other = DrawUnknowns(1235, 40, source);
    ASSERT_EQ(first.size(), 40u);
    int same = 0, sameAsOther = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
      same += SameUnknown(first[i], again[i]);
      sameAsOther += SameUnknown(first[i], other[i]);
    }
    EXPECT_EQ(same, 40);
    EXPECT_LT(sameAsOther, 3);
  }
  // One unknown after another from one draw is the set's sequence.
  UnknownDraw draw(99);
  const std::vector<UnknownMineral> set = DrawUnknowns(99, 3, UnknownSource::Catalogue);
  for (const UnknownMineral& u : set) EXPECT_TRUE(SameUnknown(draw.Next(UnknownSource::Catalogue), u));
}

// Every unknown is seen along the direction its section names.
void ExpectSeenAsItsSection(const UnknownMineral& u) {
  SCOPED_TRACE(testing::Message() << u.alpha << " " << u.beta << " " << u.gamma << " " << SectionKindName(u.section)
                                  << " θ " << u.theta << " φ " << u.phi);
  ASSERT_LE(u.alpha, u.beta);
  ASSERT_LE(u.beta, u.gamma);
  ASSERT_LT(u.alpha, u.gamma);
  EXPECT_GE(u.stageDegrees, 0);
  EXPECT_LE(u.stageDegrees, 359);
  EXPECT_FLOAT_EQ(u.psi, static_cast<float>(u.stageDegrees * std::numbers::pi / 180.0));
  EXPECT_GE(u.thicknessUm, 25.0);
  EXPECT_LE(u.thicknessUm, 35.0);
  EXPECT_EQ(u.thicknessUm, std::round(u.thicknessUm));

  const Vec view = Along(u.theta, u.phi);
  const bool uniaxial = u.alpha == u.beta || u.beta == u.gamma;
  const Vec x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  if (uniaxial) {
    const Vec axis = u.alpha == u.beta ? z : x;
    ASSERT_NE(u.section, SectionKind::AcuteBisectrix);
    ASSERT_NE(u.section, SectionKind::ObtuseBisectrix);
    const double off = LineAngle(view, axis);
    if (u.section == SectionKind::OpticAxis) {
      EXPECT_LT(off, 0.01);
    }
    if (u.section == SectionKind::OpticNormal) {
      EXPECT_NEAR(off, 90.0, 0.01);
    }
    if (u.section == SectionKind::OffCentre) {
      EXPECT_GE(off, 14.9);
      EXPECT_LE(off, 30.1);
    }
    return;
  }
  const auto [axis0, axis1] = OpticAxes(u.alpha, u.beta, u.gamma);
  const double acute = std::min(LineAngle(axis0, axis1), 180.0 - LineAngle(axis0, axis1));
  const double to0 = LineAngle(view, axis0), to1 = LineAngle(view, axis1);
  switch (u.section) {
    case SectionKind::OpticAxis:
      EXPECT_LT(std::min(to0, to1), 0.01);
      break;
    case SectionKind::AcuteBisectrix:
      EXPECT_NEAR(to0, acute / 2.0, 0.01);
      EXPECT_NEAR(to1, acute / 2.0, 0.01);
      break;
    case SectionKind::ObtuseBisectrix:
      EXPECT_NEAR(to0, 90.0 - acute / 2.0, 0.01);
      EXPECT_NEAR(to1, 90.0 - acute / 2.0, 0.01);
      break;
    case SectionKind::OpticNormal:
      EXPECT_NEAR(to0, 90.0, 0.01);
      EXPECT_NEAR(to1, 90.0, 0.01);
      break;
    case SectionKind::OffCentre:
      EXPECT_GE(std::min(to0, to1), 14.9);
      EXPECT_LE(std::min(to0, to1), 30.1);
      for (const Vec& frameAxis : {x, y, z}) EXPECT_GE(LineAngle(view, frameAxis), 10.0);
      break;
  }
}

TEST(UnknownMineral, CatalogueUnknownsAreEntriesSeenInTheirSections) {
  std::set<const MineralEntry*> entries;
  std::map<SectionKind, int> sections;
  for (const UnknownMineral& u : DrawUnknowns(5, 600, UnknownSource::Catalogue)) {
    ASSERT_NE(u.entry, nullptr);
    EXPECT_EQ(u.alpha, u.entry->alpha);
    EXPECT_EQ(u.beta, u.entry->beta);
    EXPECT_EQ(u.gamma, u.entry->gamma);
    ExpectSeenAsItsSection(u);
    entries.insert(u.entry);
    ++sections[u.section];
  }
  EXPECT_EQ(entries.size(), MineralEntries().size());
  EXPECT_EQ(sections.size(), 5u);
}

TEST(UnknownMineral, GeneratedUnknownsKeepToTheCataloguesSpread) {
  int uniaxial = 0;
  std::map<SectionKind, int> sections;
  const std::vector<UnknownMineral> set = DrawUnknowns(8, 400, UnknownSource::Generated);
  for (const UnknownMineral& u : set) {
    EXPECT_EQ(u.entry, nullptr);
    ExpectSeenAsItsSection(u);
    EXPECT_GE(u.alpha, 1.48f);
    EXPECT_LE(u.gamma, 1.82f);
    EXPECT_GE(u.gamma - u.alpha, 0.0049f);
    EXPECT_LE(u.gamma - u.alpha, 0.1751f);
    // Four decimals, as a data sheet gives them.
    for (float n : {u.alpha, u.beta, u.gamma}) EXPECT_FLOAT_EQ(n, static_cast<float>(std::round(n * 1e4) / 1e4));
    if (u.alpha == u.beta || u.beta == u.gamma) {
      ++uniaxial;
    } else {
      const auto [axis0, axis1] = OpticAxes(u.alpha, u.beta, u.gamma);
      const double between = LineAngle(axis0, axis1);
      const double acute = std::min(between, 180.0 - between);
      EXPECT_GE(acute, 8.0);
      EXPECT_LE(acute, 82.0);
    }
    ++sections[u.section];
  }
  // One in four uniaxial: 100 of 400 expected, four standard deviations either side.
  EXPECT_GT(uniaxial, 65);
  EXPECT_LT(uniaxial, 135);
  EXPECT_EQ(sections.size(), 5u);
}

// The acute 2V of every generated biaxial crystal, worked out here from its
// indices as cut to four decimals, within the stated 10° to 80°, over many
// seeds: the draws that the cut moves out of the range are made again.
TEST(UnknownMineral, GeneratedAcuteTwoVStaysWithinTheStatedRange) {
  int biaxial = 0;
  double smallest = 180.0, largest = 0.0;
  for (std::uint64_t seed = 0; seed < 150; ++seed) {
    for (const UnknownMineral& u : DrawUnknowns(seed, 200, UnknownSource::Generated)) {
      if (u.alpha == u.beta || u.beta == u.gamma) continue;
      const auto [axis0, axis1] = OpticAxes(u.alpha, u.beta, u.gamma);
      const double between = LineAngle(axis0, axis1);
      const double acute = std::min(between, 180.0 - between);
      ++biaxial;
      smallest = std::min(smallest, acute);
      largest = std::max(largest, acute);
      if (acute < kMinGeneratedTwoV || acute > kMaxGeneratedTwoV)
        ADD_FAILURE() << "seed " << seed << ": " << u.alpha << " " << u.beta << " " << u.gamma << " has 2V " << acute;
    }
  }
  EXPECT_GT(biaxial, 20000);
  // The whole range is drawn.
  EXPECT_LT(smallest, 11.0);
  EXPECT_GT(largest, 79.0);
}

// A generated uniaxial crystal is positive with β = α (ω = α, ε = γ the larger)
// or negative with β = γ (ω = γ, ε = α the smaller), both drawn about as
// often, and its truth says which.
TEST(UnknownMineral, GeneratedUniaxialCrystalsHaveTheirSignsIndices) {
  int positive = 0, negative = 0;
  for (const UnknownMineral& u : DrawUnknowns(21, 2000, UnknownSource::Generated)) {
    const bool alphaIsBeta = u.alpha == u.beta, betaIsGamma = u.beta == u.gamma;
    if (!alphaIsBeta && !betaIsGamma) continue;
    ASSERT_LT(u.alpha, u.gamma) << "one index differs";
    ASSERT_FALSE(alphaIsBeta && betaIsGamma);
    // ω is the index taken twice, ε the other; positive when ε > ω.
    const double omega = u.beta, epsilon = alphaIsBeta ? u.gamma : u.alpha;
    const ExerciseTruth truth = TruthOf(u);
    EXPECT_EQ(truth.kind, OpticKind::Uniaxial);
    EXPECT_EQ(truth.sign, epsilon > omega ? OpticSign::Positive : OpticSign::Negative);
    ++(epsilon > omega ? positive : negative);
  }
  // One in four of 2000 uniaxial, half of those each sign: 250 expected, the
  // bounds about six standard deviations (15) either side.
  EXPECT_GT(positive, 160);
  EXPECT_GT(negative, 160);
  EXPECT_LT(positive, 340);
  EXPECT_LT(negative, 340);
}

// The ranges of the generated crystals are the catalogue's, zircon apart.
TEST(UnknownMineral, GeneratedRangesCoverTheCatalogue) {
  for (const MineralEntry& e : MineralEntries()) {
    if (std::strcmp(e.menuName, "MenuZircon") == 0) continue;
    SCOPED_TRACE(e.title);
    EXPECT_GE(e.alpha, kMinGeneratedIndex);
    EXPECT_LE(e.gamma, kMaxGeneratedIndex);
    EXPECT_LE(e.gamma - e.alpha, kMaxGeneratedBirefringence);
  }
}

TEST(UnknownMineral, FigureInputsCarryTheUnknown) {
  const UnknownMineral u = DrawUnknowns(3, 1, UnknownSource::Catalogue).front();
  const FigureInputs in = FigureInputsOf(u, 412.0f);
  EXPECT_EQ(in.alpha, u.alpha);
  EXPECT_EQ(in.beta, u.beta);
  EXPECT_EQ(in.gamma, u.gamma);
  EXPECT_EQ(in.theta, u.theta);
  EXPECT_EQ(in.phi, u.phi);
  EXPECT_EQ(in.psi, u.psi);
  ASSERT_TRUE(in.R.has_value());
  EXPECT_EQ(*in.R, 412.0f);
  ColourSettings colour;
  colour.light = ColourSettings::Sodium;
  const ColourSettings c = ColourSettingsOf(u, colour);
  EXPECT_EQ(c.thicknessUm, u.thicknessUm);
  EXPECT_EQ(c.light, ColourSettings::Sodium);
}

// An unknown's labels show nothing of the optic-axial plane: under an
// objective its trace is a dashed polyline, which goes with the arcs.
TEST(UnknownMineral, LabelsUnderAnObjectiveHideTheAxialPlane) {
  UnknownMineral olivine;
  olivine.alpha = 1.651f;
  olivine.beta = 1.67f;
  olivine.gamma = 1.69f;
  olivine.theta = 0.4f;
  olivine.phi = 0.3f;
  ColourSettings colour;
  colour.objective = kObjectiveDry085;
  const FigureInputs in = FigureInputsOf(olivine, FieldScale(40.0f));
  ASSERT_FALSE(BuildFigureOverlay(in, colour, 300, 1.0, "").polylines.empty()) << "the trace, labelled";
  const FigureOverlay o = UnknownFigureOverlay(in, colour, 300, 1.0);
  EXPECT_TRUE(o.polylines.empty());
  EXPECT_TRUE(o.arcs.empty());
  EXPECT_TRUE(o.circles.empty());
  for (const OverlayLine& l : o.lines) EXPECT_FALSE(l.dashed);
}

}  // namespace
}  // namespace miravel
