/*
 * Keeps numbered rows on two levels, controls under an inspection and shortcomings under a
 * control, through one set of helpers that a `Miejsce` points at the right table and parent. Typed
 * text passes `SprawdzNumerWpisu` first and `NumerWpisu` second, and the number then goes to
 * `ZapiszKontrole` or `ZapiszUchybienie`. An empty result from either save means the number is
 * taken, which is the case `OstrzezenieNumeruWpisu` words. The two levels are linked by numbers
 * and not by row identity, so renumbering or deleting a control must also deal with its
 * shortcomings. The list of typical shortcomings is read separately from a workbook and does not
 * touch the database.
 */
#include "programmes/asf/inspections/kontrole_asf14.h"
#include "platform/sql/poprawki.h"

#include "platform/liczby.h"
#include "platform/places.h"
#include "platform/sheets/spreadsheet.h"

#include <cmath>

namespace tavrel::asf {

namespace {

const QString Kontrole = QStringLiteral("PerlustracjaKontrola");
const QString Uchybienia = QStringLiteral("PerlustracjaUchybienia");
const QString CRKontroli = QStringLiteral("\r");

// The form returned has to fit after both "numer" and "Nr" in the messages below.
QString slowo(RodzajWpisu r) { return r == RodzajWpisu::Kontrola ? QStringLiteral("kontroli") : QStringLiteral("uchybienia"); }

// A numbered row's place: its table, the columns that name its parent and its own number.
struct Miejsce {
    QString tabela;
    QStringList rodzic;  // columns
    // Runs parallel to `rodzic`, with the same length and order, because the values are bound to
    // the placeholders by position.
    QVariantList klucz;  // their values
    QString kolumnaNr;
};

// For a shortcoming this gives "NrPerlustracji = ? AND NrKontroli = ?". The caller binds `klucz`
// first and then the values of whatever it appends.
QString warunekRodzica(const Miejsce& m) {
    QString w;
    for (const QString& k : m.rodzic) w += (w.isEmpty() ? QString() : QStringLiteral(" AND ")) + k + QStringLiteral(" = ?");
    return w;
}

qint64 nastepny(const sql::Database& baza, const Miejsce& m) {
    // Over no rows `max` yields Null, hence the 1. Gaps are not filled: after 1, 2 and 5 comes 6.
    // The number is not reserved, so the check on saving still decides.
    const QVariant v = baza.scalar(QStringLiteral("SELECT max(") + m.kolumnaNr + QStringLiteral(") FROM ") + m.tabela +
                                       QStringLiteral(" WHERE ") + warunekRodzica(m),
                                   m.klucz);
    return v.isNull() ? 1 : v.toLongLong() + 1;
}

// Checked against the parent's other rows and written in one transaction; `poZmianie` runs
// inside it when an edited row's number changed (old number, new number).
std::optional<qint64> zapiszKontrole(const sql::Database& baza, const Miejsce& m, QVariantMap wartosci, qint64 nr, qint64 id,
                             const std::function<void(const QVariant&, qint64)>& poZmianie = {}) {
    // Stays empty on every path that writes nothing, which is how the caller learns of a refusal.
    std::optional<qint64> wynik;
    baza.transaction([&] {
        const bool nowy = id < 0;
        QVariant poprzedni;
        if (!nowy) {
            const auto w = baza.first(QStringLiteral("SELECT ") + m.kolumnaNr + QStringLiteral(" AS nr FROM ") + m.tabela +
                                          QStringLiteral(" WHERE ") + baza.id() + QStringLiteral(" = ?"),
                                      {id});
            // a row gone is refused as every correction is, by the correction's save
            if (!w) {
                sql::ZapiszPoprawke(baza, m.tabela, id, wartosci);
                return;
            }
            poprzedni = w->value(QStringLiteral("nr"));
        }
        // The order follows the placeholders: parent values, number, then the edited row's
        // identity. Saving row 40 as control 3 of inspection 12 binds 12, 3, 40.
        QVariantList p = m.klucz;
        p << nr;
        QString inny;
        if (!nowy) {
            // Without this an edited row that keeps its number would collide with itself.
            inny = QStringLiteral(" AND ") + baza.id() + QStringLiteral(" <> ?");
            p << id;
        }
        if (baza.first(QStringLiteral("SELECT 1 AS j FROM ") + m.tabela + QStringLiteral(" WHERE ") + warunekRodzica(m) +
                           QStringLiteral(" AND ") + m.kolumnaNr + QStringLiteral(" = ?") + inny,
                       p))
            return;
        // The parent columns and the number are set last, so they override anything the caller's
        // map holds under those names.
        for (int i = 0; i < m.rodzic.size(); ++i) wartosci.insert(m.rodzic[i], m.klucz[i]);
        wartosci.insert(m.kolumnaNr, nr);
        if (nowy) {
            wynik = baza.insert(m.tabela, wartosci);
            return;
        }
        sql::ZapiszPoprawke(baza, m.tabela, id, wartosci);
        // Runs after the row itself is saved and only for a real change. A row that had no number
        // before has nothing linked to it by number.
        if (poZmianie && !poprzedni.isNull() && poprzedni.toLongLong() != nr) poZmianie(poprzedni, nr);
        wynik = id;
    });
    return wynik;
}

Miejsce kontrole(qint64 nrPerlustracji) {
    return {Kontrole, {QStringLiteral("NrPerlustracji")}, {nrPerlustracji}, QStringLiteral("NrKontroli")};
}
Miejsce uchybienia(qint64 nrPerlustracji, qint64 nrKontroli) {
    return {Uchybienia, {QStringLiteral("NrPerlustracji"), QStringLiteral("NrKontroli")}, {nrPerlustracji, nrKontroli},
            QStringLiteral("NrUchybienia")};
}

}  // namespace

std::optional<Odmowa> SprawdzNumerWpisu(RodzajWpisu r, const QString& tekst) {
    const auto v = LiczbaWpisana(tekst, Gramatyka::ZWykladnikiem);
    // Equal to its own floor means no fractional part: -3 passes and 2.5 is refused. The range is
    // not looked at here, so 40000 passes too and is stopped by `NumerWpisu`.
    if (v && std::floor(*v) == *v) return std::nullopt;
    const QString pole = r == RodzajWpisu::Kontrola ? QStringLiteral("TextNrKontroli") : QStringLiteral("TextNrUchybienia");
    return OdmowaZwykla(1, QStringLiteral("Nieprawidłowy numer ") + slowo(r) + QStringLiteral(". Popraw!"), pole);
}

qint16 NumerWpisu(const QString& tekst) {
    // Unreadable text would count as 0 here, so `SprawdzNumerWpisu` has to accept the text first.
    const double v = LiczbaWpisana(tekst, Gramatyka::ZWykladnikiem).value_or(0);
    // Tested before the cast, because converting an out-of-range double to `qint16` is undefined
    // in C++.
    if (!W16Bitach(v)) throw Blad(nr::Przepelnienie, QStringLiteral("Przepełnienie: ") + tekst.trimmed());
    return qint16(v);
}

msg::Box OstrzezenieNumeruWpisu(RodzajWpisu r, const QString& wpisany) {
    return msg::Box{QStringLiteral("KONTROLA POPRAWNOŚCI"),
                    QStringLiteral("Nr ") + slowo(r) + QStringLiteral(": ") + wpisany + QStringLiteral(" już istnieje! Popraw!"),
                    msg::Icon::Warning};
}

qint64 NastepnyNrKontroli(const sql::Database& baza, qint64 nrPerlustracji) {
    return nastepny(baza, kontrole(nrPerlustracji));
}

qint64 NastepnyNrUchybienia(const sql::Database& baza, qint64 nrPerlustracji, qint64 nrKontroli) {
    return nastepny(baza, uchybienia(nrPerlustracji, nrKontroli));
}

std::optional<qint64> ZapiszKontrole(const sql::Database& baza, qint64 nrPerlustracji, QVariantMap wartosci, qint64 nr,
                                     qint64 id) {
    // When control 2 of inspection 12 becomes 5, its shortcomings keyed (12, 2) are rewritten to
    // (12, 5) in the same transaction, so they are never left under the old number. The lambda may
    // capture by reference because it runs before this call returns.
    return zapiszKontrole(baza, kontrole(nrPerlustracji), std::move(wartosci), nr, id, [&](const QVariant& stary, qint64 nowy) {
        // The control's shortcomings follow it to its new number.
        baza.exec(QStringLiteral("UPDATE ") + Uchybienia +
                      QStringLiteral(" SET NrKontroli = ? WHERE NrPerlustracji = ? AND NrKontroli = ?"),
                  {nowy, nrPerlustracji, stary});
    });
}

std::optional<qint64> ZapiszUchybienie(const sql::Database& baza, qint64 nrPerlustracji, qint64 nrKontroli,
                                       QVariantMap wartosci, qint64 nr, qint64 id) {
    // No follow-up step is passed, since no table here hangs below a shortcoming.
    return zapiszKontrole(baza, uchybienia(nrPerlustracji, nrKontroli), std::move(wartosci), nr, id);
}

void UsunKontrole(const sql::Database& baza, qint64 id) {
    baza.transaction([&] {
        // The numbers must be read before the delete, as they are the only link to the
        // shortcomings. A row already gone ends the work quietly.
        const auto w = baza.first(QStringLiteral("SELECT NrPerlustracji, NrKontroli FROM ") + Kontrole +
                                      QStringLiteral(" WHERE ") + baza.id() + QStringLiteral(" = ?"),
                                  {id});
        if (!w) return;
        baza.exec(QStringLiteral("DELETE FROM ") + Kontrole + QStringLiteral(" WHERE ") + baza.id() + QStringLiteral(" = ?"),
                  {id});
        const QVariant perl = w->value(QStringLiteral("NrPerlustracji"));
        const QVariant nr = w->value(QStringLiteral("NrKontroli"));
        if (perl.isNull() || nr.isNull()) return;
        // Shortcomings stay while another control still carries the number (older data).
        if (baza.first(QStringLiteral("SELECT 1 AS j FROM ") + Kontrole +
                           QStringLiteral(" WHERE NrPerlustracji = ? AND NrKontroli = ?"),
                       {perl, nr}))
            return;
        baza.exec(QStringLiteral("DELETE FROM ") + Uchybienia + QStringLiteral(" WHERE NrPerlustracji = ? AND NrKontroli = ?"),
                  {perl, nr});
    });
}

void UsunUchybienie(const sql::Database& baza, qint64 id) {
    // The remaining shortcomings keep their numbers. Removing the highest one frees its number for
    // the next: of 1, 2, 3 without 3, the next is 3 again.
    baza.exec(QStringLiteral("DELETE FROM ") + Uchybienia + QStringLiteral(" WHERE ") + baza.id() + QStringLiteral(" = ?"),
              {id});
}

QString PodpisUchybien(const QString& nrKontroli, int ile) {
    return QStringLiteral("UCHYBIENIA DO KONTROLI NR: ") + nrKontroli + QStringLiteral("               ILOŚĆ UCHYBIEŃ: ") +
           QString::number(ile);
}

ListaUchybien CzytajUchybienia(const QString& sciezkaLokalna) {
    // Declared outside the `try` so that entries gathered before a failure survive it.
    ListaUchybien l;
    try {
        const spreadsheet::Sheet arkusz = spreadsheet::Workbook::open(sciezkaLokalna).sheet(1);
        for (int w = 1; w <= 500000; ++w) {
            const QString t = arkusz.text(w, 1).trimmed();
            // A blank cell ends the list even if more text follows: with A1 and A2 filled, A3
            // blank and A4 filled, two entries are returned.
            if (t.isEmpty()) break;
            l.wpisy << t;
        }
    } catch (const Blad& b) {
        // Only `Blad` is turned into a result; an exception of another type would leave the
        // function.
        l.blad = b;
    }
    return l;
}

QString PlikUchybien() { return places::programSubWin(places::Import) + QStringLiteral("Uchybienia.xls"); }

msg::Box KomunikatImportuUchybien(const Blad& b) {
    return msg::Box{QStringLiteral("IMPORT"),
                    QStringLiteral("Błąd wczytania!") + CRKontroli + QStringLiteral("Dane niekompletne!") + CRKontroli +
                        QStringLiteral("Poinformuj dostawcę programu!") + NumerIOpis(b),
                    msg::Icon::Information};
}

}  // namespace tavrel::asf
