#pragma once
// Typed fields over a record buffer: text (CP932 bytes, blank-padded), 2-byte integers and 4-byte
// binary singles at fixed offsets. Every data file of the system (master, settings, holdings) is
// read and written through such a view, so a field write touches only its own bytes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zen {

struct TextField {
    int offset;
    int width;
};
struct IntField {  // 2-byte little-endian integer
    int offset;
    static constexpr int width = 2;
};
struct SingleField {  // 4-byte binary single
    int offset;
    static constexpr int width = 4;
};

class RecordView {
public:
    explicit RecordView(std::span<std::uint8_t> buffer) : bytes_(buffer) {}

    std::string Get(TextField f) const;  // the bytes as stored, blanks included
    std::int16_t Get(IntField f) const;
    float Get(SingleField f) const;

    void Set(TextField f, std::string_view text);       // left-aligned, blank-padded, cut
    void SetRight(TextField f, std::string_view text);  // right-aligned, blank-padded, cut
    void Set(IntField f, double value);                 // rounded; error 6 outside 16 bits
    void Set(SingleField f, float value);               // error 6 at 2^127 and above

    std::span<std::uint8_t> Bytes() const { return bytes_; }

private:
    std::span<std::uint8_t> FieldBytes(int offset, int width) const;  // error 50 past the buffer
    std::span<std::uint8_t> bytes_;
};

// The text of a field without its trailing blanks.
std::string TrimRight(std::string_view text);

}  // namespace zen
