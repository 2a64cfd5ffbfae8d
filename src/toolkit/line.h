#pragma once
// A straight horizontal or vertical line between two points given in twips,
// one pixel wide, in the window's text colour.

class QFrame;
class QString;
class QWidget;

namespace miravel {

QFrame* AddLine(QWidget& parent, const QString& name, float x1, float y1, float x2, float y2);

}  // namespace miravel
