/*
 * Steps the current market round a ring of four and loads its master.
 */
#include "update/market_cycle.h"

#include "program/program.h"
#include "store/master_guards.h"

namespace zen {

int SwitchToNextMarket(Program& p) {
    MarketState& m = p.market;
    const int now = static_cast<int>(m.SIJO);
    const int next = now >= 1 && now <= 3 ? now + 1 : now == 4 ? 1 : 2;
    m.SIJO = static_cast<float>(next);
    m.KD = MarketDirectory(m.XD, m.SIJO);
    std::string* directories[] = {&m.KD1, &m.KD2, &m.KD3, &m.KD4};
    *directories[next - 1] = m.KD;
    // Comes last, since it is handed the market state with number and directory already changed.
    ReopenMaster(p.rt.files, m, p.tables, p.flags);
    return next;
}

}  // namespace zen
