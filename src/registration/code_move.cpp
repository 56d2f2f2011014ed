#include "registration/code_move.h"

#include "program/failure_site.h"
#include "runtime/files.h"

namespace zen {

void MovePriceFile(rt::FileTable& files, const std::string& from, const std::string& to,
                   const std::function<void()>& commit) {
    AtSite(Site::CodeChangeCopy, [&] { files.Copy(from, to); });
    try {
        commit();
    } catch (...) {
        try {
            files.Delete(to);
        } catch (const rt::RuntimeError&) {
            // The copy is already gone; the failure of the commit is the one to report.
        }
        throw;
    }
    files.Delete(from);
}

}  // namespace zen
