#pragma once
// Tables with fixed bounds, indexed from 0 to their upper bound as the screens count them (most
// from 1). An index outside the bounds is the runtime's error 9, never a stray memory access.
#include <vector>

#include "runtime/error.h"

namespace zen {

template <class T>
class BoundedTable {
public:
    explicit BoundedTable(int upper) : values_(static_cast<std::size_t>(upper) + 1) {}

    T& operator()(int i) { return values_[Checked(i)]; }
    const T& operator()(int i) const { return values_[Checked(i)]; }
    int Upper() const { return static_cast<int>(values_.size()) - 1; }

private:
    std::size_t Checked(int i) const {
        if (i < 0 || i > Upper()) rt::Fail(rt::err::OutOfBounds, rt::Op::None);
        return static_cast<std::size_t>(i);
    }
    std::vector<T> values_;
};

// A table with two rows (1 and 2) of the same bounds, as the code index keeps one row per master
// file.
template <class T>
class TwoRowTable {
public:
    explicit TwoRowTable(int upper) : rows_{BoundedTable<T>(upper), BoundedTable<T>(upper)} {}

    T& operator()(int row, int i) { return Row(row)(i); }
    const T& operator()(int row, int i) const { return rows_[CheckedRow(row)](i); }

private:
    BoundedTable<T>& Row(int row) { return rows_[CheckedRow(row)]; }
    static int CheckedRow(int row) {
        if (row != 1 && row != 2) rt::Fail(rt::err::OutOfBounds, rt::Op::None);
        return row - 1;
    }
    BoundedTable<T> rows_[2];
};

}  // namespace zen
