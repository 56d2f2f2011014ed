#pragma once
// One record of the stock master (ECONO.DAT, and ECONO.SRT in the same layout): 512 bytes, of
// which the first 340 hold the 101 fields below and the rest belongs to no field. The record is
// seen through a view over a record buffer (file 1's or file 2's), so a field write changes only
// that field's bytes and everything else stays as it was read.
#include <array>
#include <cstdint>
#include <span>

#include "store/file_numbers.h"
#include "store/record_view.h"

namespace rt {
class FileTable;
}

namespace zen {

inline constexpr int MasterRecordLength = 512;
inline constexpr int MasterFieldBytes = 340;  // bytes 340-511 are kept as read

// The fields by their stored names (without the "$").
namespace mf {
inline constexpr TextField CODE{0, 4};
inline constexpr TextField MEI{4, 14};
inline constexpr IntField SHIJO{18};
inline constexpr SingleField DT{20};
inline constexpr SingleField UAG1{24};
inline constexpr SingleField UAG2{28};
inline constexpr SingleField KJO1{32};
inline constexpr SingleField KJO2{36};
inline constexpr SingleField JRI1{40};
inline constexpr SingleField JRI2{44};
inline constexpr SingleField GPS1{48};
inline constexpr SingleField GPS2{52};
inline constexpr SingleField MIN{56};
inline constexpr SingleField MAX{60};
inline constexpr SingleField WMAX{64};
inline constexpr SingleField WMIN{68};
inline constexpr SingleField H0{72};
inline constexpr SingleField JSAN{76};
inline constexpr IntField DW{80};
inline constexpr SingleField F6{82};
inline constexpr SingleField F7{86};
inline constexpr SingleField F8{90};
inline constexpr SingleField F9{94};
inline constexpr SingleField F0{98};
inline constexpr SingleField WF6{102};
inline constexpr SingleField WF7{106};
inline constexpr SingleField WF8{110};
inline constexpr SingleField WF9{114};
inline constexpr SingleField WF0{118};
inline constexpr SingleField D8{122};
inline constexpr SingleField D0{126};
inline constexpr SingleField WD8{130};
inline constexpr SingleField WD0{134};
inline constexpr SingleField MED{138};
inline constexpr IntField KETA{142};
inline constexpr TextField SB{144, 4};
inline constexpr IntField TAJI{148};
inline constexpr IntField WTAJI{150};
inline constexpr IntField ADT{152};
inline constexpr SingleField WAT{154};
inline constexpr IntField DBOT{158};
inline constexpr IntField SFLG{160};
inline constexpr IntField DR3{162};
inline constexpr IntField WR3{164};
inline constexpr IntField RW{166};
inline constexpr IntField WRW{168};
inline constexpr IntField RSI{170};
inline constexpr IntField WRSI{172};
inline constexpr TextField RCI{174, 4};   // right-aligned
inline constexpr TextField WRCI{178, 4};  // right-aligned
inline constexpr TextField DSA{182, 6};   // right-aligned change text
inline constexpr TextField WSA{188, 6};   // right-aligned change text
inline constexpr IntField KAIRI{194};
inline constexpr IntField WKAIRI{196};
inline constexpr SingleField WDT{198};
inline constexpr IntField SHIN{202};
inline constexpr IntField NEWL{204};
inline constexpr IntField NEWH{206};
inline constexpr IntField FUP{208};
inline constexpr IntField FDN{210};
inline constexpr TextField WSB{212, 4};
inline constexpr IntField FSTK{216};
inline constexpr SingleField SU24{218};
inline constexpr SingleField SK24{222};
inline constexpr SingleField RT24{226};
inline constexpr SingleField L7{230};
inline constexpr SingleField L8{234};
inline constexpr SingleField L9{238};
inline constexpr SingleField L0{242};
inline constexpr SingleField D7{246};
inline constexpr SingleField D9{250};
inline constexpr SingleField WD7{254};
inline constexpr SingleField WD9{258};
inline constexpr SingleField KAIRIL{262};
inline constexpr SingleField WKAIRIL{266};
inline constexpr IntField MSBUYD{270};
inline constexpr IntField MSBUYW{272};
inline constexpr IntField MSELLD{274};
inline constexpr IntField MSELLW{276};
inline constexpr SingleField KBNS{278};
inline constexpr IntField KETAJK{282};
inline constexpr IntField KETAJD{284};
inline constexpr IntField GCD{286};
inline constexpr IntField BSUT{288};
inline constexpr SingleField DVR0{290};
inline constexpr IntField LWPR{294};
inline constexpr IntField DWW{296};
inline constexpr SingleField BB1{298};
inline constexpr SingleField BB2{302};
inline constexpr SingleField AV25{306};
inline constexpr SingleField BSD{310};
inline constexpr IntField DKIN{314};
inline constexpr IntField WKIN{316};
inline constexpr IntField DHG{318};
inline constexpr IntField WHG{320};
inline constexpr IntField NKAV{322};
inline constexpr SingleField H7{324};
inline constexpr SingleField H8{328};
inline constexpr SingleField H9{332};
inline constexpr IntField SHAR{336};
inline constexpr IntField ROE{338};
}  // namespace mf

// The layout as a list, in byte order: name, offset, width.
struct MasterFieldInfo {
    const char* name;
    int offset;
    int width;
};
extern const std::array<MasterFieldInfo, 101> MasterFieldTable;

// A view of one master record in a record buffer of at least 512 bytes.
class StockMasterRecord : public RecordView {
public:
    explicit StockMasterRecord(std::span<std::uint8_t> buffer);
};

// The bytes of a record no stock has used yet: text fields blank, numbers 0, and the bytes past
// the fields zero.
using MasterRecordBytes = std::array<std::uint8_t, MasterRecordLength>;
MasterRecordBytes NewMasterRecord();

// The record in the buffer of an open master file (1 or 2), as it was last read or set.
StockMasterRecord MasterBuffer(rt::FileTable& files, int number);

// Reads record `rc` of an open master file into its buffer and returns a view of it.
StockMasterRecord ReadMasterRecord(rt::FileTable& files, int number, int rc);

// Writes the buffer of master file `number` as record `rc`.
void PutMasterRecord(rt::FileTable& files, int number, int rc);

// The one way to change fields of a stock: reads record `rc` of file 1, lets `change` set the
// fields in the buffer, and writes the record back as record `rc`. Nothing another routine left in
// the buffer can end up under this stock's number.
template <class Change>
void UpdateMasterRecord(rt::FileTable& files, int rc, Change&& change) {
    StockMasterRecord record = ReadMasterRecord(files, MasterFile, rc);
    change(record);
    PutMasterRecord(files, MasterFile, rc);
}

}  // namespace zen
