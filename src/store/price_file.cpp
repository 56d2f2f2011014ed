/*
 * Names a stock's price file, brings it under the shared file number 3 and finds the newest bar's
 * position in its header. Both ways of opening run through one routine, which first settles what
 * the number holds now. KF and FCL record that holder, so they change along with each open and
 * close. A position lookup by file reads the buffer, so record 1 must have been read into it last.
 */
#include "store/price_file.h"

#include "runtime/encoding.h"
#include "runtime/files.h"
#include "store/open_flags.h"

namespace zen {

namespace {

// An access failure at the open is tried again this many times in all before it is reported.
constexpr int OpenAttempts = 3;

}  // namespace

bool IsStockCode(std::string_view code) {
    if (code.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = code[i];
        // The letter passes only at index 3: 130A is accepted, 13A0 fails at index 2.
        if (!(c >= '0' && c <= '9') && !(i == 3 && c == 'A')) return false;
    }
    return true;
}

std::string BuildPriceFilePath(std::string_view KCD, std::string_view KD) {
    if (!IsStockCode(KCD)) rt::Fail(rt::err::BadArgument, op::BuildPriceFilePath, "stock code \"" + std::string(KCD) + "\"");
    // Codes starting with 0 and 1 share a folder: 0123 goes to K1\D0123.
    const char folder = KCD[0] == '0' ? '1' : KCD[0];
    std::string path(KD);
    path += 'K';
    path += folder;
    path += "\\D";
    path += KCD;
    return path;
}

namespace {

enum class Access { Create, Existing, Read };

bool OpenAs(rt::FileTable& files, OpenFlags& flags, const std::string& DKR, Access access) {
    if (files.IsOpen(PriceFileNumber)) {
        std::string host;
        try {
            host = files.Home().Resolve(DKR, op::OpenPriceFile).string();
        } catch (const rt::RuntimeError& e) {
            rt::FailAs(e, op::OpenPriceFile);
        }
        // The record length must match as well, since it decides where each record number falls in
        // the file.
        if (files.OpenPath(PriceFileNumber) == host && files.RecordLength(PriceFileNumber) == PriceRecordLength) {
            flags.KF = true;
            return true;
        }
        if (!flags.FCL) rt::Fail(rt::err::AlreadyOpen, op::OpenPriceFile, files.OpenPath(PriceFileNumber));
        files.Close(PriceFileNumber);  // the settings file: ReadSettings opens it again when needed
        flags.FCL = false;
    }
    // The Create case returns without assigning the flag, so it is set beforehand; the other two
    // overwrite it with their result.
    flags.KF = true;
    for (int attempt = 1;; ++attempt) {
        try {
            switch (access) {
                case Access::Create: files.Open(PriceFileNumber, DKR, PriceRecordLength); return true;
                case Access::Existing: flags.KF = files.OpenExisting(PriceFileNumber, DKR, PriceRecordLength); break;
                case Access::Read: flags.KF = files.OpenForReading(PriceFileNumber, DKR, PriceRecordLength); break;
            }
            return flags.KF;
        } catch (const rt::RuntimeError& e) {
            // Access failures on attempts 1 and 2 loop again; the third, or any other error at
            // once, clears KF and is reported.
            if (e.number != rt::err::AccessFailed || attempt == OpenAttempts) {
                flags.KF = false;
                rt::FailAs(e, op::OpenPriceFile);
            }
        }
    }
}

}  // namespace

bool OpenPriceFile(rt::FileTable& files, OpenFlags& flags, const std::string& DKR, bool create) {
    return OpenAs(files, flags, DKR, create ? Access::Create : Access::Existing);
}

bool OpenPriceFileForReading(rt::FileTable& files, OpenFlags& flags, const std::string& DKR) {
    return OpenAs(files, flags, DKR, Access::Read);
}

void ClosePriceFile(rt::FileTable& files, OpenFlags& flags) {
    files.Close(PriceFileNumber);
    flags.KF = false;
}

bool GetPriceRecord(rt::FileTable& files, int record) { return files.TryGet(PriceFileNumber, record); }

int NewestPosition(const rt::FileTable& files, int SFT) { return NewestPosition(files.Buffer(PriceFileNumber), SFT); }

int NewestPosition(std::span<const std::uint8_t> header, int SFT) {
    // Any SFT but WeeklyRing selects the daily position, so the caller must check the ring.
    const int offset = SFT == WeeklyRing ? SINW_OFFSET : SIND_OFFSET;
    const int N = rt::ReadFileInt16(header.subspan(static_cast<std::size_t>(offset)).first<2>());
    if (N < 0 || N > 150) return -1;
    return N == 0 ? 150 : N;
}

}  // namespace zen
