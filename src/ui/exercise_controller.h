#pragma once
// The colour window's "&Exercise" menu: an unknown mineral to identify from
// its figure, the student's answer judged, the mineral revealed, and the seed
// that makes a class's set the same for everyone. The controller holds the
// unknown; the colour window draws it, the program reveals it.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "teaching/exercise_answer.h"
#include "teaching/unknown_mineral.h"

class QMenuBar;
class QWidget;

namespace miravel {

class MenuItem;
class Platform;

class ExerciseController : public QObject {
 public:
  // The answer dialog: the student's answer, or none on Cancel. A test
  // answers it instead of the real dialog.
  using AskAnswer = std::function<std::optional<ExerciseAnswer>(QWidget* owner)>;
  using Reveal = std::function<void(const UnknownMineral&)>;

  // changed: the unknown came, went or turned, and the window shows it.
  ExerciseController(Platform& platform, QWidget& owner, QMenuBar& bar, std::function<void()> changed);

  const UnknownMineral* Unknown() const { return unknown_ ? &*unknown_ : nullptr; }
  int Number() const { return number_; }
  std::uint64_t Seed() const { return seed_; }
  // The caption while the exercise runs: "Unknown 3 · t = 30 µm".
  QString Caption() const;
  // The stage turned by a drag on the figure: the unknown's, not the operate
  // window's.
  void TurnStage(int degrees);

  void SetAskAnswer(AskAnswer ask) { ask_ = std::move(ask); }
  void SetReveal(Reveal reveal) { reveal_ = std::move(reveal); }

  MenuItem* MenuNew() const { return menuNew_; }
  MenuItem* MenuGenerated() const { return menuGenerated_; }
  MenuItem* MenuAnswer() const { return menuAnswer_; }
  MenuItem* MenuReveal() const { return menuReveal_; }
  MenuItem* MenuSeed() const { return menuSeed_; }

 private:
  void New();
  void Answer();
  void RevealUnknown();
  void AskSeed();
  void ShowItems();

  Platform& platform_;
  QWidget& owner_;
  std::function<void()> changed_;
  AskAnswer ask_;
  Reveal reveal_;
  std::uint64_t seed_;
  UnknownDraw draw_;
  int number_ = 0;  // unknowns drawn from this seed
  bool generated_ = false;
  std::optional<UnknownMineral> unknown_;
  MenuItem* menuNew_ = nullptr;
  MenuItem* menuGenerated_ = nullptr;
  MenuItem* menuAnswer_ = nullptr;
  MenuItem* menuReveal_ = nullptr;
  MenuItem* menuSeed_ = nullptr;
};

// The real answer dialog: kind, sign, 2V and section, each may be left open.
// Every question is offered whatever the unknown: greying those its section
// does not ask would tell the student the section, or that it is uniaxial.
std::optional<ExerciseAnswer> AskAnswerDialog(QWidget* owner);

}  // namespace miravel
