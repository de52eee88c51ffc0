/*
 * Turns the bill editor's boxes into a database row, after checks that say whether the bill may be
 * saved. A column list pairs database columns with boxes and a rule for reading them;
 * WartosciZapisu applies the rules and ZapiszRachunek inserts or updates the row in one
 * transaction. The checks return the first refusal they meet, or nothing when the bill passes, and
 * write nothing. Saving does not run them, so a caller runs SprawdzRachunek first; a text that
 * still cannot be converted is then thrown as an error. Separate queries look for a number already
 * used and for a bill of the same work.
 */
#include "programmes/billing/zapis_rachunku.h"
#include "platform/sql/poprawki.h"

#include "platform/data_wpisana.h"
#include "platform/liczby.h"
#include "platform/errors.h"
#include "platform/kwoty.h"
#include "programmes/billing/kwota.h"
#include "programmes/billing/kwoty_rachunku.h"
#include "programmes/billing/ustawienia_rachunku.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/common/wartosci_pol.h"

#include <QHash>

namespace tavrel::rozliczenia {

namespace {

// Builds the type mismatch error without throwing it, so callers write the throw themselves. The
// text "abc" gives the message "Niezgodność typów (abc).".
Blad niezgodnosc(const QString& tekst) {
    return Blad(nr::NiezgodnoscTypow, QStringLiteral("Niezgodność typów (") + tekst + QStringLiteral(")."));
}

// Reads a count through the amount parser and rounds it, so a fraction is not refused here. Text
// that is no amount gives nullopt, which callers must tell apart from a real 0. Saving and
// TaSamaPraca both use it, so a count is compared in the same form as it was stored.
std::optional<qint64> calkowita(const QString& tekst) {
    const auto k = KwotaZTekstu(tekst);
    if (!k) return std::nullopt;
    return k->zaokraglonaBankowo();
}

std::optional<Odmowa> pierwszaNieliczba(const ModelRachunku& m, const QStringList& pola) { return SprawdzKwotyBezPodpisu(m, pola); }

}  // namespace

// The list is built on the first call and shared by reference afterwards. Its order does not shape
// the saved row, because WartosciZapisu collects into a map keyed by column; it does decide which
// unreadable box is reported first. A column listed twice would keep the later value.
const QList<KolumnaZapisu>& KolumnyZapisuSGr() {
    static const QList<KolumnaZapisu> k = [] {
        QList<KolumnaZapisu> l;
        // The usual pairing: the box is the column name with "Text" in front, so column Mc is read
        // from TextMc. Columns whose box breaks this pattern are appended by hand below.
        auto tekst = [&](const QString& kol) { l.append({kol, QStringLiteral("Text") + kol, Regula::Zawsze}); };
        auto teksty = [&](const QStringList& kol) {
            for (const QString& c : kol) tekst(c);
        };
        for (const char* c : {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabLekarz"})
            l.append({QString::fromLatin1(c), QString::fromLatin1(c), Regula::Zawsze});
        // These captions may be empty, and the column is then left out of the row; a caption that
        // is filled but is no date stops the save with an error.
        for (const char* c : {"LabDataPobr", "LabDataBadania", "LabDataOdczytu"})
            l.append({QString::fromLatin1(c), QString::fromLatin1(c), Regula::NiePusty});
        // Although its rule is the plain text one, WartosciZapisu recognises this column by name
        // and stores it as an integer.
        l.append({QStringLiteral("RachNr"), QStringLiteral("TextRachNr"), Regula::Zawsze});
        teksty({QStringLiteral("LekarzNr"), QStringLiteral("Mc"), QStringLiteral("Rok"), QStringLiteral("DniaM"),
                QStringLiteral("DniaData")});
        l.append({QStringLiteral("IloscStad"), QStringLiteral("TextIloscStad"), Regula::Liczba});
        for (int i = 1; i <= 6; ++i) l.append({QStringLiteral("LiczbaZ%1").arg(i), QStringLiteral("TextLiczbaZ%1").arg(i), Regula::Liczba});
        // No box feeds this column: the rule puts in a null without looking at the empty box name.
        l.append({QStringLiteral("Dla"), QString(), Regula::Nic});
        tekst(QStringLiteral("W"));
        l.append({QStringLiteral("LabWlasciciel"), QStringLiteral("LabWlasciciel"), Regula::Zawsze});
        teksty({QStringLiteral("Wlasciciel"), QStringLiteral("WykonaneDniaL1")});
        // The suffix names the section: "L1" gives GodzOdL1 and GodzDoL1, read from
        // MaskEdBoxGodzOdL1 and MaskEdBoxGodzDoL1. The hours are saved as the text shown.
        auto godziny = [&](const QString& s) {
            for (const QString& c : {QStringLiteral("GodzOd") + s, QStringLiteral("GodzDo") + s})
                l.append({c, QStringLiteral("MaskEdBox") + c, Regula::Zawsze});
        };
        godziny(QStringLiteral("L1"));
        tekst(QStringLiteral("WykonaneDniaL1odczyt"));
        godziny(QStringLiteral("L1odczyt"));
        tekst(QStringLiteral("WykonaneDniaL2L3"));
        godziny(QStringLiteral("L2L3"));
        tekst(QStringLiteral("Sztuk"));
        // The section suffix goes last, so "1szt" with "L2L3" is column 1sztL2L3 and box
        // Text1sztL2L3.
        auto tiery = [&](const QString& s) {
            teksty({QStringLiteral("1szt") + s, QStringLiteral("Kwota1") + s, QStringLiteral("2szt") + s, QStringLiteral("Kwota2") + s,
                    QStringLiteral("6szt") + s, QStringLiteral("Kwota6") + s, QStringLiteral("RazemUslugi") + s});
        };
        auto uslugi = [&](const QString& s) {
            teksty({QStringLiteral("Uslugi") + s, QStringLiteral("NizszeNiz") + s, QStringLiteral("UslugiPlus15") + s,
                    QStringLiteral("UslugiPlus20") + s});
        };
        tiery(QStringLiteral("L1"));
        uslugi(QStringLiteral("L1"));
        uslugi(QStringLiteral("L2L3"));
        tiery(QStringLiteral("L2L3"));
        tekst(QStringLiteral("RazemUslugi"));
        for (int i = 1; i <= 3; ++i) tekst(QStringLiteral("NazZuzLek%1").arg(i));
        // Names 4 to 6 are read from combo boxes, unlike 1 to 3, while the quantities, prices and
        // values of all six come from text boxes.
        for (int i = 4; i <= 6; ++i) l.append({QStringLiteral("NazZuzLek%1").arg(i), QStringLiteral("ComboNazZuzLek%1").arg(i)});
        for (const char* c : {"IlZuzLek", "CenaZuzLek", "WartZuzLek"})
            for (int i = 1; i <= 6; ++i) tekst(QString::fromLatin1(c) + QString::number(i));
        teksty({QStringLiteral("RazemZuzyte"), QStringLiteral("DojazdKm"), QStringLiteral("DojazdStawka"),
                QStringLiteral("RazemDojazd")});
        l.append({QStringLiteral("Silnik"), QStringLiteral("ComboSilnik")});
        teksty({QStringLiteral("Razem"), QStringLiteral("Slownie"), QStringLiteral("Uwagi")});
        l.append({QStringLiteral("NaUzdrowieniu"), QStringLiteral("CheckNaUzdr"), Regula::TakNic});
        // An empty or unreadable cost date is stored as null and does not stop the save, unlike
        // the three date captions above.
        l.append({QStringLiteral("DataKosztu"), QStringLiteral("TextDataKosztu"), Regula::DataLubNic});
        return l;
    }();
    return k;
}

// Throws when the text is no whole number of the 32-bit range. That is wider than what
// SprawdzNumerRachunku accepts: 40000 converts here but is refused there, so the limit of the
// column rests on that check.
int NumerRachunku(const ModelRachunku& m) {
    // read as the bill's number is checked (a whole number of the column's range)
    const auto n = wspolne::CalkowitaWZakresie(m.tekst(QStringLiteral("TextRachNr")), -2147483648LL, 2147483647LL);
    if (!n) throw niezgodnosc(m.tekst(QStringLiteral("TextRachNr")));
    return int(*n);
}

// Two kinds of "no value" come out of this and must be kept apart: a key present with a null, and
// a key missing altogether, so that the statement built from the map does not mention the column.
// Nothing is written here, but a text that cannot be converted throws.
QVariantMap WartosciZapisu(const ModelRachunku& m, const QList<KolumnaZapisu>& kolumny) {
    QVariantMap w;
    for (const KolumnaZapisu& k : kolumny) {
        // An unticked condition box overrides the rule: the column becomes null and its text is
        // not read, so leftover text in a switched-off part cannot raise an error.
        if (!k.warunek.isEmpty() && !m.zaznaczone(k.warunek)) {
            w.insert(k.kolumna, QVariant());
            continue;
        }
        const QString t = m.tekst(k.pole);
        switch (k.regula) {
        case Regula::Zawsze:
            w.insert(k.kolumna, k.kolumna == QLatin1String("RachNr") ? QVariant(NumerRachunku(m)) : QVariant(t));
            break;
        case Regula::NiePusty:
            // Leaves the switch without inserting, so the key stays missing.
            if (t.isEmpty()) break;
            // An unreadable text and an invalid date both end as an invalid QDate, so one test
            // covers them.
            if (const QDate d = DataPola(t).value_or(QDate()); d.isValid()) w.insert(k.kolumna, d);
            else throw niezgodnosc(t);
            break;
        case Regula::Liczba:
            // Text that is no number adds no key and raises no error.
            if (const auto n = calkowita(t)) w.insert(k.kolumna, *n);
            break;
        case Regula::Nic:
            w.insert(k.kolumna, QVariant());
            break;
        case Regula::TakNic:
            // A tick is stored as "T" and its absence as null, not as "N" or an empty text.
            w.insert(k.kolumna, m.zaznaczone(k.pole) ? QVariant(QStringLiteral("T")) : QVariant());
            break;
        case Regula::ZeroGdyPuste:
            w.insert(k.kolumna, t.isEmpty() ? QStringLiteral("0") : t);
            break;
        case Regula::DataLubNic:
            if (const QDate d = DataPola(t).value_or(QDate()); d.isValid()) w.insert(k.kolumna, d);
            else w.insert(k.kolumna, QVariant());
            break;
        }
    }
    return w;
}

// Checks run in a fixed order and the first refusal is returned, so the user corrects one thing at
// a time; nullopt means the bill may go on to saving. The database is not asked, so a number
// already in use passes here and is found by ZapiszRachunek.
std::optional<Odmowa> SprawdzRachunek(const ModelRachunku& m, const QString& kodPiw) {
    if (!DataPola(m.tekst(QStringLiteral("TextDniaData"))))
        return OdmowaInformacja(0, QStringLiteral("Wybierz datę wystawienia rachunku"), QStringLiteral("TextDniaData"));
    if (m.tekst(QStringLiteral("TextLekarzNr")).isEmpty())
        return OdmowaInformacja(0, QStringLiteral("Wprowadź nr lekarza wykonującego usługę!\r"
                                     "W celu automatycznego wstawiania nr lekarza przy następnym rachunku,\r"
                                     "po wprowadzeniu nr kliknij przycisk: 'Zapamiętaj aktualnie ustawione dane'"), QStringLiteral("TextLekarzNr"));
    QStringList liczby;
    for (int i = 1; i <= 3; ++i)
        liczby << QStringLiteral("TextIlZuzLek%1").arg(i) << QStringLiteral("TextCenaZuzLek%1").arg(i)
               << QStringLiteral("TextWartZuzLek%1").arg(i);
    liczby << QStringLiteral("TextRazemZuzyte");
    // The helper's boxes are checked when the bill has that part and its value is not typed in by
    // hand.
    if (m.dodatki().pomoc && !m.dodatki().pomocWpisywana) liczby << QStringLiteral("TextIlPomoc") << QStringLiteral("TextCenaPomoc") << QStringLiteral("TextWartPomoc");
    if (const auto o = pierwszaNieliczba(m, liczby)) return o;
    if (m.dodatki().stadoPuste)
        if (auto o = SprawdzStadoPuste(m)) return o;
    // The hours are checked for this one district code; the last argument is true when the bill
    // has a single section.
    if (kodPiw == QLatin1String("1415"))
        if (auto o = SprawdzGodziny(m, true, m.sekcje().size() == 1)) return o;
    if (auto o = SprawdzRazem(m, m.czesciRazem())) return o;
    return SprawdzNumerRachunku(m);
}

// Surrounding spaces are ignored, and a box of spaces counts as empty and gets the first message.
// 1 and 32767 pass; 0 and 32768 are refused.
std::optional<Odmowa> SprawdzNumerRachunku(const PolaRachunku& m) {
    const QString nr = m.tekst(QStringLiteral("TextRachNr")).trimmed();
    if (nr.isEmpty()) return OdmowaInformacja(0, QStringLiteral("Wprowadź nr rachunku!"), QStringLiteral("TextRachNr"));
    // (the column holds whole numbers up to 32767)
    if (!wspolne::CalkowitaWZakresie(nr, 1, 32767))
        return OdmowaInformacja(0, QStringLiteral("Nieprawidłowy nr rachunku!\rWpisz liczbę całkowitą od 1 do 32767."),
                                QStringLiteral("TextRachNr"));
    return std::nullopt;
}

// Works in two passes. With TextRazem unreadable and "abc" in TextRazemDojazd, the first pass
// names "dojazd" and points at that box, which tells the user more than a complaint about the
// total would. Otherwise all the amount boxes are checked in turn.
std::optional<Odmowa> SprawdzRazem(const PolaRachunku& m, const QStringList& czesci) {
    // Must have an entry for every part passed in czesci: a part missing here would appear in the
    // message with an empty name.
    static const QHash<QString, QString> nazwy{{QStringLiteral("TextRazemUslugi"), QStringLiteral("usługi")},
                                               {QStringLiteral("TextRazemZuzyte"), QStringLiteral("zużyte materiały")},
                                               {QStringLiteral("TextRazemDojazd"), QStringLiteral("dojazd")},
                                               {QStringLiteral("TextWartPomoc"), QStringLiteral("pomocnik")}};
    // A total that cannot be formed names the part it cannot be formed from, a part that is
    // no number at all (one too large or of too many places is named by its caption below);
    // one over no amount at all (a travel bill before its kilometres) has nothing to name.
    if (!m.kwotaPola(QStringLiteral("TextRazem")))
        for (const QString& p : czesci)
            if (!m.tekst(p).isEmpty() && CzytajKwoteWpisana(m.tekst(p), MiaraPola(p)).wada == WadaKwoty::NieLiczba) {
                Odmowa o = OdmowaOstrzezenie(
                    0, QStringLiteral("Nie można obliczyć kwoty „Razem do zapłaty”: kwota „%1” nie jest liczbą. Popraw!").arg(nazwy.value(p)), p,
                    wspolne::Ostrzezenie);
                o.zaznacz = true;
                return o;
            }
    // Then every box of numbers, the total typed over among them, named by its caption.
    return SprawdzKwoty(m, PolaKwotRachunku());
}

// Does nothing unless the empty herd visit is ticked. The three boxes are first checked as
// numbers, then the minutes must actually hold an amount.
std::optional<Odmowa> SprawdzStadoPuste(const ModelRachunku& m) {
    if (!m.zaznaczone(QStringLiteral("CheckStadoPuste"))) return std::nullopt;
    const QString minuty = QStringLiteral("ComboMinutStadoPuste");
    if (const auto o = pierwszaNieliczba(m, {minuty, QStringLiteral("TextCenaStadoPuste"), QStringLiteral("TextWartStadoPuste")}))
        return o;
    if (!m.kwotaPola(minuty)) return OdmowaOstrzezenie(0, QStringLiteral("Wprowadź ilość!"), minuty, wspolne::Ostrzezenie);
    return std::nullopt;
}

// Checks what identifies an empty herd visit: date, herd number and locality. SprawdzRachunek does
// not call it, so code that records the visit has to run it separately.
std::optional<Odmowa> SprawdzWizyte(const ModelRachunku& m) {
    if (!m.zaznaczone(QStringLiteral("CheckStadoPuste"))) return std::nullopt;
    // The date is read from the text box, but the refusal points at ComDataStadoPuste.
    if (!DataPola(m.tekst(QStringLiteral("TextDataStadoPuste"))))
        return OdmowaInformacja(0, QStringLiteral("Wybierz datę wizyty!"), QStringLiteral("ComDataStadoPuste"));
    if (m.tekst(QStringLiteral("TextNrGospod")).trimmed().isEmpty())
        return OdmowaInformacja(0, QStringLiteral("Wprowadź nr siedziby stada!"), QStringLiteral("TextNrGospod"));
    if (m.tekst(QStringLiteral("TextMiejscowoscPobr")).trimmed().isEmpty())
        return OdmowaInformacja(0, QStringLiteral("Wprowadź miejscowość!"), QStringLiteral("TextMiejscowoscPobr"));
    return std::nullopt;
}

// The refusal to show when ZapiszRachunek returns false or NumerIstnieje returns true; neither of
// them builds a message.
Odmowa NumerZajety(const QString& numer) {
    return OdmowaOstrzezenie(0, QStringLiteral("Rachunek o numerze: ") + numer.trimmed() + QStringLiteral(" już istnieje.\r\nPopraw nr rachunku!"), QStringLiteral("TextRachNr"), QString());
}

// Finds a bill with the same herd, locality, month text, counts and dates, and returns its number,
// or nullopt if there is none. With several matches the first in row id order is taken. The names
// in liczby and daty are joined into the SQL as they are, so they must be fixed column names from
// the program and not user input.
std::optional<int> TaSamaPraca(const sql::Database& baza, const QString& tabela, const ModelRachunku& m,
                               const QStringList& liczby, const QStringList& daty) {
    // COALESCE lets a stored null match an empty caption. The three placeholders are filled by
    // position, so their order must stay that of the boxes in the loop below.
    QString gdzie = QStringLiteral("COALESCE(LabNRGOSPOD, '') = ? AND COALESCE(LabMIEJSCOWOSCPOBR, '') = ? AND COALESCE(Mc, '') = ?");
    // An empty caption is compared as the empty text (a value never written would go in as
    // no value and match nothing).
    QVariantList p;
    for (const char* pole : {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "TextMc"}) {
        const QString t = m.tekst(QString::fromLatin1(pole));
        p << (t.isNull() ? QStringLiteral("") : t);
    }
    // A count that is no number is stored as no value, so it matches the bills without one.
    for (const QString& kol : liczby) {
        // For IloscStad with 3 in its box this adds "AND IloscStad = ?" and binds 3. Text and
        // value are added together to keep placeholders and parameters in step.
        if (const auto n = calkowita(m.tekst(QStringLiteral("Text") + kol))) {
            gdzie += QStringLiteral(" AND ") + kol + QStringLiteral(" = ?");
            p << *n;
        } else {
            gdzie += QStringLiteral(" AND ") + kol + QStringLiteral(" IS NULL");
        }
    }
    // Here the box has the same name as the column, with no "Text" in front. A date that cannot be
    // read adds no condition, so the search becomes wider, whereas an unreadable count must match
    // a null.
    for (const QString& kol : daty) {
        if (const QDate d = DataPola(m.tekst(kol)).value_or(QDate()); d.isValid()) {
            gdzie += QStringLiteral(" AND ") + kol + QStringLiteral(" = ?");
            p << d;
        }
    }
    const auto w = baza.first(QStringLiteral("SELECT RachNr FROM ") + sql::Database::q(tabela) + QStringLiteral(" WHERE ") + gdzie +
                                  QStringLiteral(" ORDER BY ") + baza.id(),
                              p);
    if (!w) return std::nullopt;
    // A matching bill stored without a number comes back as 0, which is still a match and differs
    // from nullopt.
    return w->value(QStringLiteral("RachNr")).toInt();
}

bool NumerIstnieje(const sql::Database& baza, const QString& tabela, int numer) {
    return baza.first(QStringLiteral("SELECT RachNr FROM ") + sql::Database::q(tabela) + QStringLiteral(" WHERE RachNr = ?"), {numer})
        .has_value();
}

// Returns false in one case, a new bill whose number is taken, and nothing is written then. Other
// failures are thrown.
bool ZapiszRachunek(const sql::Database& baza, const QString& tabela, const ModelRachunku& m, const QList<KolumnaZapisu>& kolumny,
                    bool nowy, std::optional<qint64> wiersz) {
    // Conversion comes before the transaction, so a text that cannot be converted throws before
    // the database is touched.
    const QVariantMap w = WartosciZapisu(m, kolumny);
    const int numer = w.value(QStringLiteral("RachNr")).toInt();
    bool zapisany = true;
    baza.transaction([&] {
        if (nowy) {
            // The query and the insert share one transaction, so the number is checked right where
            // it is used.
            if (NumerIstnieje(baza, tabela, numer)) {
                zapisany = false;
                // Leaves the lambda, not the function; the flag captured by reference carries the
                // answer out.
                return;
            }
            baza.insert(tabela, w);
            return;
        }
        int ile = 0;
        // With a row id the bill is found whatever its number, so bill 12 can be saved as 13.
        // Without one the editor's number is the key, and the row updated is the one already
        // stored under it.
        if (wiersz) {
            ile = sql::ZapiszPoprawke(baza, tabela, *wiersz, w);
        } else {
            ile = sql::ZapiszPoprawkeWedlug(baza, tabela, QStringLiteral("RachNr"), numer, w);
        }
        // No row updated means the bill is no longer there; the exception keeps the caller from
        // taking this for a successful save.
        if (ile == 0) throw BladBrakRekordu();
    });
    return zapisany;
}

// Keeps the current place, vet number, engine, remarks, travel rate and first three prices as
// defaults for later bills. Some keys differ from the bill's columns: the place is Miejscowosc
// here and DniaM there.
void ZapamietajDomyslne(const sql::Database& stale, const ModelRachunku& m) {
    QVariantMap v{{QStringLiteral("Miejscowosc"), m.tekst(QStringLiteral("TextDniaM"))},
                  {QStringLiteral("Dla"), QVariant()},
                  {QStringLiteral("W"), m.tekst(QStringLiteral("TextW"))},
                  {QStringLiteral("LekarzNr"), m.tekst(QStringLiteral("TextLekarzNr"))},
                  {QStringLiteral("Silnik"), m.tekst(QStringLiteral("ComboSilnik"))},
                  {QStringLiteral("Uwagi"), m.tekst(QStringLiteral("TextUwagi"))}};
    // The rate is stored as a number, and its key is left out when the box holds no readable
    // amount. The prices below go in as the text typed, even when empty.
    if (const auto k = m.kwotaPola(QStringLiteral("TextDojazdStawka"))) v.insert(QStringLiteral("DojazdStawka"), k->naDouble());
    for (int i = 1; i <= 3; ++i) v.insert(QStringLiteral("CenaZuzLek%1").arg(i), m.tekst(QStringLiteral("TextCenaZuzLek%1").arg(i)));
    ZapiszWierszUstawien(stale, v);
}

}  // namespace tavrel::rozliczenia
