#pragma once
// The thin section's exercise: unknown sections drawn one after another from
// a seed, and what the reveal names.

#include <cstdint>
#include <string>

#include "section/rocks.h"
#include "section/thin_section.h"

namespace miravel {

// The unknown sections of an exercise: the number-th (from 1) of the seed,
// a rock or a catalogue mineral, every one as likely.
SectionSource UnknownSectionSource(std::uint64_t seed, int number);

// The seed its slide is cut with, one of its own for each unknown.
std::uint64_t UnknownSectionSeed(std::uint64_t seed, int number);

// What the section is and holds: "Granite — Biotite 12, Quartz 101, …", the
// minerals in alphabetical order with their grains.
std::string RevealedSection(const ThinSection& section);

}  // namespace miravel
