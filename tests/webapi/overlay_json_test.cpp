// The labels and the readout as the page receives them: JSON that a JSON
// reader takes, holding the desktop's overlay for the same settings, with
// every text as it was and nothing a reader would refuse.
#include "web/api/overlay_json.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "minerals/mineral_by_indices.h"
#include "render/colour_figure.h"
#include "render/figure_inputs.h"
#include "render/figure_overlay.h"
#include "render/readout_text.h"
#include "tests/webapi/api_state.h"

namespace miravel {
namespace {

QJsonObject Parsed(const std::string& json) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << " in " << json;
  return document.object();
}

std::string Text(const QJsonValue& value) { return value.toString().toStdString(); }

std::vector<std::string> Texts(const QJsonObject& overlay) {
  std::vector<std::string> texts;
  for (const QJsonValue& t : overlay["texts"].toArray()) texts.push_back(Text(t.toObject()["text"]));
  return texts;
}

class OverlayCalls : public ::testing::Test {
 protected:
  void SetUp() override { ResetApi(); }
};

TEST_F(OverlayCalls, HoldTheDesktopsLabelsForTheSameSettings) {
  // Muscovite's indices, tilted, gypsum in, crossed polars.
  const std::array<std::string, 8> fields{"1.563", "1.596", "1.601", "0", "40", "30", "20", "45"};
  for (int field = 0; field < 8; ++field) SetField(field, fields[static_cast<std::size_t>(field)]);
  miravel_set_colour(30.0, 0, 1, 0);
  const QJsonObject o = Parsed(miravel_overlay(600));

  SettingsValues v;
  v.text = fields;
  ColourSettings c;
  c.plate = ColourSettings::Gypsum;
  const FigureInputs in = ReadFigureInputs(v);
  const FigureOverlay expected =
      BuildFigureOverlay(in, c, 600, FileLabelScale(600), CatalogueNameOf(in.alpha, in.beta, in.gamma));

  EXPECT_EQ(o["size"].toInt(), 600);
  EXPECT_DOUBLE_EQ(o["scale"].toDouble(), 2.0);  // a 600 px file keeps a 300 px figure's proportions
  ASSERT_EQ(o["lines"].toArray().size(), static_cast<qsizetype>(expected.lines.size()));
  ASSERT_EQ(o["arcs"].toArray().size(), static_cast<qsizetype>(expected.arcs.size()));
  ASSERT_EQ(o["circles"].toArray().size(), static_cast<qsizetype>(expected.circles.size()));
  ASSERT_EQ(o["arrows"].toArray().size(), static_cast<qsizetype>(expected.arrows.size()));
  ASSERT_EQ(o["texts"].toArray().size(), static_cast<qsizetype>(expected.texts.size()));
  for (std::size_t i = 0; i < expected.lines.size(); ++i) {
    const QJsonObject l = o["lines"].toArray()[static_cast<qsizetype>(i)].toObject();
    EXPECT_NEAR(l["x0"].toDouble(), expected.lines[i].x0, 5e-4);
    EXPECT_NEAR(l["y1"].toDouble(), expected.lines[i].y1, 5e-4);
    EXPECT_EQ(l["dashed"].toBool(), expected.lines[i].dashed);
  }
  for (std::size_t i = 0; i < expected.texts.size(); ++i) EXPECT_EQ(Texts(o)[i], expected.texts[i].utf8);
  // The plate's slow direction: a double arrow, both heads given.
  ASSERT_EQ(o["arrows"].toArray().size(), 1);
  EXPECT_EQ(o["arrows"].toArray()[0].toObject()["heads"].toArray().size(), 2);
  EXPECT_FALSE(expected.lines.empty());
  EXPECT_FALSE(expected.texts.empty());
  const QJsonArray caption = o["caption"].toArray();
  ASSERT_EQ(caption.size(), static_cast<qsizetype>(expected.caption.size()));
  for (qsizetype i = 0; i < caption.size(); ++i)
    EXPECT_EQ(Text(caption[i]), expected.caption[static_cast<std::size_t>(i)]);
}

// Parallel polars are one trace "P ∥ A"; crossed, the polariser's "P" and the
// analyser's "A" apart.
TEST_F(OverlayCalls, NameThePolarsThePageChose) {
  miravel_set_colour(30.0, 0, 0, 1);
  std::vector<std::string> texts = Texts(Parsed(miravel_overlay(300)));
  EXPECT_NE(std::find(texts.begin(), texts.end(), "P \u2225 A"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "A"), texts.end());
  miravel_set_colour(30.0, 0, 0, 0);
  texts = Texts(Parsed(miravel_overlay(300)));
  EXPECT_NE(std::find(texts.begin(), texts.end(), "P"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "A"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "P \u2225 A"), texts.end());
}

TEST(OverlayJsonText, EscapesWhatJsonMustAndKeepsUtf8) {
  FigureOverlay o;
  o.size = 100;
  const std::string hostile = "say \"P\"\\\n\t\x01 \u0393 \u2225";
  o.texts.push_back({10.0, 20.0, TextAnchor::Middle, 11.0, hostile});
  o.caption = {hostile, "second"};
  // No primitive holds a non-finite number; were one to, the text stays JSON.
  o.lines.push_back(
      {std::numeric_limits<double>::quiet_NaN(), 0.0, std::numeric_limits<double>::infinity(), 1.0, 1.0, false});
  const QJsonObject parsed = Parsed(OverlayJson(o));
  const QJsonObject text = parsed["texts"].toArray()[0].toObject();
  EXPECT_EQ(Text(text["text"]), hostile);
  EXPECT_EQ(Text(text["anchor"]), "middle");
  EXPECT_EQ(Text(parsed["caption"].toArray()[0]), hostile);
  const QJsonObject line = parsed["lines"].toArray()[0].toObject();
  EXPECT_TRUE(line["x0"].isNull());
  EXPECT_TRUE(line["x1"].isNull());
  EXPECT_DOUBLE_EQ(line["y1"].toDouble(), 1.0);
}

TEST_F(OverlayCalls, TheReadoutIsTheStatusBarsText) {
  EXPECT_EQ(Parsed(miravel_readout(2.0, 2.0)), Parsed("{\"inside\":false}"));
  // Near the centre of the start-up quartz, looked at along its optic axis.
  const QJsonObject r = Parsed(miravel_readout(152.0, 149.0));
  ASSERT_TRUE(r["inside"].toBool());
  SettingsValues v;
  const ColourReadout expected = ReadColourAt(ReadFigureInputs(v), ColourSettings{}, 152.0, 149.0);
  EXPECT_EQ(Text(r["text"]), ReadoutText(expected));
  EXPECT_EQ(Text(r["colourName"]), expected.colourName);
  EXPECT_EQ(r["order"].toInt(), expected.order);
  EXPECT_NEAR(r["retardationNm"].toDouble(), expected.retardationNm, 5e-4);
}

}  // namespace
}  // namespace miravel
