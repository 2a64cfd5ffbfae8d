// The thin section window's exercise: unknown sections drawn from a seed,
// the centred grain's answer judged as the colour window's exercise judges
// it, and the reveal; and the slide's seed and grain count asked for.

#include <QString>

#include "minerals/catalogue.h"
#include "minerals/mineral_names.h"
#include "section/grain_section_kind.h"
#include "section/rocks.h"
#include "section/unknown_section.h"
#include "teaching/exercise_answer.h"
#include "teaching/score_text.h"
#include "toolkit/menu_item.h"
#include "toolkit/platform.h"
#include "ui/thin_section_window.h"

namespace miravel {

void ThinSectionWindow::NewUnknown() {
  ++unknownNumber_;
  revealed_ = false;
  Cut(UnknownSectionSource(exerciseSeed_, unknownNumber_), UnknownSectionSeed(exerciseSeed_, unknownNumber_), grains_);
  menuAnswer_->setEnabled(true);
  menuReveal_->setEnabled(true);
  ShowCaption();
}

void ThinSectionWindow::Answer() {
  const int g = CentreGrain();
  if (g < 0) {
    platform_.MsgBox(this, QStringLiteral("Centre a grain first: click it."), windowTitle());
    return;
  }
  const std::optional<ExerciseAnswer> answer = ask_ ? ask_(this) : AskAnswerDialog(this);
  if (!answer) return;
  const UnknownMineral unknown =
      UnknownOfGrain(section_.grains[static_cast<std::size_t>(g)], view_.stageDegrees, light_.colour.thicknessUm);
  platform_.MsgBox(this, QString::fromStdString(ScoreText(ScoreAnswer(unknown, *answer), unknownNumber_, unknown)),
                   windowTitle());
}

void ThinSectionWindow::Reveal() {
  revealed_ = true;
  menuAnswer_->setEnabled(false);
  menuReveal_->setEnabled(false);
  ShowCaption();
}

void ThinSectionWindow::AskSeed() {
  const std::optional<int> seed =
      platform_.InputNumber(this, QStringLiteral("Seed of the section (the same seed cuts the same section):"),
                            windowTitle(), static_cast<int>(section_.seed % 1000000000u), 0, 999999999);
  if (!seed) return;
  if (unknownNumber_ > 0) {
    exerciseSeed_ = static_cast<std::uint64_t>(*seed);
    unknownNumber_ = 0;
    revealed_ = false;
    NewUnknown();
    return;
  }
  Cut(section_.source, static_cast<std::uint64_t>(*seed), grains_);
}

void ThinSectionWindow::AskGrains() {
  const std::optional<int> n = platform_.InputNumber(this, QStringLiteral("Grains on the slide:"), windowTitle(),
                                                     grains_, kMinGrains, kMaxGrains);
  if (n) Cut(section_.source, section_.seed, *n);
}

}  // namespace miravel
