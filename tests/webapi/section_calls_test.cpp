// The page's thin-section calls compiled natively: the eyepiece, readout,
// centring and the Bertrand lens's fields held to the thin section window's
// own functions for the same section and light.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <string>
#include <string_view>

#include "minerals/mineral_names.h"
#include "render/colour_figure.h"
#include "render/colour_readout.h"
#include "render/readout_text.h"
#include "request/request_link.h"
#include "section/grain_optics.h"
#include "section/grain_section_kind.h"
#include "section/rocks.h"
#include "section/section_picture.h"
#include "section/section_readout.h"
#include "section/stage_colours.h"
#include "section/thin_section.h"
#include "section/unknown_section.h"
#include "teaching/score_text.h"
#include "tests/webapi/api_state.h"
#include "web/api/answer_arguments.h"

namespace miravel {
namespace {

int Cut(std::string_view name, double seed, int grains) {
  return miravel_section_cut(name.data(), static_cast<int>(name.size()), seed, grains);
}

// The page's state at start-up, with the section given.
ThinSection StartWith(std::string_view name, std::uint64_t seed, int grains) {
  ResetApi();
  miravel_section_analyser(1);
  EXPECT_EQ(Cut(name, static_cast<double>(seed), grains), grains);
  return CutSection(SectionSourceOf(name), seed, grains);
}

// Whether the page's RGBA bytes are the picture's pixels.
::testing::AssertionResult SameAs(const std::uint8_t* rgba, const PixelBuffer& picture) {
  const std::size_t n = static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
  for (std::size_t i = 0; i < n; ++i) {
    const Pixel p = picture.Data()[i];
    const std::uint8_t* b = rgba + 4 * i;
    if (b[0] != Red(p) || b[1] != Green(p) || b[2] != Blue(p) || b[3] != (p >> 24))
      return ::testing::AssertionFailure() << "pixel " << i << " differs";
  }
  return ::testing::AssertionSuccess();
}

// The section's picture in a light, as the window draws it.
PixelBuffer Eyepiece(const ThinSection& section, const SectionLight& light, const SectionView& view, int size) {
  StageColours colours(section, light);
  return DrawSection(section, colours.At(view.stageDegrees), colours.Mount(), view, size);
}

TEST(SectionCalls, TheEyepieceIsTheWindowsInThePagesLight) {
  const ThinSection section = StartWith("granite", 7, 120);
  SectionLight light;
  light.colour.thicknessUm = 30.0;
  EXPECT_TRUE(SameAs(miravel_section_draw(240, 33), Eyepiece(section, light, {33, {}}, 240)));
  // A side out of the figures' range is held to it.
  EXPECT_TRUE(SameAs(miravel_section_draw(-5, 33), Eyepiece(section, light, {33, {}}, kMinColourFigureSize)));
  // The page's plate and thickness reach the grains; the stage is taken round.
  miravel_set_colour(45.0, ColourSettings::White, ColourSettings::Gypsum, 0);
  light.colour.thicknessUm = 45.0;
  light.colour.plate = ColourSettings::Gypsum;
  EXPECT_TRUE(SameAs(miravel_section_draw(240, -327), Eyepiece(section, light, {33, {}}, 240)));
  // Analyser out: every grain shows the light's own colour.
  miravel_section_analyser(0);
  light.analyserIn = false;
  EXPECT_TRUE(SameAs(miravel_section_draw(240, 33), Eyepiece(section, light, {33, {}}, 240)));
  const QJsonObject overlay = QJsonDocument::fromJson(QByteArray(miravel_section_overlay(240, 33))).object();
  EXPECT_TRUE(overlay["caption"].toArray().contains(QString::fromUtf8(kNoAbsorptionData)));
}

TEST(SectionCalls, ACutTakesRocksAndMineralsAndKeepsTheSectionForAnUnknownName) {
  const ThinSection marble = StartWith("marble", 3, 40);
  SectionLight light;
  light.colour.thicknessUm = 30.0;
  EXPECT_EQ(Cut("no such rock", 9, 10), -1);
  EXPECT_TRUE(SameAs(miravel_section_draw(200, 0), Eyepiece(marble, light, {0, {}}, 200)));
  // A catalogue mineral by its caption; the grain count held to the window's range.
  EXPECT_EQ(Cut("Kyanite", 5, 0), kMinGrains);
  EXPECT_EQ(Cut("kyanite", 5, kMaxGrains + 1), kMaxGrains);
  const QJsonArray rocks = QJsonDocument::fromJson(QByteArray(miravel_section_rocks())).array();
  ASSERT_EQ(static_cast<std::size_t>(rocks.size()), Rocks().size());
  for (std::size_t i = 0; i < Rocks().size(); ++i)
    EXPECT_EQ(rocks[static_cast<int>(i)].toObject()["name"].toString().toStdString(), Rocks()[i].name);
}

TEST(SectionCalls, ATapCentresItsGrainAndTheLensWritesThatGrainsFields) {
  const ThinSection section = StartWith("granite", 11, 150);
  constexpr int kSize = 300;
  const int stage = 20;
  // A grain away from the centre, and the mount or the field stop in a corner.
  const double px = 200.0, py = 110.0;
  const int grain = GrainUnder(section, {stage, {}}, kSize, px, py);
  ASSERT_GE(grain, 0);
  const SectionReadout r = ReadSectionAt(section, {stage, {}}, kSize, px, py, ColourSettings{}, false);
  EXPECT_EQ(std::string(miravel_section_readout(kSize, px, py, stage)), SectionReadoutText(r));
  EXPECT_EQ(std::string(miravel_section_readout(kSize, 2.0, 2.0, stage)), "");
  EXPECT_EQ(miravel_section_centre(kSize, 2.0, 2.0, stage), -1);
  EXPECT_EQ(miravel_section_centre(kSize, px, py, stage), grain);
  EXPECT_EQ(miravel_section_centred(), grain);

  const Grain& g = section.grains[static_cast<std::size_t>(grain)];
  EXPECT_EQ(miravel_section_grain_turn(grain), g.orientation.turnDegrees);
  const SettingsValues fields = GrainFields(g, GrainRotation(g, stage));
  const QJsonObject lens = QJsonDocument::fromJson(QByteArray(miravel_section_grain_fields(grain, stage))).object();
  EXPECT_EQ(lens["mineral"].toString().toStdString(), std::string(TitleName(g.mineral->title)));
  const QJsonArray written = lens["fields"].toArray();
  ASSERT_EQ(written.size(), 7);
  EXPECT_EQ(written[0].toArray()[0].toInt(), kTwoVField);
  EXPECT_EQ(written[6].toArray()[0].toInt(), kRotationField);
  for (const QJsonValue& pair : written) {
    const int f = pair.toArray()[0].toInt();
    EXPECT_EQ(pair.toArray()[1].toString().toStdString(), fields.text[static_cast<std::size_t>(f)]) << "field " << f;
  }
  EXPECT_STREQ(miravel_section_grain_fields(-1, stage), "null");
  EXPECT_STREQ(miravel_section_grain_fields(150, stage), "null");
}

TEST(SectionCalls, AnUnknownSectionHidesItsMineralsUntilRevealed) {
  ResetApi();
  miravel_section_analyser(1);
  ASSERT_EQ(miravel_section_unknown(77, 2, 50), 50);
  const ThinSection unknown = CutSection(UnknownSectionSource(77, 2), UnknownSectionSeed(77, 2), 50);
  SectionLight light;
  EXPECT_TRUE(SameAs(miravel_section_draw(200, 15), Eyepiece(unknown, light, {15, {}}, 200)));
  const QJsonArray caption =
      QJsonDocument::fromJson(QByteArray(miravel_section_overlay(200, 15))).object()["caption"].toArray();
  EXPECT_EQ(caption[0].toString(), QStringLiteral("Unknown section 2"));
  EXPECT_EQ(caption[1].toString(), QStringLiteral("seed 77"));

  // The centre's grain: its readout and the lens name nothing; the answer is judged.
  constexpr int kSize = 300;
  const int grain = GrainUnder(unknown, {15, {}}, kSize, 150.0, 150.0);
  ASSERT_GE(grain, 0);
  const Grain& g = unknown.grains[static_cast<std::size_t>(grain)];
  EXPECT_EQ(std::string(miravel_section_readout(kSize, 150.0, 150.0, 15)),
            SectionReadoutText(ReadSectionAt(unknown, {15, {}}, kSize, 150.0, 150.0, ColourSettings{}, true)));
  EXPECT_STREQ(miravel_section_grain_fields(grain, 15), "null");
  const UnknownMineral u = UnknownOfGrain(g, 15, 30.0);
  EXPECT_EQ(std::string(miravel_section_answer(1, 0, 40.0, -1, 15)),
            ScoreText(ScoreAnswer(u, AnswerOf(1, 0, 40.0, -1)), 2, u));
  const FigureInputs lens = ReadFigureInputs(GrainFields(g, GrainRotation(g, 15)));
  EXPECT_EQ(std::string(miravel_section_lens_readout(100.0, 120.0, 15)),
            UnknownReadoutText(ReadColourAt(lens, ColourSettings{}, 100.0, 120.0)));

  // Revealed, the names come back; a section chosen by name ends the exercise.
  miravel_section_reveal();
  EXPECT_EQ(std::string(miravel_section_readout(kSize, 150.0, 150.0, 15)),
            SectionReadoutText(ReadSectionAt(unknown, {15, {}}, kSize, 150.0, 150.0, ColourSettings{}, false)));
  EXPECT_STRNE(miravel_section_grain_fields(grain, 15), "null");
  EXPECT_NE(std::string(miravel_section_overlay(200, 15)).find(RevealedSection(unknown)), std::string::npos);
  Cut("granite", 1, 20);
  EXPECT_STREQ(miravel_section_answer(1, 0, 40.0, -1, 15), "");
}

TEST(SectionCalls, TheLensShowsTheCentredGrainsFigureOrWithTheAnalyserOutOnlyTheLight) {
  const ThinSection section = StartWith("gabbro", 4, 60);
  const int grain = miravel_section_centred();
  ASSERT_GE(grain, 0);
  const Grain& g = section.grains[static_cast<std::size_t>(grain)];
  // Under the page's radius of view, 40° as GrainFields writes it.
  const FigureInputs in = ReadFigureInputs(GrainFields(g, GrainRotation(g, 70)));
  ColourSettings colour;
  EXPECT_TRUE(SameAs(miravel_section_lens_figure(160, 70), DrawColourFigure(in, colour, 160)));
  EXPECT_EQ(std::string(miravel_section_lens_readout(150.0, 150.0, 70)),
            ReadoutText(ReadColourAt(in, colour, 150.0, 150.0)));
  // The link the page's workers draw it from gives the same figure.
  {
    std::vector<LinkError> errors;
    const FigureRequest request = RequestFromLink(miravel_section_lens_link(70), errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(SameAs(miravel_section_lens_figure(160, 70),
                       DrawColourFigure(ReadFigureInputs(request.fields), request.colour, 160)));
  }
  // The page's own radius of view, whatever the grain.
  SetField(kRadiusField, "60");
  EXPECT_TRUE(SameAs(miravel_section_lens_figure(160, 70),
                     DrawColourFigure(ReadFigureInputs(GrainFields(g, GrainRotation(g, 70), "60")), colour, 160)));
  miravel_section_analyser(0);
  const std::uint8_t* light = miravel_section_lens_figure(160, 70);
  // The light alone: inside the field stop every pixel off the cross-hairs
  // is the same colour, the mount's.
  SectionLight out;
  out.analyserIn = false;
  const Pixel mount = MountColour(out);
  const std::uint8_t* p = light + 4 * (40 * 160 + 100);
  EXPECT_EQ(Rgb(p[0], p[1], p[2]), mount);
  p = light + 4 * (120 * 160 + 50);
  EXPECT_EQ(Rgb(p[0], p[1], p[2]), mount);
  // The page's light reaches the link too.
  miravel_section_analyser(1);
  miravel_set_colour(30.0, ColourSettings::Sodium, ColourSettings::Gypsum, 0);
  {
    std::vector<LinkError> errors;
    const FigureRequest request = RequestFromLink(miravel_section_lens_link(70), errors);
    EXPECT_EQ(request.colour.plate, ColourSettings::Gypsum);
    EXPECT_TRUE(SameAs(miravel_section_lens_figure(160, 70),
                       DrawColourFigure(ReadFigureInputs(request.fields), request.colour, 160)));
  }
  // The stage taken round.
  const std::string link = miravel_section_lens_link(70);
  EXPECT_EQ(std::string(miravel_section_lens_link(430)), link);
}

}  // namespace
}  // namespace miravel
