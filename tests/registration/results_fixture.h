#pragma once
// The correction road on a fixture home: the correction menu's items open the correction list,
// its prompts choose a stock and the stepping opens the stock's screen. Helpers set fields of the
// stored records and read the price files back.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "registration/registration_fixture.h"

namespace zen::test {

class CorrectionRoad : public Registration {
public:
    explicit CorrectionRoad(const std::vector<Stock>& stocks) : Registration(stocks) {}

    // Sets fields of stored record RC (the program is not started yet, or reads it again).
    void Patch(int RC, const std::function<void(StockMasterRecord&)>& change) {
        std::vector<std::uint8_t> bytes = MasterBytes();
        StockMasterRecord r(std::span<std::uint8_t>(bytes).subspan(
            static_cast<std::size_t>(RC - 1) * MasterRecordLength, MasterRecordLength));
        change(r);
        testing::FixtureHome::Write(Market() / "ECONO.DAT", bytes);
    }
    void PatchAll(const std::function<void(int, StockMasterRecord&)>& change) {
        for (int RC = 1; RC <= MasterRecords(); ++RC) Patch(RC, [&](StockMasterRecord& r) { change(RC, r); });
    }

    fs::path PriceFile(const std::string& code) const {
        return Market() / (std::string("K") + (code[0] == '0' ? '1' : code[0])) / ("D" + code);
    }
    std::vector<std::uint8_t> PriceBytes(const std::string& code) const { return FixtureBytes(PriceFile(code)); }
    std::string Code(int RC) const {
        zen::MasterRecordBytes r = Record(RC);
        return StockMasterRecord(r).Get(mf::CODE);
    }
};

}  // namespace zen::test
