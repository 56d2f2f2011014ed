#pragma once
// Tables with fixed bounds, indexed from 0 to their upper bound as the screens count them (most
// from 1). An index outside the bounds is the runtime's error 9, never a stray memory access.
#include <array>
#include <cstddef>
#include <vector>

#include "runtime/error.h"

namespace zen {

[[noreturn, gnu::cold, gnu::noinline]] inline void FailOutOfBounds() {
    rt::Fail(rt::err::OutOfBounds, rt::Op::None);
}

template <class T>
class BoundedTable {
public:
    explicit BoundedTable(int upper) : values_(static_cast<std::size_t>(upper) + 1) {}

    T& operator()(int i) { return values_[Checked(i)]; }
    const T& operator()(int i) const { return values_[Checked(i)]; }
    int Upper() const { return static_cast<int>(values_.size()) - 1; }
    // The entries 0..Upper in place, for whole-table work.
    T* data() { return values_.data(); }
    const T* data() const { return values_.data(); }

private:
    std::size_t Checked(int i) const {
        if (static_cast<std::size_t>(i) >= values_.size()) [[unlikely]]
            FailOutOfBounds();
        return static_cast<std::size_t>(i);
    }
    std::vector<T> values_;
};

// A table of fixed bounds 0..Upper held in place, for the work tables that a computation walks
// thousands of times a stock: the same error 9 outside its bounds, for one compare an access.
// It also reads as a plain array (fill, data, begin, end) for whole-table work.
template <class T, int Upper>
class FixedTable {
public:
    T& operator[](int i) { return values_[Checked(i)]; }
    const T& operator[](int i) const { return values_[Checked(i)]; }

    void fill(const T& value) { values_.fill(value); }
    T* data() { return values_.data(); }
    const T* data() const { return values_.data(); }
    T* begin() { return values_.data(); }
    T* end() { return values_.data() + values_.size(); }
    const T* begin() const { return values_.data(); }
    const T* end() const { return values_.data() + values_.size(); }

private:
    static std::size_t Checked(int i) {
        if (static_cast<unsigned>(i) > static_cast<unsigned>(Upper)) [[unlikely]]
            FailOutOfBounds();
        return static_cast<std::size_t>(i);
    }
    std::array<T, static_cast<std::size_t>(Upper) + 1> values_{};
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
