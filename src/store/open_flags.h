#pragma once
// Which numbered files are open and which tables loaded. A whole-file rewrite closes every file,
// so it clears every flag here at once; the next screen's guards reopen and reload what they need.
namespace rt {
class FileTable;
}

namespace zen {

struct OpenFlags {
    bool FGF = false;   // master pair open (files 1, 2)
    bool FLF = false;   // stock tables loaded
    bool FSTF = false;  // holdings open (files 4, 5) and loaded
    bool FCL = false;   // file 3 holds DRVSET.DAT
    bool KF = false;    // file 3 holds a price file
    bool KFGF = false;  // trading-record files open (6, 7)
    bool KRFG = false;  // trading records loaded
};

void CloseEveryFile(rt::FileTable& files, OpenFlags& flags);

}  // namespace zen
