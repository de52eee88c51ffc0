// The register of the saved serology and tuberculosis bills as their bill editor reads it
// again after a save: the saved bills window (FormModLiczSGrFaktura), which defines it. The
// editor names no more of that window, which opens the editor.
#pragma once

namespace tavrel::rozliczenia {

class OknoRachunkowZapisanych;

OknoRachunkowZapisanych& RejestrRachunkowSGr();

}  // namespace tavrel::rozliczenia
