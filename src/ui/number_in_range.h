#pragma once
// The colour window's dialogs for one number: the range each takes, as its
// prompt states it, and the reading of a typed answer as a number within it,
// or the reason it is refused, in words the dialog shows.

#include <QString>
#include <optional>

class QWidget;

namespace miravel {

class Platform;

struct NumberRange {
  double min;
  double max;
  const char* unit;    // UTF-8, as written after a number ("µm", "nm", "°"); "" for none
  bool whole = false;  // whole numbers only
};

// The section's thickness, the monochromatic wavelength, the quartz wedge's
// retardation, the analyser's angle from the polariser, and the exercise's seed
// (the whole numbers a double holds exactly, so that a seed reads back as typed).
NumberRange ThicknessRange();
NumberRange WavelengthRange();
NumberRange WedgeRange();
NumberRange AnalyserRange();
NumberRange SeedRange();

// "0.1 to 10000 µm".
QString RangeText(const NumberRange& range);

// A number as its dialog shows it, to 16 significant digits, enough for every
// seed: "30", "589.3".
QString NumberText(double value);

struct NumberReply {
  std::optional<double> value;  // taken
  QString refusal;              // why not, when not
};

// The whole text, blanks around it aside, must be one number, with or without
// the range's unit after it ("25", "25 µm", "25um"), inside the range, and
// whole where the range asks for it. Anything else is refused, saying why.
NumberReply ReadInRange(const QString& text, const NumberRange& range);

// Asks for the number in its box, which opens with the present value and
// states the range after what is asked ("Thickness of the section, 0.1 to
// 10000 µm."); a refused answer is told in the box, which stays open. The
// number taken, or none on Cancel.
std::optional<double> AskInRange(Platform& platform, QWidget* owner, const QString& what, const QString& title,
                                 const NumberRange& range, double present);

}  // namespace miravel
