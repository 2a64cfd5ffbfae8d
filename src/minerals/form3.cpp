#include "minerals/form3.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QString>
#include <cmath>

#include "icons/program_icon.h"
#include "minerals/range_text.h"

namespace miravel {
namespace {

enum class Shown { Always, Biaxial, Uniaxial };

// The captions hold the Greek letters, ° and ∼ as Unicode characters in one
// serif font that has them all, in place of Latin letters in a symbol-set font:
// what is stored is what the user reads.
struct LabelPlace {
  int left, top, width, height;  // twips within the client area
  const char* caption;           // at design time; only labels 4 and 7 keep theirs
  bool transparent;
  Shown shown;  // the layout the label belongs to
};

constexpr LabelPlace kLabels[10] = {
    {525, 585, 1815, 300, "\u03B1 : 1.544 \u223C 1.555", false, Shown::Biaxial},  // alpha range
    {2415, 585, 1800, 300, "\u03B2 :", false, Shown::Biaxial},                    // beta range
    {4305, 585, 1800, 300, "\u03B3 :", false, Shown::Biaxial},                    // gamma range
    {105, 135, 6000, 345, "", false, Shown::Always},                              // title
    {420, 900, 435, 285, "2V :", false, Shown::Biaxial},                          // heading of the 2V range
    {1365, 585, 1800, 345, "\u03B5 :", true, Shown::Uniaxial},                    // epsilon range
    {3255, 585, 1800, 345, "\u03C9 :", true, Shown::Uniaxial},                    // omega range
    {2310, 900, 1590, 285, "Birefringence : ", false, Shown::Always},             // heading of the birefringence range
    {945, 900, 1275, 345, "20\u00B0 \u223C 100\u00B0", false, Shown::Biaxial},    // 2V range
    {3885, 900, 1485, 345, "", false, Shown::Always},                             // birefringence range
};

constexpr int kClientWidth = 6375;  // twips
constexpr int kClientHeight = 1320;

// The layout was made for 12-point bitmap serif and symbol faces, far narrower
// than DejaVu Serif: at 12 points the three index ranges side by side would not
// fit the window. At 10 points DejaVu Serif takes about the room those faces
// took, and every caption the catalogue writes fits its label as laid out.
constexpr const char* kFontFamily = "DejaVu Serif";
constexpr int kFontPoints = 10;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

Form3::Form3(QWidget* parent) : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Data Window - Miravel"));
  setWindowIcon(ProgramIcon());
  const double twipsPerPixelX = 1440.0 / logicalDpiX();
  const double twipsPerPixelY = 1440.0 / logicalDpiY();
  auto x = [&](int twips) { return static_cast<int>(std::lround(twips / twipsPerPixelX)); };
  auto y = [&](int twips) { return static_cast<int>(std::lround(twips / twipsPerPixelY)); };
  setFixedSize(x(kClientWidth), y(kClientHeight));

  QFont font(QString::fromLatin1(kFontFamily), kFontPoints, QFont::Normal);
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const LabelPlace& p = kLabels[i];
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label->setTextFormat(Qt::PlainText);
    // Text from the label's top, as the layout was drawn, so that the captions
    // of a row share their baseline whatever the labels' heights.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(QString::fromUtf8(p.caption));
    label->setFont(font);
    label->setAutoFillBackground(!p.transparent);
    label->setGeometry(x(p.left), y(p.top), x(p.width), y(p.height));
    label->hide();
    labels_[i] = label;
  }
}

// Top 0, then left 0: the frame goes to the screen's top-left corner.
void Form3::Load() { move(0, 0); }

void Form3::closeEvent(QCloseEvent* event) { event->setAccepted(!event->spontaneous()); }

void Form3::ShowUniaxialData(const std::string& title, float epsilonMin, float epsilonMax, float omegaMin,
                             float omegaMax, float birefringenceMin, float birefringenceMax) {
  Label1(3)->setText(Text(title));
  Label1(5)->setText(Text("\u03B5 : " + RangeText(epsilonMin, epsilonMax)));
  Label1(6)->setText(Text("\u03C9 : " + RangeText(omegaMin, omegaMax)));
  Label1(9)->setText(Text(RangeText(birefringenceMin, birefringenceMax)));
  ShowDataLabels(false);
}

void Form3::ShowBiaxialData(const std::string& title, float alphaMin, float alphaMax, float betaMin, float betaMax,
                            float gammaMin, float gammaMax, std::int16_t twoVMin, std::int16_t twoVMax,
                            float birefringenceMin, float birefringenceMax) {
  Label1(3)->setText(Text(title));
  Label1(0)->setText(Text("\u03B1 : " + RangeText(alphaMin, alphaMax)));
  Label1(1)->setText(Text("\u03B2 : " + RangeText(betaMin, betaMax)));
  Label1(2)->setText(Text("\u03B3 : " + RangeText(gammaMin, gammaMax)));
  Label1(8)->setText(Text(TwoVRangeText(twoVMin, twoVMax)));
  Label1(9)->setText(Text(RangeText(birefringenceMin, birefringenceMax)));
  ShowDataLabels(true);
}

void Form3::ShowDataLabels(bool biaxial) {
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const Shown shown = kLabels[i].shown;
    labels_[i]->setVisible(shown == Shown::Always || (shown == Shown::Biaxial) == biaxial);
  }
}

}  // namespace miravel
