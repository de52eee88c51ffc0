// The register of the saved vaccination bills as the bill editor reads it again after a
// save: the saved bills window (FormModLiczSzczepFaktura), which defines it, made at the
// first call. The editor names no more of that window, which opens the editor.
#pragma once

namespace tavrel::rozliczenia {
class OknoRachunkowZapisanych;
}

namespace tavrel::rozliczenia::szczep {

OknoRachunkowZapisanych& RejestrRachunkowSzczep();

}  // namespace tavrel::rozliczenia::szczep
