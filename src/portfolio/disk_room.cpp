/*
 * Decides from a drive's free bytes whether a new record may be added, and holds the full-disk
 * screen until Enter.
 */
#include "portfolio/disk_room.h"

#include "console/screen_text.h"
#include "program/program.h"

namespace zen {

bool RoomForRecord(std::uint64_t freeBytes) {
    // The cast comes before the subtraction, as an unsigned 0 - 1 would wrap to a huge number: 12
    // bytes give 1 and pass, 11 give 0 and fail.
    return static_cast<std::int64_t>(freeBytes / 6) - 1 > 0;
}

bool DataDriveHasRoom(const Program& p) {
    return !p.market.KD.empty() && RoomForRecord(p.rt.home.FreeSpace(p.market.KD[0]));
}

void ShowDiskFullMessage(Program& p) {
    rt::Console& con = p.rt.console;
    con.Cls();
    PrintAt(con, 28, 8, 6, "データディスクが満杯です");
    PrintAt(con, 24, 12, 7, "不要銘柄を削除モードで削除するか、");
    PrintAt(con, 22, 14, 6, "初期化済みのディスク");
    con.Color(7);
    con.Print("を準備して下さい");
    PrintAt(con, 28, 20, 4, "CR ");
    con.Color(7);
    con.Print("でメニューにもどります");
    while (p.rt.keyboard.WaitKey() != rt::key::Enter) {
    }
}

}  // namespace zen
