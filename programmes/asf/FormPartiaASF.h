// The batch window of the first ASF register: the pig batch window (programmes/common/pigs/
// OknoPartiiSwin.h) with this register's declaration: the animals' column "ASF", the
// marking "ASF" proposed, in voivodeship "30" its six materials and the purpose of the test
// and the basis of the sampling, the collector buttons enabled for the listed districts,
// the protocol under the ASF title with three print buttons of no action, and the sample
// window FormBadanieASF.
#pragma once
#include "programmes/common/pigs/OknoPartiiSwin.h"

namespace tavrel::asf {

class FormPartiaASF : public wspolne::OknoPartiiSwin {
    Q_OBJECT
public:
    explicit FormPartiaASF(QWidget* rodzic = nullptr);
    // The loaded window (loaded now when it is not).
    static FormPartiaASF* instancja();
};

}  // namespace tavrel::asf
