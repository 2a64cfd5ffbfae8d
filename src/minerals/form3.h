#pragma once
// The data window: the title and the ranges of the catalogue entry chosen last.

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

class QCloseEvent;
class QLabel;

namespace miravel {

class Form3 : public QWidget {
 public:
  explicit Form3(QWidget* parent = nullptr);

  QLabel* Label1(int index) const { return labels_.at(static_cast<std::size_t>(index)); }

  // The window's Load handler: top 0, then left 0.
  void Load();

  void ShowUniaxialData(const std::string& title, float epsilonMin, float epsilonMax, float omegaMin, float omegaMax,
                        float birefringenceMin, float birefringenceMax);
  void ShowBiaxialData(const std::string& title, float alphaMin, float alphaMax, float betaMin, float betaMax,
                       float gammaMin, float gammaMax, std::int16_t twoVMin, std::int16_t twoVMax,
                       float birefringenceMin, float birefringenceMax);
  // Shows the labels of one layout (biaxial when true) and hides the other's.
  void ShowDataLabels(bool biaxial);

 protected:
  // With no control box the user has no way to close the window: a close asked
  // for by the window manager (its own close button, Alt+F4) is refused, one
  // asked for by the program goes through.
  void closeEvent(QCloseEvent* event) override;

 private:
  std::array<QLabel*, 10> labels_{};
};

}  // namespace miravel
