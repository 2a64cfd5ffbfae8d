#include "toolkit/value_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>

namespace miravel {

ValueDialog::ValueDialog(QWidget* owner, const QString& prompt, const QString& title, const QString& value,
                         ValueCheck check)
    : QDialog(owner), check_(std::move(check)) {
  setObjectName(QStringLiteral("ValueDialog"));
  setWindowTitle(title);
  auto* column = new QVBoxLayout(this);
  auto* label = new QLabel(prompt, this);
  label->setObjectName(QStringLiteral("ValuePrompt"));
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  column->addWidget(label);
  field_ = new QLineEdit(value, this);
  field_->setObjectName(QStringLiteral("ValueField"));
  field_->selectAll();
  label->setBuddy(field_);
  column->addWidget(field_);
  refusal_ = new QLabel(this);
  refusal_->setObjectName(QStringLiteral("ValueRefusal"));
  refusal_->setWordWrap(true);
  refusal_->setTextFormat(Qt::PlainText);
  // Red as a warning is, and kept as the text changes: the user reads why
  // while mending it.
  QPalette red = refusal_->palette();
  red.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x20));
  refusal_->setPalette(red);
  refusal_->hide();
  column->addWidget(refusal_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &ValueDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &ValueDialog::reject);
  column->addWidget(buttons);
  // Wide enough for a prompt and a refusal on a line or two; the height
  // follows the wrapped lines, now and once a refusal shows.
  setMinimumWidth(440);
  adjustSize();
}

QString ValueDialog::Text() const { return field_->text(); }

void ValueDialog::accept() {
  const QString refusal = check_ ? check_(field_->text()) : QString();
  if (refusal.isEmpty()) {
    QDialog::accept();
    return;
  }
  refusal_->setText(refusal);
  refusal_->show();
  adjustSize();
  field_->selectAll();
  field_->setFocus(Qt::OtherFocusReason);
}

}  // namespace miravel
