#pragma once
// A market master laid down from records built field by field, opened and loaded as the selection
// menus find it, with the settings' limits the searches compare with.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "program/screening_state.h"
#include "screening/search_scan.h"
#include "store/master_fixture.h"
#include "store/open_flags.h"
#include "store/stock_master.h"

namespace zen::test {

// A record that stores nothing but its code and name: every flag, mark and value reads 0.
inline MasterBytes Blank(int rc) {
    MasterBytes m;
    std::fill(m.bytes.begin(), m.bytes.end(), 0);
    m.View().Set(mf::CODE, std::to_string(1300 + rc));
    m.View().Set(mf::MEI, "STOCK" + std::to_string(rc));
    m.View().SetRight(mf::RCI, "0");
    m.View().SetRight(mf::WRCI, "0");
    return m;
}

// The RCI as the chart stores it: the digits of an integer, right-justified.
inline void SetRci(MasterBytes& m, TextField field, int value) {
    m.View().SetRight(field, std::to_string(value));
}

class SearchHome : public StoreHome {
protected:
    SearchHome() {
        settings.RSIL = 30;
        settings.RSIH = 70;
        settings.RCIL = -80;
        settings.RCIH = 80;
        settings.VOLR = 3;
        settings.SZAN = 2;
    }

    // Writes the records as the market's master and opens and loads it.
    void Lay(const std::vector<MasterBytes>& records) {
        CloseEveryFile(files, flags);
        WriteBytes(Master(), Concat(records));
        OpenStockMaster(files, market, flags);
        LoadStockMaster(files, market, tables, flags);
    }

    // Lays `first` and then one record per case, built by `fill(record, case)`; returns the
    // marks the cases expect, after those of `first` (0: records that are never selected).
    template <class Case, class Fill>
    std::vector<int> LayCases(const std::vector<Case>& cases, Fill&& fill,
                              std::vector<MasterBytes> first = {}) {
        std::vector<int> marks(first.size(), 0);
        for (const Case& k : cases) {
            MasterBytes m = Blank(static_cast<int>(first.size()) + 1);
            fill(m, k);
            first.push_back(m);
            marks.push_back(k.mark);
        }
        Lay(first);
        return marks;
    }

    SearchContext Context(int FDW = 1) {
        return {files, market.IX, tables, settings, FDW, progress};
    }

    // The marks of records 1..IX, and the registration numbers listed, in list order.
    std::vector<int> Marks(const SelectionResultList& set) const {
        std::vector<int> marks;
        for (int i = 1; i <= market.IX; ++i) marks.push_back(set.mark(i));
        return marks;
    }
    static std::vector<int> Listed(const SelectionResultList& set) {
        std::vector<int> listed;
        for (int n = 1; n <= set.count; ++n) listed.push_back(set.list(n));
        return listed;
    }
    std::vector<int> Positions() const {
        std::vector<int> positions;
        for (int i = 1; i <= market.IX; ++i) positions.push_back(state.NST(i));
        return positions;
    }

    Settings settings;
    NullProgress progress;
    ScreeningState state;
};

}  // namespace zen::test
