#pragma once
// The PDF document of a labelled figure.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <span>

#include "render/figure_overlay.h"
#include "render/michel_levy_chart.h"
#include "render/pixel_buffer.h"
#include "teaching/worksheet_layout.h"

namespace miravel {

// One page as large in points as the picture is in pixels: the figure as an
// image at its pixel size, the labels and caption over it as Cairo vectors
// and DejaVu Sans text. False with Cairo's reason in error when it fails.
bool PdfFigure(const PixelBuffer& figure, const FigureOverlay& overlay, QByteArray& pdf, QString& error);

// The chart the same way: one page of its pixel size, the labels as vectors.
bool PdfChart(const PixelBuffer& chart, const ChartOverlay& overlay, QByteArray& pdf, QString& error);

// A worksheet: one A4 page for each page laid out, every figure (figures[i]
// for unknown i, labelled already) scaled into its square, the texts in
// DejaVu Sans. False with the reason when a figure is missing or Cairo fails.
bool PdfWorksheet(const WorksheetLayout& layout, std::span<const PixelBuffer> figures, QByteArray& pdf, QString& error);

// The figure of unknown i, labelled, drawn when its page is.
using WorksheetFigures = std::function<PixelBuffer(std::size_t unknown)>;

// The same document written into out page by page as Cairo finishes each,
// each figure drawn by figureOf as its page is drawn and let go once Cairo
// has its own copy: memory holds a page, whatever the number of unknowns.
// False with the reason when a figure is empty, Cairo fails or out refuses a
// write.
bool PdfWorksheet(const WorksheetLayout& layout, const WorksheetFigures& figureOf, QIODevice& out, QString& error);

}  // namespace miravel
