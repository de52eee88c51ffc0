// What the tuberculosis sample window (FormBadanieGr) reads and asks of the batch window
// that opens it (FormPartiaGr): the current batch and herd seat, its two automatic
// ampoule-count boxes, and the herd seat's row read again after the sample window changed
// its ampoule count. The sample window names no more of the batch window.
#pragma once

namespace tavrel::wspolne {
class ZrodloDanych;
}

namespace tavrel::gruzlica {

class PartiaProbekGr {
public:
    virtual wspolne::ZrodloDanych* zrodloPartii() const = 0;
    virtual wspolne::ZrodloDanych* zrodloSiedzib() const = 0;
    virtual bool liczAmpulkiB() const = 0;
    virtual bool liczAmpulkiA() const = 0;
    virtual void ustawLiczenieAmpulek(bool b, bool a) = 0;
    virtual void odswiezSiedzibe() = 0;

protected:
    ~PartiaProbekGr() = default;
};

}  // namespace tavrel::gruzlica
