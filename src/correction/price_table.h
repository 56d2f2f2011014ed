#pragma once
// The price correction screen of one stock: its 150 daily or weekly bars as a numbered table, 20
// to a screen, with the normal command line (the bar edits, paging, the next stock) and the range
// digit scaling command line. The table and the bar edits share the state of the stock on screen.
#include "console/flow.h"
#include "correction/bar_changes.h"

namespace zen {

struct PriceTable {
    explicit PriceTable(Program& program) : p(program) {}
    Program& p;
    int ST = IA;     // index of the first (newest) bar of the screen being drawn
    int GM = 1;      // screen: 1-8 in the normal command line, 0-7 in range digit scaling
    int LFLAG = 0;   // the screen being drawn reached the oldest bar
    int FDD = 0;     // volumes shown with two decimals
    int FCOR = 0;    // the range digit scaling command line is shown next
    int DCOR = 0;    // range digit scaling works on volumes
    ScaleRange range;
    float DRT = 1;   // scaling factor
};

// What the table does when a bar edit ends.
enum class EditEnd {
    CommandLine,           // the command line again
    HeaderAndCommandLine,  // the header, then the command line
    Page,                  // rows 2-21 cleared, the screen drawn again from ST
    Reload,                // the series read again, drawn from the newest bar
};

// The series of ring SFT from the stock's price file; FDD set when a volume of bars 51-150 has a
// fraction. False when the stock keeps no such bars.
bool ReadSeriesCheckVolumes(PriceTable& t);

// Puts back the series as its file holds it, after an edit was abandoned.
void RestoreSeries(PriceTable& t);

// The bar edits of the normal command line.
EditEnd ModifyBar(PriceTable& t);
EditEnd InsertBar(PriceTable& t);
EditEnd DeleteBar(PriceTable& t);
EditEnd ApplyRightsOffFactor(PriceTable& t);

// Writes the series of ring SFT and its newest bar's summary into the stock's master record.
void SaveSeries(PriceTable& t);

// Shows the warning on a typed price far from the reference close: true when the user keeps
// the value ("3" or ","), false when it is typed again ([BS]).
bool ConfirmAbnormalValue(PriceTable& t);

// Shows the message on a bar whose prices cannot belong together, until [CR].
void ShowIllogicalValueMessage(PriceTable& t);

// Screen entries: the stock the stepping found (RC), and the range digit scaling of stock CODE.
Next StartPriceCorrection(Program& p);
Next ChooseSeriesToScale(Program& p);

}  // namespace zen
