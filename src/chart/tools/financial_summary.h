#pragma once
// The financial summary that the chart's [Esc] puts in place of the reverse watch: the equity
// ratio, the ordinary margin, and the sales, ordinary profit and net profit of this term and the
// next with their growth.
#include <string>

#include "program/chart_state.h"
#include "store/stock_master.h"

namespace zen {

struct FinancialSummary {
    float SHRT = 0;  // equity ratio, %
    float UKRT = 0;  // ordinary profit over sales, next term, %
    float URN = 0, KRN = 0, JRN = 0;  // growth of sales, ordinary and net profit, %
};

// The figures of the stock's record work values, each divisor that reads 0 taken as 1; KBNS is
// the stock's net assets.
FinancialSummary ComputeFinancialSummary(MasterRecordFields& w, float KBNS);

// "≧200%" from 200 on, otherwise "###.#%".
std::string SalesGrowthText(float URN);
// "≧200%" from 200 on, "≦-200%" down from -200, a fall as " -###%" of its size, a rise as
// "####%" when whole and "###.#%" otherwise.
std::string ProfitGrowthText(float growth);

// Rows 13-20 and 22 from column 57: the figures and the date of the company figures MED.
void PrintFinancialSummary(ChartSink& s, const MasterRecordFields& w, const FinancialSummary& f, float MED);

}  // namespace zen
