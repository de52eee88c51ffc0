// The classical swine fever batch window: the pig batch window (programmes/common/pigs/
// OknoPartiiSwin.h) with this programme's declaration: the animals' column "CSF", the
// materials of the constants' register, "krew" proposed and the classical protocol; its file
// side (FormPartiaCSFPliki.h) is the one registered for its class.
#pragma once
#include "programmes/common/pigs/OknoPartiiSwin.h"

namespace tavrel::csf {

using wspolne::ZrodloDanych;

class FormPartiaCSF : public wspolne::OknoPartiiSwin {
    Q_OBJECT
public:
    explicit FormPartiaCSF(QWidget* rodzic = nullptr);
    // The loaded window (loaded now when it is not).
    static FormPartiaCSF* instancja();
};

}  // namespace tavrel::csf
