#include "console/stock_room.h"

#include <algorithm>
#include <cstdint>

namespace zen {

int RoomOnDrive(rt::Runtime& r, const std::string& KD) {
    const std::string drive = KD.ends_with('\\') ? KD.substr(0, 2) : KD;
    const std::uint64_t free = r.home.FreeSpace(drive.empty() ? '\0' : drive[0]);
    // Far more room than any master can use is counted as the most an int holds.
    const std::uint64_t stocks = std::min<std::uint64_t>(free / 6, 1'000'000'000);
    return static_cast<int>(stocks) - 1;
}

}  // namespace zen
