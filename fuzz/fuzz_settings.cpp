// DRVSET.DAT of any bytes: the settings load either fails with a runtime error the recovery
// table knows, or leaves a usable drive, every repaired setting inside its range, and a record
// that the next load finds nothing to repair in.
#include <cstddef>
#include <cstdint>

#include "fuzz_home.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "store/settings.h"

using namespace zen;

namespace {

bool Within(float v, float low, float high) { return v >= low && v <= high; }

// Settings, market and whether the load came to its end.
struct Load {
    Settings settings;
    MarketState market;
    bool done = false;
};

Load ReadOnce(rt::FileTable& files, int FAUTO) {
    Load l;
    OpenFlags flags;
    l.settings.FAUTO = FAUTO;
    try {
        ReadSettings(files, l.settings, l.market, flags);
        l.done = true;
    } catch (const rt::RuntimeError&) {
        // A folder field without a blank (error 5) goes to the main menu by its recovery.
    }
    files.CloseAll();
    return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzHome& home = fuzz::Home();
    rt::DataHome dataHome(home.Path());
    rt::FileTable files(dataHome);

    home.Write(SettingsPath, {data, size});
    const Load shortForm = ReadOnce(files, 1);
    home.Write(SettingsPath, {data, size});
    const Load first = ReadOnce(files, 0);
    fuzz::Require(shortForm.done == first.done);
    if (!first.done) return 0;

    const std::string& XD = first.market.XD;
    fuzz::Require(XD.size() == 2 && XD[1] == ':' && shortForm.market.XD == XD);
    fuzz::Require(first.market.KD.rfind(XD + "\\D", 0) == 0);
    const Settings& s = first.settings;
    fuzz::Require(s.VS != 0 && s.VL != 0 && s.SEQU != 0);
    fuzz::Require(Within(s.KMS, 4, 15) && Within(s.KML, 8, 25) && Within(s.MLL, 15, 75));
    fuzz::Require(Within(s.WMS, 4, 15) && Within(s.WML, 8, 25) && Within(s.WLL, 15, 75));
    fuzz::Require(s.ROE >= 10 && Within(s.WR, 4, 75));
    fuzz::Require(Within(s.RCIH, 1, 99) && Within(s.RCIL, -99, 1));
    fuzz::Require(Within(s.RSIH, 1, 99) && Within(s.RSIL, 1, 50));

    // What the load wrote back loads as it is.
    const Load second = ReadOnce(files, 0);
    fuzz::Require(second.done && !second.settings.PFG && second.market.XD == XD);
    return 0;
}
