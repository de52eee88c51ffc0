// The farm and flock frames of the Salmonella register bound to their rows: one table per
// frame says which control shows which column, so that opening a frame for a new row,
// loading a stored row and reading the frame for the save all go through it. The rules of
// ferma.h and stado.h take the frame as its texts keyed by column; a check box's text is
// "tak" when ticked (and a box is ticked only for exactly "tak"), a masked box's text is
// what it shows, blanks as "_" ("__-___" when empty), a date is shown dd.MM.yyyy.
#pragma once
#include "platform/sql/database.h"
#include "programmes/salmonella/kategorie.h"

#include <QList>
#include <QMap>
#include <QString>

class QWidget;

namespace tavrel::wspolne {
class ZrodloDanych;
}

namespace tavrel::salmonella {

struct PoleRamki {
    QString kolumna;
    QString kontrolka;
    sql::Typ typ = sql::Typ::Text;
};

// Every `Ferma` column but `Klasa` and `Podklasa` (the window's category) and the adult-flock
// column the category does not use; `IdFerma` first.
QList<PoleRamki> PolaRamkiFermy(const Kategoria& k);
// Every `Stado` column but `IdFerma` and the covered-flock column the category does not use.
QList<PoleRamki> PolaRamkiStada(const Kategoria& k);

// A control's text as the rules read it, and a text put into it.
QString TekstRamki(const QWidget* w);
void UstawTekstRamki(QWidget* w, const QString& tekst);
QMap<QString, QString> CzytajRamke(const QList<PoleRamki>& pola, const QWidget* ramka);
void WypelnijRamke(const QList<PoleRamki>& pola, QWidget* ramka, const sql::Row& r);
void WyczyscRamke(const QList<PoleRamki>& pola, QWidget* ramka);

// The list read again and the row whose `pole` holds `wartosc` made current (the first
// when none does), its followers told once.
void NaWierszu(wspolne::ZrodloDanych* z, const QString& pole, qint64 wartosc);

}  // namespace tavrel::salmonella
