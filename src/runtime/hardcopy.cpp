/*
 * Saves the screen surface as a PNG in the print folder and hands it to the default printer
 * through the lpstat and lp commands. Copy goes step by step and returns at the first failure with
 * a problem text, so a picture already written is kept when printing fails. Both commands go
 * through Run, which waits for the command to end, so Copy blocks until lp has answered.
 */
#include "runtime/hardcopy.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "runtime/png_writer.h"

extern char** environ;

namespace rt {

namespace {

// A command counts as successful only with started true and status 0; one that a signal ended
// keeps status -1.
struct Ran {
    bool started = false;
    int status = -1;  // the exit status when it ended normally
    std::string output;
};

// Runs a program with a fixed argument list (no shell), collecting its standard output.
Ran Run(std::vector<std::string> argv) {
    Ran ran;
    // Both ends close on exec: the command keeps only its standard output on the pipe, so no
    // process it leaves behind can hold the pipe open and keep the read below waiting.
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return ran;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    // The spooler's answers are read as text: keep them in its untranslated wording.
    std::vector<char*> env{const_cast<char*>("LC_ALL=C")};
    for (char** e = environ; *e; ++e) {
        if (std::string_view(*e).rfind("LC_ALL=", 0) != 0) env.push_back(*e);
    }
    env.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go before the read loop, or the pipe would never
    // report its end.
    close(pipeEnds[1]);
    if (spawned == 0) {
        ran.started = true;
        std::array<char, 512> buffer;
        ssize_t n;
        // Reading to the end before waitpid keeps a command with much output from blocking on a
        // full pipe while this side waits for it.
        while ((n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0) {
            ran.output.append(buffer.data(), static_cast<std::size_t>(n));
        }
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) ran.status = WEXITSTATUS(status);
    }
    close(pipeEnds[0]);
    return ran;
}

// Serial 1 adds nothing to the time stamp; serial 2 gives a name ending in -2.png.
std::string PictureName(const DateTime& t, int serial) {
    char name[48];
    std::snprintf(name, sizeof name, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    std::string text = name;
    if (serial > 1) text += "-" + std::to_string(serial);
    return text + ".png";
}

}  // namespace

std::string DefaultPrinter() {
    const Ran ran = Run({"lpstat", "-d"});
    if (!ran.started || ran.status != 0) return {};
    // "system default destination: NAME"
    const auto colon = ran.output.find(": ");
    // Other answers, such as one saying there is no default, do not begin with this text and count
    // as no printer.
    if (ran.output.rfind("system default destination", 0) != 0 || colon == std::string::npos) {
        return {};
    }
    std::string name = ran.output.substr(colon + 2);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r' || name.back() == ' ')) {
        name.pop_back();
    }
    return name;
}

HardCopy::HardCopy(const Surface& surface, const Clock& clock, std::filesystem::path home)
    : surface_(surface), clock_(clock), home_(std::move(home)) {}

HardCopyResult HardCopy::Copy() {
    HardCopyResult result;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::absolute(home_ / "print", ec);
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        result.problem = "cannot make the folder " + folder.string() + ": " + ec.message();
        return result;
    }
    const DateTime now = clock_.Now();
    std::filesystem::path picture;
    // The clock is read once, so copies made within the same second differ by serial alone.
    for (int serial = 1;; ++serial) {
        picture = folder / PictureName(now, serial);
        if (!std::filesystem::exists(picture, ec)) break;
    }
    try {
        WritePng(surface_, picture);
    } catch (const std::exception& e) {
        result.problem = e.what();
        return result;
    }
    result.picture = picture;

    result.printer = DefaultPrinter();
    const std::string& printer = result.printer;
    if (printer.empty()) {
        result.problem = "no default printer; the copy is kept in " + picture.string();
        return result;
    }
    // The exit status tells that lp took the job, not that paper came out. With no shell in
    // between, a path with blanks stays one argument.
    const Ran lp = Run({"lp", "-d", printer, "--", picture.string()});
    result.printed = lp.started && lp.status == 0;
    if (!result.printed) {
        result.problem = "the printer " + printer + " did not take " + picture.string();
    }
    return result;
}

}  // namespace rt
