#pragma once
// The settings record: record 1 of DRVSET.DAT in the home (default record length, 82 bytes used),
// held open as file 3 from the load until the main menu leaves for a screen. Bytes 24-25 are one
// stored value for two settings, the weekly medium average period and the RCI short period.
#include <cstdint>
#include <string>

#include "store/file_numbers.h"
#include "store/market_state.h"
#include "store/open_flags.h"
#include "store/record_view.h"

namespace rt {
class FileTable;
}

namespace zen {

inline constexpr const char* SettingsPath = "DRVSET.DAT";

namespace sf {
inline constexpr TextField AFD{0, 2};
inline constexpr IntField SHJO{2};
inline constexpr TextField NFD{4, 10};
inline constexpr IntField JDISP{14};
inline constexpr IntField KMS{18};
inline constexpr IntField KML{20};
inline constexpr IntField WMS{22};
inline constexpr IntField WML{24};
inline constexpr IntField RCIT{24};  // the same bytes as WML
inline constexpr IntField RCIH{26};
inline constexpr IntField RCIL{28};
inline constexpr IntField RSIH{30};
inline constexpr IntField RSIL{32};
inline constexpr IntField TW{34};
inline constexpr IntField VOLR{36};
inline constexpr IntField SZAN{38};
inline constexpr IntField WR{40};
inline constexpr IntField IM{42};
inline constexpr IntField VL{44};
inline constexpr IntField SEQU{46};
inline constexpr IntField RCI2{48};
inline constexpr IntField VS{52};
inline constexpr IntField KIJUN{54};
inline constexpr IntField TENKAN{56};
inline constexpr IntField KCHG{58};
inline constexpr IntField DGET{60};
inline constexpr IntField MLL{62};
inline constexpr IntField WLL{64};
inline constexpr SingleField GLD{66};
inline constexpr SingleField ATD{70};
inline constexpr SingleField ATW{74};
inline constexpr IntField FAT{78};
inline constexpr IntField ROE{80};
}  // namespace sf

// The loaded settings. The data drive and the market go to MarketState (XD, SIJO, KD).
struct Settings {
    std::string ND;  // received-data folder
    float JDISP = 0;
    float KMS = 0, KML = 0, MLL = 0;  // daily average periods
    float WMS = 0, WML = 0, WLL = 0;  // weekly average periods
    float RCI1 = 0, RCI2 = 0;         // RCI short and long periods
    float RCIH = 0, RCIL = 0, RSIH = 0, RSIL = 0;
    std::int16_t TW = 0;
    float VOLR = 0, SZAN = 0, WR = 0, IM = 0;
    float VS = 0, VL = 0;    // stochastics short and long periods
    float SEQU = 0;          // 1 all markets in a row, 2 one market
    float KJN = 0, TKN = 0;  // Ichimoku base and conversion periods
    float KCHG = 0, DGET = 0;
    float GLD = 0;
    float ATD = 0, ATW = 0, FAT = 0;  // stamp of the last automatic run
    float ROE = 0;
    bool PFG = false;  // a repair asked for the record to be written back
    int FAUTO = 0;     // 1: the short form (drive, market, folder only)
};

// Opens DRVSET.DAT as file 3 (left open, FCL set) and loads the record. The full form loads every
// setting, repairs out-of-range values in memory and in the record, and writes the record back
// when a repair asks for it. The short form (FAUTO set) loads the drive, market and folder only
// and clears FAUTO. A missing or empty record is filled with the default settings and written.
void ReadSettings(rt::FileTable& files, Settings& settings, MarketState& market,
                  OpenFlags& flags);

// The record of file 3 as last read or set, for the customisation screen's field writes.
RecordView SettingsBuffer(rt::FileTable& files);
void PutSettings(rt::FileTable& files);

// Stores ATD, ATW and FAT into the open record, writes it and closes file 3 (FCL cleared).
void WriteLastRunStamp(rt::FileTable& files, const Settings& settings, OpenFlags& flags);

}  // namespace zen
