#pragma once
// Left, top, width and height of a top-level window's outer frame (border,
// title bar and menu bar included) in twips. The frame is the one the window
// really has: for a window the window manager has not framed yet, the frame is
// the client area; a hidden window keeps the frame it had when last shown.
//
// The windows of this program have a fixed single border: writing the frame's
// width or height fixes the window's new size.

#include <QMargins>

class QWidget;

namespace miravel {

// The margins between the client area and the outer frame, in pixels.
QMargins FrameMargins(const QWidget& window);

float FrameLeft(const QWidget& window);
float FrameTop(const QWidget& window);
float FrameWidth(const QWidget& window);
float FrameHeight(const QWidget& window);

void SetFrameLeft(QWidget& window, float twips);
void SetFrameTop(QWidget& window, float twips);
void SetFrameWidth(QWidget& window, float twips);
void SetFrameHeight(QWidget& window, float twips);

}  // namespace miravel
