// The colour window's figure: drawn at the square's device size, labelled,
// read under the cursor, and turned by a drag.

#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <cmath>

#include "export/overlay_painter.h"
#include "minerals/mineral_by_indices.h"
#include "render/colour_readout.h"
#include "render/figure_overlay.h"
#include "render/readout_text.h"
#include "render/view_surface.h"
#include "teaching/unknown_mineral.h"
#include "ui/colour_host.h"
#include "ui/colour_window.h"
#include "ui/exercise_controller.h"
#include "ui/figure_view.h"
#include "ui/live_side.h"
#include "ui/pixel_image.h"
#include "ui/wrapped_label.h"

namespace miravel {

// While the figure is dragged the stage stands where the drag has turned it;
// the operate window hears of it only when the drag ends. A drag's frames are
// drawn at the side that keeps up with the cursor.
void ColourWindow::Draw() {
  const int full = figure_->DeviceSide();
  if (!drag_) {
    DrawAt(full);
    return;
  }
  const int smallest = static_cast<int>(std::lround(ViewSurface::kSize * figure_->devicePixelRatioF()));
  DrawAt(LiveSide(full, smallest, lastSide_, lastMilliseconds_));
}

void ColourWindow::DrawAt(int side) {
  sharpen_->stop();
  if (!isVisible()) return;
  FigureInputs in = SourceInputs();
  if (dragRotation_) in.psi = DegreesToRadians(*dragRotation_);
  const auto start = std::chrono::steady_clock::now();
  PixelBuffer drawn = renderer_(in, settings_, side);
  lastMilliseconds_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  lastSide_ = side;
  const int full = figure_->DeviceSide();
  bare_ = side == full ? std::move(drawn) : EnlargedColourFigure(drawn, full);
  if (side != full) sharpen_->start();
  shown_ = in;
  ++drawings_;
  Compose();
}

// The labels go over a copy of the bare figure, so that ticking them off
// shows the figure as drawn without drawing it again.
void ColourWindow::Compose() {
  if (bare_.Width() == 0) return;
  PixelBuffer picture = bare_;
  if (exercise_->Unknown()) {
    ComposeUnknown(picture);
  } else if (labels_) {
    const FigureOverlay overlay = BuildFigureOverlay(shown_, settings_, picture.Width(), figure_->devicePixelRatioF(),
                                                     CatalogueNameOf(shown_.alpha, shown_.beta, shown_.gamma));
    PaintOverlay(picture, overlay);
    QStringList parts;
    for (const std::string& part : overlay.caption) parts << QString::fromStdString(part);
    caption_->SetText(parts.join(QStringLiteral(" \u00B7 ")));
  }
  figure_->SetImage(ImageOf(std::move(picture)));
  ShowReadout();
}

// The readout of the figure shown, at the cursor's pixel.
void ColourWindow::ShowReadout() {
  const ColourReadout readout = cursor_ ? ReadColourAt(shown_, settings_, cursor_->x(), cursor_->y()) : ColourReadout{};
  readout_->setText(QString::fromStdString(exercise_->Unknown() ? UnknownReadoutText(readout) : ReadoutText(readout)));
  ShowChart(readout);
}

// A square of another size is drawn again at once, so that the figure stays
// sharp while the window is resized. The first drawing is the program's, when
// it shows the window.
void ColourWindow::SideChanged() {
  if (bare_.Width() != 0 && bare_.Width() != figure_->DeviceSide()) Draw();
}

void ColourWindow::DragStarted(QPointF at) {
  const UnknownMineral* unknown = exercise_->Unknown();
  drag_.emplace(unknown ? unknown->stageDegrees : host_.StageRotation(), at.x(), at.y());
}

// The figure follows each whole degree the drag turns the stage.
void ColourWindow::Dragged(QPointF at) {
  if (!drag_) return;
  const int rotation = drag_->MoveTo(at.x(), at.y());
  if (dragRotation_ == rotation) return;
  dragRotation_ = rotation;
  Draw();
}

// Let go, the rotation goes to the operate window's scroll bar, whose Change
// draws both figures; when the stage is back where it was there is no Change,
// and the figure is drawn from the fields as they stand.
void ColourWindow::DragEnded(QPointF at) {
  if (!drag_) return;
  const int rotation = drag_->MoveTo(at.x(), at.y());
  drag_.reset();
  dragRotation_.reset();
  if (exercise_->Unknown()) {
    exercise_->TurnStage(rotation);
    return;
  }
  const int before = drawings_;
  host_.SetStageRotation(rotation);
  if (drawings_ == before) Draw();
}

// Hidden in the middle of a drag, the window ends it where the cursor was last.
void ColourWindow::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  if (!drag_) return;
  const UnknownMineral* unknown = exercise_->Unknown();
  const int rotation = dragRotation_.value_or(unknown ? unknown->stageDegrees : host_.StageRotation());
  drag_.reset();
  dragRotation_.reset();
  if (exercise_->Unknown())
    exercise_->TurnStage(rotation);
  else
    host_.SetStageRotation(rotation);
}

}  // namespace miravel
