#pragma once
// The company figures of the two index records of the Prime master: record 1 the averages over
// the Nikkei 225 members, record 2 over every stock (the TOPIX constituents).
#include "console/flow.h"

namespace zen {

struct Program;
struct MasterRecordFields;

// The running sums of one averaging scan.
struct FinancialSums {
    int TN = 0;  // members added
    float TST = 0, TSN = 0;  // total assets, shareholders' equity
    float URI = 0, UR2 = 0;  // sales, this term and next
    float KJ1 = 0, KJ2 = 0;  // ordinary profit
    float JR1 = 0, JR2 = 0;  // net profit
    float GS1 = 0, GS2 = 0;  // earnings per share
    float DT = 0;            // newest daily date of the member added last
};

// The average shown for a figure in 億円: 10 x INT(sum / TN x 0.1 + 0.05).
float ShownAverage(float sum, int TN);

// Adds one more member's figures (as LoadMasterRecordFields gives them, and its equity) to the
// sums, whose TN already counts it, and shows them beside the running averages, rows 6-14.
void AccumulateFinancialAverages(Program& p, FinancialSums& s, const MasterRecordFields& w,
                                 float equity);

// Industry-menu items "2" (NN 2, the Nikkei 225) and "3" (NN 3, TOPIX): scans the stock records
// from 28 to the end of the master, shows each member with the running averages, stores the
// averages in the index record and shows the industry menu again. Members are the stocks whose
// code is not below "1031", for the Nikkei 225 those flagged as its members. Without any member
// nothing is stored. The stock tables keep each member's market, group and margin mode.
Next ComputeIndexFinancialAverages(Program& p);

}  // namespace zen
