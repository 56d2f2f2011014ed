#pragma once
// The data store's own operations, beside the runtime's services: a failure inside one of them
// is reported as that operation, which the diagnostic shows after "ERL=" and by which the
// recovery tells failures of the same runtime service apart. Their values are fixed for good, as
// the runtime's are.
#include "runtime/error.h"

namespace zen::op {

// The stock master and the holdings.
inline constexpr rt::Op OpenCurrentMaster = static_cast<rt::Op>(1201);   // ECONO.DAT of KD
inline constexpr rt::Op OpenTransferMaster = static_cast<rt::Op>(1202);  // pair E1, E2
inline constexpr rt::Op OpenDeletionMaster = static_cast<rt::Op>(1203);  // pair in DE
inline constexpr rt::Op ReadHoldingLink = static_cast<rt::Op>(1204);     // holding read of the link
inline constexpr rt::Op RebuildMaster = static_cast<rt::Op>(1205);       // index check of a rebuild
inline constexpr rt::Op RewriteHoldings = static_cast<rt::Op>(1206);     // order check of a rewrite
inline constexpr rt::Op RewriteTradeRecords = static_cast<rt::Op>(1207); // order check of a rewrite

// The price files.
inline constexpr rt::Op BuildPriceFilePath = static_cast<rt::Op>(1301);
inline constexpr rt::Op OpenPriceFile = static_cast<rt::Op>(1302);
inline constexpr rt::Op ReadPriceSeries = static_cast<rt::Op>(1303);
inline constexpr rt::Op ReadLatestBars = static_cast<rt::Op>(1304);
inline constexpr rt::Op AppendLatestBars = static_cast<rt::Op>(1305);
inline constexpr rt::Op WritePriceSeries = static_cast<rt::Op>(1306);
inline constexpr rt::Op ReadMarginTable = static_cast<rt::Op>(1307);
inline constexpr rt::Op WriteMarginTable = static_cast<rt::Op>(1308);

}  // namespace zen::op
