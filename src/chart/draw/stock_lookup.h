#pragma once
// The stock of a typed code: the chart's stock prompts and the automatic run's start prompt look
// a code up the same way, with the same search for the nearest registered code.
#include <string>

namespace zen {

struct Program;

// The entry ends in "a" or "A": a code with its letter.
bool EndsInLetter(const std::string& A);
// The code with its letter: the first three characters and "A".
std::string LetterCode(const std::string& A);

// Finds the registered stock of code X (a fourth character "A" compares with the code's letter).
// Found: RC, CODE and KCD. Not registered: after a notice, the first registration number whose
// code begins with the same three characters, with ENO set to the last record so that a run
// started there goes on to the end. Nothing near either: a request to type the code again, and
// false.
struct CodeLookup {
    bool found = false;
};
CodeLookup FindStockByCode(Program& p, const std::string& X);

}  // namespace zen
