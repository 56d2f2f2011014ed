#include "store/record_view.h"

#include <algorithm>

#include "runtime/encoding.h"

namespace zen {

std::string RecordView::Get(TextField f) const {
    auto b = bytes_.subspan(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width));
    return std::string(b.begin(), b.end());
}

std::int16_t RecordView::Get(IntField f) const {
    return rt::ReadFileInt16(bytes_.subspan(static_cast<std::size_t>(f.offset)).first<2>());
}

float RecordView::Get(SingleField f) const {
    return rt::ReadMbfSingle(bytes_.subspan(static_cast<std::size_t>(f.offset)).first<4>());
}

void RecordView::Set(TextField f, std::string_view text) {
    auto b = bytes_.subspan(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width));
    const std::size_t n = std::min(text.size(), b.size());
    std::fill(std::copy_n(text.begin(), n, b.begin()), b.end(), std::uint8_t{' '});
}

void RecordView::SetRight(TextField f, std::string_view text) {
    auto b = bytes_.subspan(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width));
    const std::size_t n = std::min(text.size(), b.size());
    auto start = std::fill_n(b.begin(), b.size() - n, std::uint8_t{' '});
    std::copy_n(text.begin(), n, start);
}

void RecordView::Set(IntField f, double value) {
    rt::WriteFileInt16(bytes_.subspan(static_cast<std::size_t>(f.offset)).first<2>(), value);
}

void RecordView::Set(SingleField f, float value) {
    rt::WriteMbfSingle(bytes_.subspan(static_cast<std::size_t>(f.offset)).first<4>(), value);
}

std::string TrimRight(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    return std::string(text.substr(0, n));
}

}  // namespace zen
