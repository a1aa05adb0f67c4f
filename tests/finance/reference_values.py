#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the expected values of the finance cross-check tables.

The figures come from the closed-form annuity formulas that spreadsheets use
for PMT, PV, FV and NPER, from bisection for RATE and IRR, from the
spreadsheet NPV (each value discounted one period more than the one before,
CF0 added undiscounted) and, for the regression table, from Python's
statistics module. None of this shares code with the calculator.

Run: python3 reference_values.py
"""
import statistics


def pmt(r, n, pv, fv, t):
    if r == 0:
        return -(pv + fv) / n
    g = (1 + r) ** n
    return -(pv * g + fv) * r / ((1 + r * t) * (g - 1))


def pv(r, n, p, fv, t):
    if r == 0:
        return -(fv + p * n)
    g = (1 + r) ** n
    return -(p * (1 + r * t) * (g - 1) / r + fv) / g


def fv(r, n, p, present, t):
    if r == 0:
        return -(present + p * n)
    g = (1 + r) ** n
    return -(present * g + p * (1 + r * t) * (g - 1) / r)


def nper(r, p, present, future, t):
    import math
    if r == 0:
        return -(present + future) / p
    a = p * (1 + r * t)
    return math.log((a - future * r) / (a + present * r)) / math.log(1 + r)


def bisect(f, lo, hi):
    flo = f(lo)
    for _ in range(400):
        mid = (lo + hi) / 2
        fm = f(mid)
        if (fm < 0) == (flo < 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return (lo + hi) / 2


def rate(n, p, present, future, t):
    def f(r):
        if r == 0:
            return present + p * n + future
        g = (1 + r) ** n
        return present * g + p * (1 + r * t) * (g - 1) / r + future
    return bisect(f, 1e-9, 1.0)


# name, P/YR, begin, unknown, N, I/YR, PV, PMT, FV
TVM = [
    ("Mortgage30y", 12, 0, "PMT", 360, 6, 200000, None, 0),
    ("CarLoanPV", 12, 0, "PV", 60, 4.5, None, -350, 0),
    ("SavingsFV", 12, 0, "FV", 120, 5, 0, -200, None),
    ("LoanTermN", 12, 0, "N", None, 7, 15000, -300, 0),
    ("LoanRate", 12, 0, "IYR", 48, None, 20000, -475, 0),
    ("BalloonPMT", 12, 0, "PMT", 84, 3.9, 30000, None, -5000),
    ("LeasePMTBegin", 12, 1, "PMT", 36, 8, 25000, None, -10000),
    ("DepositFVBegin", 12, 1, "FV", 240, 6.5, -1000, -100, None),
    ("TargetNBegin", 12, 1, "N", None, 5, 0, -500, 100000),
    ("RentRateBegin", 12, 1, "IYR", 24, None, 10000, -450, 0),
    ("AnnuityPVBegin", 12, 1, "PV", 300, 4.25, None, -1500, 0),
    ("QuarterlyFV", 4, 0, "FV", 40, 8, -5000, -250, None),
    ("QuarterlyPMT", 4, 0, "PMT", 20, 6, 50000, None, 0),
    ("QuarterlyDoublingN", 4, 0, "N", None, 10, -2000, 0, 5000),
    ("QuarterlyDoublingRate", 4, 0, "IYR", 32, None, -10000, 0, 20000),
    ("QuarterlyPVBegin", 4, 1, "PV", 16, 5, None, 1000, 0),
    ("QuarterlyRateBegin", 4, 1, "IYR", 40, None, 0, -500, 25000),
    ("YearlyPMT", 1, 0, "PMT", 30, 5.5, 250000, None, 0),
    ("YearlyFV", 1, 0, "FV", 10, 7, -10000, 0, None),
    ("BondYield", 1, 0, "IYR", 10, None, -950, 60, 1000),
    ("YearlyN", 1, 0, "N", None, 8, -5000, -1000, 20000),
    ("YearlyPMTBegin", 1, 1, "PMT", 25, 6, 0, None, 1000000),
    ("PensionPVBegin", 1, 1, "PV", 20, 4, None, -40000, 0),
    ("YearlyRateBegin", 1, 1, "IYR", 5, None, 10000, -2400, 0),
]

# name, P/YR, NPV rate, [(flow, count), ...] with CF0 first
CASH_FLOWS = [
    ("UnevenThree", 1, 10, [(-1000, 1), (300, 1), (400, 1), (500, 1)]),
    ("BondAtPar", 1, 10, [(-1000, 1), (100, 4), (1100, 1)]),
    ("EvenFive", 1, 8, [(-5000, 1), (1200, 5)]),
    ("Growing", 1, 12, [(-10000, 1), (2000, 1), (3000, 1), (4000, 1), (5000, 1)]),
    ("DelayedPayoff", 1, 5, [(-2500, 1), (0, 2), (4000, 1)]),
    ("TenYearsAndResidual", 1, 9, [(-100000, 1), (15000, 10), (20000, 1)]),
    ("MidwayOutflow", 1, 15, [(-1000, 1), (500, 1), (-200, 1), (900, 1)]),
    ("MonthlyReceipts", 12, 6, [(-20000, 1), (450, 60)]),
    ("SteppedCounts", 1, 7, [(-800, 1), (100, 3), (150, 3), (200, 2)]),
    ("NothingAtStart", 1, 4, [(0, 1), (-500, 1), (300, 1), (300, 1)]),
]

# name, xs, ys, x for y-hat
REGRESSION = [
    ("Calibration", [10, 20, 30, 40, 50, 60], [12.1, 19.8, 31.5, 38.7, 51.2, 58.9], 45),
    ("HeightWeight", [150, 160, 165, 170, 180, 185, 190], [52, 58, 63, 66, 75, 79, 86], 175),
    ("Falling", [1, 2, 3, 4, 5], [9.7, 8.1, 6.2, 3.9, 2.2], 6),
]


def expand(flows):
    values = [flows[0][0]]
    for flow, count in flows[1:]:
        values += [flow] * count
    return values


def spreadsheet_npv(r, values):
    # CF0 is outside the spreadsheet NPV, which discounts its first value.
    return values[0] + sum(v / (1 + r) ** (k + 1) for k, v in enumerate(values[1:]))


KEYS = {"N": "code::kN", "IYR": "code::kIYR", "PV": "code::kPV", "PMT": "code::kPMT", "FV": "code::kFV"}


def cpp(x):
    return "0" if x is None else repr(float(x)) if x != int(x) else str(int(x))


def main():
    print("// TvmCase rows")
    for name, pyr, t, unknown, n, iyr, present, p, future in TVM:
        r = None if iyr is None else iyr / pyr / 100
        if unknown == "PMT":
            value = pmt(r, n, present, future, t)
        elif unknown == "PV":
            value = pv(r, n, p, future, t)
        elif unknown == "FV":
            value = fv(r, n, p, present, t)
        elif unknown == "N":
            value = nper(r, p, present, future, t)
        else:
            value = rate(n, p, present, future, t) * pyr * 100
        mode = "true" if t else "false"
        print(f'{{"{name}", {{{pyr}, {mode}, {", ".join(cpp(v) for v in (n, iyr, present, p, future))}}}, '
              f'{KEYS[unknown]}, {value!r}}},')
    print("// CashFlowCase rows: NPV, IRR")
    for name, pyr, iyr, flows in CASH_FLOWS:
        values = expand(flows)
        npv = spreadsheet_npv(iyr / pyr / 100, values)
        irr = bisect(lambda x: spreadsheet_npv(x, values), 1e-9, 1.0) * pyr * 100
        listed = ", ".join(f"{{{f}, {c}}}" for f, c in flows)
        print(f'{{"{name}", {pyr}, {iyr}, {{{listed}}}, {npv!r}, {irr!r}}},')
    print("// RegressionCase rows: m, b, r, s x, s y, pop s x, pop s y, y-hat")
    for name, xs, ys, x in REGRESSION:
        m, b = statistics.linear_regression(xs, ys)
        r = statistics.correlation(xs, ys)
        points = ", ".join(f"{{{a}, {c}}}" for a, c in zip(xs, ys))
        print(f'{{"{name}", {{{points}}}, {x}, {m!r}, {b!r}, {r!r}, {statistics.stdev(xs)!r}, '
              f'{statistics.stdev(ys)!r}, {statistics.pstdev(xs)!r}, {statistics.pstdev(ys)!r}, {m * x + b!r}}},')


main()
