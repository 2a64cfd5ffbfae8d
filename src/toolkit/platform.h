#pragma once
// What the windows ask of the desktop beyond their own controls: the modal
// dialogs, the information sound and the end of the program. The windows reach
// them only through this seam, so that a test can answer the dialogs, hear the
// sound in its order among them, and see the program end.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace miravel {

class Platform {
 public:
  virtual ~Platform() = default;

  // Modal input box with an empty default text: the typed text, or an empty
  // text on Cancel. Line breaks in the prompt are CR LF or a lone LF.
  virtual QString InputBox(QWidget* owner, const QString& prompt, const QString& title) = 0;

  // Modal box for one value that opens with the present value in its field:
  // each OK puts the text to check, which gives the reason for a refusal or an
  // empty text to take it. A refusal is told in the box, which stays open
  // with the text. The text taken, or none on Cancel.
  using ValueCheck = std::function<QString(const QString& text)>;
  virtual std::optional<QString> AskValue(QWidget* owner, const QString& prompt, const QString& title,
                                          const QString& value, const ValueCheck& check) = 0;

  // Modal message box with the information icon and one OK button; returns
  // when closed.
  virtual void MsgBox(QWidget* owner, const QString& text, const QString& title) = 0;

  // Modal message box with the warning icon and one OK button, for what went
  // wrong; returns when closed.
  virtual void ErrorBox(QWidget* owner, const QString& text, const QString& title) = 0;

  // Modal box for a whole number from minimum to maximum, offering value: the
  // number, or none on Cancel.
  virtual std::optional<int> InputNumber(QWidget* owner, const QString& prompt, const QString& title, int value,
                                         int minimum, int maximum) = 0;

  // Modal dialog naming a file to write, starting at the suggested path and
  // offering the filters ("PNG image (*.png)"): the path and the filter chosen,
  // or an empty path on Cancel.
  struct SaveChoice {
    QString path;
    QString filter;
  };
  virtual SaveChoice SaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                                  const QStringList& filters) = 0;

  // The information sound (MessageBeep with MB_ICONINFORMATION); returns at once.
  virtual void MessageBeep() = 0;

  // Stops the program: the event loop returns and the windows go with it,
  // without their Unload handlers.
  virtual void End() = 0;
};

}  // namespace miravel
