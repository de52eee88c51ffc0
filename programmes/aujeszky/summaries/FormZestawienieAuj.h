// The Aujeszky summaries window: the pig programmes' summaries window (OknoZestawieniaSwin)
// with its heading, the species "Świnie", the sampling rounds and the nineteen reports of
// zestawienia_auj.h.
#pragma once
#include "programmes/summaries/OknoZestawieniaSwin.h"

namespace tavrel::aujeszky {

class FormZestawienieAuj : public zestawienia::OknoZestawieniaSwin {
    Q_OBJECT
public:
    explicit FormZestawienieAuj(QWidget* rodzic = nullptr);
    static FormZestawienieAuj* instancja();
    static bool zaladowany();
};

}  // namespace tavrel::aujeszky
