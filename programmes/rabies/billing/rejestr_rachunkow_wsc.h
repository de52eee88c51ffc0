// The register of the saved rabies bills as the bill editor reads it again after a save: the
// saved bills window (FormModLiczWscFaktura), which defines it, made at the first call. The
// editor names no more of that window, which opens the editor.
#pragma once

namespace tavrel::rozliczenia {
class OknoRachunkowZapisanych;
}

namespace tavrel::rozliczenia::wscieklizna {

OknoRachunkowZapisanych& RejestrRachunkowWsc();

}  // namespace tavrel::rozliczenia::wscieklizna
