#pragma once
// The system's pictures and the image objects that hold them: the logo and version picture of
// the menus, the progress figures of the automatic run and the circle marks of the point-and-
// figure chart. Each object holds at most one picture; the shown-flags in ConsoleState record
// what is on show. File names are under the program folder BD$ (ConsoleState::BD_s).
#include <string>

#include "runtime/runtime.h"

namespace zen {

struct ConsoleState;

// Object numbers (the objects are numbered as their pictures' names say).
inline constexpr int BITMAP0 = 0, BITMAP1 = 1, BITMAP2 = 2, BITMAP3 = 3, BITMAP5 = 5;
// The object of progress figure k (1-10).
int FigureObject(int k);
// "BMP\Fig1.bmp" .. "BMP\Fig9.bmp", and "BMP\Fig0.bmp" for figure 10.
std::string FigureFile(int k);
// The program folder for data drive XD$: XD$ + "\00ゼノバ2\" (CP932).
std::string ProgramFolder(const std::string& XD);

// Start-up: makes the 14 objects.
void CreateImageObjects(rt::Runtime& r);

// Logo at (220,42) and version picture at (448,50); sets FBMP0.
void ShowMainMenuTitleBitmaps(rt::Runtime& r, ConsoleState& cs);
// Logo at (170,50) and version picture at (370,63), for the sub-menus; sets FBMP1.
void ShowTitleBitmaps(rt::Runtime& r, ConsoleState& cs);
// The same at (170,27) and (370,40), for the holdings and trading-record menus; sets FBMP1.
void ShowTitleBitmapsHigh(rt::Runtime& r, ConsoleState& cs);
// Clears FBMP1 and empties the logo and version objects.
void DeleteTitleBitmaps(rt::Runtime& r, ConsoleState& cs);
// The logo alone at (240,48) on the automatic run's screen; sets FBMP3.
void ShowLogoBitmap(rt::Runtime& r, ConsoleState& cs);
void DeleteLogoBitmap(rt::Runtime& r, ConsoleState& cs);
// Progress figure k (1-10) at (460,130). An object still holding the figure from an earlier run
// is emptied and loaded again.
void ShowFigure(rt::Runtime& r, const ConsoleState& cs, int k);
void DeleteFigure(rt::Runtime& r, int k);
// The white and red circle marks, loaded but not drawn.
void LoadMarkBitmaps(rt::Runtime& r, const ConsoleState& cs);
void DeleteMarkBitmaps(rt::Runtime& r);

}  // namespace zen
