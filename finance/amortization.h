// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Amortization of a range of periods into interest, principal and balance.

namespace tallix {

// Amortizes periods amortStart..amortEnd, from the stored balance when
// continuing (and one is left), else afresh from PV; leaves Bal, Prin and Int
// in Z, Y and X.
void Amortize(bool continuing);

void AmortizeKey();          // amrt: a typed range (Y Enter X) or the stored one
void AmortizeNextKey();      // anxt: the following range of the same length
void AmortizePreviousKey();  // aprv: the preceding range of the same length

}  // namespace tallix
