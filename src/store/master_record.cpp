/*
 * Lays typed views over the buffer a numbered file already has, so reading, changing and writing a
 * record all work on the same bytes. A read fills the buffer and hands back a view of it; a put
 * stores whatever the buffer holds at that moment, so no other read under that file number may
 * come between. The blank record and the layout table draw on the same field constants as the
 * views.
 */
#include "store/master_record.h"

#include "runtime/error.h"
#include "runtime/files.h"

namespace zen {

StockMasterRecord::StockMasterRecord(std::span<std::uint8_t> buffer) : RecordView(buffer) {
    // The fields end at byte 339, yet a 340-byte buffer is refused too, because a view stands for
    // the whole record.
    if (buffer.size() < static_cast<std::size_t>(MasterRecordLength))
        rt::Fail(rt::err::FieldOverflow, rt::Op::FieldBind, "master record buffer");
}

StockMasterRecord MasterBuffer(rt::FileTable& files, int number) {
    return StockMasterRecord(files.Buffer(number));
}

StockMasterRecord ReadMasterRecord(rt::FileTable& files, int number, int rc) {
    files.Get(number, rc);
    return MasterBuffer(files, number);
}

void PutMasterRecord(rt::FileTable& files, int number, int rc) { files.Put(number, rc); }

MasterRecordBytes NewMasterRecord() {
    MasterRecordBytes bytes{};
    StockMasterRecord r(bytes);
    // Zeroed bytes already read as 0 in the number fields but are not blanks in text. A text field
    // added to the layout must join this list, or new records would carry zero bytes there.
    for (TextField f : {mf::CODE, mf::MEI, mf::SB, mf::RCI, mf::WRCI, mf::DSA, mf::WSA, mf::WSB})
        r.Set(f, "");
    return bytes;
}

#define ZEN_FIELD(name) MasterFieldInfo{#name, mf::name.offset, mf::name.width}

// Each offset is the one before plus its width: MEI at 4 with 14 bytes puts SHIJO at 18. With
// fewer than 101 entries this still compiles, leaving a null name at the end.
const std::array<MasterFieldInfo, 101> MasterFieldTable = {
    ZEN_FIELD(CODE),    ZEN_FIELD(MEI),     ZEN_FIELD(SHIJO),   ZEN_FIELD(DT),
    ZEN_FIELD(UAG1),    ZEN_FIELD(UAG2),    ZEN_FIELD(KJO1),    ZEN_FIELD(KJO2),
    ZEN_FIELD(JRI1),    ZEN_FIELD(JRI2),    ZEN_FIELD(GPS1),    ZEN_FIELD(GPS2),
    ZEN_FIELD(MIN),     ZEN_FIELD(MAX),     ZEN_FIELD(WMAX),    ZEN_FIELD(WMIN),
    ZEN_FIELD(H0),      ZEN_FIELD(JSAN),    ZEN_FIELD(DW),      ZEN_FIELD(F6),
    ZEN_FIELD(F7),      ZEN_FIELD(F8),      ZEN_FIELD(F9),      ZEN_FIELD(F0),
    ZEN_FIELD(WF6),     ZEN_FIELD(WF7),     ZEN_FIELD(WF8),     ZEN_FIELD(WF9),
    ZEN_FIELD(WF0),     ZEN_FIELD(D8),      ZEN_FIELD(D0),      ZEN_FIELD(WD8),
    ZEN_FIELD(WD0),     ZEN_FIELD(MED),     ZEN_FIELD(KETA),    ZEN_FIELD(SB),
    ZEN_FIELD(TAJI),    ZEN_FIELD(WTAJI),   ZEN_FIELD(ADT),     ZEN_FIELD(WAT),
    ZEN_FIELD(DBOT),    ZEN_FIELD(SFLG),    ZEN_FIELD(DR3),     ZEN_FIELD(WR3),
    ZEN_FIELD(RW),      ZEN_FIELD(WRW),     ZEN_FIELD(RSI),     ZEN_FIELD(WRSI),
    ZEN_FIELD(RCI),     ZEN_FIELD(WRCI),    ZEN_FIELD(DSA),     ZEN_FIELD(WSA),
    ZEN_FIELD(KAIRI),   ZEN_FIELD(WKAIRI),  ZEN_FIELD(WDT),     ZEN_FIELD(SHIN),
    ZEN_FIELD(NEWL),    ZEN_FIELD(NEWH),    ZEN_FIELD(FUP),     ZEN_FIELD(FDN),
    ZEN_FIELD(WSB),     ZEN_FIELD(FSTK),    ZEN_FIELD(SU24),    ZEN_FIELD(SK24),
    ZEN_FIELD(RT24),    ZEN_FIELD(L7),      ZEN_FIELD(L8),      ZEN_FIELD(L9),
    ZEN_FIELD(L0),      ZEN_FIELD(D7),      ZEN_FIELD(D9),      ZEN_FIELD(WD7),
    ZEN_FIELD(WD9),     ZEN_FIELD(KAIRIL),  ZEN_FIELD(WKAIRIL), ZEN_FIELD(MSBUYD),
    ZEN_FIELD(MSBUYW),  ZEN_FIELD(MSELLD),  ZEN_FIELD(MSELLW),  ZEN_FIELD(KBNS),
    ZEN_FIELD(KETAJK),  ZEN_FIELD(KETAJD),  ZEN_FIELD(GCD),     ZEN_FIELD(BSUT),
    ZEN_FIELD(DVR0),    ZEN_FIELD(LWPR),    ZEN_FIELD(DWW),     ZEN_FIELD(BB1),
    ZEN_FIELD(BB2),     ZEN_FIELD(AV25),    ZEN_FIELD(BSD),     ZEN_FIELD(DKIN),
    ZEN_FIELD(WKIN),    ZEN_FIELD(DHG),     ZEN_FIELD(WHG),     ZEN_FIELD(NKAV),
    ZEN_FIELD(H7),      ZEN_FIELD(H8),      ZEN_FIELD(H9),      ZEN_FIELD(SHAR),
    ZEN_FIELD(ROE),
};

#undef ZEN_FIELD

}  // namespace zen
