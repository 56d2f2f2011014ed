/*
 * Runs the program's screens on a headless backend with scripted keys and a pinned clock, then
 * gives out the text rows or a PNG of the surface.
 */
#include "app/headless_session.h"

#include "app/menus.h"
#include "app/screen_loop.h"
#include "program/program.h"
#include "runtime/png_writer.h"

namespace zen {

HeadlessSession::HeadlessSession(std::vector<int> keys, rt::DateTime now)
    : rt_(std::make_unique<rt::Runtime>(std::make_unique<rt::HeadlessBackend>(std::move(keys)),
                                        std::make_unique<rt::PinnedClock>(now))),
      program_(MakeProgram(*rt_)) {}

HeadlessSession::~HeadlessSession() = default;

bool HeadlessSession::Run() {
    try {
        RunScreens(*program_, StartProgram);
        return true;
    } catch (const rt::ScriptExhausted&) {
        // Only running out of keys becomes false; other exceptions reach the caller.
        return false;
    }
}

std::vector<std::string> HeadlessSession::Rows() const {
    std::vector<std::string> rows;
    for (int r = 0; r < rt::TextRows; ++r) {
        std::string row = rt_->console.RowText(r);
        // In an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is
        // erased.
        row.erase(row.find_last_not_of(' ') + 1);
        rows.push_back(std::move(row));
    }
    return rows;
}

void HeadlessSession::WritePng(const std::filesystem::path& file) const {
    rt::WritePng(rt_->surface, file);
}

}  // namespace zen
