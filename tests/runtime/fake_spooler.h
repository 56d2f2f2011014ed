#pragma once
// Stand-ins for the printer spooler's commands, found first on the search path while a test
// runs: a default printer "Office" whose "lp" ends with the given status (its arguments kept in
// lp.args beside it), or, without a status, a spooler that knows no default printer.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace rt {

class FakeSpooler {
public:
    FakeSpooler(const std::filesystem::path& bin, std::optional<int> lpExit) : oldPath_(std::getenv("PATH")) {
        std::filesystem::create_directories(bin);
        Script(bin / "lpstat", lpExit ? "echo 'system default destination: Office'" : "echo 'no system default destination'; exit 1");
        Script(bin / "lp", "printf '%s\\n' \"$@\" > '" + (bin / "lp.args").string() + "'; exit " +
                               std::to_string(lpExit.value_or(1)));
        setenv("PATH", (bin.string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeSpooler() { setenv("PATH", oldPath_.c_str(), 1); }
    FakeSpooler(const FakeSpooler&) = delete;
    FakeSpooler& operator=(const FakeSpooler&) = delete;

private:
    static void Script(const std::filesystem::path& file, const std::string& body) {
        std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
    std::string oldPath_;
};

}  // namespace rt
