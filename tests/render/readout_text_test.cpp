// The status bar's readout: every quantity of the readout in its place, to
// the digits shown, and nothing outside the field.
#include "render/readout_text.h"

#include <gtest/gtest.h>

namespace miravel {
namespace {

TEST(ReadoutText, ShowsEveryQuantityInFourLines) {
  ColourReadout r;
  r.inside = true;
  r.radiusDegrees = 23.44;
  r.azimuthDegrees = 135.06;
  r.thetaDegrees = 40.12;
  r.phiDegrees = 359.94;
  r.nFast = 1.544123;
  r.nSlow = 1.547381;
  r.birefringence = 0.003258;
  r.retardationNm = 97.7;
  r.order = 1;
  r.colourName = "first-order grey";
  r.slowToPolariserDegrees = 44.96;
  EXPECT_EQ(ReadoutText(r),
            "\u03C1 23.4\u00B0 az 135.1\u00B0 \u00B7 \u03B8 40.1\u00B0 \u03C6 359.9\u00B0\n"
            "n\u2032 1.54412 n\u2033 1.54738 \u0394 0.00326\n"
            "\u0393 98 nm \u00B7 first-order grey\n"
            "slow 45.0\u00B0 from P");
}

TEST(ReadoutText, SaysWhenTheMineralHasNoDispersionData) {
  ColourReadout r;
  r.inside = true;
  r.colourName = "first-order white";
  r.dispersion = "no dispersion data";
  const std::string text = ReadoutText(r);
  EXPECT_EQ(text.substr(text.rfind('\n') + 1), "no dispersion data");
  EXPECT_NE(text.find("\nslow 0.0\u00B0 from P\n"), std::string::npos) << text;
}

TEST(ReadoutText, IsEmptyOutsideTheField) {
  ColourReadout r;
  r.retardationNm = 500.0;
  EXPECT_EQ(ReadoutText(r), "");
}

}  // namespace
}  // namespace miravel
