#pragma once
// The transfer of stocks between market directories (edit-menu key "2"): the heading screen, the
// choice of the source and destination drive and directory with the destination's check, the
// opening of the pair in its transfer form and the mode prompts; the end of a transfer and the
// disk-full screen. The list follows (transfer_list.h).
#include <string>

#include "console/flow.h"

namespace zen {

// Clears the transfer mode and the deletion directory, draws the heading screen; then the
// directories. Also where the drive-not-usable recovery starts again.
Next StartStockTransfer(Program& p);

// The four keys, the confirmation, the destination's room, the pair, the mode; then the list.
// Also where the missing-directory recovery asks again (the heading stays).
Next ChooseTransferDirectories(Program& p);

// Clears the marks, says so when a results-only overwrite took nothing, closes every file and
// goes to the edit menu.
Next EndTransfer(Program& p);

// "データディスクが満杯です" until Enter; then the end of the transfer with no entry counted.
Next ShowTransferDiskFull(Program& p);

// The destination's count and the room on its drive on row 0, the room shown at most what the
// destination master can still take (and never below 0); returns the room on the drive:
// INT(free bytes / 6) - 1 stocks, 0 for a drive that does not answer.
int ShowTransferRoom(Program& p);

}  // namespace zen
