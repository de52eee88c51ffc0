/*
 * Handles the buttons of the plan window: a handler checks the grid, asks where a run changes or
 * prints much, calls the matching work function and puts the window back through the callbacks
 * held in OknoPlanu. The work functions throw Blad, which is caught here and turned into a
 * message, so a handler must restore buttons and frames on its error path as well as on success.
 * Printouts share one route, wydruk, which first fills the work table and then runs the report;
 * the history of empty herds goes its own way. District and year come from db::OkresRoboczy(),
 * read anew for each run.
 */
#include "plans/wykonanie_okno.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/poczta.h"
#include "core/wydruk.h"
#include "db/maszyneria.h"
#include "platform/desktop/okna/messages.h"

namespace tavrel::plany {

namespace {

const QString Info = QStringLiteral("INFORMACJA");
const QString Pyt = QStringLiteral("PYTANIE");
// The underscore keeps the name apart from the exception type Blad, which the catch clauses below
// need to find.
const QString Blad_ = QStringLiteral("Powiadom programistę!");
const wymiana::Filtr FiltrTxt{QStringLiteral("All Files (*.*)|*.*|Plik tekstowy (*.txt)|*.txt"), 2};

// Calling an empty std::function throws std::bad_function_call, so the window may leave a callback
// unset and the step is then skipped.
void wywolaj(const std::function<void()>& f) {
    if (f) f();
}
// The flag w is passed straight on: false while a file is being read in, true when the user may
// press the buttons again.
void klawisze(const OknoPlanu& o, bool w) {
    if (o.klawisze) o.klawisze(w);
}
void ukryjPostep(const OknoPlanu& o) { wywolaj(o.ukryjPostep); }
void pokazPostep(const OknoPlanu& o, const QString& rodzaj, const QString& wczytano, const QString& czekaj) {
    if (o.pokazPostep) o.pokazPostep(rodzaj, wczytano, czekaj);
}
const QString Przetwarznie = QStringLiteral("Przetwarzanie danych. Proszę czekać ...");

// The error path of the long operations: frames hidden, pointer back, buttons on, print
// panel hidden, the description shown (called inside the catch).
void bladOperacji(const OknoPlanu& o) {
    // The window is put back before the message, so it is already usable when the error is shown.
    // PokazBlad gets only the title; the description comes from the exception being handled, which
    // is why this must be called from a catch block.
    ukryjPostep(o);
    klawisze(o, true);
    wywolaj(o.ukryjDruk);
    PokazBlad(Blad_);
}

// The start every printout of the panel shares: buttons back, panel hidden, hourglass
// for the rest of the printout.
void startWydruku(const OknoPlanu& o) {
    klawisze(o, true);
    wywolaj(o.ukryjDruk);
}

// The refusals of the herd-seat and marked printouts: an empty grid, an open protocol frame.
bool odmowaWydruku(const OknoPlanu& o) {
    if (o.wierszy < 1) {
        PokazInfo(QStringLiteral("Brak danych do wydruku!"), Info);
        return true;
    }
    if (o.protokolOtwarty) {
        PokazInfo(QStringLiteral("Jesteś w trakcie tworzenia pustego protokołu ChA!\nKliknij OK lub Anuluj"), Info);
        return true;
    }
    return false;
}

// A printout's work and its print run; an error is shown under "Powiadom programistę!".
void wydruk(const OknoPlanu& o, const std::function<std::optional<report::Report>()>& praca) {
    startWydruku(o);
    std::optional<report::Report> r;
    try {
        // k lives only to the end of this try block, so it is gone before the catch shows its
        // message and before the print run starts.
        db::Klepsydra k;
        r = praca();
    } catch (const Blad&) {
        bladOperacji(o);
        return;
    }
    // No report is not an error: the panel is already hidden and the buttons are on, so there is
    // nothing left to restore.
    if (!r) return;
    try {
        UruchomWydruk(*r, o.okno);
    } catch (const Blad&) {
        // Only the message is needed here, because startWydruku has already put the window back.
        PokazBlad(Blad_);
    }
}

}  // namespace

// Rewrites the execution dates of the whole table in o.tabela, not just the rows in the grid; the
// grid count only decides whether the run may start. Answering No closes the execution frame,
// while the refusal for an empty grid leaves it open.
void ComPrzeliczTermin(const OknoPlanu& o) {
    if (o.wierszy < 1) {
        PokazInfo(QStringLiteral("Brak danych do aktualizacji!"), Info);
        return;
    }
    if (!Pytanie(QStringLiteral("Przeliczenie terminu badania polega analizie każdego stada występującego w planie badań\n"
                                "i wstawieniu do kolumny 'Wykonanie ...' daty pierwszego badania siedziby stada w danym "
                                "kierunku!\nW trakcie każdego przeliczenia zostaną usunięte i na nowo uzupełnione daty "
                                "wykonania!\nCzy na pewno wykonać automatyczne przeliczenie i wstawienie dat wykonania?"),
                 Pyt)) {
        wywolaj(o.zamknijWykonanie);
        return;
    }
    try {
        db::Klepsydra k;
        pokazPostep(o, QStringLiteral("Miesiąc:"), QStringLiteral("Wykonano:"), Przetwarznie);
        const db::Okres okres = db::OkresRoboczy();
        PrzeliczTerminy(o.stado, o.tabela, okres.kodPiw, okres.data.year(), o.postep);
    } catch (const Blad&) {
        // The grid is not read again here: a failed run leaves every date as it was, so what it
        // shows still holds.
        bladOperacji(o);
        wywolaj(o.zamknijWykonanie);
        return;
    }
    // The new dates are in the register only; the grid shows them after this refresh.
    wywolaj(o.odswiez);
    ukryjPostep(o);
    wywolaj(o.zamknijWykonanie);
}

// Sets the young-animal marks of the cattle table and then offers the list of herd seats that
// could not be judged. The execution frame is left as it is on every path.
void ComAutoAktulaizuj(const OknoPlanu& o) {
    if (o.wierszy < 1) {
        PokazInfo(QStringLiteral("Brak danych do aktualizacji!"), Info);
        return;
    }
    // The rules compare tuberculosis, Br and EBB samples, which only the cattle plan has, so any
    // other table is refused before the question is asked.
    if (o.tabela != QLatin1String("BYDLO")) {
        PokazInfo(QStringLiteral("Automatyczna aktualizacja dotyczy tylko rodzaju stada: Bydło\nPrzerywam działanie funkcji!"),
                  Info);
        return;
    }
    if (!Pytanie(QStringLiteral(
                     "Automatyczna aktualizacja planu badań polega na zaznaczeniu sztuk młodych wg zasady:\n"
                     "1. Jeżeli stado zbadano w kierunku gruźlicy a nie zbadano EBB i Br, zaznaczamy że w stadzie "
                     "występują sztuki młode EBB i Br\n"
                     "2. Jeżeli stado zbadano w kierunku gruźlicy oraz Br a nie zbadano EBB, zaznaczamy że w stadzie "
                     "występują sztuki młode EBB\n"
                     "3. Jeżeli stado zbadano w kierunku gruźlicy, EBB i Br ale ilość zbadanych sztuk w kierunku EBB i Br "
                     "jest mniejsza od ilości badanej gruźlicy, zaznaczamy że w stadzie występują sztuki młode EBB i Br\n"
                     "4. Jeżeli stado zbadano w kierunku gruźlicy, EBB i Br ale ilość zbadanych sztuk w kierunku EBB jest "
                     "mniejsza od ilości badanej gruźlicy i Br, zaznaczamy że w stadzie występują sztuki młode EBB\n"
                     "Czy na pewno wykonać automatyczną aktualizację sztuk młodych wg powyższych zasad?"),
                 Pyt))
        return;
    // Declared outside the try block because the count of repeated herd seats is needed after the
    // hourglass is gone.
    WynikMlodych w;
    try {
        db::Klepsydra k;
        pokazPostep(o, QStringLiteral("Miesiąc:"), QStringLiteral("Wykonano:"), Przetwarznie);
        const db::Okres okres = db::OkresRoboczy();
        w = AktualizujMlode(o.stado, g().BazaRobot, o.tabela, okres.kodPiw, okres.data.year(), o.postep);
    } catch (const Blad&) {
        bladOperacji(o);
        return;
    }
    wywolaj(o.odswiez);
    ukryjPostep(o);
    // AktualizujMlode has already copied the repeated herd seats into Stado of the working
    // database, so the report can run at once with no filling step. Another printout run in
    // between would replace those rows.
    if (w.wielokrotnych > 0 &&
        Pytanie(QStringLiteral("W trakcie aktualizacji wykryto siedziby stad występujących wielokrotnie!\n"
                               "W stadach tych należy sprawdzić sztuki młode samodzielnie.\n"
                               "Czy pokazać teraz listę stad występujących wielokrotnie?"),
                Pyt)) {
        try {
            UruchomWydruk({QStringLiteral("PlanPIW"), TytulWielokrotne, {}, {}}, o.okno);
        } catch (const Blad&) {
            bladOperacji(o);
        }
    }
}

// Saves the execution file and, if wanted, mails it. The file is on disk before the mail question,
// so answering No, or a failed mail, still leaves the saved file.
void ComWykWyslij(const OknoPlanu& o) {
    // Shared ending of this handler. It returns void, which lets the early exits be written as
    // return koniec().
    const auto koniec = [&] {
        klawisze(o, true);
        wywolaj(o.zamknijWykonanie);
    };
    if (o.wierszy < 1) {
        PokazInfo(QStringLiteral("Brak danych do eksportu!"), QStringLiteral("EKSPORT"));
        return koniec();
    }
    try {
        const db::Okres okres = db::OkresRoboczy();
        const QString folder = wymiana::UtworzFolderDnia(okres.data);
        const auto sciezka =
            wymiana::WybierzZapis(o.okno, folder + NazwaPlikuWykonania(okres.kodPiw, okres.data, o.tabela), FiltrTxt);
        if (!sciezka) return koniec();
        // A value comes back when a field holds the separator character, which would shift the
        // columns for the reader. StadaPlanu lets the message name the herd seat and column
        // concerned.
        if (const auto n = wymiana::ZapiszPola(*sciezka, LinieWykonania(o.stado, o.tabela, okres.kodPiw),
                                                 wymiana::Separator, StadaPlanu(KolumnyWykonania()))) {
            wymiana::PokazNiedozwolonySeparator(*n);
            return koniec();
        }
        if (!Pytanie(QStringLiteral("Plik został zapisany w katalogu: \n") + *sciezka +
                         QStringLiteral("\nCzy wysłać plik jako załącznik e-mail teraz?"),
                     QStringLiteral("Wysyłanie!")))
            return koniec();
        auto adresat = AdresatWykonania(g().BazaStale, okres.kodPiw, EtykietaGlowna(QStringLiteral("LabelMailDAD")));
        // The optional must hold a value before it is dereferenced for the mail. After a Yes here
        // it becomes an empty address, which then passes through AdresatLubZastepczy.
        if (!adresat) {
            if (!Pytanie(QStringLiteral("Brak adresata wiadomości w bazie PIW!\nCzy chcesz wysłać mimo to?"),
                         QStringLiteral("Wysyłanie!")))
                return koniec();
            adresat = QString();
        }
        // A mail the mail program did not take leaves the frame open to try again.
        if (Send_Mail(wymiana::AdresatLubZastepczy(*adresat), QStringLiteral("Wykonie planu badań"), QStringLiteral(" "),
                      *sciezka))
            koniec();
    } catch (const Blad& b) {
        koniec();
        wymiana::PokazBladEksportu(b);
    }
}

// Reads an execution file into the table the file names, which may differ from the one in the
// window. With an empty grid it returns without a message.
void ComWykWczytaj(const OknoPlanu& o) {
    if (o.wierszy < 1) return;
    // Buttons go off before the file dialog, so each return below has to turn them on again,
    // including the one for a cancelled dialog.
    klawisze(o, false);
    const auto sciezka =
        wymiana::WybierzOdczyt(o.okno, {QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt"), 2});
    if (!sciezka) return klawisze(o, true);
    WynikWczytania w;
    try {
        db::Klepsydra k;
        pokazPostep(o, QStringLiteral("Rodzaj stada:"), QStringLiteral("Wczytano:"),
                    QStringLiteral("Wczytywanie danych. Proszę czekać ..."));
        w = WczytajWykonanie(o.stado, *sciezka, o.postep);
    } catch (const Blad& b) {
        wywolaj(o.odswiez);
        ukryjPostep(o);
        klawisze(o, true);
        wymiana::PokazBladImportu(b);
        return;
    }
    ukryjPostep(o);
    // Only a file that was read refreshes the grid and closes the execution frame. The other two
    // outcomes keep the frame open, so another file can be chosen.
    switch (w.stan) {
    case WynikWczytania::Pusty:
        wymiana::PokazZlyFormat();
        break;
    case WynikWczytania::ZlyFormat:
        PokazOstrzezenie(QStringLiteral("Wczytywany plik jest niezgodny z prawidłowym formatem pliku zawierającego stan "
                                        "realizacji planu badań!\nPrzerywam wczytywanie!"),
                         QStringLiteral("WCZYTYWANIE"));
        break;
    case WynikWczytania::Wczytano:
        wywolaj(o.odswiez);
        PokazInfo(QStringLiteral("Wczytywanie danych zakończone powodzeniem!"), Info);
        wywolaj(o.zamknijWykonanie);
        break;
    }
    klawisze(o, true);
}

void ComWykWyslijDoDAD(const OknoPlanu& o) {
    if (o.wierszy < 1) {
        PokazInfo(QStringLiteral("Brak pozycji do Eksportu!"), QStringLiteral("EKSPORT"));
        return;
    }
    const auto koniec = [&] {
        ukryjPostep(o);
        klawisze(o, true);
        wywolaj(o.zamknijWykonanie);
    };
    try {
        const db::Okres okres = db::OkresRoboczy();
        const QString folder = wymiana::UtworzFolderDnia(okres.data);
        const auto sciezka =
            wymiana::WybierzZapis(o.okno, folder + NazwaPlikuDAD(okres.kodPiw, o.tabela, okres.data), FiltrTxt);
        if (!sciezka) return koniec();
        pokazPostep(o, QStringLiteral("Stado: ") + o.tabela, QStringLiteral("Zapisano:"),
                    QStringLiteral("Przetwarzanie danych. Proszę czekać ..."));
        const QList<QStringList> linie = LinieDAD(o.stado, o.tabela);
        // The first line holds the headings, and StadaPlanu uses them to name a field in the
        // message. value(0) gives an empty list instead of failing if there were no lines.
        if (const auto n = wymiana::ZapiszPola(*sciezka, linie, u';', StadaPlanu(linie.value(0)))) {
            koniec();
            wymiana::PokazNiedozwolonySeparator(*n);
            return;
        }
        if (Pytanie(QStringLiteral("Plik przygotowany do wysłania!\nCzy wysłać teraz?"), QStringLiteral("Wysyłanie!")))
            wymiana::WyslijPlik(*sciezka, wymiana::Szyfrowanie(),
                                wymiana::AdresatLubZastepczy(EtykietaGlowna(QStringLiteral("LabelMailDAD"))),
                                TematDAD(okres.kodPiw, okres.data.year()), QStringLiteral(" "));
        // Reached after Yes and after No alike, so the execution frame closes on either answer.
        koniec();
    } catch (const Blad& b) {
        koniec();
        wymiana::PokazBladEksportu(b);
    }
}

// Checks the grid itself instead of using odmowaWydruku, so an open protocol frame does not stop
// this printout.
void ComDrNiezbadane(const OknoPlanu& o) {
    if (o.wierszy < 1) {
        PokazInfo(QStringLiteral("Brak danych do aktualizacji!"), Info);
        return;
    }
    if (!Pytanie(QStringLiteral("Sprawdzane są stada z przypisaną datą badania!\nCzy na pewno wykonać zestawienie\n"
                                "siedzib stad niezbadanych zgodnie z planem?"),
                 Pyt))
        return;
    wydruk(o, [&] {
        const db::Okres okres = db::OkresRoboczy();
        return DrukujNiezbadane(o.stado, g().BazaRobot, o.tabela, okres.kodPiw, okres.data.year());
    });
}

void ComDrSzczegol(const OknoPlanu& o) {
    if (odmowaWydruku(o)) return;
    // The print function returns a plain report, so it is wrapped to fit wydruk, where an empty
    // optional means nothing to print.
    wydruk(o, [&] { return std::optional(DrukujSiedziby(o.stado, g().BazaRobot, o.tabela, o.miejscowosc)); });
}

void ComDrZbiorczy(const OknoPlanu& o) {
    if (odmowaWydruku(o)) return;
    wydruk(o, [&] { return std::optional(DrukujMiejscowosci(o.stado, g().BazaRobot, o.tabela, o.gatunek)); });
}

namespace {
// Common body of the four marked printouts: kolumna is the column tested for "T", and
// wgMiejscowosci chooses counts per locality instead of single herd seats. The locality is added
// to the title as it stands, so "wszystkie" gives "PLAN BADAŃ - PUSTE STADA - MIEJSCOWOŚĆ:
// wszystkie".
void warunek(const OknoPlanu& o, const QString& kolumna, const QString& tytul, bool wgMiejscowosci) {
    if (odmowaWydruku(o)) return;
    wydruk(o, [&] {
        return std::optional(
            wgMiejscowosci ? DrukujPusteMiejscowosci(o.stado, g().BazaRobot, o.tabela, kolumna, o.miejscowosc, tytul + o.miejscowosc)
                           : DrukujStadaWarunek(o.stado, g().BazaRobot, o.tabela, kolumna, o.miejscowosc, tytul + o.miejscowosc));
    });
}
// Shared by the list of empty herds and their count per locality. The trailing blank separates the
// locality added to it.
const QString TytulPuste = QStringLiteral("PLAN BADAŃ - PUSTE STADA - MIEJSCOWOŚĆ: ");
}  // namespace

void ComDrStadaPuste(const OknoPlanu& o) { warunek(o, QStringLiteral("Puste"), TytulPuste, false); }
void ComMlodeEBB(const OknoPlanu& o) {
    warunek(o, QStringLiteral("MlodeEBB"),
            QStringLiteral("PLAN BADAŃ - SIEDZIBY STAD POSIADAJĄCE SZTUKI NIE SPEŁNIAJĄCE KRYTERIUM WIEKOWEGO EBB - "
                           "MIEJSCOWOŚĆ: "),
            false);
}
void ComMlodeBr(const OknoPlanu& o) {
    warunek(o, QStringLiteral("MlodeBr"),
            QStringLiteral("PLAN BADAŃ - SIEDZIBY STAD POSIADAJĄCE SZTUKI NIE SPEŁNIAJĄCE KRYTERIUM WIEKOWEGO W KIERUNKU "
                           "BRUCELOZY - MIEJSCOWOŚĆ: "),
            false);
}
void ComDrStadaPusteMiejsc(const OknoPlanu& o) { warunek(o, QStringLiteral("Puste"), TytulPuste, true); }

void ComDrPusteHistoria(const OknoPlanu& o) {
    // No refusals: it runs on an empty grid and beside the protocol frame.
    std::optional<report::Report> r;
    // One try block covers both gathering and printing, so an error in either ends in the same
    // message.
    try {
        const db::Okres okres = db::OkresRoboczy();
        r = DrukujPusteHistoria(g().BazaRobot, o.tabela, okres.kodPiw, okres.data.year(), o.gatunek);
        if (r) UruchomWydruk(*r, o.okno);
        else PokazInfo(QStringLiteral("Brak pustych siedzib stad!"), Info);
    } catch (const Blad& b) {
        PokazKomunikat(QStringLiteral("Błąd eksportu! ") + NumerIOpis(b),
                       QStringLiteral("HISTORIA PUSTYCH STAD"), msg::Icon::Information);
    }
    // Runs after success, an empty result and an error alike. Unlike in wydruk, the panel stays up
    // until the report or message has been handled.
    klawisze(o, true);
    wywolaj(o.ukryjDruk);
}

}  // namespace tavrel::plany
