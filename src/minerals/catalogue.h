#pragma once
// The built-in catalogue: 26 minerals in the seven menu groups, in menu order.

#include <cstdint>
#include <span>

namespace miravel {

enum class OpticKind { Uniaxial, Biaxial };

struct UniaxialRanges {
  float epsilonMin, epsilonMax, omegaMin, omegaMax, birefringenceMin, birefringenceMax;
};

struct BiaxialRanges {
  float alphaMin, alphaMax, betaMin, betaMax, gammaMin, gammaMax;
  std::int16_t twoVMin, twoVMax;
  float birefringenceMin, birefringenceMax;
};

struct MineralEntry {
  const char* menuName;  // e.g. "MenuQuartz"
  const char* caption;   // e.g. "&Quartz"
  const char* title;     // e.g. "Quartz  ( Uniaxial , + )"
  OpticKind kind;
  float alpha, beta, gamma;
  UniaxialRanges uniaxial;  // meaningful for uniaxial entries only
  BiaxialRanges biaxial;    // meaningful for biaxial entries only
};

struct MineralGroup {
  const char* menuName;  // e.g. "MenuOptionLoadTecto"
  const char* caption;   // e.g. "&Tectosilicates..."
  std::span<const MineralEntry> entries;
};

std::span<const MineralGroup> Catalogue();

}  // namespace miravel
