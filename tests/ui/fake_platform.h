#pragma once
// A platform that answers the dialogs at once and writes down every call, so
// that a test sees what was asked, in what order, and whether the program ended.

#include <QString>
#include <string>
#include <vector>

#include "toolkit/platform.h"

namespace miravel {

struct FakePlatform final : Platform {
  std::vector<std::string> calls;  // "input", "msgbox", "beep", "end"
  QString answer;                  // the next input box's text; empty is also Cancel
  QString prompt, title, text;

  QString InputBox(QWidget*, const QString& p, const QString& t) override {
    calls.push_back("input");
    prompt = p;
    title = t;
    return answer;
  }
  void MsgBox(QWidget*, const QString& x, const QString& t) override {
    calls.push_back("msgbox");
    text = x;
    title = t;
  }
  void MessageBeep() override { calls.push_back("beep"); }
  void End() override { calls.push_back("end"); }
};

}  // namespace miravel
