/*
 * Shows the typed code with a prompt on row 23 and holds the caller until a key pressed after the
 * message ends it.
 */
#include "console/code_not_registered.h"

#include "console/screen_text.h"

namespace zen {

void ShowCodeNotRegistered(rt::Runtime& r, const std::string& code) {
    rt::Console& con = r.console;
    ClearRows(con, 23, 1);
    con.Locate(18, 23);
    con.Color(5);
    PrintUsing(con, "Code:&  & ", {code});
    con.Color(7);
    con.Print("登録なし [CR] を押して適正値を再入力");
    r.keyboard.Flush();
    r.keyboard.WaitKey();
    ClearRows(con, 23, 1);
}

}  // namespace zen
