#pragma once
// The colour window: the figure as the microscope shows it in colour, for the
// operate window's settings and this window's own: the section's thickness,
// the objective, the light, the accessory, the polars and dispersion, set
// from its "&Microscope" menu. The figure fills the largest square the window leaves it, at device
// pixels, with its labels when "&Labels" is ticked and the readout under the
// cursor in the status bar. Dragging on the figure turns the stage; "Look
// &down" aims the microscope; "&File" saves and copies the figure. The window
// holds its settings and the picture; the drawing is left to the function it
// is given, the dialogs to the platform, the operate window's fields to the
// host and "&Close" to the program that owns it.
// Design window Form4.

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "optics/look_down.h"
#include "render/colour_figure.h"
#include "render/colour_readout.h"
#include "render/figure_inputs.h"
#include "render/pixel_buffer.h"
#include "render/stage_drag.h"
#include "ui/kept_state.h"

class QLabel;
class QMenu;
class QTimer;

namespace miravel {

class ChartWindow;
class ColourHost;
class ExerciseController;
class FigureView;
class MenuItem;
class Platform;
class WrappedLabel;

class ColourWindow : public QMainWindow {
 public:
  // Draws the bare colour figure, N × N device pixels: DrawColourFigure,
  // unless a test watches.
  using Renderer = std::function<PixelBuffer(const FigureInputs&, const ColourSettings&, int size)>;

  ColourWindow(Platform& platform, ColourHost& host, Renderer renderer);

  // Draws the figure afresh from the host's fields and this window's
  // settings, at the figure's size; a hidden window is not drawn.
  void Draw();

  // The operate window's fields have changed. A mineral loaded from the
  // catalogue (draw) is drawn at once, so that the window never shows and
  // names the mineral before; a field typed leaves the figure as drawn until
  // the next drawing, with a caption that says it is out of date.
  void FieldsChanged(bool draw);
  bool OutOfDate() const { return outOfDate_; }

  // What is kept between runs (kept_state.h), the window's own part: its
  // settings, labels and size, the chart's opening and size.
  KeptState Kept() const;
  // Before the window first shows: the settings, labels and size kept.
  void Restore(const KeptState& kept);
  // Opens the chart window at a kept size (an invalid one: its own).
  void OpenChart(QSize size);
  // Called whenever a setting, the labels or the chart's opening change.
  void SetStateChanged(std::function<void()> changed) { stateChanged_ = std::move(changed); }

  const ColourSettings& Settings() const { return settings_; }
  bool Labels() const { return labels_; }
  // The inputs the figure shown was drawn from.
  const FigureInputs& Shown() const { return shown_; }
  FigureView& Figure() const { return *figure_; }
  WrappedLabel& Caption() const { return *caption_; }
  QLabel& Readout() const { return *readout_; }

  // The Michel-Lévy chart window, once "Michel-Lévy &chart" has opened it.
  ChartWindow* Chart() const { return chart_; }
  ExerciseController& Exercise() const { return *exercise_; }
  MenuItem* MenuViewChart() const { return menuViewChart_; }

  MenuItem* MenuMicroscopeClose() const { return menuMicroscopeClose_; }
  MenuItem* MenuFileClose() const { return menuFileClose_; }

  // Called when the user closes the window by its title bar (or the window
  // manager's key for it): the window hides, as by "C&lose".
  void SetClosed(std::function<void()> closed) { closed_ = std::move(closed); }

 protected:
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The arrow keys turn the stage by 1°, Page Up and Page Down by 10°: Right,
  // Up and Page Up clockwise as seen, as a drag turns it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildMenus();
  void BuildFileMenu();
  void BuildViewMenu();
  template <class Value, std::size_t N>
  void MakeChoice(QMenu& menu, const std::array<MenuItem*, N>& items, Value ColourSettings::*choice,
                  std::size_t direct = N);
  void BuildObjectiveMenu(QMenu& microscope);
  void ShowTicks();
  void Change(const ColourSettings& settings);
  void Compose();
  void ShowReadout();
  void ShowLookDownItems();

  // Teaching: the chart window and the exercise's unknown.
  void BuildTeaching(QMenu& view);
  void ToggleChart();
  void ShowChart(const ColourReadout& readout);
  void ExerciseChanged();
  FigureInputs SourceInputs() const;
  void ComposeUnknown(PixelBuffer& picture);
  void MenuFileSaveRotation_Click();

  void DrawAt(int side);
  void SideChanged();
  void DragStarted(QPointF at);
  void Dragged(QPointF at);
  void DragEnded(QPointF at);
  // The stage set to a rotation as a drag's release sets it: the unknown's
  // while an exercise runs, the operate window's scroll bar otherwise.
  void TurnStageTo(int degrees);
  int StageNow() const;

  void MenuMicroscopeThickness_Click();
  void MenuLightMonochromatic_Click();
  void MenuPlateWedge_Click();
  void MenuMicroscopeAnalyser_Click();
  void MenuFileSave_Click();
  void MenuLookDown_Click(LookDown target);
  void MenuLookDiagonal_Click();

  Platform& platform_;
  ColourHost& host_;
  std::function<void()> closed_;
  std::function<void()> stateChanged_;
  Renderer renderer_;
  ColourSettings settings_;
  bool labels_ = true;
  // The thickness the user set, kept while an exercise's unknown brings its own.
  double keptThicknessUm_ = ColourSettings{}.thicknessUm;

  FigureView* figure_ = nullptr;
  WrappedLabel* caption_ = nullptr;
  QLabel* readout_ = nullptr;

  // The last drawing: its inputs and the bare figure the labels go over.
  FigureInputs shown_;
  PixelBuffer bare_;
  int drawings_ = 0;
  bool outOfDate_ = false;
  // Where the cursor is over the figure, in its 300 × 300 coordinates.
  std::optional<QPointF> cursor_;
  // While the figure is dragged: the stage as the drag has turned it.
  std::optional<StageDrag> drag_;
  std::optional<int> dragRotation_;
  // The last drawing's side and time, which size a drag's frames
  // (live_side.h); a frame drawn smaller is drawn again at full size once the
  // cursor rests.
  int lastSide_ = 0;
  double lastMilliseconds_ = 0.0;
  QTimer* sharpen_ = nullptr;
  QString savePath_;

  MenuItem* menuMicroscopeThickness_ = nullptr;
  std::array<MenuItem*, 5> menuObjective_{};  // stereographic, then the objectives offered
  std::array<MenuItem*, 3> menuLight_{};      // by ColourSettings::Light
  std::array<MenuItem*, 4> menuPlate_{};      // by ColourSettings::Plate
  MenuItem* menuMicroscopeParallel_ = nullptr;
  MenuItem* menuMicroscopeAnalyser_ = nullptr;
  MenuItem* menuMicroscopeCircular_ = nullptr;
  MenuItem* menuMicroscopeDispersion_ = nullptr;
  MenuItem* menuMicroscopeClose_ = nullptr;
  MenuItem* menuFileSave_ = nullptr;
  MenuItem* menuFileCopy_ = nullptr;
  MenuItem* menuFileClose_ = nullptr;
  MenuItem* menuViewLabels_ = nullptr;
  std::array<MenuItem*, 5> menuLookDown_{};  // by LookDown
  MenuItem* menuLookDiagonal_ = nullptr;
  MenuItem* menuViewChart_ = nullptr;
  MenuItem* menuHelp_ = nullptr;
  MenuItem* menuFileRotation_ = nullptr;
  QString rotationPath_;
  ChartWindow* chart_ = nullptr;  // owned as a child object, a window of its own
  ExerciseController* exercise_ = nullptr;
};

}  // namespace miravel
