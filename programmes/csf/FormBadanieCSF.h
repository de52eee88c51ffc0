// The classical swine fever sample window: the pig sample window (programmes/common/pigs/
// OknoProbekSwin.h) with this programme's declaration: its twelve grid columns, no PCR
// result, the classical checks and write of probki_csf.h.
#pragma once
#include "programmes/common/pigs/OknoProbekSwin.h"

namespace tavrel::csf {

class FormBadanieCSF : public wspolne::OknoProbekSwin {
    Q_OBJECT
public:
    explicit FormBadanieCSF(QWidget* rodzic = nullptr);

    static FormBadanieCSF* instancja();
    // Prepares and shows the window modally.
    static void otworz(wspolne::OknoPartiiSwin& partie);
};

}  // namespace tavrel::csf
