#include "programmes/rabies/billing/stawki_wsc.h"

namespace tavrel::rozliczenia::wscieklizna {

QString BladStawkiWsc(int n) { return QStringLiteral("Błędna %1 stawka. Popraw!").arg(n); }

int PierwszaBlednaStawkaWsc(const Stawki& s) {
    const QString* teksty[3] = {&s.za1, &s.za2, &s.za6};
    for (int i = 0; i < 3; ++i)
        if (!Stawka::z(*teksty[i])) return i + 1;
    return 0;
}

}  // namespace tavrel::rozliczenia::wscieklizna
