/*
 * Maps the kind of search on show to what its list displays: title, column header, row layout and
 * result set. Selection A goes by FGA alone. Selection B goes by FGB unless FGH is 1, which is
 * tested first wherever it matters. Titles come back already converted to CP932, while headers are
 * views of UTF-8 constants, so a caller has to print the two differently.
 */
#include "screening/result_list_layout.h"

#include "runtime/encoding.h"
#include "runtime/number_text.h"
#include "screening/result_sets.h"

namespace zen {
namespace {

std::string Cp(std::string_view utf8) { return rt::Utf8ToCp932(utf8); }

// The mask is converted before the values go in, so any text passed as a value must already be
// CP932.
std::string Using(std::string_view utf8Mask, std::initializer_list<rt::UsingValue> values) {
    return rt::FormatUsing(Cp(utf8Mask), values);
}

// Each header covers both columns of a page, the right half repeating the left.
constexpr std::string_view RciRsiHeader =
    "No.Code  銘柄名 　 終値　RCI 　RSI　　  No.Code  銘柄名 　 終値　RCI 　RSI";
constexpr std::string_view PerRoeHeader =
    "No.Code  銘柄名 　終値　 PER 　ROE   　 No.Code  銘柄名 　終値 　PER 　ROE";
constexpr std::string_view PerEpsHeader =
    "No.Code  銘柄名 　終値　 PER 　1株益 　 No.Code  銘柄名 　終値 　PER 　1株益";

}  // namespace

// The kinds are not the menu's keys. Menu item 6 is split into kinds 6 (rising) and 7 (falling),
// item 7 into kinds 10 and 11, and item 3 is kind 9. An unknown kind gets an empty title.
std::string SelectionAListTitle(int FGA, const Settings& s) {
    switch (FGA) {
        case 1: return Cp("急変動マーク示現銘柄リスト");
        case 2: return Cp("底値指数≦0.96/") + Using("RSI≦##%示現銘柄リスト", {s.RSIL});
        case 3: return Using("RSI≦##%, RCI≦###% 示現銘柄リスト", {s.RSIL, s.RCIL});
        case 4: return Cp("ROE値≧10% 適合 　選別銘柄");
        case 5: return Cp(" -11%≦RCI≦11% 示現銘柄");
        case 6: return Cp("安値３連続上昇");
        case 7: return Cp("安値３連続下落");
        case 8: return Cp("１株利益≧50円,+5% 銘柄");
        case 9: return Cp("一目均衡表転換銘柄リスト");
        case 10: return Cp("Kestrova陽転買い銘柄");
        case 11: return Cp("Kestrova陰転売り銘柄");
        default: return {};
    }
}

std::string_view SelectionAListHeader(int FGA) {
    if (FGA == 4) return PerRoeHeader;
    if (FGA == 8) return PerEpsHeader;
    return RciRsiHeader;
}

// DetailedList in the detail view has a case for each of these kinds; keep the two in step.
bool OffersDetails(int FGA) { return FGA == 1 || FGA == 2 || FGA == 5 || FGA == 7 || FGA == 8; }

SelectionBRows SelectionBRowsOf(const SearchKind& kind) {
    // FGB may still hold a value while the long-shadow list is on show, so FGH has to be looked at
    // before it.
    if (kind.FGH == 1) return SelectionBRows::Standard;
    switch (kind.FGB) {
        case 2: return SelectionBRows::Volume;
        case 8: return SelectionBRows::Margin;
        case 10: return SelectionBRows::Zone;
        default: return SelectionBRows::Standard;
    }
}

std::string SelectionBListTitle(const SearchKind& kind, const ScreeningState& st, const Settings& s, int FDW) {
    std::string title;
    bool timeframe = false;
    if (kind.FGH == 1) {
        title = Cp("上下長ヒゲ示現銘柄リスト");
        timeframe = true;
    } else {
        switch (kind.FGB) {
            case 1:
                title = Cp("逆W↑, 新値足陽転 銘柄");
                timeframe = true;
                break;
            case 2: title = Using("出来高 # 倍増　示現銘柄リスト", {s.VOLR}); break;
            case 3:
                title = Cp("逆W切返し／RSI or RCI 下限銘柄リスト");
                timeframe = true;
                break;
            // These three limits come from the screening state, not from the settings as in the
            // other titles.
            case 4: title = Using("３点ヴォ ルテ買銘柄 DR###% RSI###% VR###%", {st.JK1, st.JK2, st.JK3}); break;
            case 5:
            // Kinds 5 and 6 share one title; the word in HENDO_s tells them apart. It is converted
            // on its own because the mask is already CP932 when the word is inserted.
            case 6: title = rt::FormatUsing(Cp("終値３連続&  & 銘柄"), {rt::UsingValue(Cp(st.HENDO_s))}); break;
            case 7: title = Using("##%≦RSI and ###%≦RCI 示現銘柄リスト", {s.RSIH, s.RCIH}); break;
            case 8: title = Using("信用残取組 売買比≦## 示現銘柄リスト", {s.SZAN}); break;
            case 10:
                title = Cp("高値，安値ゾーン銘柄リスト ");
                timeframe = true;
                break;
            default: break;
        }
    }
    // Added after the switch so that the long-shadow title gets it too. Any FDW other than 1 reads
    // as weekly.
    if (timeframe) title += Cp(FDW == 1 ? " 日足" : " 週足");
    return title;
}

std::string_view SelectionBListHeader(SelectionBRows rows) {
    switch (rows) {
        case SelectionBRows::Volume:
            return "コード  銘柄名   終値   2日前  最新    コード  銘柄名   終値   2日前   最新";
        case SelectionBRows::Zone:
            return "No.Code  銘柄名  SB指標  終値 　 RCI    No.Code  銘柄名  SB指標  終値    RCI";
        case SelectionBRows::Margin:
            return "コード 銘柄名     売残   買残  比率     コード 銘柄名     売残   買残  比率";
        // Leaves the switch for the return below, which also serves as the fallback for a value
        // outside the enum.
        case SelectionBRows::Standard: break;
    }
    return "No. Code  銘柄名   終値    RCI    RSI   No. Code  銘柄名   終値    RCI    RSI";
}

int SelectionBHeaderColumn(SelectionBRows rows) { return rows == SelectionBRows::Standard ? 2 : 3; }

// With FDW at 2, kind FGA 9 gives WFA9, but FGA 1 has no weekly set and still gives DFA1. The
// pointer refers into s.results and owns nothing, and it has to be tested for null before use.
SelectionResultList* ListedSet(ScreeningState& s, int FDW) {
    const KindSets sets = SetsOfKind(s.results, s.kind);
    if (FDW == 2 && sets.weekly != nullptr) return sets.weekly;
    return sets.daily;
}

}  // namespace zen
