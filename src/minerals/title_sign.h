#pragma once
// The optic sign a catalogue entry's title states, against the sign its own
// indices give.

#include <string>

#include "minerals/catalogue.h"

namespace miravel {

// The sign the title states after the kind: '+' for "( Biaxial , + )", '-'
// for "( Uniaxial , - )"; 0 when it gives both ("+ or -") or qualifies it
// ("mainly -").
char TitleSign(const MineralEntry& entry);

// The sign of the entry's indices as the figure draws them: uniaxial positive
// when α = β (ε the larger), biaxial positive when Z bisects the acute angle
// (tan Vz ≤ 1, as the look-down presets take it); '+' or '-', 0 for indices
// without a sign.
char IndicesSign(const MineralEntry& entry);

// One line wherever the two differ, for the caption, the readout and the
// answer key: "the indices give (+); kyanite is (−)". Empty where
// they agree or the title states no single sign. The catalogue's kyanite
// (1.715 / 1.722 / 1.730) gives 2Vz 86.6°, so (+), while its title states
// (−): the values stay as the catalogue gives them, and the figure says which
// sign it shows.
std::string SignDisagreementNote(const MineralEntry& entry);

// The note for the catalogue entry whose indices are exactly these, if any.
std::string SignDisagreementNoteFor(float alpha, float beta, float gamma);

}  // namespace miravel
