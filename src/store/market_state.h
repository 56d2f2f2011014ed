#pragma once
// The current market, its directories, the master pair's modes and counts, and the current
// stock: the state every screen that reaches the stock master shares.
#include <string>

namespace zen {

struct MarketState {
    std::string XD;    // data drive, for example "C:"
    float SIJO = 0;    // current market number 1-4
    std::string KD;    // current market directory, ending in "\"
    std::string KD1, KD2, KD3, KD4;  // directory of each market, without the final "\"

    // Which pair OpenStockMaster opens: transfer (source E1, destination E2), deletion (DE), or
    // the current market. Directory texts end in "\".
    int TEN = 0;
    int FDL = 0;
    std::string E1, E2, DE;

    int IX = 0;    // records of file 1 (loaded at most IDX)
    int TMAX = 0;  // records of file 2 in transfer mode
    int QMAX = 0;  // records of file 1 in deletion mode

    // The current stock.
    int RC = 0;        // registration number
    std::string KCD;   // code
    int MRC = 0;       // registration number a single-record load works on
};

// "\D1\" .. "\D4\" after the drive; a market outside 1-4 takes the Prime directory, as the stored
// market number is used unchecked.
std::string MarketDirectory(const std::string& XD, float SIJO);

}  // namespace zen
