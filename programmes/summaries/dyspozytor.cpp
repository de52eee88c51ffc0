/*
 * Runs one report option from its checks to a finished report::Report, or to a reason for refusing
 * it. Wykonaj drives the steps in a fixed order, and what the option leaves unset is skipped or
 * takes a default. Builders wrap their work in Buduj, which shows the error itself and raises a
 * shared flag; Wykonaj reads that flag after the build, since the builder's return gives it no
 * result. The flag is one for the whole program, so options have to run one after another.
 */
#include "programmes/summaries/dyspozytor.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tabele.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/tytuly_komunikatow.h"

#include <utility>

namespace tavrel::zestawienia {

namespace {
// Set by a builder's error during the option being run (Wykonaj).
bool& bladBudowy() {
    static bool b = false;
    return b;
}
}  // namespace

void PokazBladBudowy(const Blad& b) {
    if (b.numer == nr::BrakKolumny) PokazInfo(RoznaStruktura, QStringLiteral("INFORMACJA"));
    else PokazBlad(PowiadomProgramiste);
}

// When praca fails, zapis is still tried so that what was gathered is kept, and an error of its
// own is dropped in favour of the first one. A given ogon replaces the usual box, but only for an
// error of praca.
bool Buduj(const std::function<void()>& praca, const std::function<void()>& zapis, const std::function<void(const Blad&)>& ogon) {
    try {
        praca();
    } catch (const Blad& b) {
        try {
            if (zapis) zapis();
        } catch (const Blad&) {
        }
        ogon ? ogon(b) : PokazBladBudowy(b);
        bladBudowy() = true;
        return false;
    }
    try {
        if (zapis) zapis();
    } catch (const Blad&) {
        PokazBlad(PowiadomProgramiste);
        bladBudowy() = true;
        return false;
    }
    return true;
}

// One try covers the whole list: the first table that fails ends the emptying, and those after it
// are not reached.
void Oproznij(const QList<Tabela>& tabele) {
    try {
        for (const Tabela& t : tabele) CzyscTabele(g().BazaRobot, t.nazwa, t.sprawdz);
    } catch (const Blad&) {
        PokazBlad(PowiadomProgramiste);
    }
}

// The pointer leads into the caller's list and is good only while that list lives unchanged. Of
// two options with the same name the first is found; an unknown name gives null.
const Opcja* Znajdz(const QList<Opcja>& opcje, const QString& nazwa) {
    for (const Opcja& o : opcje)
        if (o.nazwa == nazwa) return &o;
    return nullptr;
}

QString OkresDwieSpacje(const Zadanie& z) {
    return QStringLiteral("W OKRESIE OD  ") + z.odTekst + QStringLiteral("  DO  ") + z.doTekst;
}

QString OkresJednaSpacja(const Zadanie& z) {
    return QStringLiteral("W OKRESIE OD ") + z.odTekst + QStringLiteral(" DO ") + z.doTekst;
}

namespace {

void naglowki(const Opcja& o, const Zadanie& z) {
    if (o.bezNaglowkow) return;
    if (o.naglowki) {
        // The list is filled up to the eight texts WpiszNaglowki takes: an option giving two gets
        // six empty ones.
        QStringList l = o.naglowki(z);
        while (l.size() < 8) l << QString();
        WpiszNaglowki(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]);
        return;
    }
    const QString pierwszy = o.naglowek ? o.naglowek(z) : QString();
    WpiszNaglowki(pierwszy, o.naglowek2, {}, {}, {}, {}, {}, {});
}

int wierszy(const QString& tabela) {
    return g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM ") + sql::Database::q(tabela)).toInt();
}

}  // namespace

// The task is taken by value because the test's condition is added to its copy, not to the
// caller's. The checks come before headers and clearing, so a report refused by them leaves the
// previous headers and clears no table.
Wynik Wykonaj(const Opcja& o, Zadanie z) {
    Wynik w;
    try {
        if (o.badanie && z.kodBadania.trimmed().isEmpty()) {
            PokazInfo(QStringLiteral("Wybierz z listy badanie!"), wspolne::Informacja);
            w.odmowa = PowodOdmowy::Badanie;
            return w;
        }
        if (o.lata && !(RokHistorii(z.rokOdTekst) && RokHistorii(z.rokDoTekst))) {
            PokazInfo(QStringLiteral("Wybierz prawidłowy zakres lat, których ma sięgać historia!"), wspolne::Informacja);
            w.odmowa = PowodOdmowy::Lata;
            return w;
        }
        if (o.sprawdz && !o.sprawdz(z)) {
            w.odmowa = PowodOdmowy::Warunek;
            return w;
        }
        if (!o.naglowekPoBudowie) naglowki(o, z);
        // Lowered before the clearing, so that an error in a czyszczenie that uses Buduj counts
        // against this run too.
        bladBudowy() = false;
        if (o.czyszczenie) o.czyszczenie();
        if (o.budowa) {
            if (o.warunekBadania) {
                // A test the program does not know stops the report's builder, not the print.
                bool znany = false;
                // A failure here leaves znany false and skips the builder. Buduj has then raised
                // the flag as well, so the run ends below as PowodOdmowy::Budowa unless the option
                // has drukPoBledzie.
                Buduj([&] {
                    DodajWarunekBadania(z.warunki, z.kodBadania);
                    znany = true;
                });
                if (znany) o.budowa(z);
            } else {
                o.budowa(z);
            }
        }
        // A builder that met an error has said so; a report cut short is not printed (the
        // rows written before stay for a look) unless the option prints what was gathered.
        if (std::exchange(bladBudowy(), false) && !o.drukPoBledzie) {
            w.odmowa = PowodOdmowy::Budowa;
            return w;
        }
        if (!o.wymaganeWiersze.isEmpty() && wierszy(o.wymaganeWiersze) == 0) {
            PokazInfo(BrakDanych, wspolne::Informacja);
            w.odmowa = PowodOdmowy::BrakDanych;
            return w;
        }
        if (o.naglowekPoBudowie) naglowki(o, z);
        // The placeholder row goes in before the rozliczane tables are handled, so that a table
        // named in both is passed on with that row in it.
        if (!o.tabelaZaslepki.isEmpty() && wierszy(o.tabelaZaslepki) == 0)
            g().BazaRobot.insert(o.tabelaZaslepki, o.zaslepka);
        for (const QString& t : o.rozliczane) SztucznyRuch(g().BazaRobot, t);
        for (const QString& t : o.oproznianePo) CzyscTabele(g().BazaRobot, t, false);
        w.raport = report::Report{o.szablonDla ? o.szablonDla(z) : o.szablon, o.tytul ? o.tytul(z) : QString(), {}, {}};
    } catch (const Blad&) {
        // Reached by errors that Buduj did not take; the report stays unset.
        PokazBlad(QStringLiteral("Zestawienie"));
        w.odmowa = PowodOdmowy::Blad;
    }
    return w;
}

}  // namespace tavrel::zestawienia
