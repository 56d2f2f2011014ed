// The searches over company figures: the next-term return on equity and the growth of earnings
// per share. Neither depends on the timeframe.
#include <string>

#include "runtime/encoding.h"
#include "runtime/number_text.h"
#include "screening/searches.h"

namespace zen {

// Net assets read as 0 are taken as 1, for the quotient and in the tables, as the load takes them.
void SearchHighRoe(const SearchContext& c, ScreeningState& s) {
    SelectionResults& r = s.results;
    StockCodeIndex& index = c.tables.index;
    StockAttributeTables& attr = c.tables.attr;
    const std::string stock = rt::Utf8ToCp932("No #### &  & &      &");
    const std::string roe = rt::Utf8ToCp932("ROE値≧##% に適合する売買銘柄検索");
    c.progress.Colour(5);
    ScanMaster(c, s, {&r.DFA4}, r.DFA4, [&](const StockMasterRecord& m, int I) {
        index.CD(1, I) = m.Get(mf::CODE);
        attr.JRI2(I) = m.Get(mf::JRI2);
        attr.KBNS(I) = m.Get(mf::KBNS);
        if (attr.KBNS(I) == 0) attr.KBNS(I) = 1;
        const bool computed = attr.JRI2(I) != 0 && attr.KBNS(I) >= 0;
        if (computed) attr.ROE(I) = attr.JRI2(I) * 100.0f / attr.KBNS(I);
        c.progress.Print(8, 23, rt::FormatUsing(stock, {I, index.CD(1, I), index.NA(1, I)}));
        c.progress.Print(32, 23, rt::FormatUsing(roe, {attr.ROE(I)}));
        return computed && attr.ROE(I) >= 10 ? 1 : 0;
    });
}

// The index-average and industry-group records (below 30) are never selected; a this-term EPS of
// 0 is passed over, so the ratio never divides by 0.
void SearchEpsGrowth(const SearchContext& c, ScreeningState& s) {
    SelectionResults& r = s.results;
    StockCodeIndex& index = c.tables.index;
    const StockAttributeTables& attr = c.tables.attr;
    const std::string stock = rt::Utf8ToCp932("No####  &  &  &      &");
    c.progress.ClearPromptRow();
    c.progress.Colour(3);
    c.progress.Print(44, 12, rt::Utf8ToCp932("8 １株利益≧50円,+5%   銘柄"));
    c.progress.Colour(15, 0);
    c.progress.Print(15, 23, rt::Utf8ToCp932("１株利益≧50円,+5%上昇銘柄を検索中:"));
    ScanMaster(c, s, {&r.FRUP}, r.FRUP, [&](const StockMasterRecord& m, int I) {
        index.CD(1, I) = m.Get(mf::CODE);
        c.progress.Print(44, 23, rt::FormatUsing(stock, {I, index.CD(1, I), index.NA(1, I)}));
        const float GPS1 = attr.GPS1(I);
        const float GPS2 = attr.GPS2(I);
        if (I < 30 || GPS1 == 0) return 0;
        // 5 % growth in single precision: 105 yen after 100 is the ratio 1.05 exactly as stored.
        return GPS2 >= 50 && GPS2 / GPS1 >= 1.05f ? 1 : 0;
    });
    c.progress.Colour(7);
}

}  // namespace zen
