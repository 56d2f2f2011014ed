#include "console/image_objects.h"

#include "console/console_state.h"
#include "program/failure_site.h"
#include "console/window_frame.h"
#include "runtime/encoding.h"

namespace zen {
namespace {

constexpr int kFigureObjects[10] = {6, 7, 8, 9, 0, 10, 11, 12, 13, 14};

std::string ImagePath(const ConsoleState& cs, std::string_view utf8Name) {
    return cs.BD_s + rt::Utf8ToCp932(utf8Name);
}

void LoadAndDraw(rt::Runtime& r, const ConsoleState& cs, int object, std::string_view name,
                 float x, float y) {
    r.images.Load(object, ImagePath(cs, name));
    r.images.Draw(object, Lx(cs, x), Ly(cs, y));
}

// Logo and version picture; a failing logo load is known to the recovery by its site.
void ShowTitlePair(rt::Runtime& r, const ConsoleState& cs, Site logoSite, float lx, float ly,
                   float vx, float vy) {
    AtSite(logoSite, [&] { LoadAndDraw(r, cs, BITMAP1, "BMP\\ゼノバ2.bmp", lx, ly); });
    AtSite(Site::LoadImage, [&] { LoadAndDraw(r, cs, BITMAP5, "BMP\\Version2.bmp", vx, vy); });
}

}  // namespace

int FigureObject(int k) { return kFigureObjects[(k - 1) % 10]; }

std::string FigureFile(int k) { return "BMP\\Fig" + std::to_string(k % 10) + ".bmp"; }

std::string ProgramFolder(const std::string& XD) { return XD + rt::Utf8ToCp932("\\00ゼノバ2\\"); }

void CreateImageObjects(rt::Runtime& r) {
    for (int n : {BITMAP0, BITMAP1, BITMAP2, BITMAP3, BITMAP5})
        r.images.Create(n);
    for (int n = 6; n <= 14; ++n) r.images.Create(n);
}

void ShowMainMenuTitleBitmaps(rt::Runtime& r, ConsoleState& cs) {
    ShowTitlePair(r, cs, Site::LoadMainMenuLogo, 220, 42, 448, 50);
    cs.FBMP0 = 1;
}

void ShowTitleBitmaps(rt::Runtime& r, ConsoleState& cs) {
    ShowTitlePair(r, cs, Site::LoadSubMenuLogo, 170, 50, 370, 63);
    cs.FBMP1 = 1;
}

void ShowTitleBitmapsHigh(rt::Runtime& r, ConsoleState& cs) {
    ShowTitlePair(r, cs, Site::LoadImage, 170, 27, 370, 40);
    cs.FBMP1 = 1;
}

void DeleteTitleBitmaps(rt::Runtime& r, ConsoleState& cs) {
    cs.FBMP1 = 0;
    r.images.Delete(BITMAP1);
    r.images.Delete(BITMAP5);
}

void ShowLogoBitmap(rt::Runtime& r, ConsoleState& cs) {
    AtSite(Site::LoadImage, [&] { LoadAndDraw(r, cs, BITMAP1, "BMP\\ゼノバ2.bmp", 240, 48); });
    cs.FBMP3 = 1;
}

void DeleteLogoBitmap(rt::Runtime& r, ConsoleState& cs) {
    r.images.Delete(BITMAP1);
    cs.FBMP3 = 0;
}

void ShowFigure(rt::Runtime& r, const ConsoleState& cs, int k) {
    const int object = FigureObject(k);
    const std::string name = FigureFile(k);
    const Site site = static_cast<Site>(static_cast<int>(Site::LoadFigure1) + (k - 1) % 10);
    AtSite(site, [&] {
        try {
            r.images.Load(object, cs.BD_s + name);
        } catch (const rt::RuntimeError& e) {
            // A figure left on show by an earlier run: empty the object and load once more.
            if (e.number != rt::err::ImageObject) throw;
            r.images.Delete(object);
            r.images.Load(object, cs.BD_s + name);
        }
        r.images.Draw(object, Lx(cs, 460), Ly(cs, 130));
    });
}

void DeleteFigure(rt::Runtime& r, int k) { r.images.Delete(FigureObject(k)); }

void LoadMarkBitmaps(rt::Runtime& r, const ConsoleState& cs) {
    AtSite(Site::LoadImage, [&] {
        r.images.Load(BITMAP2, ImagePath(cs, "BMP\\白丸.bmp"));
        r.images.Load(BITMAP3, ImagePath(cs, "BMP\\赤丸.bmp"));
    });
}

void DeleteMarkBitmaps(rt::Runtime& r) {
    r.images.Delete(BITMAP2);
    r.images.Delete(BITMAP3);
}

}  // namespace zen
