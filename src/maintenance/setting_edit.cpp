#include "maintenance/setting_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "console/entry_check.h"
#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "maintenance/market_directory.h"
#include "maintenance/settings_items.h"
#include "maintenance/settings_lines.h"
#include "program/program.h"
#include "runtime/encoding.h"
#include "runtime/number_text.h"
#include "store/settings.h"

namespace zen {
namespace {

enum class Outcome {
    Refused,  // asked again
    Done,     // stored (or its store failed and was taken back): back to the item prompt
};

void BlankEntry(rt::Console& con, const SettingItem& item) {
    PrintAt(con, item.entryCol, item.entryRow, 7, std::string(static_cast<std::size_t>(item.length), ' '));
}

constexpr const char* StoreFailedMessage = "DRVSET.DAT に登録できません 確認=[SPC]";

void ShowStoreFailure(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 24, 22, 6, StoreFailedMessage);
    FlushKeyboard(p.rt);
    p.rt.keyboard.WaitKey();
    PrintAt(con, 24, 22, 7, std::string(rt::Utf8ToCp932(StoreFailedMessage).size(), ' '));
}

// Runs `change` (it sets the setting in memory and its field in the record) and puts record 1.
// A change that cannot be stored is taken back, in memory and in the record, so that memory and
// file never disagree and a later put does not store it after all. True when it was stored.
template <class Change>
bool StoreSetting(Program& p, Change&& change) {
    const Settings settings = p.settings;
    const MarketState market = p.market;
    const CustomisationVisit visit = p.maintenance.customisation;
    std::vector<std::uint8_t> stored;
    try {
        RecordView record = SettingsBuffer(p.rt.files);
        stored.assign(record.Bytes().begin(), record.Bytes().end());
        change(record);
        PutSettings(p.rt.files);
        return true;
    } catch (const rt::RuntimeError&) {
        p.settings = settings;
        p.market = market;
        p.maintenance.customisation = visit;
        if (!stored.empty()) std::copy(stored.begin(), stored.end(), SettingsBuffer(p.rt.files).Bytes().begin());
        ShowStoreFailure(p);
        return false;
    }
}

// Stores the change and, once stored, draws the item's line again.
template <class Change>
Outcome StoreAndRedraw(Program& p, int no, Change&& change) {
    if (StoreSetting(p, std::forward<Change>(change))) DrawSettingItem(p, no);
    return Outcome::Done;
}

Outcome ApplyDataDrive(Program& p, const std::string& A) {
    return StoreAndRedraw(p, DataDriveItem, [&](RecordView r) {
        p.market.XD = NormaliseDataDrive(A);
        SetMarketDirectory(p.market);
        r.Set(sf::AFD, p.market.XD);
        p.maintenance.customisation.FDIR = 1;
    });
}

Outcome ApplyReceivedFolder(Program& p, const std::string& A) {
    const std::optional<std::string> folder = ReceivedFolderEntry(A);
    if (!folder) return Outcome::Refused;
    return StoreAndRedraw(p, ReceivedFolderItem, [&](RecordView r) {
        p.settings.ND = *folder;
        r.Set(sf::NFD, *folder);
    });
}

// The year of received data is held in memory only, until the program ends.
Outcome ApplyYear(Program& p, float year) {
    p.app.NEN2 = static_cast<int>(year);
    p.app.NEN = year;
    p.app.NENF = 1;
    DrawSettingItem(p, YearItem);
    return Outcome::Done;
}

// A fractional value inside the range is taken rounded, as its field stores it, so that the
// value in effect is the value shown and stored.
Outcome ApplyNumber(Program& p, int no, const std::string& A) {
    const SettingItem& item = SettingsItemTable[static_cast<std::size_t>(no)];
    const double value = rt::TextToNumber(A);
    if (!ItemAccepts(item, value)) return Outcome::Refused;
    if (no == GoldenFactorItem)
        return StoreAndRedraw(p, no, [&](RecordView r) {
            p.settings.GLD = static_cast<float>(value);
            r.Set(sf::GLD, p.settings.GLD);
        });
    const auto whole = static_cast<float>(std::round(value));
    if (no == YearItem) return ApplyYear(p, whole);
    if (no == MarketItem)
        return StoreAndRedraw(p, no, [&](RecordView r) {
            p.market.SIJO = whole;
            r.Set(sf::SHJO, whole);
            SetMarketDirectory(p.market);
            p.maintenance.customisation.FDRV = 1;
        });
    return StoreAndRedraw(p, no, [&](RecordView r) {
        p.settings.*item.value = whole;
        r.Set(item.field, whole);
    });
}

Outcome Apply(Program& p, int no, const std::string& A) {
    if (no == DataDriveItem) return ApplyDataDrive(p, A);
    if (no == ReceivedFolderItem) return ApplyReceivedFolder(p, A);
    return ApplyNumber(p, no, A);
}

}  // namespace

void EditSetting(Program& p, int no) {
    const SettingItem& item = SettingsItemTable[static_cast<std::size_t>(no)];
    rt::Console& con = p.rt.console;
    for (;;) {
        BlankEntry(con, item);
        con.Locate(item.entryCol, item.entryRow);
        const std::string A = EnterAtCursor(p.rt, p.console, item.length);
        if (EntryRefused(A, true)) continue;
        if (A.empty() || Apply(p, no, A) == Outcome::Done) break;
    }
    BlankEntry(con, item);
    // The folder's entry reaches into the first cell of item 4's line.
    if (no == ReceivedFolderItem) DrawSettingItem(p, PicturesItem);
}

}  // namespace zen
