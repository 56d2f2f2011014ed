#pragma once
// The numbers the system's files are opened under, kept across screens as the hub sets them.
namespace zen {

// ECONO.DAT of the current market directory (of the transfer source or the deletion directory
// while those screens run), and its pair: ECONO.SRT beside it, or the transfer destination's
// ECONO.DAT.
inline constexpr int MasterFile = 1;
inline constexpr int MasterPairFile = 2;
// DRVSET.DAT from the moment it is read until the main menu leaves for a screen; otherwise the
// price file of one stock, opened and closed within each read or write.
inline constexpr int SettingsFile = 3;
inline constexpr int PriceFileNumber = 3;
// STOCK.KKK and its scratch copy STOCK.KKT.
inline constexpr int HoldingsFile = 4;
inline constexpr int HoldingsScratchFile = 5;
// STOCK.KKS and STOCK.KKT while the trading-record screens run.
inline constexpr int TradeBookFile = 6;
inline constexpr int TradeScratchFile = 7;
// A received text file during an import.
inline constexpr int ReceivedFile = 8;

}  // namespace zen
