#pragma once
// The trading-record screens' state: the book's net total with the mark of its aggregation, the
// mark of an entry under way, the sort key chosen on the menu, the mark of a modified record and
// the page of the list on show.
namespace zen {

struct TradeBookTotal {
    float TGAIN = 0;  // every record's gain in 万円, losses and dividends included
    int FCAL = 0;     // the book was aggregated and has not changed since
};

struct TradeListPage {
    int LST = 0;    // record on the first row of the page on show
    int RPG = 0;    // pages printed, 1 the newest
    int MXPG = 0;   // records div 20
    int PLAST = 0;  // the last page, records 20 (or fewer) down to 1, is on show
    int ILAS = 0;   // record on the bottom row of the last full page printed
};

struct TradeRecordsState {
    TradeBookTotal total;
    TradeListPage page;
    int RDINP = 0;  // new records are being entered
    int SF = 0;     // sort key: 2 sale year-month, 1 code
    int AM = 0;     // the record being modified has a changed field
};

}  // namespace zen
