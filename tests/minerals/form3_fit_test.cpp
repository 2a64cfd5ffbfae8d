// Every caption the catalogue writes must be readable in full: its text fits
// its label, stays inside the window, no other shown label covers it, and the
// captions of one row stand on one line.

#include <gtest/gtest.h>

#include <QLabel>
#include <QStyle>

#include "minerals/catalogue.h"
#include "minerals/form3.h"
#include "minerals/mineral_loading.h"
#include "recording_target.h"

namespace miravel {
namespace {

using testing_support::RecordingTarget;

// Where the label draws its text, in the window's coordinates.
QRect TextBox(const QLabel& label) {
  const QFontMetrics fm = label.fontMetrics();
  const QSize size(fm.horizontalAdvance(label.text()), fm.height());
  return QStyle::alignedRect(label.layoutDirection(), label.alignment(), size, label.geometry());
}

TEST(Form3Fit, EveryCaptionOfEveryEntryIsUnclippedAndUncovered) {
  for (const MineralEntry& e : MineralEntries()) {
    SCOPED_TRACE(e.menuName);
    Form3 form3;
    RecordingTarget target(false, form3);
    LoadMineral(e, target, form3);
    for (int i = 0; i < 10; ++i) {
      const QLabel& label = *form3.Label1(i);
      if (label.isHidden()) continue;
      const std::string text = label.text().toStdString();
      const QRect box = TextBox(label);
      EXPECT_LE(label.sizeHint().width(), label.width()) << i << " " << text;
      EXPECT_LE(label.sizeHint().height(), label.height()) << i << " " << text;
      EXPECT_TRUE(label.geometry().contains(box)) << i << " " << text;
      EXPECT_TRUE(form3.rect().contains(box)) << i << " " << text;
      for (int j = 0; j < 10; ++j) {
        const QLabel& other = *form3.Label1(j);
        if (j == i || other.isHidden()) continue;
        EXPECT_FALSE(TextBox(other).intersects(box)) << i << " and " << j;
        if (other.y() == label.y()) {
          EXPECT_EQ(TextBox(other).top(), box.top()) << "one row, one line: " << i << " and " << j;
        }
        // A later sibling with an opaque background paints over the label's text.
        if (j > i && other.autoFillBackground()) {
          EXPECT_FALSE(other.geometry().intersects(box)) << j << " covers " << i << " " << text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace miravel
