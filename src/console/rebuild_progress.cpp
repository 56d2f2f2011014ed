/*
 * Draws the progress screen of a master rewrite and supplies the callback that updates it.
 * StartProgress paints the fixed parts and notes the start time, then returns a function the
 * rebuild calls with each record's number, code and name. The two entry points differ in the
 * rebuild they run and in the layout they pass.
 */
#include "console/rebuild_progress.h"

#include <string>

#include "console/screen_text.h"
#include "store/master_rebuild.h"

namespace zen {
namespace {

// What tells the two rewrites' screens apart.
struct ProgressLayout {
    const char* title;
    int titleCol;
    int titleFg;
    const char* countLabel;
    int progressRow;
    int timeRow;
};

constexpr ProgressLayout SortedOrderLayout{"  新しいインデックス・ファイルを作成します", 18, 7,
                                           "現登録銘柄数 = ", 14, 16};
constexpr ProgressLayout AfterDeletionLayout{"新しいインデックス・ファイルを作成します", 20, 5,
                                             "既登録銘柄数 = ", 16, 18};

// Clears the screen, shows the head and returns what the rebuild reports each record with.
RebuildProgress StartProgress(rt::Runtime& r, const MarketState& market, const ProgressLayout& L) {
    rt::Console& con = r.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    con.ShowCursor(false);
    PrintAt(con, L.titleCol, 4, L.titleFg, L.title);
    PrintAt(con, 25, 12, 7, L.countLabel);
    con.Color(6);
    PrintUsing(con, "####", {market.IX});
    const std::string start = r.clock->TimeText();
    PrintAt(con, 25, 9, start + "  → ");
    // The start time and the layout are copied because the callback runs after StartProgress has
    // returned; the runtime and its console are held by reference and must outlive the rebuild.
    return [&r, &con, start, L](int I, const std::string& code, const std::string& name) {
        PrintAt(con, 25, L.progressRow, 7, "編集進行銘柄 = ");
        con.Color(4);
        PrintUsing(con, "####:&   & ", {I, code});
        PrintUsing(con, "&            &", {name});
        const std::string now = r.clock->TimeText();
        PrintAt(con, 39, 9, 5, now);
        PrintAt(con, 25, L.timeRow, 6, "書込所要時間 =  ");
        con.Color(7);
        // Both times are time-of-day texts, and the elapsed seconds are worked out afresh from
        // them at each record.
        PrintUsing(con, "### ", {ComputeElapsedSeconds(start, now)});
        con.Print("秒");
        // Nothing here waits for a key, so the callback itself asks for the screen to be
        // presented.
        r.keyboard.PresentThrottled();
    };
}

}  // namespace

void ShowRebuildInSortedOrder(rt::Runtime& r, MarketState& market, StockTables& tables,
                              OpenFlags& flags) {
    // StartProgress is evaluated as an argument, so the head is on screen and the stock count read
    // before the rebuild begins.
    RebuildMasterInSortedOrder(r.files, market, tables, flags,
                               StartProgress(r, market, SortedOrderLayout));
}

void ShowRebuildAfterDeletion(rt::Runtime& r, MarketState& market, StockTables& tables,
                              OpenFlags& flags) {
    RebuildMasterAfterDeletion(r.files, market, tables, flags,
                               StartProgress(r, market, AfterDeletionLayout));
}

}  // namespace zen
