#include "monkey_texts.h"

#include <array>
#include <string>

namespace miravel {

namespace {

constexpr const char* kOddTexts[] = {"", " ", "   ", "\t", " \t\n ", "\n",
                                     // Beyond a single, below it, beyond a double.
                                     "1e39", "-1e39", "3.4028235e38", "3.4028236e38", "1e-46", "1e308", "1e309",
                                     "-1e309", "4.9e-324", "1.7976931348623157e308",
                                     // Zeros and words that are no numbers here.
                                     "-0", "-0.0", "+0", "0e999", "nan", "NaN", "inf", "-inf", "Infinity",
                                     // Malformed.
                                     "1.2.3", "..", ".", "-", "+", "+-1", "e", "E5", "1e", "1e+", "1E-", "0x10", "1,5",
                                     "1 000", " 12 ", "7x", "x7", "1.5.", "--5", "5-", "1e1e1", "\t-\t2\n.\n5",
                                     // Digits and signs from other scripts.
                                     "\u2212"
                                     "5",
                                     "\uFF11\uFF12", "\u0663", "\u00BD", "\u03B1",
                                     "\u221A"
                                     "2",
                                     "\U0001F600", "1.544\U0001F600", "\u00E9",
                                     "\u00A0"
                                     "5",
                                     "5\u00A0",
                                     // Values the rotation field and the 16-bit conversions meet at their edges.
                                     "180.4", "45.5", "46.5", "0.5", "-0.5", "360", "360.5", "361", "-1", "400",
                                     "32767", "32767.5", "32768", "-32768", "-32768.5", "-32769", "99999", "2147483648",
                                     "-2147483649",
                                     // Indices for which the optic angle is undefined, and a radius of 180.
                                     "0", "1", "2", "180", "90", "179.99"};

constexpr char32_t kMixAlphabet[] = {U'0', U'1',      U'2',      U'5',      U'9',          U'.',     U'.',
                                     U'-', U'+',      U'e',      U'E',      U' ',          U'\t',    U'\n',
                                     U'x', U'\u00E9', U'\u03B1', U'\uFF11', U'\U0001F600', U'\u00A0'};

QString Digits(Dice& dice, int count) {
  QString digits;
  digits.reserve(count);
  for (int i = 0; i < count; ++i) digits += QChar(u'0' + dice.Below(10));
  return digits;
}

// A number a user means: an index, an angle, a rotation, a radius.
QString PlausibleNumber(Dice& dice) {
  switch (dice.Below(4)) {
    case 0:
      return QStringLiteral("1.") + Digits(dice, dice.Between(1, 4));
    case 1:
      return QString::number(dice.Between(-720, 720)) + (dice.Percent(50) ? "." + Digits(dice, 1) : QString());
    case 2:
      return QString::number(dice.Between(0, 360));
    default:
      return QString::number(dice.Between(0, 179)) + "." + Digits(dice, dice.Between(1, 3));
  }
}

QString LongDigits(Dice& dice) {
  const int count = dice.Percent(10) ? dice.Between(1000, 5000) : dice.Between(20, 400);
  QString text =
      (dice.Percent(30) ? QStringLiteral("-") : QString()) + QChar(u'1' + dice.Below(9)) + Digits(dice, count - 1);
  if (dice.Percent(40)) text.insert(dice.Between(1, static_cast<int>(text.size())), u'.');
  if (dice.Percent(30)) text += (dice.Percent(50) ? "e-" : "e") + Digits(dice, dice.Between(1, 4));
  return text;
}

QString Mix(Dice& dice) {
  std::u32string text;
  const int length = dice.Between(1, 16);
  for (int i = 0; i < length; ++i) text += dice.Pick(std::span<const char32_t>(kMixAlphabet));
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QString Blanks(Dice& dice) {
  constexpr std::array<const char*, 4> kBlanks = {"", " ", "  ", "\t"};
  return QString::fromLatin1(kBlanks[static_cast<std::size_t>(dice.Below(4))]);
}

QString Odd(Dice& dice) { return QString::fromUtf8(dice.Pick(std::span<const char* const>(kOddTexts))); }

}  // namespace

QString RandomFieldText(Dice& dice) {
  const int r = dice.Below(100);
  if (r < 30) return PlausibleNumber(dice);
  if (r < 55) return Odd(dice);
  if (r < 63) return LongDigits(dice);
  if (r < 83) return Mix(dice);
  return Blanks(dice) + PlausibleNumber(dice) + (dice.Percent(40) ? "e" + QString::number(dice.Between(-60, 60)) : "") +
         Blanks(dice);
}

QString RandomQualityAnswer(Dice& dice) {
  const int r = dice.Below(100);
  if (r < 58) return QString::number(dice.Between(2, 10));
  if (r < 62) return QStringLiteral("1");
  if (r < 66) return QStringLiteral("0");
  if (r < 70) return "-" + QString::number(dice.Between(1, 40000));
  if (r < 73) return QStringLiteral("32767");
  if (r < 76) return QStringLiteral("99999");
  if (r < 78) return QStringLiteral("-1e39");
  if (r < 83) return QString::number(dice.Between(2, 10)) + "." + Digits(dice, dice.Between(1, 2));
  if (r < 89) {
    constexpr std::array<const char*, 5> kAfter = {"", "x", " 0", "abc", "\u00E9"};
    return Blanks(dice) + QString::number(dice.Between(2, 9)) +
           QString::fromUtf8(kAfter[static_cast<std::size_t>(dice.Below(5))]);
  }
  if (r < 94) return QString();
  return Odd(dice);
}

QString RandomThicknessAnswer(Dice& dice) {
  // The edges of "a positive finite number": beyond a double either way, the
  // smallest double, the largest, zeros, and words for what is no number.
  constexpr std::array<const char*, 14> kEdges = {
      "0",     "-0",  "-5",  "1e309", "-1e309", "1e400",  "4.9e-324",
      "1e300", "nan", "inf", "-inf",  "1e-400", "0.0001", "1.7976931348623157e308"};
  const int r = dice.Below(100);
  if (r < 30) return RandomFieldText(dice);
  if (r < 55) return QString::fromLatin1(kEdges[static_cast<std::size_t>(dice.Below(static_cast<int>(kEdges.size())))]);
  QString text = QString::number(dice.Between(1, 300));
  if (dice.Percent(30)) text += "." + Digits(dice, dice.Between(1, 3));
  if (dice.Percent(30)) text += QStringLiteral(" um");
  return text;
}

}  // namespace miravel
