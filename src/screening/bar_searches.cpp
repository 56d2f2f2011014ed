// The searches over the newest daily bars the automatic run stored in the record: the lows and
// closes of bars 147-150 and the volumes of bars 148 and 150.
#include <cmath>
#include <string>
#include <string_view>

#include "runtime/encoding.h"
#include "runtime/number_text.h"
#include "screening/searches.h"

namespace zen {
namespace {

// The heading of a three-bars search: the prompt row cleared and the search named on it.
void ShowSearching(const SearchContext& c, std::string_view searching) {
    c.progress.ClearPromptRow();
    c.progress.Colour(15, 0);
    c.progress.Print(15, 23, rt::Utf8ToCp932(searching));
}

// "No####  code  name" at column 44 of the prompt row, in the colours of the heading.
class StockLine {
public:
    explicit StockLine(const SearchContext& c)
        : c_(c), mask_(rt::Utf8ToCp932("No####  &  &  &      &")) {}
    void Show(int I) const {
        const StockCodeIndex& index = c_.tables.index;
        c_.progress.Print(44, 23, rt::FormatUsing(mask_, {I, index.CD(1, I), index.NA(1, I)}));
    }

private:
    const SearchContext& c_;
    std::string mask_;
};

struct FourBars {
    float b147, b148, b149, b150;
    bool Rising() const { return b147 < b148 && b148 < b149 && b149 < b150; }
    bool Falling() const { return b147 > b148 && b148 > b149 && b149 > b150; }
};

FourBars Lows(const StockMasterRecord& m) {
    return {m.Get(mf::L7), m.Get(mf::L8), m.Get(mf::L9), m.Get(mf::L0)};
}

FourBars Closes(const StockMasterRecord& m) {
    return {m.Get(mf::F7), m.Get(mf::F8), m.Get(mf::F9), m.Get(mf::F0)};
}

template <class Test>
void ScanThreeBars(const SearchContext& c, ScreeningState& s, SelectionResultList& set,
                   Test&& test) {
    const StockLine line(c);
    ScanMaster(c, s, {&set}, set, [&](const StockMasterRecord& m, int I) {
        line.Show(I);
        return test(m) ? 1 : 0;
    });
    c.progress.Colour(7);
}

void SearchThreeLows(const SearchContext& c, ScreeningState& s, bool rising) {
    c.progress.ClearPromptRow();
    c.progress.Colour(3);
    c.progress.Print(44, 8, rt::Utf8ToCp932(rising ? "6  安値３連続上昇  銘柄"
                                                   : "6  安値３連続下落  銘柄"));
    ShowSearching(c, rising ? "安値３連続上昇銘柄を検索中:" : "安値３連続下落銘柄を検索中:");
    SelectionResults& r = s.results;
    ScanThreeBars(c, s, rising ? r.LUP3 : r.LDN3, [rising](const StockMasterRecord& m) {
        return rising ? Lows(m).Rising() : Lows(m).Falling();
    });
}

void SearchThreeCloses(const SearchContext& c, ScreeningState& s, bool rising) {
    s.F3REN = 1;
    ShowSearching(c, rising ? "終値３連続上昇銘柄を検索中:" : "終値３連続下落銘柄を検索中:");
    SelectionResults& r = s.results;
    ScanThreeBars(c, s, rising ? r.KUP3 : r.KDN3, [rising](const StockMasterRecord& m) {
        return rising ? Closes(m).Rising() : Closes(m).Falling();
    });
}

}  // namespace

void SearchRisingLows(const SearchContext& c, ScreeningState& s) { SearchThreeLows(c, s, true); }

void SearchFallingLows(const SearchContext& c, ScreeningState& s) {
    SearchThreeLows(c, s, false);
}

void SearchRisingCloses(const SearchContext& c, ScreeningState& s) {
    SearchThreeCloses(c, s, true);
}

void SearchFallingCloses(const SearchContext& c, ScreeningState& s) {
    SearchThreeCloses(c, s, false);
}

// A volume of bar 148 below 2 is passed over, so the quotient never divides by 0.
void SearchVolumeSurge(const SearchContext& c, ScreeningState& s) {
    SelectionResults& r = s.results;
    const float VOLR = c.settings.VOLR;
    ScanMaster(c, s, {&r.DFB2}, r.DFB2, [VOLR](const StockMasterRecord& m, int) {
        const float D8 = m.Get(mf::D8);
        if (!(D8 >= 2)) return 0;
        return std::floor(m.Get(mf::D0) / D8) >= VOLR ? 1 : 0;
    });
}

}  // namespace zen
