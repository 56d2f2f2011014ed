/*
 * Loads the program's pictures into numbered image objects and draws them at logical positions
 * that Lx and Ly convert. The objects must have been created before a load. The menus and the
 * automatic run share BITMAP1 for the logo, so each showing is paired with a delete that empties
 * it.
 */
#include "console/image_objects.h"

#include "console/console_ops.h"
#include "console/console_state.h"
#include "console/window_frame.h"
#include "runtime/encoding.h"

namespace zen {
namespace {

// Figure 5 sits in object 0 because 5 holds the version picture; figures 1-4 use 6-9 and figures
// 6-10 use 10-14.
constexpr int FigureObjects[10] = {6, 7, 8, 9, 0, 10, 11, 12, 13, 14};

std::string ImagePath(const ConsoleState& cs, std::string_view utf8Name) {
    // BD_s is already CP932, so only the name is converted before joining.
    return cs.BD_s + rt::Utf8ToCp932(utf8Name);
}

void LoadAndDraw(rt::Runtime& r, const ConsoleState& cs, int object, std::string_view name,
                 float x, float y) {
    r.images.Load(object, ImagePath(cs, name));
    r.images.Draw(object, Lx(cs, x), Ly(cs, y));
}

void ShowLogo(rt::Runtime& r, const ConsoleState& cs, float x, float y) {
    LoadAndDraw(r, cs, BITMAP1, "BMP\\ゼノバ2.bmp", x, y);
}

void ShowVersion(rt::Runtime& r, const ConsoleState& cs, float x, float y) {
    LoadAndDraw(r, cs, BITMAP5, "BMP\\Version2.bmp", x, y);
}

}  // namespace

// Figure 10 gives index 9 and so object 14; k must be at least 1, or the index goes negative.
int FigureObject(int k) { return FigureObjects[(k - 1) % 10]; }

std::string FigureFile(int k) { return "BMP\\Fig" + std::to_string(k % 10) + ".bmp"; }

std::string ProgramFolder(const std::string& XD) { return XD + rt::Utf8ToCp932("\\00ゼノバ2\\"); }

void CreateImageObjects(rt::Runtime& r) {
    // Number 4 is skipped, as no picture uses it.
    for (int n : {BITMAP0, BITMAP1, BITMAP2, BITMAP3, BITMAP5})
        r.images.Create(n);
    for (int n = 6; n <= 14; ++n) r.images.Create(n);
}

// The menus' logo loads are told apart by the recovery; the other pictures fail as the runtime's
// image load.
void ShowMainMenuTitleBitmaps(rt::Runtime& r, ConsoleState& cs) {
    // The wrapper covers the logo only; a failing version picture is not reported as
    // LoadMainMenuLogo.
    rt::ReportAs(op::LoadMainMenuLogo, [&] { ShowLogo(r, cs, 220, 42); });
    ShowVersion(r, cs, 448, 50);
    cs.FBMP0 = 1;
}

void ShowTitleBitmaps(rt::Runtime& r, ConsoleState& cs) {
    rt::ReportAs(op::LoadSubMenuLogo, [&] { ShowLogo(r, cs, 170, 50); });
    ShowVersion(r, cs, 370, 63);
    cs.FBMP1 = 1;
}

void ShowTitleBitmapsHigh(rt::Runtime& r, ConsoleState& cs) {
    ShowLogo(r, cs, 170, 27);
    ShowVersion(r, cs, 370, 40);
    cs.FBMP1 = 1;
}

void DeleteTitleBitmaps(rt::Runtime& r, ConsoleState& cs) {
    cs.FBMP1 = 0;
    r.images.Delete(BITMAP1);
    r.images.Delete(BITMAP5);
}

void ShowLogoBitmap(rt::Runtime& r, ConsoleState& cs) {
    ShowLogo(r, cs, 240, 48);
    cs.FBMP3 = 1;
}

void DeleteLogoBitmap(rt::Runtime& r, ConsoleState& cs) {
    r.images.Delete(BITMAP1);
    cs.FBMP3 = 0;
}

void ShowFigure(rt::Runtime& r, const ConsoleState& cs, int k) {
    const int object = FigureObject(k);
    const std::string name = FigureFile(k);
    // Load, retry and draw all lie inside the wrapper, so a failure in any of them counts as this
    // figure's operation, 1103 for figure 1 and 1112 for figure 10.
    rt::ReportAs(op::LoadFigure(k), [&] {
        try {
            // Figure names are plain ASCII and need no conversion to CP932.
            r.images.Load(object, cs.BD_s + name);
        } catch (const rt::RuntimeError& e) {
            // A figure left on show by an earlier run: empty the object and load once more.
            if (e.number != rt::err::ImageObject) throw;
            // The retry happens once; an error from it leaves the function.
            r.images.Delete(object);
            r.images.Load(object, cs.BD_s + name);
        }
        r.images.Draw(object, Lx(cs, 460), Ly(cs, 130));
    });
}

void DeleteFigure(rt::Runtime& r, int k) { r.images.Delete(FigureObject(k)); }

void LoadMarkBitmaps(rt::Runtime& r, const ConsoleState& cs) {
    r.images.Load(BITMAP2, ImagePath(cs, "BMP\\白丸.bmp"));
    r.images.Load(BITMAP3, ImagePath(cs, "BMP\\赤丸.bmp"));
}

void DeleteMarkBitmaps(rt::Runtime& r) {
    r.images.Delete(BITMAP2);
    r.images.Delete(BITMAP3);
}

}  // namespace zen
