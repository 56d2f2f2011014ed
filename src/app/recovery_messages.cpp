/*
 * Shows the messages that recovery from a failure puts on the screen and names the screen that
 * follows. ShowRecoveryMessage picks one routine per message; each draws its text, waits for a key
 * and returns the main menu, the caller's target or EndProgram. The routines that end the program
 * close the open files first. ShowDiagnosticScreen stands apart: it prints the error and a few
 * state values, then ends the program too.
 */
#include "app/error_recovery.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "store/price_file.h"

namespace zen {
namespace {

// The text window stays on these rows afterwards. A caller that needs the full area sets 24 rows
// from row 0 again, or clears that whole area last, which does both.
void ClearBand(rt::Console& con, int firstRow, int rows) {
    con.SetTextWindow(firstRow, rows);
    con.Cls();
}

// The ending of the transfer messages: "確認=[SPC]" after the text, any key, the message band
// cleared and the whole screen the text window again.
void ConfirmAndClear(Program& p) {
    rt::Console& con = p.rt.console;
    con.Color(5);
    con.Print("確認=");
    con.Color(7);
    con.Print("[SPC]");
    p.rt.keyboard.WaitKey();
    ClearBand(con, 20, 3);
    con.SetTextWindow(0, 24);
}

// The data directory of the current market is missing: the next main menu skips its guards once,
// so the failing open is not tried again at once.
Next DataDirectoriesNotSet(Program& p) {
    rt::Console& con = p.rt.console;
    ClearBand(con, 20, 4);
    PrintAt(con, 10, 18, 7, "以下の株価データ格納ディレクトリーが設定できていません");
    PrintAt(con, 18, 20, 5, "Prime:\\D1, Standard \\D2 ,Growth:\\D3 ");
    PrintAt(con, 18, 22, 6, "[SPC]：起動メニューで終了後, 設定");
    WaitForSpace(p.rt);
    ClearBand(con, 0, 24);
    p.app.RESET = 1;
    return p.screens[Screen::MainMenu];
}

// Takes no target: the image has to be stored and the program started again, as the text says, so
// the key closes the files and ends the run.
Next ImageMissing(Program& p) {
    rt::Console& con = p.rt.console;
    ClearBand(con, 20, 4);
    PrintAt(con, 14, 16, 7, "ゼノバ2.bmp ファイルを \\00ゼノバ2\\bmp に格納できていません");
    con.Color(5);
    con.Locate(14, 18);
    PrintUsing(con, "終了し、bmpファイルを格納後、再起動してください & &", {p.console.BD_s});
    p.rt.keyboard.WaitKey();
    p.rt.files.CloseAll();
    return EndProgram;
}

// The program's own limits were exceeded: going on could only meet them again, so the program
// ends after the key instead of retrying.
Next ProgramLimits(Program& p) {
    rt::Console& con = p.rt.console;
    ClearBand(con, 0, 24);
    PrintAt(con, 24, 16, 6, "プログラム制御の限界を超えました");
    PrintAt(con, 24, 18, 5, "右上Ｘ印のクリックでクリアーの後");
    PrintAt(con, 23, 19, 5, "「ゼノバⅡ」を再起動して下さい");
    p.rt.keyboard.WaitKey();
    p.rt.files.CloseAll();
    return EndProgram;
}

Next DriveNotUsable(Program& p, Next then) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 20, 21, 7, "利用できないドライブ名を指定しています");
    // An unusable drive becomes two blanks, so the names after it keep their columns: with FDRVD
    // 1, FDRVE 0 and FDRVF 1 the line shows D:, a gap and F:.
    auto mark = [](int usable, const char* name) { return usable == 1 ? name : "  "; };
    con.Color(5);
    con.Locate(20, 22);
    PrintUsing(con, "利用可能ドライブは C: && && && です",
               {mark(p.app.FDRVD, "D:"), mark(p.app.FDRVE, "E:"), mark(p.app.FDRVF, "F:")});
    PrintAt(con, 35, 23, 6, "[SPC]で再入力");
    WaitForSpace(p.rt);
    return then;
}

Next DestinationMissing(Program& p, Next then) {
    rt::Console& con = p.rt.console;
    con.Color(6);
    con.Locate(25, 22);
    // The trailing blanks part this text from the prompt, which ConfirmAndClear prints wherever
    // the cursor stands.
    PrintUsing(con, "&   & が存在しません  ", {p.app.E3_s});
    ConfirmAndClear(p);
    return then;
}

Next NothingToOverwrite(Program& p, Next then) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 20, 22, 6, "転送先に重ね書き対象銘柄なし　");
    ConfirmAndClear(p);
    return then;
}

Next FileNotFound(Program& p, Next then) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 4, 22, 6, "ファイル ");
    con.Color(5);
    con.PrintSjis(p.app.DX_s);
    con.Color(6);
    con.Print(" なし．正しいファイル名を再入力．確認=[SPC]");
    WaitForSpace(p.rt);
    // The message fills only row 22, so just that row is wiped before the window opens to 24 rows
    // again.
    ClearBand(con, 22, 1);
    con.SetTextWindow(0, 24);
    return then;
}

Next CustomisationValues(Program& p, Next then) {
    rt::Console& con = p.rt.console;
    ClearBand(con, 0, 24);
    con.Locate(14, 16);
    con.Color(6);
    con.PrintSjis(p.app.DX_s);
    PrintAt(con, 14, 18, 7, "カスタマイズ設定数値が、異常な値に置き換わっています");
    PrintAt(con, 14, 20, 7, "範囲指定内の数値に正して下さい  ");
    con.Color(4);
    con.Print("CR ");
    con.Color(7);
    con.Print("で訂正画面に移行 ");
    p.rt.keyboard.WaitKey();
    return then;
}

}  // namespace

// `then` counts only for the messages that take it. DataDirectoriesNotSet leads to the main menu
// whatever the target, ImageMissing and ProgramLimits end the program, and None shows nothing and
// goes straight to the target. A new message needs a case here, or it ends on that silent path.
Next ShowRecoveryMessage(Program& p, RecoveryMessage m, RecoveryTarget then) {
    switch (m) {
        case RecoveryMessage::DataDirectoriesNotSet: return DataDirectoriesNotSet(p);
        case RecoveryMessage::ImageMissing: return ImageMissing(p);
        case RecoveryMessage::ProgramLimits: return ProgramLimits(p);
        case RecoveryMessage::DriveNotUsable: return DriveNotUsable(p, RecoveryScreen(p, then));
        case RecoveryMessage::DestinationMissing:
            return DestinationMissing(p, RecoveryScreen(p, then));
        case RecoveryMessage::NothingToOverwrite:
            return NothingToOverwrite(p, RecoveryScreen(p, then));
        case RecoveryMessage::FileNotFound: return FileNotFound(p, RecoveryScreen(p, then));
        case RecoveryMessage::CustomisationValues:
            return CustomisationValues(p, RecoveryScreen(p, then));
        case RecoveryMessage::None: break;
    }
    return RecoveryScreen(p, then);
}

Next ShowDiagnosticScreen(Program& p, const rt::RuntimeError& e) {
    rt::Console& con = p.rt.console;
    const MarketState& m = p.market;
    con.Color(6);
    con.Locate(2, 10);
    // ERL shows the number of the failing runtime operation, e.op, not a line of source.
    PrintUsing(con, "ERR=#### ERL=#####", {e.number, static_cast<int>(e.op)});
    PrintUsing(con, "####", {p.holdings.SIMX});
    con.Locate(2, 12);
    PrintUsing(con, "XD$=&& ND$=&        & KD$=&        & ", {m.XD, p.settings.ND, m.KD});
    // The label appears even when KCD is no stock code; the path, which is built from that code,
    // is then left out.
    con.Print("DKR$=");
    // The price file of the current stock, the one the failing step was most likely reading.
    if (IsStockCode(m.KCD)) con.PrintSjis(BuildPriceFilePath(m.KCD, m.KD));
    con.Print("  ");
    con.Locate(2, 13);
    PrintUsing(con, "KCD$=&    & ", {m.KCD});
    con.Color(7);
    PrintUsing(con, " RC%=#### KB%=#### I=#### ", {m.RC, p.chart.KB, 0});
    p.rt.keyboard.WaitKey();
    p.rt.files.CloseAll();
    return EndProgram;
}

}  // namespace zen
