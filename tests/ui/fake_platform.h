#pragma once
// A platform that answers the dialogs at once and writes down every call, so
// that a test sees what was asked, in what order, and whether the program ended.

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/platform.h"

namespace miravel {

struct FakePlatform final : Platform {
  std::vector<std::string> calls;  // "input", "value", "msgbox", "error", "number", "save", "beep", "end"
  QString answer;                  // the next input box's text; empty is also Cancel
  QString prompt, title, text;
  std::optional<int> number;  // the next number box's answer; none is Cancel
  int offered = 0;            // the value the number box offered
  // The texts typed into the next value box, OK pressed after each; once they
  // run out, or a text is taken, the box closes (Cancel when none was taken).
  std::vector<QString> typed;
  QString present;       // the text the value box opened with
  QStringList refusals;  // what the value box told of each refused text
  SaveChoice saveAs;     // the next file dialog's answer; an empty path is Cancel
  QStringList filters;   // what the file dialog offered

  QString InputBox(QWidget*, const QString& p, const QString& t) override {
    calls.push_back("input");
    prompt = p;
    title = t;
    return answer;
  }
  std::optional<QString> AskValue(QWidget*, const QString& p, const QString& t, const QString& value,
                                  const ValueCheck& check) override {
    calls.push_back("value");
    prompt = p;
    title = t;
    present = value;
    refusals.clear();
    std::vector<QString> texts;
    texts.swap(typed);
    for (const QString& text : texts) {
      const QString refusal = check(text);
      if (refusal.isEmpty()) return text;
      refusals << refusal;
    }
    return std::nullopt;
  }
  void MsgBox(QWidget*, const QString& x, const QString& t) override {
    calls.push_back("msgbox");
    text = x;
    title = t;
  }
  void ErrorBox(QWidget*, const QString& x, const QString& t) override {
    calls.push_back("error");
    text = x;
    title = t;
  }
  std::optional<int> InputNumber(QWidget*, const QString& p, const QString& t, int value, int, int) override {
    calls.push_back("number");
    prompt = p;
    title = t;
    offered = value;
    return number;
  }
  SaveChoice SaveFileName(QWidget*, const QString& t, const QString&, const QStringList& f) override {
    calls.push_back("save");
    title = t;
    filters = f;
    return saveAs;
  }
  void MessageBeep() override { calls.push_back("beep"); }
  void End() override { calls.push_back("end"); }
};

}  // namespace miravel
