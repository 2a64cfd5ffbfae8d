#pragma once
// A modal box asking for one value: a prompt that states what is asked and
// its range, a field holding the present value, and a line where a refusal
// is told. OK puts the text to the caller's check; a refused text stays in the
// field, selected, with the reason under it, and the box stays open, so that
// nothing the user typed is ignored without a word.

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;

namespace miravel {

// The reason a text is refused, or an empty text when it is taken.
using ValueCheck = std::function<QString(const QString& text)>;

class ValueDialog : public QDialog {
 public:
  ValueDialog(QWidget* owner, const QString& prompt, const QString& title, const QString& value, ValueCheck check);

  QLineEdit& Field() const { return *field_; }
  QLabel& Refusal() const { return *refusal_; }
  // The text taken by OK.
  QString Text() const;

  void accept() override;

 private:
  ValueCheck check_;
  QLineEdit* field_ = nullptr;
  QLabel* refusal_ = nullptr;
};

}  // namespace miravel
