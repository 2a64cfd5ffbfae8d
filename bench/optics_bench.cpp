// The optics operations one call at a time, at the settings of a tilted
// kyanite figure.
#include <benchmark/benchmark.h>

#include "optics/optic_angle.h"
#include "optics/vibration.h"
#include "optics/view_geometry.h"

namespace {

using namespace miravel;

constexpr float kTwoV = 1.5105948f;
constexpr float kR = 412.12161f;

void BM_TanVz(benchmark::State& state) {
  float beta = 1.722f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(beta);
    benchmark::DoNotOptimize(TanVz(1.715f, beta, 1.73f));
  }
}
BENCHMARK(BM_TanVz);

void BM_ScreenMelatopes(benchmark::State& state) {
  float psi = 3.9f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(psi);
    benchmark::DoNotOptimize(ScreenMelatopes(kTwoV, 0.35f, 0.6f, psi, kR));
  }
}
BENCHMARK(BM_ScreenMelatopes);

void BM_PixelToDirection(benchmark::State& state) {
  int x = 200;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(PixelToDirection(x, 100, kR, 0.35f, 0.6f, 3.9f));
  }
}
BENCHMARK(BM_PixelToDirection);

void BM_LocalMelatopes(benchmark::State& state) {
  float pol = 0.4f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pol);
    benchmark::DoNotOptimize(LocalMelatopes(pol, 0.7f, kR, kTwoV));
  }
}
BENCHMARK(BM_LocalMelatopes);

void BM_VibrationSlope(benchmark::State& state) {
  const MelatopeSet set = ScreenMelatopes(kTwoV, 0.35f, 0.6f, 3.9f, kR);
  int x = 100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(VibrationSlope(x, 50, set));
  }
}
BENCHMARK(BM_VibrationSlope);

void BM_SectionBirefringence(benchmark::State& state) {
  float t = 0.6f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t);
    float A = 0.0f, B = 0.0f, C = 0.0f;
    SectionCoefficients(1.715f, 1.722f, 1.73f, t, 0.4f, A, B, C);
    benchmark::DoNotOptimize(SectionBirefringence(A, B, C, 0.3f));
  }
}
BENCHMARK(BM_SectionBirefringence);

}  // namespace
