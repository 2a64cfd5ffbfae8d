#pragma once
// A stand-in for the operate window that records, in order, every field write
// and every drawing, together with the data window's title at drawing time.

#include <QLabel>
#include <string>
#include <vector>

#include "minerals/form3.h"
#include "minerals/mineral_target.h"

namespace miravel::testing_support {

class RecordingTarget : public MineralTarget {
 public:
  RecordingTarget(bool autoView, const Form3& form3) : autoView_(autoView), form3_(form3) {}

  void SetFieldText(int index, const std::string& text) override {
    events.push_back("Text1(" + std::to_string(index) + ")=" + text);
  }
  bool AutoView() const override { return autoView_; }
  void DrawFigure() override {
    events.push_back("DrawFigure with title '" + form3_.Label1(3)->text().toStdString() + "'");
  }

  std::vector<std::string> events;

 private:
  bool autoView_;
  const Form3& form3_;
};

}  // namespace miravel::testing_support
