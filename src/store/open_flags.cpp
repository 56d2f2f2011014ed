/*
 * Resets the flags only after every file has been closed.
 */
#include "store/open_flags.h"

#include "runtime/files.h"

namespace zen {

void CloseEveryFile(rt::FileTable& files, OpenFlags& flags) {
    files.CloseAll();
    flags = OpenFlags{};
}

}  // namespace zen
