#pragma once
// Holdings as the tests write them into STOCK.KKK: by default 10 hundreds of 6758 bought in
// January 2026 at 1,000, now at 1,100.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/encoding.h"
#include "runtime/files.h"
#include "store/holdings_file.h"

namespace zen::test {

struct Holding {
    int code = 6758;
    std::string name = "SONY";  // UTF-8
    int bought = 2601;
    float buy = 1000, hundreds = 10, now = 1100;
    int reduction = 0, shortSale = 0, margin = 0;
};

// One record of STOCK.KKK; record 1 also carries the spare funds.
inline std::vector<std::uint8_t> HoldingRecordBytes(const Holding& h, float spare = 0) {
    std::vector<std::uint8_t> b(rt::DefaultRecordLength);
    RecordView r(b);
    r.Set(hf::STCD, h.code);
    r.Set(hf::STMEI, rt::Utf8ToCp932(h.name));
    r.Set(hf::KAIT, h.bought);
    r.Set(hf::KAINE, h.buy);
    r.Set(hf::SU, h.hundreds);
    r.Set(hf::JIKA, h.now);
    r.Set(hf::YOSHI, spare);
    r.Set(hf::SKSG, h.reduction);
    r.Set(hf::SURI, h.shortSale);
    r.Set(hf::SNY, h.margin);
    return b;
}

}  // namespace zen::test
