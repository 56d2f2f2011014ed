#include "maintenance/drive_room.h"

#include <algorithm>
#include <cstdint>

#include "runtime/runtime.h"

namespace zen {

int StocksRoomOnDrive(rt::Runtime& r, const std::string& directory) {
    try {
        const std::uint64_t free = r.home.FreeSpace(directory.empty() ? 'C' : directory[0]);
        // Far more room than any master can use is counted as the most an int holds.
        return static_cast<int>(std::min<std::uint64_t>(free / 6, 1'000'000'000)) - 1;
    } catch (const rt::RuntimeError&) {
        return 0;
    }
}

}  // namespace zen
