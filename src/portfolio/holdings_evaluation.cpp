/*
 * Values the holdings from their file records and adds up the list totals. EvaluateHoldings runs
 * EvaluatePass over the records; the pass decodes each one into the table, values it with
 * ValueHolding and derives the annual rate from the result. When the first pass stops early the
 * holdings are loaded again, and a second pass settles how many there are. ComputeTotalReturn
 * works on the finished totals.
 */
#include "portfolio/holdings_evaluation.h"

#include "runtime/error.h"
#include "runtime/files.h"
#include "store/commission.h"
#include "store/holding_value.h"
#include "store/year_month.h"

namespace zen {
namespace {

constexpr float GainWeight = 0.983f;      // the share of a price difference counted as gain
constexpr float FreeShareWeight = 0.9f;  // free shares count at 90 % of their value

struct Pass {
    enum Outcome { Done, Closed, Ended } outcome;
    int read;  // holdings evaluated
};

// Evaluates holdings 1 to SIMX as file 4 holds them, until its last record.
Pass EvaluatePass(rt::FileTable& files, HoldingsTable& h, float today, HoldingsTotals& totals,
                  bool mayFindClosed) {
    // Cleared per pass, so that a repeated pass does not add to the sums of the one that broke
    // off.
    totals = {};
    for (int n = 1; n <= h.SIMX; ++n) {
        try {
            if (!files.TryGet(HoldingsFile, n)) return {Pass::Ended, n - 1};
        } catch (const rt::RuntimeError& e) {
            // Only a file found not open in the first pass becomes a result; other errors, and
            // this one in the second pass, go on to the caller.
            if (e.number != rt::err::NotOpen || !mayFindClosed) throw;
            return {Pass::Closed, n - 1};
        }
        DecodeHoldingRecord(files, h, n);
        const HoldingValuation v = ValueHolding(h, n);
        h.GAIN(n) = v.GAIN;
        h.ST(n) = v.ST;
        // TG takes the gain of every holding, but only one with a buy price and SNY 0 adds to the
        // invested sum.
        if (h.NE(n) != 0 && h.SNY(n) == 0) totals.TC += v.invested;
        totals.TG += v.GAIN;
        if (h.ST(n) > 0)
            ComputeHoldingAnnualRate(h, n, today);
        else
            h.NR(n) = 0;
    }
    return {Pass::Done, h.SIMX};
}

}  // namespace

// Leaving commission aside, a buy at 1000, a price of 1200 and 10 hundreds give 100 invested and a
// value of 120: the gain is 20 x 0.983 = 19.66 and the rate 19.66 percent. A short sale turns both
// negative.
HoldingValuation ValueHolding(const HoldingsTable& h, int n) {
    const float P = h.NE(n), Q = h.SU(n), C = h.FKK(n), R = h.SKSG(n);
    HoldingValuation v;
    v.value = Manyen(YenPrice(C, R), Q) + ComputeCommission(C * Q);
    if (P == 0) {
        v.GAIN = v.value * FreeShareWeight;
        return v;
    }
    v.invested = Manyen(YenPrice(P, R), Q) + ComputeCommission(P * Q);
    v.GAIN = (h.SURI(n) != 0 ? v.invested - v.value : v.value - v.invested) * GainWeight;
    v.ST = Q == 0 ? 100 : v.GAIN * 100 / v.invested;
    return v;
}

void ComputeHoldingAnnualRate(HoldingsTable& h, int n, float today) {
    h.NR(n) = h.ST(n) * 12 / static_cast<float>(MonthsHeld(h.KAIT(n), today));
}

HoldingsLoad EvaluateHoldings(rt::FileTable& files, const std::string& XD, HoldingsTable& h,
                              OpenFlags& flags, float today, HoldingsTotals& totals) {
    if (EvaluatePass(files, h, today, totals, true).outcome != Pass::Done) {
        // Holdings found closed, or a file that ends before its count: load the file again and
        // evaluate what it then holds, once.
        if (OpenAndLoadHoldings(files, XD, h, flags) == HoldingsLoad::Loaded) {
            const Pass again = EvaluatePass(files, h, today, totals, false);
            // SIMX falls to the number of records read, so the list does not ask for records past
            // the file's end.
            h.SIMX = again.read;
        }
    }
    if (h.SIMX == 0) {
        totals = {};
        return HoldingsLoad::Empty;
    }
    totals.TL = totals.TG + totals.TC;
    totals.RAT = totals.TC == 0 ? 0 : totals.TG * 100 / totals.TC;
    return HoldingsLoad::Loaded;
}

// With TC 100, TL 120 and NYS 30 the result is (120 + 30 - 100) x 100 / 100 = 50 percent.
float ComputeTotalReturn(const HoldingsTotals& totals, float NYS) {
    return totals.TC == 0 ? 0 : (totals.TL + NYS - totals.TC) * 100 / totals.TC;
}

}  // namespace zen
