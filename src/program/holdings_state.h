#pragma once
// The holdings screens' state: the totals of the last evaluation, the spare-funds question asked
// once a run, the mark of a deletion since the holdings menu, and the page of the list on show.
namespace zen {

// Kept until the next evaluation. Amounts in 万円.
struct HoldingsTotals {
    float TC = 0;   // invested in cash holdings (margin holdings and free shares not counted)
    float TG = 0;   // gain of every holding
    float TL = 0;   // TG + TC
    float RAT = 0;  // TG x 100 / TC; 0 without cash holdings
};

struct HoldingsState {
    HoldingsTotals totals;
    float TR = 0;  // total return with the spare funds, taken when the list header is drawn
    int STT = 0;   // 1 once the spare funds were asked in this run of the program
    int FDLS = 0;  // 1 when a holding was deleted since the holdings menu was shown
    int HST = 1;   // list position of the first row of the page on show
};

}  // namespace zen
