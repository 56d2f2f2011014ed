#pragma once
// How many more stocks fit on the drive of a market directory, as the registration work and the
// correction list count them: INT(free bytes / 6) - 1.
#include <string>

#include "runtime/runtime.h"

namespace zen {

// The drive is the first two characters of KD ("C:" of "C:\D1\"). A drive that does not answer
// is the runtime's error 72.
int RoomOnDrive(rt::Runtime& r, const std::string& KD);

}  // namespace zen
