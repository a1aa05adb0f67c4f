// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/amortization.h"

#include <cmath>

#include "core/records.h"
#include "core/stack.h"
#include "core/truncate.h"
#include "finance/cash_flows.h"
#include "format/format.h"

namespace tallix {

namespace {

double R(int n) { return g_regs.reg[static_cast<size_t>(n)]; }

// Every amount is rounded as the display shows it, so the schedule adds up
// the way a printed one does.
double Rounded(double x) { return RoundToDisplay(x, DisplayDigitsSetting()); }

// Moves the range by whole range lengths (positive: later, negative: earlier).
void ShiftRange(int ranges) {
    // Both ends are inclusive, hence the + 1: 1..12 has size 12, and one range later is 13..24.
    const int size = g_calc.amortEnd - g_calc.amortStart + 1;
    g_calc.amortStart = TruncateToField<int16_t>(static_cast<double>(g_calc.amortStart) + ranges * size);
    g_calc.amortEnd = TruncateToField<int16_t>(static_cast<double>(g_calc.amortEnd) + ranges * size);
}

void SetTaggedX(double value, ValueTag tag) {
    SetX(value);
    SetXTag(tag);
}

}  // namespace

// Runs the loan period by period, since each period's interest is rounded before it enters the
// balance. The results also stay in g_calc, where ContinueAmortization finds them.
void Amortize(bool continuing) {
    // A balance of 0 (reset by a change of the loan) or below restarts from PV.
    continuing = continuing && g_calc.amortStart >= 1 && !(g_calc.amortBalance <= 0.0);
    const double n = R(reg::kN);
    if (g_calc.amortStart < 1) {
        g_calc.amortStart = 1;
        continuing = false;
    }
    // With N = 12, a range of 13..24 becomes 12..12; the stored balance is then not the one before
    // the start, so the run begins again from PV.
    if (g_calc.amortStart > n) {
        g_calc.amortStart = TruncateToField<int16_t>(n);
        continuing = false;
    }
    if (g_calc.amortEnd < 1) g_calc.amortEnd = 1;
    if (g_calc.amortEnd > n) g_calc.amortEnd = TruncateToField<int16_t>(n);

    const double i = R(reg::kIYR) / R(reg::kPYR) * 0.01;
    const double pmt = Rounded(R(reg::kPMT));
    const bool beginMode = ModeFlag(mode_flag::kBeginMode);
    double balance = continuing ? g_calc.amortBalance : Rounded(R(reg::kPV));
    double totalInterest = 0.0;
    double totalPrincipal = 0.0;

    // k counts the payments already in the balance. A fresh run also goes through the periods
    // before amortStart, for their effect on the balance, but does not total them.
    int k = continuing ? g_calc.amortStart - 1 : 0;
    while (k < g_calc.amortEnd) {
        // A payment at the start of the first period comes before any interest.
        const double interest = beginMode && k == 0 ? 0.0 : Rounded(balance * i);
        // Gives the interest the sign of the payment: balance 1000, i 0.005 and pmt -100 make
        // interest 5, interestPart -5, principal -95 and a new balance of 905.
        const double interestPart = pmt < 0.0 ? -std::fabs(interest) : std::fabs(interest);
        const double principal = interest + pmt;
        balance += principal;
        ++k;
        if (k >= g_calc.amortStart && k <= g_calc.amortEnd) {
            totalInterest += interestPart;
            totalPrincipal += principal;
        }
    }

    g_calc.amortBalance = balance;
    g_calc.amortInterest = totalInterest;
    g_calc.amortPrincipal = totalPrincipal;

    if (EntryFlag(entry_flag::kLiftEnabled)) Lift();
    SetTaggedX(balance, tag::kBal);
    Lift();
    SetTaggedX(totalPrincipal, tag::kPrin);
    Lift();
    SetTaggedX(totalInterest, tag::kInt);
    g_calc.lastOp = code::kAmrt;
    g_calc.amortStep = 2;
}

void AmortizeKey() {
    if (Entering()) {
        SaveLastX();
        g_calc.amortStart = TruncateToField<int16_t>(Y());
        SetYTag(tag::kStart);
        g_calc.amortEnd = TruncateToField<int16_t>(X());
        SetXTag(tag::kEnd);
        Drop();
    } else if (EntryFlag(entry_flag::kLiftEnabled)) {
        Lift();
    }
    Amortize(false);
    if (TopOp() == code::kEnter) PopOp();
}

void AmortizeNextKey() {
    ShiftRange(1);
    Amortize(true);
}

// Starts afresh, since the stored balance is the one after the old range and not the one before
// the new.
void AmortizePreviousKey() {
    ShiftRange(-1);
    Amortize(false);
}

// amortStep counts the results still to show: Amortize leaves the interest in X and sets 2, then
// principal and balance replace it in turn, and at 0 the next range starts the cycle over.
bool ContinueAmortization() {
    if (g_calc.amortStep >= 2) {
        SetTaggedX(g_calc.amortPrincipal, tag::kPrin);
        g_calc.amortStep = 1;
    } else if (g_calc.amortStep == 1) {
        SetTaggedX(g_calc.amortBalance, tag::kBal);
        g_calc.amortStep = 0;
    } else {
        AmortizeNextKey();
    }
    return true;
}

}  // namespace tallix
