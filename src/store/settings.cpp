#include "store/settings.h"

#include <algorithm>

#include "runtime/error.h"
#include "runtime/files.h"

namespace zen {
namespace {

// A stored value that lies outside its range goes back to its default, in memory and in the
// record. Order matters: WML and the RCI short period share their bytes.
struct Repair {
    float Settings::*value;
    IntField field;
    float low, high;
    float fallback;
    bool asksWrite;
};

constexpr float Unbounded = 1e9f;

const Repair Repairs[] = {
    {&Settings::VS, sf::VS, 0, 0, 9, true},  // "not 0": see Outside
    {&Settings::VL, sf::VL, 0, 0, 13, true},
    {&Settings::SEQU, sf::SEQU, 0, 0, 1, false},
    {&Settings::KMS, sf::KMS, 4, 15, 4, true},
    {&Settings::KML, sf::KML, 8, 25, 10, true},
    {&Settings::MLL, sf::MLL, 15, 75, 20, true},
    {&Settings::WMS, sf::WMS, 4, 15, 5, true},
    {&Settings::WML, sf::WML, 8, 25, 10, true},
    {&Settings::WLL, sf::WLL, 15, 75, 20, true},
    {&Settings::ROE, sf::ROE, 10, Unbounded, 10, true},
    {&Settings::WR, sf::WR, 4, 75, 40, true},
    {&Settings::RCIH, sf::RCIH, 1, 99, 80, true},
    {&Settings::RCIL, sf::RCIL, -99, 1, -80, true},
    {&Settings::RSIH, sf::RSIH, 1, 99, 75, true},
    {&Settings::RSIL, sf::RSIL, 1, 50, 15, true},
};

// The first three repairs keep any value but 0 (their range is written 0..0 above).
bool Outside(const Repair& r, float v) {
    if (r.low == 0 && r.high == 0) return v == 0;
    return v < r.low || v > r.high;
}

// The received-data folder runs to the first blank (or NUL) of its field; a field filled to its
// last byte is a folder of 10 characters.
std::string FolderName(const std::string& field) {
    const std::size_t end = field.find_first_of(std::string(" \0", 2));
    return field.substr(0, end);
}

constexpr const char* DefaultDrive = "C:";

// A drive letter and ":", the only form a data drive takes.
bool IsDriveName(const std::string& XD) {
    return XD.size() == 2 && XD[1] == ':' && ((XD[0] >= 'A' && XD[0] <= 'Z') || (XD[0] >= 'a' && XD[0] <= 'z'));
}

// What a missing or empty DRVSET.DAT becomes: the market 1 directory on drive C and the default
// of every setting the charts and the screening divide or count by.
void StoreDefaults(RecordView r) {
    std::fill(r.Bytes().begin(), r.Bytes().end(), std::uint8_t{0});
    r.Set(sf::AFD, DefaultDrive);
    r.Set(sf::SHJO, 1);
    r.Set(sf::NFD, "");
    r.Set(sf::JDISP, 1);
    for (const Repair& rep : Repairs) r.Set(rep.field, rep.fallback);
    r.Set(sf::RCI2, 26);  // RCI short period is the weekly medium period's 10 (same bytes)
    r.Set(sf::VOLR, 3);
    r.Set(sf::SZAN, 2);
    r.Set(sf::KIJUN, 25);
    r.Set(sf::TENKAN, 9);
    r.Set(sf::KCHG, 5);
    r.Set(sf::GLD, 0.8f);
}

void LoadAll(const RecordView& r, Settings& s) {
    s.JDISP = r.Get(sf::JDISP);
    s.KMS = r.Get(sf::KMS);
    s.KML = r.Get(sf::KML);
    s.WMS = r.Get(sf::WMS);
    s.WML = r.Get(sf::WML);
    s.RCI1 = r.Get(sf::RCIT);
    s.RCIH = r.Get(sf::RCIH);
    s.RCIL = r.Get(sf::RCIL);
    s.RSIH = r.Get(sf::RSIH);
    s.RSIL = r.Get(sf::RSIL);
    s.TW = r.Get(sf::TW);
    s.VOLR = r.Get(sf::VOLR);
    s.SZAN = r.Get(sf::SZAN);
    s.WR = r.Get(sf::WR);
    s.IM = r.Get(sf::IM);
    s.VL = r.Get(sf::VL);
    s.SEQU = r.Get(sf::SEQU);
    s.RCI2 = r.Get(sf::RCI2);
    s.VS = r.Get(sf::VS);
    s.KJN = r.Get(sf::KIJUN);
    s.TKN = r.Get(sf::TENKAN);
    s.KCHG = r.Get(sf::KCHG);
    s.DGET = r.Get(sf::DGET);
    s.MLL = r.Get(sf::MLL);
    s.WLL = r.Get(sf::WLL);
    s.GLD = r.Get(sf::GLD);
    s.ATD = r.Get(sf::ATD);
    s.ATW = r.Get(sf::ATW);
    s.FAT = r.Get(sf::FAT);
    s.ROE = r.Get(sf::ROE);
}

}  // namespace

RecordView SettingsBuffer(rt::FileTable& files) { return RecordView(files.Buffer(SettingsFile)); }

void PutSettings(rt::FileTable& files) { files.Put(SettingsFile, 1); }

void ReadSettings(rt::FileTable& files, Settings& s, MarketState& market, OpenFlags& flags) {
    flags.FCL = true;
    s.PFG = false;
    files.Open(SettingsFile, SettingsPath);
    RecordView r = SettingsBuffer(files);
    if (!files.TryGet(SettingsFile, 1)) {
        StoreDefaults(r);
        PutSettings(files);
    }
    market.XD = TrimRight(r.Get(sf::AFD));
    if (!IsDriveName(market.XD)) {
        // A record cut short (or damaged) in its drive field gets the default drive, as its
        // other fields get their defaults below; the repaired record is written with them.
        market.XD = DefaultDrive;
        r.Set(sf::AFD, DefaultDrive);
        s.PFG = true;
    }
    market.SIJO = r.Get(sf::SHJO);
    s.ND = FolderName(r.Get(sf::NFD));
    market.KD = MarketDirectory(market.XD, market.SIJO);
    if (s.FAUTO != 0) {
        s.FAUTO = 0;
        return;
    }
    LoadAll(r, s);
    for (const Repair& rep : Repairs) {
        if (!Outside(rep, s.*rep.value)) continue;
        s.*rep.value = rep.fallback;
        r.Set(rep.field, rep.fallback);
        if (rep.asksWrite) s.PFG = true;
    }
    if (s.PFG) PutSettings(files);
}

void WriteLastRunStamp(rt::FileTable& files, const Settings& s, OpenFlags& flags) {
    RecordView r = SettingsBuffer(files);
    r.Set(sf::ATD, s.ATD);
    r.Set(sf::ATW, s.ATW);
    r.Set(sf::FAT, s.FAT);
    PutSettings(files);
    files.Close(SettingsFile);
    flags.FCL = false;
    flags.KF = false;
}

}  // namespace zen
