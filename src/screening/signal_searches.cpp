// The searches over what the chart computation and the signal summary stored in the record: marks,
// flags, RSI, RCI, cloud states, turn marks and signal strings.
#include <string>

#include "runtime/encoding.h"
#include "runtime/number_text.h"
#include "screening/searches.h"

namespace zen {
namespace {

// Only 2 means weekly; any other value of FDW is treated as daily.
bool Weekly(const SearchContext& c) { return c.FDW == 2; }

// Hands back a reference, so the scan fills the list held in the results and not a copy.
SelectionResultList& OfTimeframe(const SearchContext& c, SelectionResultList& daily,
                                 SelectionResultList& weekly) {
    return Weekly(c) ? weekly : daily;
}

}  // namespace

// The pattern the other searches share: ScanMaster gets the lists the search can fill, the one to
// fill now, and a test that answers 0 for a stock to leave out. The target also stands among the
// lists in braces; a new timeframe or kind has to be added in both places.
void SearchSuddenChangeMarks(const SearchContext& c, ScreeningState& s) {
    SelectionResults& r = s.results;
    ScanMaster(c, s, {&r.DFA1}, r.DFA1, [](const StockMasterRecord& m, int) {
        return m.Get(mf::TAJI) != 0 ? 1 : 0;
    });
}

void SearchBottomIndexRsi(const SearchContext& c, ScreeningState& s) {
    SelectionResults& r = s.results;
    const float RSIL = c.settings.RSIL;
    ScanMaster(c, s, {&r.DFA2}, r.DFA2, [&](const StockMasterRecord& m, int) {
        // Both conditions are required and the limit itself counts: with RSIL at 30, an RSI of 30
        // is listed and 31 is not.
        return m.Get(mf::DBOT) != 0 && m.Get(mf::RSI) <= RSIL ? 1 : 0;
    });
}

// Serves three menu items and runs exactly one scan, chosen by FGA: 3 wants RSI and RCI both at or
// below the low limits, 5 wants RCI near zero, and anything else means both at or above the high
// limits.
void SearchRsiRciWindow(const SearchContext& c, ScreeningState& s) {
    SelectionResults& r = s.results;
    const Settings& st = c.settings;
    // With auto this is a std::initializer_list of pointers whose array lives as long as the
    // variable, so each branch can pass it on.
    const auto served = {&r.DFA5, &r.DFA3, &r.DFB7};
    if (s.kind.FGA == 3) {
        ScanMaster(c, s, served, r.DFA3, [&](const StockMasterRecord& m, int) {
            return m.Get(mf::RSI) <= st.RSIL && StoredRci(m, mf::RCI) <= st.RCIL ? 1 : 0;
        });
    } else if (s.kind.FGA == 5) {
        ScanMaster(c, s, served, r.DFA5, [](const StockMasterRecord& m, int) {
            const float RCI = StoredRci(m, mf::RCI);
            // Both ends belong to the window: -11 and 11 are listed, 11.5 is not.
            return RCI >= -11 && RCI <= 11 ? 1 : 0;
        });
    } else {
        ScanMaster(c, s, served, r.DFB7, [&](const StockMasterRecord& m, int) {
            return m.Get(mf::RSI) >= st.RSIH && StoredRci(m, mf::RCI) >= st.RCIH ? 1 : 0;
        });
    }
}

void SearchIchimokuTurns(const SearchContext& c, ScreeningState& s) {
    SelectionResults& r = s.results;
    const bool weekly = Weekly(c);
    // Must stay a reference, since the test writes the column into the shared tables.
    BoundedTable<float>& KIN = weekly ? c.tables.attr.WKIN : c.tables.attr.DKIN;
    ScanMaster(c, s, {&r.DFA9, &r.WFA9}, OfTimeframe(c, r.DFA9, r.WFA9),
               [&](const StockMasterRecord& m, int I) {
                   // Stored for each stock tested, found or not, so a zero replaces an older value
                   // at that place. Any non-zero value, negative ones included, then lists the
                   // stock.
                   KIN(I) = m.Get(weekly ? mf::WKIN : mf::DKIN);
                   return KIN(I) != 0 ? 1 : 0;
               });
}

void SearchKestrovaTurns(const SearchContext& c, ScreeningState& s) {
    SelectionResults& r = s.results;
    const bool weekly = Weekly(c);
    // Picks list and turn field together with the timeframe, giving four combinations; RCI and RSI
    // depend on the timeframe alone.
    const bool sell = s.kind.FGA == 11;
    SelectionResultList& target =
        sell ? OfTimeframe(c, r.DA8, r.WA8) : OfTimeframe(c, r.DA7, r.WA7);
    const IntField turn = sell ? (weekly ? mf::MSELLW : mf::MSELLD)
                               : (weekly ? mf::MSBUYW : mf::MSBUYD);
    const TextField rciField = weekly ? mf::WRCI : mf::RCI;
    const IntField rsiField = weekly ? mf::WRSI : mf::RSI;
    const std::string line = rt::Utf8ToCp932("No #### &  & &      & RCI=####%");
    StockCodeIndex& index = c.tables.index;
    // Printed on the white band the daily/weekly choice left behind the prompt row.
    c.progress.Colour(0, 15);
    ScanMaster(c, s, {&r.DA7, &r.WA7, &r.DA8, &r.WA8}, target,
               [&](const StockMasterRecord& m, int I) {
                   // Renews the code in the index from the record, while the name printed beside
                   // it comes from the index as it stands. This happens before any test, so the
                   // progress row shows rejected stocks too.
                   index.CD(1, I) = m.Get(mf::CODE);
                   const float RCI = StoredRci(m, rciField);
                   const int RSI = m.Get(rsiField);
                   c.progress.Print(24, 23, rt::FormatUsing(line, {I, index.CD(1, I),
                                                                   index.NA(1, I), RCI}));
                   if (m.Get(turn) == 0) return 0;
                   // The limits are fixed here, not taken from the settings, and are exclusive: a
                   // sell turn with RCI 60 or RSI 20 is left out, as is a buy turn with RCI 80 or
                   // RSI 70.
                   if (sell) return RCI > 60 && RSI > 20 ? 1 : 0;
                   return RCI < 80 && RSI < 70 ? 1 : 0;
               });
}

void SearchReverseWatchNewBar(const SearchContext& c, ScreeningState& s) {
    SelectionResults& r = s.results;
    const bool weekly = Weekly(c);
    ScanMaster(c, s, {&r.DFB1, &r.WFB1}, OfTimeframe(c, r.DFB1, r.WFB1),
               [&](const StockMasterRecord& m, int) {
                   const bool RW = m.Get(weekly ? mf::WRW : mf::RW) != 0;
                   const bool R3 = m.Get(weekly ? mf::WR3 : mf::DR3) != 0;
                   return RW && R3 ? 1 : 0;
               });
}

void SearchReverseWatchLowLimit(const SearchContext& c, ScreeningState& s) {
    SelectionResults& r = s.results;
    const Settings& st = c.settings;
    const bool weekly = Weekly(c);
    // ChooseTimeframe has already raised this flag when the menu's weekly choice led here.
    if (weekly) s.FSELW = 1;
    ScanMaster(c, s, {&r.DFB3, &r.WFB3}, OfTimeframe(c, r.DFB3, r.WFB3),
               [&](const StockMasterRecord& m, int) {
                   if (m.Get(weekly ? mf::WRW : mf::RW) == 0) return 0;
                   const bool lowRsi = m.Get(weekly ? mf::WRSI : mf::RSI) <= st.RSIL;
                   const bool lowRci = StoredRci(m, weekly ? mf::WRCI : mf::RCI) <= st.RCIL;
                   // One low value is enough once the reverse watch flag is set, unlike
                   // SearchRsiRciWindow, which asks for both.
                   return lowRsi || lowRci ? 1 : 0;
               });
}

void SearchThreePointBuy(const SearchContext& c, ScreeningState& s) {
    SelectionResults& r = s.results;
    const std::string stock = rt::Utf8ToCp932("No #### &  & &        &");
    const std::string values = rt::Utf8ToCp932("乖離率=####.#% RSI=###% VR=#####%");
    StockCodeIndex& index = c.tables.index;
    c.progress.ClearPromptRow();
    c.progress.Colour(5);
    ScanMaster(c, s, {&r.DFB4}, r.DFB4, [&](const StockMasterRecord& m, int I) {
        index.CD(1, I) = m.Get(mf::CODE);
        // The text is 23 characters wide from column 12, so it ends before column 38, where the
        // values of a found stock are printed.
        c.progress.Print(12, 23, rt::FormatUsing(stock, {I, index.CD(1, I), index.NA(1, I)}));
        const float KAIRIL = m.Get(mf::KAIRIL);
        const int RSI = m.Get(mf::RSI);
        const float DVR0 = m.Get(mf::DVR0);
        // All three values must be at or below their limits; a value equal to its limit passes.
        if (!(KAIRIL <= s.JK1 && RSI <= s.JK2 && DVR0 <= s.JK3)) return 0;
        c.progress.Print(38, 23, rt::FormatUsing(values, {KAIRIL, RSI, DVR0}));
        return 1;
    });
}

void SearchHighLowZone(const SearchContext& c, ScreeningState& s) {
    SelectionResults& r = s.results;
    const bool weekly = Weekly(c);
    // The menu item asks the timeframe without passing a flag, so without this line a weekly list
    // would go unmarked.
    if (weekly) s.FSELW = 1;
    ScanMaster(c, s, {&r.DFB0, &r.WFB0}, OfTimeframe(c, r.DFB0, r.WFB0),
               [&](const StockMasterRecord& m, int) {
                   const std::string signal = m.Get(weekly ? mf::WSB : mf::SB);
                   // Tested first, so a signal holding both pairs counts as high zone. The two
                   // zones share one list and differ only in the mark, 1 or 2; a single S or B
                   // gives 0.
                   if (signal.find("SS") != std::string::npos) return 1;  // high zone
                   if (signal.find("BB") != std::string::npos) return 2;  // low zone
                   return 0;
               });
}

// Does not raise FSELW itself; for a weekly list it relies on ChooseTimeframe having done so in
// the menu.
void SearchLongShadows(const SearchContext& c, ScreeningState& s) {
    SelectionResults& r = s.results;
    const bool weekly = Weekly(c);
    ScanMaster(c, s, {&r.DFB8, &r.WFB8}, OfTimeframe(c, r.DFB8, r.WFB8),
               [&](const StockMasterRecord& m, int) {
                   return m.Get(weekly ? mf::WHG : mf::DHG) != 0 ? 1 : 0;
               });
}

}  // namespace zen
