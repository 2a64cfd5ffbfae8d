// "&Save figure...": the colour figure with its labels, at a size of the
// user's choosing, as a PNG picture, an SVG drawing or a PDF page.

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <algorithm>
#include <array>
#include <new>

#include "export/figure_file.h"
#include "minerals/mineral_by_indices.h"
#include "render/figure_overlay.h"
#include "render/view_surface.h"
#include "teaching/unknown_labels.h"
#include "toolkit/platform.h"
#include "ui/colour_window.h"
#include "ui/exercise_controller.h"
#include "ui/figure_view.h"
#include "ui/save_target.h"
#include "ui/white_surround.h"

namespace miravel {

namespace {

struct FileKind {
  FigureFormat format;
  const char* filter;
  const char* extension;
};

constexpr std::array<FileKind, 3> kFileKinds = {{
    {FigureFormat::Png, "PNG image (*.png)", ".png"},
    {FigureFormat::Svg, "SVG drawing (*.svg)", ".svg"},
    {FigureFormat::Pdf, "PDF document (*.pdf)", ".pdf"},
}};

constexpr int kSmallestSize = 300;
constexpr int kLargestSize = 8192;

const QString kSaveTitle = QStringLiteral("Save figure");

// A name without one of the three extensions gets the chosen filter's.
QString PathFor(const Platform::SaveChoice& choice) {
  if (FigureFormatOf(choice.path)) return choice.path;
  for (const FileKind& kind : kFileKinds) {
    if (choice.filter == QLatin1String(kind.filter)) return choice.path + QLatin1String(kind.extension);
  }
  return choice.path + QLatin1String(kFileKinds.front().extension);
}

}  // namespace

// The file first, then its size in pixels (the window's own to begin with);
// Cancel in either writes nothing. The figure is drawn afresh at that size,
// its labels at the proportions of a 300 px figure, on white: the window's
// grey round the field stays in the window. A path that is no file (a FIFO,
// which would hold the window until read, a device) is refused. A failure, out of memory
// for a large figure included, is told in a message box and the file as it
// was is left alone.
void ColourWindow::MenuFileSave_Click() {
  QStringList filters;
  for (const FileKind& kind : kFileKinds) filters << QLatin1String(kind.filter);
  const QString suggested =
      savePath_.isEmpty() ? QDir::home().filePath(QStringLiteral("colour-figure.png")) : savePath_;
  const Platform::SaveChoice choice = platform_.SaveFileName(this, kSaveTitle, suggested, filters);
  if (choice.path.isEmpty()) return;
  const QString path = PathFor(choice);
  if (const QString refusal = SaveTargetRefusal(path); !refusal.isEmpty()) {
    platform_.ErrorBox(this, refusal, kSaveTitle);
    return;
  }
  const std::optional<int> size = platform_.InputNumber(
      this, QStringLiteral("Size of the figure in pixels (%1 to %2)").arg(kSmallestSize).arg(kLargestSize), kSaveTitle,
      std::clamp(figure_->DeviceSide(), kSmallestSize, kLargestSize), kSmallestSize, kLargestSize);
  if (!size || *size < kSmallestSize || *size > kLargestSize) return;
  savePath_ = path;

  SaveResult result;
  try {
    PixelBuffer figure = renderer_(shown_, settings_, *size);
    WhitenSurround(figure, ViewSurface::kBackground);
    // An unknown's file names it no more than its window does.
    const FigureOverlay overlay = !labels_ ? FigureOverlay{}
                                  : exercise_->Unknown()
                                      ? UnknownFigureOverlay(shown_, settings_, *size, FileLabelScale(*size))
                                      : BuildFigureOverlay(shown_, settings_, *size, FileLabelScale(*size),
                                                           CatalogueNameOf(shown_.alpha, shown_.beta, shown_.gamma));
    result = SaveFigure(path, figure, overlay);
  } catch (const std::bad_alloc&) {
    result = {false, QStringLiteral("%1: not enough memory for a figure of %2 × %2 pixels").arg(path).arg(*size)};
  }
  if (!result.ok) {
    platform_.ErrorBox(this, result.error, kSaveTitle);
    return;
  }
  statusBar()->showMessage(QStringLiteral("Saved %1").arg(QFileInfo(path).fileName()), 5000);
}

}  // namespace miravel
