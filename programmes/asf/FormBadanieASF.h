// The sample window of the first ASF register: the pig sample window (programmes/common/pigs/
// OknoProbekSwin.h) with this register's declaration: fourteen grid columns, the PCR
// result, the sample's identification number and the production type, and the sixteen
// checks and the write of probki_asf.h.
#pragma once
#include "programmes/common/pigs/OknoProbekSwin.h"

namespace tavrel::asf {

class FormBadanieASF : public wspolne::OknoProbekSwin {
    Q_OBJECT
public:
    explicit FormBadanieASF(QWidget* rodzic = nullptr);

    static FormBadanieASF* instancja();
    // Prepares and shows the window modally.
    static void otworz(wspolne::OknoPartiiSwin& partie);
};

}  // namespace tavrel::asf
