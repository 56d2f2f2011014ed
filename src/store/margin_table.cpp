#include "store/margin_table.h"

#include <algorithm>

#include "runtime/encoding.h"
#include "runtime/files.h"
#include "store/open_flags.h"

namespace zen {

namespace {

constexpr int EntryBytes = 10;

std::span<std::uint8_t, EntryBytes> Entry(std::span<std::uint8_t> header, int j) {
    return header.subspan(static_cast<std::size_t>((j - 1) * EntryBytes)).first<EntryBytes>();
}

// The margin block of a header, written into `block` (bytes 0-239) only when every entry
// converts, so a failing entry stores nothing.
void EncodeBlock(const MarginTable& margin, std::span<std::uint8_t> block) {
    std::uint8_t scratch[MarginBlockBytes];
    std::copy(block.begin(), block.begin() + MarginBlockBytes, scratch);
    for (int j = 1; j <= MarginWeeks; ++j) {
        const auto entry = Entry(scratch, j);
        rt::WriteByte(entry[0], margin.M1(j));
        rt::WriteByte(entry[1], margin.D1(j));
        rt::WriteMbfSingle(entry.subspan<2, 4>(), margin.UN(j));
        rt::WriteMbfSingle(entry.subspan<6, 4>(), margin.KN(j));
    }
    std::copy(std::begin(scratch), std::end(scratch), block.begin());
}

// The table as a block of never-filled entries reads, so that a stock without margin balances
// never shows the balances of the stock read before it.
void ClearMargin(MarginTable& margin) {
    for (int j = 1; j <= MarginWeeks; ++j) margin.M1(j) = margin.D1(j) = margin.UN(j) = margin.KN(j) = margin.RT(j) = 0;
    margin.UX = 1;
}

}  // namespace

PriceFileResult ReadMarginTable(rt::FileTable& files, OpenFlags& flags, const std::string& DKR, MarginTable& margin) {
    const bool found = OpenPriceFile(files, flags, DKR, false);
    margin.FGS = 1;  // only once the open came back: a failed open loaded nothing for this stock
    if (!found) {
        ClearMargin(margin);
        return PriceFileResult::NoFile;
    }
    PriceFileScope scope(files, flags);
    if (!GetPriceRecord(files, 1)) {
        ClearMargin(margin);
        return PriceFileResult::NoRing;
    }
    const auto header = files.Buffer(PriceFileNumber);
    margin.UX = 0;
    for (int j = 1; j <= MarginWeeks; ++j) {
        const auto entry = Entry(header, j);
        margin.M1(j) = entry[0];
        margin.D1(j) = entry[1];
        margin.UN(j) = rt::ReadMbfSingle(entry.subspan<2, 4>());
        margin.KN(j) = rt::ReadMbfSingle(entry.subspan<6, 4>());
        // The floor of 1 keeps the ratio finite; the balance itself stays as stored.
        const float sell = std::max(margin.UN(j), 1.0f);
        margin.RT(j) = margin.KN(j) / sell;
        margin.UX = std::max({margin.UX, sell, margin.KN(j)});
    }
    return PriceFileResult::Done;
}

PriceFileResult WriteMarginTable(rt::FileTable& files, OpenFlags& flags, const std::string& DKR,
                                 const MarginTable& margin) {
    {
        std::uint8_t check[MarginBlockBytes] = {};
        EncodeBlock(margin, check);  // overflow fails here, before the file is touched
    }
    if (!OpenPriceFile(files, flags, DKR, false)) return PriceFileResult::NoFile;
    PriceFileScope scope(files, flags);
    if (!GetPriceRecord(files, 1)) return PriceFileResult::NoRing;
    EncodeBlock(margin, files.Buffer(PriceFileNumber));
    files.Put(PriceFileNumber, 1);
    return PriceFileResult::Done;
}

}  // namespace zen
