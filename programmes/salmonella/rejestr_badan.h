// What the test window (FormRaportSalmonellaB) reads and asks of the register that makes it
// (FormRaportSalmonella): the register's commands on again, its category, its farms (the
// farm's WNI a test is saved under), and the test saved read again into its list. The test
// window names no more of the register.
#pragma once
#include <QtGlobal>

namespace tavrel::wspolne {
class ZrodloDanych;
}

namespace tavrel::salmonella {

struct Kategoria;

class RejestrBadan {
public:
    virtual void Klawisze(bool Funk) = 0;
    virtual const Kategoria* kategoria() const = 0;
    virtual wspolne::ZrodloDanych* zrodloFerm() const = 0;
    virtual void badanieZapisane(qint64 wiersz) = 0;

protected:
    ~RejestrBadan() = default;
};

}  // namespace tavrel::salmonella
