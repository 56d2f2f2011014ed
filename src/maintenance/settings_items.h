#pragma once
// The 28 items of the customisation screen: where each one's line stands, where its entry is
// typed and how long it may be, which values it accepts, and where its value is kept. Items 0-3
// (data drive, market, price update, received-data folder) and 27 (the year of received data)
// have rules of their own; the others are numbers kept in a setting and one field of the record.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "store/record_view.h"
#include "store/settings.h"

namespace zen {

inline constexpr int SettingItemCount = 28;

struct SettingItem {
    int col, row;            // the first character of its line
    int entryCol, entryRow;  // where the entry is typed
    int length;              // bytes the entry takes
    float low, high;         // accepted values of a numeric item, both included
    // Items 6-27: the line is the label (colour 7), the value in its mask (6), the tail (7).
    const char* label = nullptr;
    const char* mask = nullptr;
    const char* tail = nullptr;
    // The setting a numeric item keeps and its field (items 2, 4 and 6-26).
    float Settings::*value = nullptr;
    IntField field{0};
};

// Indexed by item number.
extern const std::array<SettingItem, SettingItemCount> SettingsItemTable;

inline constexpr int DataDriveItem = 0;
inline constexpr int MarketItem = 1;
inline constexpr int PriceUpdateItem = 2;
inline constexpr int ReceivedFolderItem = 3;
inline constexpr int PicturesItem = 4;
inline constexpr int GoldenFactorItem = 5;
inline constexpr int YearItem = 27;

// Whether a numeric item takes the value (the data drive and the folder take any text).
bool ItemAccepts(const SettingItem& item, double value);

// The data drive an entry names: "E", "E:" and "E\" all give "E:"; a text holding a "\"
// elsewhere ("\E") is taken as typed. The result is cut to the two bytes the field holds, so the
// drive in use is the drive stored.
std::string NormaliseDataDrive(std::string_view E);

// The stored form of a received-data folder entry: a "\" put in front when it has none. A
// folder the field cannot hold as the loader reads it back (more than 10 bytes, or a blank,
// which would end it early) is refused.
std::optional<std::string> ReceivedFolderEntry(std::string_view typed);

}  // namespace zen
