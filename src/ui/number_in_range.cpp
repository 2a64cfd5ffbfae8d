#include "ui/number_in_range.h"

#include <cmath>

#include "optics/microscope_polars.h"
#include "optics/spectral_line_colour.h"
#include "render/colour_ranges.h"
#include "text/conversions.h"
#include "toolkit/platform.h"

namespace miravel {

namespace {

// 2^53: beyond it a double no longer holds every whole number.
constexpr double kLargestExactWhole = 9007199254740992.0;

QString Unit(const NumberRange& range) { return QString::fromUtf8(range.unit); }

QString WithUnit(const QString& number, const NumberRange& range) {
  const QString unit = Unit(range);
  if (unit.isEmpty()) return number;
  return unit == QStringLiteral("\u00B0") ? number + unit : number + QLatin1Char(' ') + unit;
}

// The unit at the end of the text taken off, with "um" for "µm" as a keyboard
// without µ types it.
QString WithoutUnit(QString text, const NumberRange& range) {
  QStringList units{Unit(range)};
  if (units.front() == QStringLiteral("\u00B5m")) units << QStringLiteral("um");
  for (const QString& unit : units) {
    if (!unit.isEmpty() && text.endsWith(unit, Qt::CaseInsensitive)) {
      text.chop(unit.size());
      return text.trimmed();
    }
  }
  return text;
}

}  // namespace

NumberRange ThicknessRange() { return {kMinThicknessUm, kMaxThicknessUm, "\u00B5m"}; }
NumberRange WavelengthRange() { return {kMonochromaticMinNm, kMonochromaticMaxNm, "nm"}; }
NumberRange WedgeRange() { return {0.0, kQuartzWedgeMaxNm, "nm"}; }
NumberRange AnalyserRange() { return {0.0, 180.0, "\u00B0"}; }
NumberRange SeedRange() { return {0.0, kLargestExactWhole, "", true}; }

QString NumberText(double value) { return QString::number(value, 'g', 16); }

QString RangeText(const NumberRange& range) {
  return QStringLiteral("%1 to %2").arg(NumberText(range.min), WithUnit(NumberText(range.max), range));
}

NumberReply ReadInRange(const QString& typed, const NumberRange& range) {
  const QString text = typed.trimmed();
  const QString wanted = range.whole ? QStringLiteral("a whole number from %1").arg(RangeText(range))
                                     : QStringLiteral("a number from %1").arg(RangeText(range));
  if (text.isEmpty()) return {std::nullopt, QStringLiteral("Nothing typed: type %1.").arg(wanted)};
  const std::optional<double> value = StrictNumber(WithoutUnit(text, range).toStdString());
  if (!value || std::isnan(*value))
    return {std::nullopt, QStringLiteral("\u201C%1\u201D is not a number: type %2.").arg(text, wanted)};
  if (!(*value >= range.min && *value <= range.max))
    return {std::nullopt, QStringLiteral("%1 is out of range: type %2.").arg(text, wanted)};
  if (range.whole && *value != std::floor(*value))
    return {std::nullopt, QStringLiteral("%1 is not a whole number: type %2.").arg(text, wanted)};
  return {*value, {}};
}

std::optional<double> AskInRange(Platform& platform, QWidget* owner, const QString& what, const QString& title,
                                 const NumberRange& range, double present) {
  const QString prompt = QStringLiteral("%1, %2.").arg(what, RangeText(range));
  const std::optional<QString> text = platform.AskValue(
      owner, prompt, title, NumberText(present), [&range](const QString& t) { return ReadInRange(t, range).refusal; });
  if (!text) return std::nullopt;
  return ReadInRange(*text, range).value;
}

}  // namespace miravel
