#pragma once
// The received file of an import, open as file 8 while a market pass reads it.
#include <optional>
#include <string>
#include <vector>

#include "program/failure_site.h"

namespace zen {

struct Program;

// Opens DX (the received-data folder and the file name) for reading; DX$ keeps it for the
// missing-file message. However the open fails (no such file, folder or drive, a name the
// data home refuses) it is reported as the missing file at `site`: the message and the prompt
// again.
void OpenReceivedFile(Program& p, const std::string& DX, Site site);

// The items of the next line, or nothing at the end of the file.
std::optional<std::vector<std::string>> NextReceivedLine(Program& p);

void CloseReceivedFile(Program& p);

}  // namespace zen
