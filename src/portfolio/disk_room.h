#pragma once
// The room check of the registrations of new holdings and trading records, and the message of a
// full data disk.
#include <cstdint>

namespace zen {

struct Program;

// The room a new record needs on the data drive, from its free bytes: INT(free / 6) - 1 above 0.
bool RoomForRecord(std::uint64_t freeBytes);

// The same for the drive of the current market directory.
bool DataDriveHasRoom(const Program& p);

// The data disk is full: the message, then keys until Enter, taken as they come (the caller
// flushes first where its screen does).
void ShowDiskFullMessage(Program& p);

}  // namespace zen
