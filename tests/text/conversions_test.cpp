#include "text/conversions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace miravel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TextToNumber {
  std::string text;
  double expected;
};

TEST(ValTest, ReadsTheLeadingNumber) {
  const TextToNumber cases[] = {
      {" 12", 12.0},
      {"7a", 7.0},
      {"", 0.0},
      {"-.5", -0.5},
      {"1e3", 1000.0},
      {"1E3", 1000.0},
      {"1.2.3", 1.2},
      {"\t1\n2", 12.0},
      {" 1 2", 12.0},
      {"\t\n5", 5.0},
      {"abc", 0.0},
      {"+5", 5.0},
      {"--5", 0.0},
      {"+-5", 0.0},
      {"- 5", -5.0},
      {"1e", 1.0},
      {"1e+", 1.0},
      {"1e-x", 1.0},
      {"2.5e-1", 0.25},
      {"1 e 3", 1000.0},
      {"5.", 5.0},
      {".", 0.0},
      {"-", 0.0},
      {"-.e3", 0.0},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e99999999999999999999999", kInf},
      {"1e-400", 0.0},
      {"0e999999", 0.0},
      {"5\xC2\xB0", 5.0},
      {"\xE2\x80\x8A"
       "5",
       0.0},
      {"4\r5", 4.0},
      {std::string("3\0"
                   "4",
                   3),
       3.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(ValTest, ZeroAndUnderflowKeepTheSign) {
  EXPECT_FALSE(std::signbit(Val("")));
  EXPECT_FALSE(std::signbit(Val("1e-400")));
  EXPECT_TRUE(std::signbit(Val("-1e-400")));
}

TEST(ValTest, OverflowAndUnderflowAreToldApartByTheDigitsAndTheExponent) {
  const std::string zeros(400, '0');
  EXPECT_EQ(Val("1" + zeros), kInf);
  EXPECT_EQ(Val("0." + zeros + "1"), 0.0);
  EXPECT_EQ(Val("0." + zeros + "1e50"), 0.0);
  EXPECT_EQ(Val("0." + zeros + "1e800"), kInf);
  EXPECT_EQ(Val("1" + zeros + "e-800"), 0.0);
  EXPECT_EQ(Val("0." + zeros + "1e401"), 1.0);
}

TEST(ValTest, RoundsLongDigitStringsCorrectly) {
  // 2^53 + 1 lies halfway between two doubles: the tie goes to the even one, and
  // any non-zero digit far behind the point breaks the tie upwards.
  EXPECT_EQ(Val("9007199254740993"), 9007199254740992.0);
  EXPECT_EQ(Val("9007199254740993." + std::string(500, '0') + "1"), 9007199254740994.0);
  EXPECT_EQ(Val("0.1000000000000000055511151231257827021181583404541015625"), 0.1);
  EXPECT_EQ(Val(std::string(1000, '0') + "42"), 42.0);
}

TEST(ValTest, StopsAtTheEndOfTheView) {
  const char text[] = "1234";
  EXPECT_EQ(Val(std::string_view(text, 2)), 12.0);
  EXPECT_EQ(Val(std::string_view(text, 0)), 0.0);
  const char exponent[] = "2e34";
  EXPECT_EQ(Val(std::string_view(exponent, 2)), 2.0);
}

TEST(StrictNumberTest, AcceptsOnlyAWholeNumber) {
  const TextToNumber accepted[] = {
      {" 40 ", 40.0}, {"1e3", 1000.0}, {"-.5", -0.5},    {"+5", 5.0},
      {"5.", 5.0},    {"\t7\n", 7.0},  {"2.5E-1", 0.25}, {"1e400", kInf},
  };
  for (const auto& c : accepted) {
    EXPECT_EQ(StrictNumber(c.text), c.expected) << '"' << c.text << '"';
  }
  const std::string rejected[] = {"4 0", "",    "   ", "abc", ".",     "-",    "40x",
                                  "1e",  "1e+", "- 5", "--5", "1.2.3", "1 e3", "x40"};
  for (const auto& text : rejected) {
    EXPECT_EQ(StrictNumber(text), std::nullopt) << '"' << text << '"';
  }
}

TEST(CIntTest, RoundsTiesToEvenAndSaturates) {
  const struct {
    double value;
    std::int16_t expected;
  } cases[] = {
      {2.5, 2},           {3.5, 4},         {45.5, 46},       {46.5, 46},       {-2.5, -2},         {-3.5, -4},
      {0.5, 0},           {-0.5, 0},        {1.4999999, 1},   {1.5000001, 2},   {-1.6, -2},         {7.0, 7},
      {32767.0, 32767},   {32766.5, 32766}, {32767.5, 32767}, {40000.0, 32767}, {-32768.0, -32768}, {-32767.5, -32768},
      {-32768.5, -32768}, {-1e9, -32768},   {kInf, 32767},    {-kInf, -32768},  {kNaN, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CInt(c.value), c.expected) << c.value;
  }
}

TEST(IntTest, TakesTheFloor) {
  const struct {
    double value;
    double expected;
  } cases[] = {{2.7, 2.0}, {-1.5, -2.0}, {-2.0, -2.0}, {0.0, 0.0}, {-0.25, -1.0}, {1e300, 1e300}};
  for (const auto& c : cases) {
    EXPECT_EQ(Int(c.value), c.expected) << c.value;
  }
}

struct FloatToText {
  float value;
  const char* expected;
};

TEST(StrTest, WritesTheShortestTextThatReadsBack) {
  const FloatToText cases[] = {
      {86.550705f, " 86.5507"},
      {1.7015f, " 1.7015"},
      {0.5f, " 0.5"},
      {-1.5f, "-1.5"},
      {-0.0f, " 0"},
      {0.0f, " 0"},
      {180.0f, " 180"},
      {0.1f, " 0.1"},
      {123456.7f, " 123456.7"},
      {1234567.0f, " 1234567"},
      {-9999999.0f, "-9999999"},
      {1e-5f, " 0.00001"},
      {-1.25e-5f, "-0.0000125"},
      {1e-6f, " 1E-06"},
      {1e7f, " 1E+07"},
      {1e15f, " 1E+15"},
      {-2.5e-7f, "-2.5E-07"},
      {std::numeric_limits<float>::denorm_min(), " 1E-45"},
      {std::numeric_limits<float>::infinity(), " Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), " NaN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Str(c.value), c.expected) << c.value;
  }
}

TEST(StrTest, FallsBackToSevenDigitsWhenNoneReadBack) {
  // Neither single reads back from seven digits; the seven-digit rounding stands.
  EXPECT_EQ(Str(std::nextafter(1.0f, 2.0f)), " 1");
  EXPECT_EQ(Str(16777216.0f), " 1.677722E+07");
  EXPECT_EQ(Str(std::numeric_limits<float>::max()), " 3.402823E+38");
}

TEST(StrTest, TwoVFieldTakesCharactersTwoToSix) {
  const FloatToText cases[] = {
      {86.550705f, "86.55"}, {104.6931f, "104.6"}, {138.15741f, "138.1"}, {165.02971f, "165.0"},
      {-0.0f, "0"},          {180.0f, "180"},      {60.1724f, "60.17"},   {59.48123f, "59.48"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Str(c.value).substr(1, 5), c.expected) << c.value;
  }
}

// The significant digits of a Str text, leading and trailing zeros left out.
std::size_t SignificantDigits(const std::string& text) {
  const std::string mantissa = text.substr(0, text.find('E'));
  std::string digits;
  for (const char c : mantissa) {
    if (c >= '0' && c <= '9') digits += c;
  }
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? 0 : digits.find_last_not_of('0') - first + 1;
}

std::string Scientific(float value, std::size_t digits) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*e", static_cast<int>(digits) - 1, static_cast<double>(value));
  return buffer;
}

TEST(StrTest, RandomSinglesGetTheShortestTextOrSevenDigits) {
  std::mt19937 random(20240611u);
  for (int n = 0; n < 20000; ++n) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(value) || value == 0.0f) continue;
    const std::string text = Str(value);
    ASSERT_EQ(text[0], value < 0.0f ? '-' : ' ') << text;
    const std::size_t digits = SignificantDigits(text);
    ASSERT_LE(digits, 7u) << text;
    if (std::strtof(text.c_str(), nullptr) == value) {
      // Shortest: one digit fewer would not read back.
      if (digits > 1) {
        ASSERT_NE(std::strtof(Scientific(value, digits - 1).c_str(), nullptr), value) << text;
      }
    } else {
      ASSERT_EQ(std::strtod(text.c_str(), nullptr), std::strtod(Scientific(value, 7).c_str(), nullptr)) << text;
    }
  }
}

TEST(StrTest, WholeNumbersKeepEveryDigit) {
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(82), " 82");
  EXPECT_EQ(Str(-45), "-45");
  EXPECT_EQ(Str(123456789), " 123456789");
  EXPECT_EQ(Str(std::numeric_limits<int>::min()), "-2147483648");
}

TEST(CStrTest, DropsOnlyTheLeadingBlank) {
  const FloatToText cases[] = {
      {1.7015f, "1.7015"}, {1.65f, "1.65"}, {1.6f, "1.6"}, {1.544f, "1.544"},
      {180.0f, "180"},     {-1.5f, "-1.5"}, {-0.0f, "0"},  {1e15f, "1E+15"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CStr(c.value), c.expected) << c.value;
  }
  EXPECT_EQ(CStr(240), "240");
  EXPECT_EQ(CStr(0), "0");
  EXPECT_EQ(CStr(-7), "-7");
}

TEST(Format000Test, RoundsTheExactValueHalfAwayFromZero) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {1.96, "1.960"},       {0.0, "0.000"},       {0.02, "0.020"},
      {1.5, "1.500"},        {0.155, "0.155"},     {2.015, "2.015"},
      {2.015f, "2.015"},                         // 2.0150001049...
      {0.0005, "0.001"},                         // 0.000500000000000000010...
      {1.0005, "1.000"},                         // 1.000499999999999944...
      {0.9995, "1.000"},                         // 0.999500000000000055..., carries into the units
      {9.9995, "9.999"},                         // 9.999499999999999388...
      {9.9996, "10.000"},    {0.0625, "0.063"},  // exactly halfway
      {0.3125, "0.313"},                         // exactly halfway, away from the even neighbour
      {-0.0625, "-0.063"},   {-1.25, "-1.250"},    {-0.0001, "0.000"},
      {-0.0004999, "0.000"}, {-0.0, "0.000"},      {1e20, "100000000000000000000.000"},
      {kInf, "Infinity"},    {-kInf, "-Infinity"}, {kNaN, "NaN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format000(c.value), c.expected) << c.value;
  }
}

TEST(Format000Test, WritesTheLargestDouble) {
  const std::string text = Format000(std::numeric_limits<double>::max());
  EXPECT_EQ(text.size(), 309u + 4u);
  EXPECT_EQ(text.substr(0, 6), "179769");
  EXPECT_EQ(text.substr(text.size() - 4), ".000");
}

}  // namespace
}  // namespace miravel
