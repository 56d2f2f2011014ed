/*
 * Stores the code, asks whether bars will be typed and returns the next screen. The skip fills the
 * held record and then writes it before the list is shown; Enter writes nothing here.
 */
#include "registration/price_history_question.h"

#include "console/screen_text.h"
#include "program/program.h"
#include "registration/edit_menu.h"
#include "registration/new_stock_record.h"
#include "registration/price_history_entry.h"
#include "registration/registration_list.h"
#include "store/file_numbers.h"

namespace zen {

Next SaveNewStock(Program& p) {
    p.tables.index.CD(1, p.market.RC) = p.registration.CC_s;
    return AskPriceHistoryEntry;
}

Next AskPriceHistoryEntry(Program& p) {
    rt::Console& con = p.rt.console;
    // Zero while the question stands, so the fill after [SPC] keeps DW and DWW as the tables have
    // them; Enter raises it to mark a new stock with a typed history.
    p.registration.KNEW = 0;
    ClearRows(con, 22, 2);
    PrintAt(con, 7, 22,
            {{7, "株価データ：スキップ(別登録データがある場合のみ)=[SPC]   入力= "}, {4, "CR"}});
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Space) {
            FillMasterRecordFromForm(p);
            WriteHeldRecord(p);
            ClearRows(con, 22, 1);
            return ShowRegistrationList;
        }
        if (key == rt::key::Enter) {
            p.registration.KNEW = 1;
            return EnterInitialPriceHistory;
        }
    }
}

Next AbandonPriceHistoryEntry(Program& p) {
    p.rt.files.Close(MasterFile);
    p.rt.files.Close(MasterPairFile);
    p.flags.FGF = false;
    p.flags.FLF = false;
    return ShowEditMenu;
}

}  // namespace zen
