// Texts cross into the C API with their byte count: a NUL is a character of
// the text like any other, so a number followed by a NUL and more is no
// number, and the count, not a NUL, ends every text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "tests/webapi/api_state.h"

namespace miravel {
namespace {

using namespace std::string_literals;

enum class Check { Field, Thickness, Quality };

struct FieldCase {
  Check check;
  int field;  // for Check::Field
  std::string text;
  int problem;  // FieldProblem: 0 none, 1 empty, 2 not one number, 3 too large,
                // 4 not above 0, 5 radius outside (0°, 180°), 6 quality outside 1 … 32767,
                // 7 thickness outside 0.1 … 10 000 µm
};

int Problem(const FieldCase& c) {
  const int n = static_cast<int>(c.text.size());
  switch (c.check) {
    case Check::Thickness:
      return miravel_check_thickness(c.text.data(), n);
    case Check::Quality:
      return miravel_check_quality(c.text.data(), n);
    default:
      return miravel_check_field(c.field, c.text.data(), n);
  }
}

TEST(TextArguments, EveryFieldCheckReadsTheWholeText) {
  const FieldCase cases[] = {
      // The page's link "#alpha=1.5%00abc&thickness=30%00zz&rotation=10%00".
      {Check::Field, 0, "1.5\0abc"s, 2},
      {Check::Thickness, 0, "30\0zz"s, 2},
      {Check::Field, 7, "10\0"s, 2},
      // A NUL anywhere, alone or among blanks, is not a blank.
      {Check::Field, 1, "\0"s, 2},
      {Check::Field, 2, "\0 1.6"s, 2},
      {Check::Field, 4, " 40 \0"s, 2},
      {Check::Quality, 0, "5\0"s, 2},
      // The same fields without the NUL.
      {Check::Field, 0, "1.5", 0},
      {Check::Thickness, 0, "30", 0},
      {Check::Field, 7, "10", 0},
      {Check::Field, 7, "-725.5", 0},
      {Check::Quality, 0, "5", 0},
      // The other problems, each at its edge.
      {Check::Field, 0, "", 1},
      {Check::Field, 6, " \t\n", 1},
      {Check::Field, 5, "1.5.5", 2},
      {Check::Field, 1, "1e39", 3},
      {Check::Field, 0, "0", 4},
      {Check::Field, 2, "-1.5", 4},
      {Check::Field, 4, "0", 5},
      {Check::Field, 4, "180", 5},
      {Check::Field, 4, "179.9", 0},
      {Check::Thickness, 0, "1e39", 7},
      {Check::Thickness, 0, "1e400", 3},
      {Check::Thickness, 0, "0", 4},
      {Check::Thickness, 0, "0.0999", 7},
      {Check::Thickness, 0, "0.1", 0},
      {Check::Thickness, 0, "10000", 0},
      {Check::Thickness, 0, "10000.1", 7},
      {Check::Quality, 0, "0.5", 6},
      {Check::Quality, 0, "1", 0},
      {Check::Quality, 0, "32767", 0},
      {Check::Quality, 0, "32768", 6},
      // No such field.
      {Check::Field, -1, "1.5", 2},
      {Check::Field, 8, "1.5", 2},
  };
  for (const FieldCase& c : cases) {
    std::string shown;
    for (const char ch : c.text) shown += ch == '\0' ? std::string("\\0") : std::string(1, ch);
    EXPECT_EQ(Problem(c), c.problem) << "field " << c.field << " check " << static_cast<int>(c.check) << ": \"" << shown
                                     << '"';
  }
}

TEST(TextArguments, TheCountEndsTheText) {
  // A number the count cuts short is read as far as the count.
  EXPECT_EQ(miravel_strict_number("1.5abc", 3), 1.5);
  EXPECT_EQ(miravel_check_field(0, "1.544xyz", 5), 0);
  EXPECT_TRUE(std::isnan(miravel_strict_number("1.5\0abc", 7)));
  EXPECT_TRUE(std::isnan(miravel_strict_number("1.5\0", 4)));
  // No bytes at all: an empty text, whatever the pointer.
  EXPECT_EQ(miravel_check_field(0, nullptr, 0), 1);
  EXPECT_EQ(miravel_check_field(0, "1.5", 0), 1);
  EXPECT_EQ(miravel_check_field(0, "1.5", -3), 1);
}

TEST(TextArguments, AFieldHoldsTheCountedBytes) {
  ResetApi();
  SetField(0, std::string_view("1.61.7", 3));
  EXPECT_STREQ(miravel_field(0), "1.6");
  SetField(7, std::string_view("45", 2));
  EXPECT_STREQ(miravel_field(7), "45");
}

TEST(TextArguments, AMineralIsFoundByItsWholeName) {
  int kyanite = -1;
  for (int i = 0; i < miravel_mineral_count(); ++i)
    if (std::string(miravel_mineral_name(i)) == "Kyanite") kyanite = i;
  ASSERT_GE(kyanite, 0);
  EXPECT_EQ(miravel_find_mineral("kyanite", 7), kyanite);
  EXPECT_EQ(miravel_find_mineral("kyaniteXYZ", 7), kyanite);
  EXPECT_EQ(miravel_find_mineral("kyanite\0x", 9), -1);
  EXPECT_EQ(miravel_find_mineral("\0kyanite", 8), -1);
  EXPECT_EQ(miravel_find_mineral(nullptr, 0), -1);
}

}  // namespace
}  // namespace miravel
