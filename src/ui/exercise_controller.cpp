#include "ui/exercise_controller.h"

#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <cmath>
#include <random>

#include "render/figure_inputs.h"
#include "teaching/score_text.h"
#include "teaching/worksheet_layout.h"
#include "text/conversions.h"
#include "toolkit/menu_item.h"
#include "toolkit/platform.h"
#include "ui/number_in_range.h"

namespace miravel {

namespace {

const QString kAnswerTitle = QStringLiteral("Answer");

// A fresh seed each start, so that two sessions do not share their unknowns
// unless the lecturer sets one.
std::uint64_t StartSeed() { return std::random_device{}() % 1000000u; }

}  // namespace

ExerciseController::ExerciseController(Platform& platform, QWidget& owner, QMenuBar& bar, std::function<void()> changed)
    : QObject(&owner),
      platform_(platform),
      owner_(owner),
      changed_(std::move(changed)),
      ask_(AskAnswerDialog),
      seed_(StartSeed()),
      draw_(seed_) {
  QMenu* menu = bar.addMenu(QStringLiteral("&Exercise"));
  menu->setObjectName(QStringLiteral("MenuExercise"));
  menuNew_ = AddMenuItem(*menu, "MenuExerciseNew", "&New unknown");
  connect(menuNew_, &MenuItem::Click, this, &ExerciseController::New);
  menuGenerated_ = AddMenuItem(*menu, "MenuExerciseGenerated", "&Generated crystals", false);
  connect(menuGenerated_, &MenuItem::Click, this, [this] {
    generated_ = !generated_;
    menuGenerated_->SetChecked(generated_);
  });
  menu->addSeparator();
  menuAnswer_ = AddMenuItem(*menu, "MenuExerciseAnswer", "&Answer...");
  connect(menuAnswer_, &MenuItem::Click, this, &ExerciseController::Answer);
  menuReveal_ = AddMenuItem(*menu, "MenuExerciseReveal", "&Reveal");
  connect(menuReveal_, &MenuItem::Click, this, &ExerciseController::RevealUnknown);
  menu->addSeparator();
  menuSeed_ = AddMenuItem(*menu, "MenuExerciseSeed", "&Seed...");
  connect(menuSeed_, &MenuItem::Click, this, &ExerciseController::AskSeed);
  ShowItems();
}

void ExerciseController::ShowItems() {
  menuAnswer_->setEnabled(unknown_.has_value());
  menuReveal_->setEnabled(unknown_.has_value());
}

QString ExerciseController::Caption() const {
  if (!unknown_) return {};
  return QStringLiteral("Unknown %1 \u00B7 t = %2 \u00B5m").arg(number_).arg(std::lround(unknown_->thicknessUm));
}

void ExerciseController::New() {
  unknown_ = draw_.Next(generated_ ? UnknownSource::Generated : UnknownSource::Catalogue);
  ++number_;
  ShowItems();
  changed_();
}

void ExerciseController::TurnStage(int degrees) {
  if (!unknown_) return;
  const int d = ((degrees % 360) + 360) % 360;
  unknown_->stageDegrees = d;
  unknown_->psi = DegreesToRadians(d);
  changed_();
}

// The exercise goes on after an answer: the student may look again and try
// once more, or reveal it. An answer with no question answered scores nothing
// and names nothing: one click on OK would otherwise give the unknown away.
void ExerciseController::Answer() {
  if (!unknown_ || !ask_) return;
  const std::optional<ExerciseAnswer> answer = ask_(&owner_);
  if (!answer) return;
  if (!answer->kind && !answer->sign && !answer->twoVDegrees && !answer->section) {
    platform_.MsgBox(&owner_,
                     QStringLiteral("No question answered, so nothing is scored and unknown %1 stays unknown.\n\n"
                                    "Answer at least one question, or choose Reveal to see what it is.")
                         .arg(number_),
                     kAnswerTitle);
    return;
  }
  platform_.MsgBox(&owner_, QString::fromStdString(ScoreText(ScoreAnswer(*unknown_, *answer), number_, *unknown_)),
                   kAnswerTitle);
}

void ExerciseController::RevealUnknown() {
  if (!unknown_) return;
  const UnknownMineral revealed = *unknown_;
  unknown_.reset();
  ShowItems();
  changed_();
  if (reveal_) reveal_(revealed);
}

// A new seed starts its set from the first unknown; Cancel keeps the present one.
void ExerciseController::AskSeed() {
  const std::optional<double> n =
      AskInRange(platform_, &owner_, QStringLiteral("Seed of the unknowns, the same for everyone who types it"),
                 QStringLiteral("Seed"), SeedRange(), static_cast<double>(seed_));
  if (!n) return;
  seed_ = static_cast<std::uint64_t>(*n);
  draw_ = UnknownDraw(seed_);
  number_ = 0;
  unknown_.reset();
  ShowItems();
  changed_();
}

}  // namespace miravel
