#include "programmes/common/szukanie_partii.h"

#include "core/tekst.h"
#include "db/maszyneria.h"
#include "db/przeglad.h"
#include "platform/sql/bazy_razem.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "platform/dateformat.h"

#include <QCoreApplication>

namespace tavrel::wspolne {

using msg::Box;
using msg::Icon;

namespace {

const QString Szukanie = QStringLiteral("SZUKANIE!");

}  // namespace

std::optional<Odmowa> SprawdzKryteria(const KryteriaSzukania& k) {
    const Box pusty{QStringLiteral("INFORMACJA"), QString(), Icon::Information};
    if (k.nrGosp.isEmpty() && k.wlasciciel.isEmpty() && k.nrKolczyka.isEmpty() && k.data.isEmpty()) {
        Box b = pusty;
        b.text = QStringLiteral("Wprowadź parametr szukania!");
        return Odmowa{1, b, QStringLiteral("TextNrGosp"), false};
    }
    if (k.nrKolczyka.isEmpty() && k.nrGosp.trimmed().isEmpty() && k.wlasciciel.trimmed().isEmpty()) {
        Box b = pusty;
        b.text = QStringLiteral("Wpisz parametry szukania!");
        return Odmowa{4, b, QStringLiteral("TextNrGosp"), false};
    }
    return std::nullopt;
}

Box UwagaKolczyka() {
    return Box{Szukanie,
               QStringLiteral("W przypadku szukania nr kolczyka, pozostałe kryteria zostaną pominięte!\n") +
                   QStringLiteral("Aby szukać wg pozostałych kryteriów, należy pole nr kolczyka pozostawić puste!"),
               Icon::Information};
}

Box PytanieTrafienia(const Trafienie& t, const KryteriaSzukania& k, const RodzajSzukania& rodzaj) {
    const QString pierwsza = t.kolczyk ? rodzaj.podpisProbki + k.nrKolczyka +
                                             QStringLiteral(" znaleziono w partii nr:  ") + QString::number(t.partia)
                                       : QStringLiteral("Pozycję o zadanym kryterium znaleziono w partii nr:  ") +
                                             QString::number(t.partia);
    const QString tekst = pierwsza + QStringLiteral("\n     Data pobrania próbek:  ") + dataTekst(t.dataPobr) +
                          QStringLiteral("\n     Nr siedziby stada:  ") + t.nrGospod +
                          QStringLiteral("\n     Właściciel:  ") + t.wlasciciel + QStringLiteral("\n\nCzy szukać dalej?");
    return Box{Szukanie, tekst, Icon::Information, msg::Buttons::YesNo, msg::Answer::No};
}

QDate DataTrafienia(const Trafienie& t, const KryteriaSzukania& k) {
    if (!t.kolczyk && !k.data.isEmpty()) {
        if (const auto d = CzytajDate(k.data)) return *d;
    }
    return t.dataPobr;
}

Box KoniecSzukania(bool pokazano) {
    return Box{Szukanie,
               QStringLiteral("Nie znaleziono ") + (pokazano ? QStringLiteral("więcej ") : QString()) +
                   QStringLiteral("pozycji o zadanym kryterium!"),
               Icon::Information};
}

WynikSzukania SzukajPartii(const RodzajSzukania& rodzaj, const KryteriaSzukania& k, const QString& kodPiw, int rok,
                           const std::function<bool(const Trafienie&)>& dalej) {
    // A month that cannot be read is told as a search that stopped, not as a save.
    const sql::RodzajCzynnosci szukanie(sql::Czynnosc::Szukanie);
    WynikSzukania wynik;
    const bool poKolczyku = !k.nrKolczyka.isEmpty();
    const bool poNumerze = !poKolczyku && !k.nrGosp.trimmed().isEmpty();
    const bool poWlascicielu = !poKolczyku && !k.wlasciciel.trimmed().isEmpty();
    QVariantList parametry;
    if (poNumerze) parametry << k.nrGosp;
    if (poWlascicielu) parametry << k.wlasciciel;
    // The herd-seat condition. "Begins with" compares as the database compares text (letter
    // case ignored, Polish letters included); the typed text is a value, so "%" or a quote
    // in it means itself.
    const auto warunek = [&](const sql::Database& b) {
        QStringList czesci;
        if (poNumerze) czesci << QStringLiteral("s.NrGospod = ?");
        if (poWlascicielu) czesci << b.startsWithText(QStringLiteral("s.Wlasciciel"));
        return czesci.join(QStringLiteral(" AND "));
    };
    const std::optional<QDate> data = k.data.isEmpty() ? std::nullopt : CzytajDate(k.data);

    // One statement per month gives every hit with its herd seat and its batch's date, in the
    // order of the rows searched (the samples, or the herd seats). A herd seat or batch
    // number stored twice stands for its first row, as a lookup by number finds it; a
    // sample whose herd seat, or a herd seat whose batch, is gone gives no hit.
    const auto zapytanie = [&](const sql::Database& baza) {
        using sql::Database;
        const QString id = baza.id();
        const QString pierwsza = QStringLiteral(" AND %1.%2 = (SELECT min(x.%2) FROM {%3} x WHERE x.%4 = %5)");
        const QString zPartia = QStringLiteral(" JOIN {Partia} p ON p.Partia = s.Partia") +
                                pierwsza.arg(QStringLiteral("p"), id, QStringLiteral("Partia"), QStringLiteral("Partia"),
                                             QStringLiteral("s.Partia"));
        const QString kolumny = QStringLiteral("SELECT s.PartiaG, s.Partia, s.NrGospod, s.Wlasciciel, p.%1 FROM ")
                                    .arg(Database::q(rodzaj.kolumnaDaty));
        if (poKolczyku) {
            const QString link = QStringLiteral("b.") + Database::q(rodzaj.kolumnaSiedziby);
            return kolumny + QStringLiteral("{Badanie} b JOIN {PartiaG} s ON s.PartiaG = ") + link +
                   pierwsza.arg(QStringLiteral("s"), id, QStringLiteral("PartiaG"), QStringLiteral("PartiaG"), link) + zPartia +
                   QStringLiteral(" WHERE ") + baza.startsWithText(QStringLiteral("b.") + Database::q(rodzaj.poleProbki)) +
                   QStringLiteral(" ORDER BY b.") + id;
        }
        return kolumny + QStringLiteral("{PartiaG} s") + zPartia + QStringLiteral(" WHERE ") + warunek(baza) +
               QStringLiteral(" ORDER BY s.") + id;
    };
    if (poKolczyku) parametry = {k.nrKolczyka};
    // Offers a month's hits; false when the operator stopped at one.
    const auto oferuj = [&](const sql::Row& w, const QDate& miesiac) {
        Trafienie t;
        t.miesiac = miesiac.month();
        t.kolczyk = poKolczyku;
        t.partiaG = w.value(0).toLongLong();
        t.partia = w.value(1).toLongLong();
        t.nrGospod = w.text(QStringLiteral("NrGospod"));
        t.wlasciciel = w.text(QStringLiteral("Wlasciciel"));
        t.dataPobr = DataZWartosci(w.value(4));
        if (!poKolczyku && data && t.dataPobr != *data) return true;
        wynik.pokazano = true;
        if (dalej(t)) return true;
        wynik.zatrzymane = t;
        return false;
    };

    // On the server the year's months are asked in one statement.
    if (const auto razem = db::MiesiaceRazem(rodzaj.prefiks, kodPiw, db::MiesiaceOdNajnowszego(rok, rok), zapytanie, parametry)) {
        for (const db::WierszMiesiaca& w : *razem)
            if (!oferuj(w.wiersz, w.miesiac)) break;
        return wynik;
    }
    if (rodzaj.pominNieczytelne) {
        // Each month's rows read whole before they are offered: a file that cannot be opened
        // or read (damaged, of an older layout) gives no hit and the search goes on; one
        // another workstation held past the wait stops it, said (its months unsearched).
        for (const QDate& miesiac : db::MiesiaceOdNajnowszego(rok, rok)) {
            QCoreApplication::processEvents();
            const QString sciezka = db::SciezkaMiesiaca(rodzaj.prefiks, kodPiw, miesiac);
            if (!db::PlikIstnieje(sciezka)) continue;
            QList<sql::Row> wiersze;
            try {
                sql::Database baza = db::OtworzBaze(sciezka, true);
                wiersze = baza.select(sql::tabeleWprost(zapytanie(baza)), parametry);
                baza.close();
            } catch (const Blad& b) {
                PrzepuscZajeta(b);
                continue;
            }
            for (const sql::Row& w : wiersze)
                if (!oferuj(w, miesiac)) return wynik;
        }
        return wynik;
    }
    db::PrzejdzRokDopoki(rodzaj.prefiks, kodPiw, rok, [&](const sql::Database& baza, const QDate& miesiac) {
        for (const sql::Row& w : baza.select(sql::tabeleWprost(zapytanie(baza)), parametry))
            if (!oferuj(w, miesiac)) return false;
        return true;
    });
    return wynik;
}

Rozstrzygniecie SzukajZPytaniami(const RodzajSzukania& rodzaj, const KryteriaSzukania& k, const QString& kodPiw,
                                 int rok, const QDate& miesiacOkna) {
    Rozstrzygniecie r;
    if (auto o = SprawdzKryteria(k)) {
        r.co = Rozstrzygniecie::Odmowiono;
        r.odmowa = o;
        return r;
    }
    if (!k.nrKolczyka.isEmpty()) msg::ask(UwagaKolczyka());
    const WynikSzukania w = SzukajPartii(rodzaj, k, kodPiw, rok, [&](const Trafienie& t) {
        return msg::ask(PytanieTrafienia(t, k, rodzaj)) == msg::Answer::Yes;
    });
    if (!w.zatrzymane) {
        msg::ask(KoniecSzukania(w.pokazano));
        return r;
    }
    r.trafienie = *w.zatrzymane;
    const QDate data = DataTrafienia(r.trafienie, k);
    if (data.isValid() && miesiacOkna.isValid() && data.month() == miesiacOkna.month()) {
        r.co = Rozstrzygniecie::Pokaz;
    } else if (!r.trafienie.kolczyk) {
        r.co = Rozstrzygniecie::Zamknij;
    } else {
        msg::ask(KoniecSzukania(true));
    }
    return r;
}

}  // namespace tavrel::wspolne
