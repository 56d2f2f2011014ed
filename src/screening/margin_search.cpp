// The margin buy/sell ratio search (B-8): the ratio of the newest margin balances of every
// margin-managed stock, stored back into its record and compared with the setting's limit.
#include <string>

#include "runtime/encoding.h"
#include "runtime/number_text.h"
#include "screening/searches.h"

namespace zen {

// The ratio is worked out here rather than in the margin tables' newest slots, which belong to the
// current stock's block: the manual margin entry trusts that block as loaded for its stock.
void SearchMarginRatio(const SearchContext& c, ScreeningState& s) {
    SelectionResults& r = s.results;
    StockCodeIndex& index = c.tables.index;
    const StockAttributeTables& attr = c.tables.attr;
    const float SZAN = c.settings.SZAN;
    c.progress.FilledBox(5, 502, 795, 526, 15);
    c.progress.HideCursor();
    // On the white band: the text's cells keep it white.
    c.progress.Colour(0, 15);
    c.progress.Print(18, 23, rt::FormatUsing(rt::Utf8ToCp932("買売残比≦## 銘柄を選別中"), {SZAN}));
    ScanMaster(c, s, {&r.DFB9}, r.DFB9, [&](StockMasterRecord& m, int I) {
        index.CD(1, I) = m.Get(mf::CODE);
        index.NA(1, I) = m.Get(mf::MEI);
        if (attr.SFLG(I) == 0) return 0;
        float sell = m.Get(mf::SU24);
        if (sell == 0) sell = 1;  // only exactly 0: a balance between 0 and 1 is used as it is
        const float ratio = m.Get(mf::SK24) / sell;
        m.Set(mf::RT24, ratio);
        PutMasterRecord(c.files, SearchedMasterFile, I);
        return ratio <= SZAN ? 1 : 0;
    });
}

}  // namespace zen
