#pragma once
// The thin section window: a slide of grains between the polars in parallel
// light, as the eyepiece shows it. The stage turns by a drag, by the keys and
// with the operate window's rotation; a click centres a grain; the Bertrand
// lens hands the centred grain's mineral, direction of view and rotation to
// the operate window's fields, so that the view window and the colour window
// show its interference figure. The light is the colour window's.

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "render/colour_figure.h"
#include "render/stage_drag.h"
#include "section/section_picture.h"
#include "section/stage_colours.h"
#include "section/thin_section.h"
#include "ui/exercise_controller.h"

class QLabel;
class QMenu;

namespace miravel {

class ColourHost;
class FigureView;
class MenuItem;
class Platform;

class ThinSectionWindow : public QMainWindow {
 public:
  // light: the colour window's microscope settings of the moment.
  using LightSource = std::function<ColourSettings()>;
  ThinSectionWindow(Platform& platform, ColourHost& host, LightSource light);

  // The operate window's rotation or the colour window's light may have
  // changed: the stage and the colours follow.
  void Follow();

  // Cuts a new section of the source (a rock or a mineral) for the seed.
  void Cut(const SectionSource& source, std::uint64_t seed, int grains);

  const ThinSection& Section() const { return section_; }
  const SectionView& View() const { return view_; }
  const SectionLight& Light() const { return light_; }
  bool LensIn() const { return lensGrain_.has_value(); }
  bool ExerciseRunning() const { return unknownNumber_ > 0 && !revealed_; }
  FigureView& Figure() const { return *figure_; }
  QLabel& Caption() const { return *caption_; }
  QLabel& Readout() const { return *readout_; }
  // The grain under the cross-hairs, −1 on the mount.
  int CentreGrain() const;

  // The stage turned to an angle, through the operate window's scroll bar.
  void TurnStage(int degrees);
  // Centres the grain under the figure point (300-system), when there is one.
  void CentreAt(QPointF figurePoint);
  void SetLens(bool in);
  void SetAnalyserIn(bool in);

  void SetAskAnswer(ExerciseController::AskAnswer ask) { ask_ = std::move(ask); }
  // Called when the window hides by its title bar or its Close item.
  void SetHidden(std::function<void()> hidden) { hidden_ = std::move(hidden); }
  MenuItem* MenuLens() const { return menuLens_; }
  MenuItem* MenuAnalyser() const { return menuAnalyser_; }
  MenuItem* MenuNewUnknown() const { return menuNewUnknown_; }
  MenuItem* MenuAnswer() const { return menuAnswer_; }
  MenuItem* MenuReveal() const { return menuReveal_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void BuildMenus();
  void CutChosen(const SectionSource& source);
  void Redraw();
  // The centred grain's figure as the lens shows it.
  FigureInputs LensInputs() const;
  void ShowCaption();
  void Hovered(QPointF figurePoint, bool inside);
  double DevicePoint(double figureCoordinate) const;
  int HostStage() const;
  void NewUnknown();
  void Answer();
  void Reveal();
  void AskSeed();
  void AskGrains();

  Platform& platform_;
  ColourHost& host_;
  LightSource lightSource_;
  SectionLight light_;
  ThinSection section_;
  std::unique_ptr<StageColours> colours_;
  SectionView view_;
  int grains_ = kDefaultGrains;
  std::optional<int> lensGrain_;  // the grain the lens shows
  std::optional<StageDrag> drag_;
  bool dragged_ = false;
  // The exercise: unknown sections drawn one after another from a seed.
  std::uint64_t exerciseSeed_ = 1;
  int unknownNumber_ = 0;
  bool revealed_ = false;
  ExerciseController::AskAnswer ask_;
  std::function<void()> hidden_;

  FigureView* figure_ = nullptr;
  QLabel* caption_ = nullptr;
  QLabel* readout_ = nullptr;
  MenuItem* menuLens_ = nullptr;
  MenuItem* menuAnalyser_ = nullptr;
  MenuItem* menuNewUnknown_ = nullptr;
  MenuItem* menuAnswer_ = nullptr;
  MenuItem* menuReveal_ = nullptr;
};

}  // namespace miravel
