#include "chart/tools/financial_summary.h"

#include <cmath>
#include <string_view>

#include "runtime/encoding.h"
#include "runtime/number_text.h"

namespace zen {

namespace {

// Masks hold no Japanese text: the captions are joined to the formatted figures.
std::string Using(std::string_view mask, float v) { return rt::FormatUsing(mask, {v}); }

// A figure is whole when the runtime prints it without a decimal point.
bool Whole(float v) { return rt::NumberText(v).find('.') == std::string::npos; }

// Prints `first` at (col,row), then `second` right after it.
void PrintPair(ChartSink& s, int col, int row, int colour, const std::string& first, int secondColour,
               const std::string& second) {
    s.Print(col, row, colour, first);
    const int width = static_cast<int>(rt::Utf8ToCp932(first).size());
    s.Print(col + width, row, secondColour, second);
}

void Guard(float& divisor) {
    if (divisor == 0) divisor = 1;
}

}  // namespace

FinancialSummary ComputeFinancialSummary(MasterRecordFields& w, float KBNS) {
    Guard(w.UAG1);
    Guard(w.KJO1);
    Guard(w.JRI1);
    Guard(w.UAG2);
    Guard(w.JSAN);
    FinancialSummary f;
    f.URN = (w.UAG2 - w.UAG1) * 100 / std::fabs(w.UAG1);
    f.KRN = (w.KJO2 - w.KJO1) * 100 / std::fabs(w.KJO1);
    f.JRN = (w.JRI2 - w.JRI1) * 100 / std::fabs(w.JRI1);
    f.UKRT = w.KJO2 * 100 / w.UAG2;
    f.SHRT = KBNS * 100 / w.JSAN;
    return f;
}

std::string SalesGrowthText(float URN) { return URN >= 200 ? "≧200%" : Using("###.#%", URN); }

std::string ProfitGrowthText(float growth) {
    if (growth >= 200) return "≧200%";
    if (growth <= -200) return "≦-200%";
    if (growth < 0) return Using(" -###%", std::fabs(growth));
    return Using(growth == std::trunc(growth) ? "####%" : "###.#%", growth);
}

void PrintFinancialSummary(ChartSink& s, const MasterRecordFields& w, const FinancialSummary& f, float MED) {
    constexpr int Col = 57;
    // A figure with decimals keeps two of them; a whole one is grouped in thousands.
    auto figure = [](float v) { return Using(Whole(v) ? "#######," : "#####.##", v); };
    PrintPair(s, Col, 13, 5, "自己(株主)資本率", 6, Using("###.#%", f.SHRT));
    PrintPair(s, Col, 14, 5, "売上高経常利益率", 7, Using("###.#%", f.UKRT));
    PrintPair(s, Col, 15, 5, "売上来期" + Using("#######,", w.UAG2), 6, SalesGrowthText(f.URN));
    s.Print(Col, 16, 7, "    今期" + Using("#######,", w.UAG1) + " 億");
    PrintPair(s, Col, 17, 5, "経常来期" + figure(w.KJO2), 6, ProfitGrowthText(f.KRN));
    s.Print(Col, 18, 7, "    今期" + figure(w.KJO1) + " 億");
    PrintPair(s, Col, 19, 5, "純利来期" + figure(w.JRI2), 6, ProfitGrowthText(f.JRN));
    s.Print(61, 20, 7, "今期" + figure(w.JRI1) + " 億");
    s.Print(61, 22, 4, "更新日:" + Using("######", MED));
}

}  // namespace zen
