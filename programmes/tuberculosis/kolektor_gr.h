// The tuberculosis side of the collector file (*.SER): the batches and herd seats the
// shared reader plans are written here, each batch with its herd seats in one transaction
// under the write lock (numbers taken inside it); the animals go through the sample
// window's own add and save, each as an entry made from its collector line.
#pragma once
#include "platform/sql/database.h"
#include "programmes/common/kolektor.h"
#include "programmes/tuberculosis/probki_gr.h"

#include <QList>

namespace tavrel::gruzlica {

// The first line a collector file must begin with.
inline const QString NaglowekKolektora = QStringLiteral("[Partia]|");

struct ZapisanaPartiaGr {
    qint64 partia = -1;
    QList<qint64> siedziby;  // in the file's order
};
// Writes the batch (the month's next number, its district, test and reading dates, kind,
// clinic and veterinarian, not on recovery) and its herd seats (the next ids, the owner's
// address the herd seat's own).
ZapisanaPartiaGr ZapiszPartieKolektoraGr(const sql::Database& baza, const wspolne::PartiaKolektora& p);

// The oedema text of a collector's code: empty, 0 and 1 "brak", 2 to 10 the oedema list's
// texts in order, any other number as read; Blad 13 for a code that is no number.
QString ObrzekZKodu(const QString& kod);

// The sample window's entry of a collector animal (Blad 13 for an oedema code that is no
// number).
WpisZwierzeciaGr WpisZKolektora(const wspolne::ZwierzeKolektora& z);

}  // namespace tavrel::gruzlica
