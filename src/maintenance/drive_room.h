#pragma once
// The room the transfer and the deletion list show: how many more stocks the drive of a
// directory ("e:\D2\", its first character the drive) has room for.
#include <string>

namespace rt {
struct Runtime;
}

namespace zen {

// INT(free bytes / 6) - 1; 0 for a drive that does not answer.
int StocksRoomOnDrive(rt::Runtime& r, const std::string& directory);

}  // namespace zen
