/*
 * Zestaw reads only the identities of a table's rows into a list and keeps a position in it;
 * reading or deleting the current row goes back to the database by that identity. The list is a
 * snapshot: it changes only through odswiez and the two deletions, so rows another connection adds
 * are not seen until the next odswiez. Zestaw and the two functions that delete through it let
 * errors reach the caller. The combo, label and lookup helpers catch Blad and show a box instead,
 * so a window can call them without a handler of its own.
 */
#include "core/tabele.h"

#include "platform/errors.h"
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/okna/messages.h"

#include <QComboBox>
#include <QLabel>

namespace tavrel {

using sql::Database;

namespace {

// The condition goes in as written, so its "?" marks stay in the statement and the caller has to
// pass f.parametry with it. The leading space lets the result follow a table name directly; a
// condition of blanks only counts as no filter.
QString gdzie(const Filtr& f) {
    return f.warunek.trimmed().isEmpty() ? QString() : QStringLiteral(" WHERE ") + f.warunek;
}

// A field's value as text, a Null as the empty text.
QString jakoTekst(const sql::Row& r, const QString& pole) {
    const QVariant v = r.value(pole);
    return v.isNull() ? QString() : v.toString();
}

// A field's value as text; a Null is the run time's invalid use of Null.
QString wymaganyTekst(const sql::Row& r, const QString& pole) {
    const QVariant v = r.value(pole);
    if (v.isNull()) throw BladNull();
    return v.toString();
}

const QString TytulCombo = QStringLiteral("Nie mogę wypełnić Combo: ");

}  // namespace

// ---------------------------------------------------------------- record set

Zestaw::Zestaw(sql::Database baza, QString tabela, Filtr filtr, QString kolejnosc)
    : baza_(std::move(baza)), tabela_(std::move(tabela)), filtr_(std::move(filtr)), kolejnosc_(std::move(kolejnosc)) {
    odswiez();
}

// The identity is added as the last sort key, so rows with equal values in kolejnosc_ have a
// settled order and a second run of the statement lists them alike. kolejnosc_ is spliced in
// unquoted and may therefore hold several columns or a DESC. The single arg call with four texts
// replaces all marks in one pass, so a "%1" inside the filter's condition would not be filled in.
QString Zestaw::zapytanie() const {
    const QString porzadek = kolejnosc_.trimmed().isEmpty() ? baza_.id() : kolejnosc_ + QStringLiteral(", ") + baza_.id();
    return QStringLiteral("SELECT %1, * FROM %2%3 ORDER BY %4").arg(baza_.idSelect(), Database::q(tabela_), gdzie(filtr_), porzadek);
}

// With ids 4, 7, 9 and the position on 7, a read that finds only 4 and 9 keeps position 1, which
// is now 9. A position of -1 moves to 0 when there are rows, so a newly built set starts on its
// first row.
void Zestaw::odswiez() {
    const qint64 biezacy = poz_ >= 0 && poz_ < idy_.size() ? idy_[poz_] : -1;
    QList<qint64> nowe;
    // Collected in a local list so that an error in reading leaves the old identities and position
    // as they were. Column 0 is the identity because zapytanie selects it first.
    for (const sql::Row& r : baza_.select(zapytanie(), filtr_.parametry)) nowe << r.value(0).toLongLong();
    idy_ = std::move(nowe);
    const int znaleziony = biezacy >= 0 ? int(idy_.indexOf(biezacy)) : -1;
    if (znaleziony >= 0) poz_ = znaleziony;
    else if (idy_.isEmpty()) poz_ = -1;
    else poz_ = std::clamp(poz_, 0, int(idy_.size()) - 1);
}

// In a set of 3 rows, 10 gives position 2 and -5 gives -1.
void Zestaw::ustawPozycje(int wiersz) {
    poz_ = idy_.isEmpty() || wiersz < 0 ? -1 : std::min(wiersz, int(idy_.size()) - 1);
}

qint64 Zestaw::id() const {
    if (poz_ < 0 || poz_ >= idy_.size()) throw BladBrakRekordu();
    return idy_[poz_];
}

// Reads the row from the database on each call, so it shows current values. A row deleted
// elsewhere since the last odswiez raises the same error as having no current row.
sql::Row Zestaw::wiersz() const {
    const auto r = baza_.first(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(Database::q(tabela_), baza_.id()), {id()});
    if (!r) throw BladBrakRekordu();
    return *r;
}

// id() raises the error for a missing current row before anything is deleted, and the list is
// changed only after the DELETE succeeded. Removing the entry moves the next row into the same
// position: deleting 7 from 4, 7, 9 leaves position 1 on 9, and deleting 9 after that steps back
// to 4.
void Zestaw::usunBiezacy() {
    const qint64 biezacy = id();
    baza_.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Database::q(tabela_), baza_.id()), {biezacy});
    idy_.removeAt(poz_);
    if (idy_.isEmpty()) poz_ = -1;
    else if (poz_ >= idy_.size()) poz_ = int(idy_.size()) - 1;
}

void Zestaw::usunWszystkie() {
    if (idy_.isEmpty()) return;
    // Each identity takes one parameter, so the batches bound the size of a statement: 1200 rows
    // go as 500, 500 and 200.
    constexpr int Paczka = 500;
    // One transaction spans all batches, and the list is emptied only after it returns, so an
    // error on the way leaves the set's rows and position in place. Deletion goes by the
    // identities read, not by the filter, so matching rows added since then stay.
    baza_.transaction([&] {
        for (qsizetype od = 0; od < idy_.size(); od += Paczka) {
            const QList<qint64> czesc = idy_.mid(od, Paczka);
            QVariantList parametry;
            for (qint64 id : czesc) parametry << id;
            QStringList znaki(czesc.size(), QStringLiteral("?"));
            baza_.exec(QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)").arg(Database::q(tabela_), baza_.id(), znaki.join(u',')),
                       parametry);
        }
    });
    idy_.clear();
    poz_ = -1;
}

// ---------------------------------------------------------------- helpers

void SztucznyRuch(const sql::Database& baza, const QString& tabela) {
    try {
        baza.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(Database::q(tabela)));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Drukowanie-generuj sztuczny ruch: ") + tabela);
    }
}

bool SprCzyIst(const sql::Database& baza, const QString& tabela, const QString& pole, const QString& wartosc) {
    try {
        return baza
            .first(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(Database::q(tabela), Database::q(pole)), {wartosc})
            .has_value();
    } catch (const Blad& b) {
        PrzepuscZajeta(b);
        PokazBlad(QStringLiteral("Funkcja SprCzyIst") + tabela);
        return false;
    }
}

// The rows are read before the combo is cleared, so a failed query or an empty result keeps the
// old entries. `ogon` follows the quoted sort column and applies to that column alone.
void WypelnijCombo(QComboBox* combo, const sql::Database& baza, const QString& tabela, const QString& pole,
                   const QString& poleKolejnosci, const QString& ogon, const QString& pierwszaPozycja,
                   const Filtr& filtr) {
    try {
        const QString porzadek = poleKolejnosci.isEmpty() ? pole : poleKolejnosci;
        const auto wiersze = baza.select(QStringLiteral("SELECT * FROM %1%2 ORDER BY %3%4")
                                             .arg(Database::q(tabela), gdzie(filtr), Database::q(porzadek), ogon),
                                         filtr.parametry);
        if (wiersze.isEmpty()) return;
        combo->clear();
        if (!pierwszaPozycja.isEmpty()) combo->addItem(pierwszaPozycja);
        for (const sql::Row& r : wiersze) combo->addItem(wymaganyTekst(r, pole));
    } catch (const Blad&) {
        PokazBlad(TytulCombo + combo->currentText());
    }
    // (a list shown before it held these entries asks for its longest one now)
    ListaNaNoweWpisy(combo);
}

// Two try blocks separate the failures: an error in the query ends the filling, while one in the
// loop costs only its own row. With `pole2` given a Null cannot fail, but the separator is still
// written, so "A" and a Null with " - " give "A - ".
void WypelnijComboPola(QComboBox* combo, const sql::Database& baza, const QString& tabela, const QString& pole1,
                       const QString& pole2, const QString& separator, const QString& pierwszaPozycja) {
    QList<sql::Row> wiersze;
    try {
        wiersze = baza.select(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(Database::q(tabela), Database::q(pole1)));
        if (wiersze.isEmpty()) return;
        combo->clear();
        if (!pierwszaPozycja.isEmpty()) combo->addItem(pierwszaPozycja);
    } catch (const Blad&) {
        PokazBlad(TytulCombo + combo->currentText());
        return;
    }
    for (const sql::Row& r : wiersze) {
        try {
            combo->addItem(pole2.isEmpty() ? wymaganyTekst(r, pole1)
                                           : jakoTekst(r, pole1) + separator + jakoTekst(r, pole2));
        } catch (const Blad&) {
            PokazBlad(TytulCombo + combo->currentText());
        }
    }
    // (a list shown before it held these entries asks for its longest one now)
    ListaNaNoweWpisy(combo);
}

// The combo is cleared before the query, so here an empty table or a failed query leaves it empty.
// Duplicates are found by comparing neighbours only, which relies on sorting by the same fields
// that form the entry: A, A, B gives A, B.
void WypelnijComboUnikalne(QComboBox* combo, const sql::Database& baza, const QString& tabela, const QString& pole1,
                           const QString& pole2, const QString& pole3, const QString& separator) {
    try {
        combo->clear();
        QStringList pola{pole1};
        if (!pole2.isEmpty()) {
            pola << pole2;
            if (!pole3.isEmpty()) pola << pole3;
        }
        QStringList porzadek;
        for (const QString& p : pola) porzadek << Database::q(p);
        const auto wiersze =
            baza.select(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(Database::q(tabela), porzadek.join(QStringLiteral(", "))));
        QString poprzednia;
        for (const sql::Row& r : wiersze) {
            QStringList czesci;
            for (const QString& p : pola) czesci << jakoTekst(r, p);
            const QString pozycja = czesci.join(separator);
            if (pozycja == poprzednia) continue;
            combo->addItem(pozycja);
            poprzednia = pozycja;
        }
    } catch (const Blad&) {
        PokazBlad(TytulCombo + combo->currentText());
    }
    // (a list shown before it held these entries asks for its longest one now)
    ListaNaNoweWpisy(combo);
}

void UstawEtykiete(QLabel* etykieta, const sql::Database& baza, const QString& tabela, const QString& klucz,
                   const QString& poleKlucza, const QString& polePokazane) {
    try {
        const auto r = baza.first(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %2")
                                      .arg(Database::q(tabela), Database::q(poleKlucza)),
                                  {klucz});
        // wymaganyTekst raises its error before setText is reached, which is why a Null leaves the
        // label untouched.
        if (r) etykieta->setText(wymaganyTekst(*r, polePokazane));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Nie mogę pobrać danych z Combo: "));
    }
}

// False means only that the user declined. The emptiness test comes first so that no question is
// asked about nothing.
bool UsunRekord(Zestaw& zestaw, const QString& pytanie, bool pytaj, const QString& tytul) {
    if (zestaw.pusty()) return true;
    if (pytaj && !Pytanie(pytanie, tytul)) return false;
    zestaw.usunBiezacy();
    return true;
}

void UsunWszystkie(Zestaw& zestaw) { zestaw.usunWszystkie(); }

}  // namespace tavrel
