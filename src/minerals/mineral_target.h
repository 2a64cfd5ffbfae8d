#pragma once
// What choosing a catalogue entry writes and calls in the operate window.

#include <string>

namespace miravel {

class MineralTarget {
 public:
  virtual ~MineralTarget() = default;
  // Writes the text of field Text1(index); writing sets off nothing else.
  virtual void SetFieldText(int index, const std::string& text) = 0;
  // The tick of "&Auto view".
  virtual bool AutoView() const = 0;
  virtual void DrawFigure() = 0;
};

}  // namespace miravel
