/*
 * Every getter and setter gets its bytes from FieldBytes, which checks the field against the
 * buffer before anything is read or stored, and then converts them in place. The view owns no
 * storage: a Set changes the caller's buffer at once, and writing that to a file is a separate
 * step.
 */
#include "store/record_view.h"

#include <algorithm>

#include "runtime/encoding.h"
#include "runtime/error.h"

namespace zen {

// A field that reaches past the record buffer is the runtime's field overflow, never a stray
// access: record lengths come from the files, the layouts from the program.
std::span<std::uint8_t> RecordView::FieldBytes(int offset, int width) const {
    // A field may end exactly at the buffer's end: in 82 bytes, offset 80 with width 2 passes and
    // offset 81 fails.
    if (offset < 0 || width < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(width) > bytes_.size())
        rt::Fail(rt::err::FieldOverflow, rt::Op::FieldStore,
                 "field at " + std::to_string(offset) + " in a record of " + std::to_string(bytes_.size()));
    return bytes_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(width));
}

std::string RecordView::Get(TextField f) const {
    auto b = FieldBytes(f.offset, f.width);
    return std::string(b.begin(), b.end());
}

std::int16_t RecordView::Get(IntField f) const {
    return rt::ReadFileInt16(FieldBytes(f.offset, 2).first<2>());
}

float RecordView::Get(SingleField f) const {
    return rt::ReadMbfSingle(FieldBytes(f.offset, 4).first<4>());
}

void RecordView::Set(TextField f, std::string_view text) {
    auto b = FieldBytes(f.offset, f.width);
    const std::size_t n = std::min(text.size(), b.size());
    // copy_n returns where the text ended, so the blanks start there: "AB" in width 4 becomes "AB"
    // and two blanks.
    std::fill(std::copy_n(text.begin(), n, b.begin()), b.end(), std::uint8_t{' '});
}

void RecordView::SetRight(TextField f, std::string_view text) {
    auto b = FieldBytes(f.offset, f.width);
    const std::size_t n = std::min(text.size(), b.size());
    // Text longer than the field gets no blanks and loses its end, not its start: "12345" in width
    // 4 is stored as "1234".
    auto start = std::fill_n(b.begin(), b.size() - n, std::uint8_t{' '});
    std::copy_n(text.begin(), n, start);
}

void RecordView::Set(IntField f, double value) {
    rt::WriteFileInt16(FieldBytes(f.offset, 2).first<2>(), value);
}

void RecordView::Set(SingleField f, float value) {
    rt::WriteMbfSingle(FieldBytes(f.offset, 4).first<4>(), value);
}

std::string TrimRight(std::string_view text) {
    // Only blanks are dropped, so a trailing NUL stays; an all-blank field gives an empty string.
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    return std::string(text.substr(0, n));
}

}  // namespace zen
