/*
 * Opens, reads and closes the received file under one fixed file number, so opening a file first
 * closes the one before.
 */
#include "update/received_file.h"

#include "program/program.h"
#include "store/file_numbers.h"

namespace zen {

void OpenReceivedFile(Program& p, const std::string& DX, Site site) {
    CloseReceivedFile(p);
    p.app.DX_s = DX;
    try {
        p.rt.files.OpenInput(ReceivedFile, DX);
    } catch (const rt::RuntimeError& e) {
        // The detail of the first error is kept, while its kind gives way to NotFound.
        throw rt::RuntimeError{rt::err::NotFound, OpOf(site), e.detail};
    }
}

std::optional<std::vector<std::string>> NextReceivedLine(Program& p) {
    rt::FileTable& files = p.rt.files;
    if (files.Eof(ReceivedFile)) return std::nullopt;
    return files.InputItems(ReceivedFile);
}

void CloseReceivedFile(Program& p) { p.rt.files.Close(ReceivedFile); }

}  // namespace zen
