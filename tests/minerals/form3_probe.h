#pragma once
// Reading the data window as a user sees it.

#include <QLabel>
#include <string>
#include <vector>

#include "minerals/form3.h"

namespace miravel {

inline std::string Caption(const Form3& form3, int index) { return form3.Label1(index)->text().toStdString(); }

// The indices of the labels that are shown, in order.
inline std::vector<int> ShownLabels(const Form3& form3) {
  std::vector<int> shown;
  for (int i = 0; i < 10; ++i)
    if (!form3.Label1(i)->isHidden()) shown.push_back(i);
  return shown;
}

}  // namespace miravel
