#pragma once
// The window's hard copy: the surface written as a PNG into the data home's "print" folder,
// named by date and time, and handed to the default printer when one is configured.
#include <filesystem>
#include <string>

#include "runtime/clock.h"
#include "runtime/surface.h"

namespace rt {

struct HardCopyResult {
    std::filesystem::path picture;  // empty when it could not be written
    std::string printer;            // the default printer, empty when none is set up
    bool printed = false;           // handed to the printer spooler, which accepted it
    std::string problem;            // why not, when not written or not printed

    // The copy is made: the picture is written and, when a printer is set up, it took the copy.
    bool Done() const { return !picture.empty() && (printer.empty() || printed); }
};

class HardCopy {
public:
    HardCopy(const Surface& surface, const Clock& clock, std::filesystem::path home);

    // Writes the picture and prints it when a default printer exists. Never throws: every
    // failure is in the result.
    HardCopyResult Copy();

private:
    const Surface& surface_;
    const Clock& clock_;
    std::filesystem::path home_;
};

// The default printer's name ("lpstat -d"), empty when there is none or no spooler.
std::string DefaultPrinter();

}  // namespace rt
