#pragma once
// The figure's number model: values are stored as singles, but each expression
// is evaluated in double precision and rounded to single once, where its value is
// stored. Single holds the stored float and hands it to expressions as a double,
// so `Single x = a * b + c;` rounds exactly once, at the assignment.

namespace miravel {

class Single {
 public:
  constexpr Single() = default;
  constexpr Single(double value) : value_(static_cast<float>(value)) {}  // NOLINT: rounding on store is the point
  constexpr operator double() const { return value_; }                  // NOLINT
  constexpr float f() const { return value_; }

 private:
  float value_ = 0.0f;
};

// π is the single 3.1415927 throughout; π/2 and 2π are that value halved and
// doubled in single precision.
inline constexpr float kPi = 3.1415927f;
inline constexpr float kHalfPi = kPi / 2.0f;
inline constexpr float kTwoPi = kPi * 2.0f;

}  // namespace miravel
