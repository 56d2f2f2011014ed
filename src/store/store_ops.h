#pragma once
// Operations of the data store that the recovery table names on their own, beside the runtime's
// file operations. Their values are fixed for good, as the runtime's are.
#include "runtime/error.h"

namespace zen::op {

inline constexpr rt::Op OpenCurrentMaster = static_cast<rt::Op>(1201);   // ECONO.DAT of KD
inline constexpr rt::Op OpenTransferMaster = static_cast<rt::Op>(1202);  // pair E1, E2
inline constexpr rt::Op OpenDeletionMaster = static_cast<rt::Op>(1203);  // pair in DE
inline constexpr rt::Op ReadHoldingLink = static_cast<rt::Op>(1204);     // holding read of the link
inline constexpr rt::Op RebuildMaster = static_cast<rt::Op>(1205);       // index check of a rebuild
inline constexpr rt::Op RewriteHoldings = static_cast<rt::Op>(1206);     // order check of a rewrite

}  // namespace zen::op
