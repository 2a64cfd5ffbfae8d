#include "toolkit/text_box.h"

#include <QApplication>
#include <QFocusEvent>

namespace miravel {

namespace {

bool MovesWithinWindow(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::OtherFocusReason:
      return true;
    default:
      return false;
  }
}

}  // namespace

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void TextBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // By the time the box hears of it the application's focus widget is the one
  // that takes the focus; none when the focus is only cleared.
  const QWidget* next = QApplication::focusWidget();
  if (MovesWithinWindow(event->reason()) && next != nullptr && next != this && next->window() == window()) {
    emit LostFocus();
  }
}

}  // namespace miravel
