#include "mainwindow/rejestr_okien.h"

#include "core/FormOperat.h"
#include "core/globals.h"
#include "dictionaries/FormLekarz.h"
#include "dictionaries/FormPIW.h"
#include "dictionaries/menu_slownikow.h"
#include "dictionaries/okna.h"
#include "dictionaries/wybor.h"
#include "exports/czynnosci.h"
#include "exports/sprawozdania/FormSzczepBadZwalcz.h"
#include "exports/sprawozdania/FormSzczepSpr.h"
#include "exports/sprawozdania/OknoStatusow.h"
#include "mainwindow/FormOpcje.h"
#include "mainwindow/FormPracuja.h"
#include "mainwindow/FormUzytkownik.h"
#include "mainwindow/otwieranie.h"
#include "mainwindow/strony_plikowe.h"
#include "mainwindow/wpisy.h"
#include "mainwindow/wpisy_menu.h"
#include "plans/FormPlanPIW.h"
#include "plans/FormPrzygPlanChA.h"
#include "plans/FormPustyProtokol.h"
#include "platform/desktop/okna/messages.h"
#include "platform/liczby.h"
#include "programmes/aiv/FormBadanieAIV.h"
#include "programmes/aiv/FormPartiaAIV.h"
#include "programmes/asf/FormBadanieASF.h"
#include "programmes/asf/FormBadanieASF14.h"
#include "programmes/asf/FormPartiaASF.h"
#include "programmes/asf/FormPartiaASF14.h"
#include "programmes/asf/FormProbkaASF14.h"
#include "programmes/asf/billing/FormModLiczAsf.h"
#include "programmes/asf/billing/FormModLiczAsfStawki.h"
#include "programmes/asf/inspections/FormASF14Perlustracja.h"
#include "programmes/asf/summaries/FormZestawienieAsf.h"
#include "programmes/asf/wildboar_summaries/FormZestawienieASF14dziki.h"
#include "programmes/aujeszky/FormBadanieAuj.h"
#include "programmes/aujeszky/FormPartiaAuj.h"
#include "programmes/aujeszky/billing/FormModLiczAuj.h"
#include "programmes/aujeszky/billing/FormModLiczAujStawki.h"
#include "programmes/aujeszky/summaries/FormZestawienieAuj.h"
#include "programmes/billing/FormModLiczSGrFaktura.h"
#include "programmes/billing/FormModLiczSGrL123.h"
#include "programmes/billing/FormModLiczSerGr.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/bluetongue/FormBadanieBTV.h"
#include "programmes/bluetongue/FormPartiaBTV.h"
#include "programmes/bluetongue/billing/FormModLiczBTV.h"
#include "programmes/bluetongue/billing/FormModLiczBTVStawki.h"
#include "programmes/bluetongue/summaries/FormZestawienieBTV.h"
#include "programmes/common/okna_programow.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/csf/FormBadanieCSF.h"
#include "programmes/csf/FormPartiaCSF.h"
#include "programmes/outbreak/FormProbkaCSF14.h"
#include "programmes/outbreak/FormRaportPLW.h"
#include "programmes/rabies/FormPartiaWscieklizna.h"
#include "programmes/rabies/billing/FormModLiczWscStawki.h"
#include "programmes/rabies/summaries/FormZestawienieWsc.h"
#include "programmes/salmonella/FormRaportSalmonella.h"
#include "programmes/serology/FormBadanie.h"
#include "programmes/serology/FormPartia.h"
#include "programmes/serology/summaries/FormZestawienieSer.h"
#include "programmes/trichinella/FormPartiaWlosien.h"
#include "programmes/tuberculosis/FormBadanieGr.h"
#include "programmes/tuberculosis/FormPartiaGr.h"
#include "programmes/tuberculosis/summaries/FormZestawienieGr.h"
#include "programmes/vaccination/FormPartiaSzczep.h"
#include "programmes/vaccination/billing/FormModLiczSzczepFaktura.h"
#include "programmes/vaccination/billing/FormModLiczSzczepStawki.h"

#include <QLabel>

namespace tavrel::glowne {

namespace {

// A dialog of this library: its single instance shown modally (it is hidden, not
// destroyed, when it closes); one that sets itself up at an opening is told whether this
// opening asks it.
template <class Okno>
void dialog(const QString& nazwa) {
    UstawOkno(
        nazwa,
        [](const UstawieniaOkna& u) {
            Okno* w = Okno::instancja();
            WpiszPola(w, u);
            if constexpr (requires { w->przygotujOtwarcie(true); }) w->przygotujOtwarcie(u.inicjuj);
            w->exec();
        },
        [] { return static_cast<QWidget*>(Okno::instancja()); });
}

// A billing programme's saved bills (their list bound to every bill of the open bills
// database, highest number first; opened maximised) and bill editor (filled by its
// openers), both shown modally.
template <class Okno>
void rachunkiZapisane(const QString& nazwa) {
    UstawOkno(
        nazwa,
        [](const UstawieniaOkna& u) {
            Okno* w = Okno::instancja();
            WpiszPola(w, u);
            w->powiaz();
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
            rozliczenia::PokazModalnie(w);
        },
        [] { return static_cast<QWidget*>(Okno::instancja()); });
}
template <class Okno>
void edytorRachunku(const QString& nazwa) {
    UstawOkno(
        nazwa,
        [](const UstawieniaOkna& u) {
            Okno* w = Okno::instancja();
            WpiszPola(w, u);
            rozliczenia::PokazModalnie(w);
        },
        [] { return static_cast<QWidget*>(Okno::instancja()); });
}

// A dictionary window of the dictionaries' library: its opener sets its own record sets,
// the same ones the menu entry names.
void slownik(const QString& nazwa, void (*pokaz)(QWidget*)) {
    UstawOkno(nazwa, [pokaz](const UstawieniaOkna&) { pokaz(g().OknoGlowne); });
}

}  // namespace

void ZarejestrujOkna() {
    dialog<FormUzytkownik>(QStringLiteral("FormUzytkownik"));
    dialog<FormOpcje>(QStringLiteral("FormOpcje"));
    dialog<FormPracuja>(QStringLiteral("FormPracuja"));
    UstawOkno(QStringLiteral("FormOperat"), [](const UstawieniaOkna&) { FormOperat::pokaz(g().OknoGlowne); });

    // Dictionaries and registers.
    slownik(QStringLiteral("FormGatunek"), &PokazGatunek);
    slownik(QStringLiteral("FormTkanka"), &PokazTkanka);
    slownik(QStringLiteral("FormChoroba"), &PokazChoroba);
    slownik(QStringLiteral("FormPlec"), &PokazPlec);
    slownik(QStringLiteral("FormMasc"), &PokazMasc);
    slownik(QStringLiteral("FormRasa"), &PokazRasa);
    slownik(QStringLiteral("FormLekarz"), &PokazLekarz);
    slownik(QStringLiteral("FormPIW"), &PokazPIW);
    slownik(QStringLiteral("FormDAD"), &PokazDAD);
    slownik(QStringLiteral("FormLabor"), &PokazLabor);
    slownik(QStringLiteral("FormGospodarstwo"), &PokazGospodarstwo);
    slownik(QStringLiteral("FormZaklad"), &PokazZaklad);
    // One hints window serves both lists; the entry names the list by its data source.
    UstawOkno(QStringLiteral("FormPodp"), [](const UstawieniaOkna& u) {
        const bool partii = !u.zrodla.isEmpty() && u.zrodla.first().sql.contains(QLatin1String("UwagiPartia"));
        partii ? PokazUwagiPartia(g().OknoGlowne) : PokazUwagiProbka(g().OknoGlowne);
    });
    // The client picker and the tuberculosis restructuring reach their windows through
    // the hooks this sets.
    ZarejestrujOknaSlownikow();

    // The serology and tuberculosis summaries: the menu entry writes the period and the
    // chosen option into the window before its first activation.
    dialog<serologia::FormZestawienieSer>(QStringLiteral("FormZestawienieSer"));
    dialog<sprawozdania::FormSzczepBadZwalcz>(QStringLiteral("FormSzczepBadZwalcz"));
    dialog<sprawozdania::FormSzczepSpr>(QStringLiteral("FormSzczepSpr"));
    dialog<sprawozdania::FormSzczepStatusy>(QStringLiteral("FormSzczepStatusy"));
    dialog<sprawozdania::FormSzczepStalyM>(QStringLiteral("FormSzczepStalyM"));
    dialog<gruzlica::FormZestawienieGr>(QStringLiteral("FormZestawienieGr"));
    dialog<aujeszky::FormZestawienieAuj>(QStringLiteral("FormZestawienieAuj"));
    dialog<bluetongue::FormZestawienieBTV>(QStringLiteral("FormZestawienieBTV"));
    dialog<asf::FormZestawienieAsf>(QStringLiteral("FormZestawienieAsf"));
    dialog<asf::FormZestawienieASF14dziki>(QStringLiteral("FormZestawienieASF14dziki"));
    dialog<wscieklizna::FormZestawienieWsc>(QStringLiteral("FormZestawienieWsc"));

    // Programme windows. The serology batch window copies the working date and the
    // district and binds its batches itself when it is opened.
    UstawOkno(
        QStringLiteral("FormPartia"), [](const UstawieniaOkna&) { serologia::FormPartia::otworz(); },
        [] { return static_cast<QWidget*>(serologia::FormPartia::instancja()); });
    // The batch window opens its sample window through the opener this registers; the
    // main window knows the instance only to fill its remark hints at start.
    serologia::PodlaczOknoProbek();
    // Every batch window's file side.
    ZarejestrujStronyPlikowe();
    // Closing the hints window refills the hint list of every batch and sample window it
    // finds among the windows that take picks; the serology sample window is one of them.
    // The sample windows are made when first asked for (at the latest by the start after
    // the login), not before the login window.
    slowniki::RejestrWyboru::zarejestruj(QStringLiteral("FormBadanie"), [] { return static_cast<QWidget*>(FormBadanie::instancja()); });
    UstawOkno(
        QStringLiteral("FormBadanie"),
        [](const UstawieniaOkna&) {
            PokazInfo(QStringLiteral("Próbki otwiera się z okna partii (przycisk \"Próbki\")."), QStringLiteral("INFORMACJA"));
        },
        [] { return static_cast<QWidget*>(FormBadanie::instancja()); });

    // The sampling plan: the register opened by the menu entries (which set its species,
    // table and title and hide "&Pobierz"), and the lookup of the batch windows, opened with
    // their caller code and its "&Pobierz" shown.
    dialog<plany::FormPlanPIW>(QStringLiteral("FormPlanPIW"));
    dialog<plany::FormPustyProtokol>(QStringLiteral("FormPustyProtokol"));
    dialog<plany::FormPrzygPlanChA>(QStringLiteral("FormPrzygPlanChA"));
    dialog<plany::FormPrzygPlanMonChA>(QStringLiteral("FormPrzygPlanMonChA"));
    wspolne::UstawPlanBadan([](const QString& kod) { plany::FormPlanPIW::instancja()->otworzWybor(kod); });
    // The Aujeszky batch window: the entry's fields (its heading, working date, the red
    // line) are written in, then the window binds its lists itself.
    UstawOkno(
        QStringLiteral("FormPartiaAuj"),
        [](const UstawieniaOkna& u) {
            aujeszky::FormPartiaAuj* w = aujeszky::FormPartiaAuj::instancja();
            WpiszPola(w, u);
            w->przygotuj();
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
            w->exec();
        },
        [] { return static_cast<QWidget*>(aujeszky::FormPartiaAuj::instancja()); });
    // Its sample window is opened by the batch window for the current herd seat; by name it
    // only takes the remark hints.
    UstawOkno(
        QStringLiteral("FormBadanieAuj"),
        [](const UstawieniaOkna&) {
            PokazInfo(QStringLiteral("Próbki otwiera się z okna partii (przycisk \"Próbki\")."), QStringLiteral("INFORMACJA"));
        },
        [] { return static_cast<QWidget*>(aujeszky::FormBadanieAuj::instancja()); });

    // The classical swine fever batch window: the entry's fields written in, then the window
    // binds its lists itself; its sample window is opened from it for the current herd seat.
    UstawOkno(
        QStringLiteral("FormPartiaCSF"),
        [](const UstawieniaOkna& u) {
            csf::FormPartiaCSF* w = csf::FormPartiaCSF::instancja();
            WpiszPola(w, u);
            w->przygotuj();
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
            w->exec();
        },
        [] { return static_cast<QWidget*>(csf::FormPartiaCSF::instancja()); });
    UstawOkno(
        QStringLiteral("FormBadanieCSF"),
        [](const UstawieniaOkna&) {
            PokazInfo(QStringLiteral("Próbki otwiera się z okna partii (przycisk \"Próbki\")."), QStringLiteral("INFORMACJA"));
        },
        [] { return static_cast<QWidget*>(csf::FormBadanieCSF::instancja()); });
    // The bluetongue sample window is opened by the batch window for its current herd seat
    // (the labels, the recovery mark and the herd seat it writes in); by name alone it says
    // where it is opened from.
    UstawOkno(
        QStringLiteral("FormBadanieBTV"),
        [](const UstawieniaOkna& u) {
            if (u.pole(QStringLiteral("LabPartiaG")).isEmpty()) {
                PokazInfo(QStringLiteral("Próbki otwiera się z okna partii (przycisk \"Próbki\")."),
                          QStringLiteral("INFORMACJA"));
                return;
            }
            bluetongue::OtwarcieProbekBtv o;
            o.labPartia = u.pole(QStringLiteral("LabPartia"));
            o.labPartiaG = u.pole(QStringLiteral("LabPartiaG"));
            o.labGosp = u.pole(QStringLiteral("LabGosp"));
            o.labelKod = u.pole(QStringLiteral("LabelKod"));
            o.labData = u.pole(QStringLiteral("LabData"));
            o.naUzdrowieniu = u.pole(QStringLiteral("CheckNaUzdr")) == QLatin1String("1");
            o.partiaG = CalkowitaWpisana(o.labPartiaG, Gramatyka::CalaZeZnakiem).value_or(0);
            bluetongue::FormBadanieBTV::otworz(o);
        },
        [] { return static_cast<QWidget*>(bluetongue::FormBadanieBTV::instancja()); });

    // The first ASF register's batch window, asked for by its programme entry over the month's
    // ASF file with its heading: the window copies the working date and binds its lists
    // itself; its sample window is opened from it for the current herd seat.
    wspolne::UstawOknoProgramu(
        wspolne::OknoProgramu::PartiaASF,
        [](const wspolne::UstawieniaOkna& u) {
            asf::FormPartiaASF* w = asf::FormPartiaASF::instancja();
            w->przygotuj(u.tytul);
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
            w->exec();
        },
        [] { return static_cast<QWidget*>(asf::FormPartiaASF::instancja()); });
    UstawOkno(
        QStringLiteral("FormBadanieASF"),
        [](const UstawieniaOkna&) {
            PokazInfo(QStringLiteral("Próbki otwiera się z okna partii (przycisk \"Próbki\")."), QStringLiteral("INFORMACJA"));
        },
        [] { return static_cast<QWidget*>(asf::FormBadanieASF::instancja()); });

    // The bluetongue batch window: the entry's fields written in, then the window binds its
    // lists itself. Its sample window is reached by name with the herd seat's texts, the
    // recovery mark and its samples' record set, its opening's set-up asked for.
    UstawOkno(
        QStringLiteral("FormPartiaBTV"),
        [](const UstawieniaOkna& u) {
            bluetongue::FormPartiaBTV* w = bluetongue::FormPartiaBTV::instancja();
            WpiszPola(w, u);
            w->przygotuj();
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
            w->exec();
        },
        [] { return static_cast<QWidget*>(bluetongue::FormPartiaBTV::instancja()); });
    bluetongue::FormPartiaBTV::UstawOknoProbek([](const bluetongue::OtwarcieProbekBtv& o) {
        UstawieniaOkna u;
        u.okno = QStringLiteral("FormBadanieBTV");
        u.ustaw(QStringLiteral("LabPartia"), o.labPartia);
        u.ustaw(QStringLiteral("LabPartiaG"), o.labPartiaG);
        u.ustaw(QStringLiteral("LabGosp"), o.labGosp);
        u.ustaw(QStringLiteral("LabelKod"), o.labelKod);
        u.ustaw(QStringLiteral("LabData"), o.labData);
        u.ustaw(QStringLiteral("CheckNaUzdr"), o.naUzdrowieniu ? QStringLiteral("1") : QStringLiteral("0"));
        u.zrodla = {{QStringLiteral("DataBad"), Baza::Programu,
                     QStringLiteral("SELECT * FROM BADANIE WHERE PARTIAG = ? ORDER BY NrProbki"), {o.partiaG}}};
        u.inicjuj = true;
        OtworzOkno(u);
    });

    // The ASF farm batch window, asked for by its programme entry over the month's ASF farm
    // database: the window copies the working date and binds its lists itself. Its sample
    // window is opened from it for the current farm.
    wspolne::UstawOknoProgramu(
        wspolne::OknoProgramu::PartiaSzczep,
        [](const wspolne::UstawieniaOkna& u) {
            szczepienia::FormPartiaSzczep* w = szczepienia::FormPartiaSzczep::instancja();
            w->przygotuj(u.tytul);
            w->exec();
        },
        [] { return static_cast<QWidget*>(szczepienia::FormPartiaSzczep::instancja()); });
    wspolne::UstawOknoProgramu(
        wspolne::OknoProgramu::PartiaASF14,
        [](const wspolne::UstawieniaOkna&) {
            asf::FormPartiaASF14* w = asf::FormPartiaASF14::instancja();
            w->przygotuj();
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
            w->exec();
        },
        [] { return static_cast<QWidget*>(asf::FormPartiaASF14::instancja()); });
    // The avian influenza farm batch window, asked for by its programme entry over the
    // month's AIV database with its heading; its sample window opens from it.
    wspolne::UstawOknoProgramu(
        wspolne::OknoProgramu::PartiaAIV,
        [](const wspolne::UstawieniaOkna& u) {
            aiv::FormPartiaAIV* w = aiv::FormPartiaAIV::instancja();
            w->przygotuj(u.tytul);
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
            w->exec();
        },
        [] { return static_cast<QWidget*>(aiv::FormPartiaAIV::instancja()); });
    UstawOkno(
        QStringLiteral("FormBadanieAIV"),
        [](const UstawieniaOkna&) {
            PokazInfo(QStringLiteral("Próbki otwiera się z okna partii (przycisk \"Próbki\")."), QStringLiteral("INFORMACJA"));
        },
        [] { return static_cast<QWidget*>(aiv::FormBadanieAIV::instancja()); });
    // The register of single ASF samples, asked for by its entry over the year's ASF file
    // with the family's table.
    wspolne::UstawOknoProgramu(wspolne::OknoProgramu::ProbkaASF14, [](const wspolne::UstawieniaOkna& u) {
        asf::FormProbkaASF14::otworz(u.kierunek);
    });
    // The farm inspections and pig movements, asked for by their entries over the year's
    // ASF farm file.
    wspolne::UstawOknoProgramu(wspolne::OknoProgramu::ASF14Perlustracja,
                                    [](const wspolne::UstawieniaOkna& u) {
                                        asf::FormASF14Perlustracja::otworz(false, u.kierunek);
                                    });
    wspolne::UstawOknoProgramu(wspolne::OknoProgramu::ASF14Wywoz, [](const wspolne::UstawieniaOkna& u) {
        asf::FormASF14Perlustracja::otworz(true, u.kierunek);
    });
    // The single-sample registers (CSF, CSF-D, SVD, FMD), opened by their entries over the
    // year's register with its title, disease, laboratory and direction written in; the
    // window binds its list and its pick lists at its first activation.
    UstawOkno(
        QStringLiteral("FormProbkaCSF14"),
        [](const UstawieniaOkna& u) {
            ognisko::FormProbkaCSF14* w = ognisko::FormProbkaCSF14::instancja();
            w->przygotuj(u.inicjuj);
            WpiszPola(w, u);
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
            w->exec();
        },
        [] { return static_cast<QWidget*>(ognisko::FormProbkaCSF14::instancja()); });
    // The outbreak reports, asked for by their entry over the year's report file.
    // The Salmonella register of the category its entry names.
    wspolne::UstawOknoProgramu(wspolne::OknoProgramu::RaportSalmonella,
                                    [](const wspolne::UstawieniaOkna& u) { salmonella::FormRaportSalmonella::otworz(u); });
    wspolne::UstawOknoProgramu(wspolne::OknoProgramu::RaportPLW, [](const wspolne::UstawieniaOkna& u) {
        ognisko::FormRaportPLW::otworz(u);
    });
    UstawOkno(
        QStringLiteral("FormBadanieASF14"),
        [](const UstawieniaOkna&) {
            PokazInfo(QStringLiteral("Próbki otwiera się z okna partii (przycisk \"Próbki\")."), QStringLiteral("INFORMACJA"));
        },
        [] { return static_cast<QWidget*>(asf::FormBadanieASF14::instancja()); });

    // The trichinella batch window, opened by its entry over the month's trichinella
    // database with the working date, the district and an empty information line written
    // in; the window binds its lists itself.
    UstawOkno(
        QStringLiteral("FormPartiaWlosien"),
        [](const UstawieniaOkna& u) {
            wlosnie::FormPartiaWlosien* w = wlosnie::FormPartiaWlosien::instancja();
            WpiszPola(w, u);
            w->przygotuj();
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
            w->exec();
        },
        [] { return static_cast<QWidget*>(wlosnie::FormPartiaWlosien::instancja()); });

    // The rabies batch window, opened by its entry over the year's rabies database in the
    // same way.
    UstawOkno(
        QStringLiteral("FormPartiaWscieklizna"),
        [](const UstawieniaOkna& u) {
            wscieklizna::FormPartiaWscieklizna* w = wscieklizna::FormPartiaWscieklizna::instancja();
            WpiszPola(w, u);
            w->przygotuj();
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
            w->exec();
        },
        [] { return static_cast<QWidget*>(wscieklizna::FormPartiaWscieklizna::instancja()); });

    // The serology and tuberculosis billing: the rates window opened by the menu entry,
    // and the windows of the bills' own module that the settlement list opens by name.
    dialog<rozliczenia::FormModLiczSerGr>(QStringLiteral("FormModLiczSerGr"));
    // The Aujeszky billing: its rates window, opened by the menu entry; its saved bills and
    // bill editor, opened by name.
    dialog<rozliczenia::aujeszky::FormModLiczAujStawki>(QStringLiteral("FormModLiczAujStawki"));
    rachunkiZapisane<rozliczenia::aujeszky::FormModLiczAujFaktura>(QStringLiteral("FormModLiczAujFaktura"));
    edytorRachunku<rozliczenia::aujeszky::FormModLiczAujL123>(QStringLiteral("FormModLiczAujL123"));
    // The rabies billing: its rates window, opened by the menu entry.
    dialog<rozliczenia::wscieklizna::FormModLiczWscStawki>(QStringLiteral("FormModLiczWscStawki"));
    // The vaccination billing: its rate window, opened by the menu entry; its saved bills,
    // opened by name (the menu entry and the settlement list).
    dialog<rozliczenia::szczep::FormModLiczSzczepStawki>(QStringLiteral("FormModLiczSzczepStawki"));
    rachunkiZapisane<rozliczenia::szczep::FormModLiczSzczepFaktura>(QStringLiteral("FormModLiczSzczepFaktura"));
    // The ASF farm billing: its rates window, opened by the menu entry.
    dialog<rozliczenia::asf::FormModLiczAsfStawki>(QStringLiteral("FormModLiczAsfStawki"));
    // Its settlement window, shown by the rates window's "&OK" over the rates window's
    // rates, period and vet; its saved bills (also by the menu entry) and bill editor.
    UstawOkno(
        QStringLiteral("FormModLiczAsf"), [](const UstawieniaOkna&) { rozliczenia::asf::FormModLiczAsf::pokazZeStawek(); },
        [] { return static_cast<QWidget*>(rozliczenia::asf::FormModLiczAsf::instancja()); });
    rachunkiZapisane<rozliczenia::asf::FormModLiczAsfFaktura>(QStringLiteral("FormModLiczAsfFaktura"));
    edytorRachunku<rozliczenia::asf::FormModLiczAsfL123>(QStringLiteral("FormModLiczAsfL123"));
    // The bluetongue billing's rates window, opened by the menu entry.
    dialog<rozliczenia::btv::FormModLiczBTVStawki>(QStringLiteral("FormModLiczBTVStawki"));
    // Its settlement window, shown by the rates window's "&OK"; its saved bills (also by the
    // menu entry) and bill editor.
    UstawOkno(
        QStringLiteral("FormModLiczBTV"), [](const UstawieniaOkna&) { rozliczenia::btv::FormModLiczBTV::pokazZeStawek(); },
        [] { return static_cast<QWidget*>(rozliczenia::btv::FormModLiczBTV::instancja()); });
    rachunkiZapisane<rozliczenia::btv::FormModLiczBTVFaktura>(QStringLiteral("FormModLiczBTVFaktura"));
    edytorRachunku<rozliczenia::btv::FormModLiczBTVL123>(QStringLiteral("FormModLiczBTVL123"));
    // The saved bills bind their list (every bill of the open bills database, highest
    // number first) and open maximised; the bill editor is filled by its openers.
    UstawOkno(
        QStringLiteral("FormModLiczSGrFaktura"),
        [](const UstawieniaOkna& u) {
            auto* w = rozliczenia::FormModLiczSGrFaktura::instancja();
            WpiszPola(w, u);
            w->powiaz();
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
            rozliczenia::PokazModalnie(w);
        },
        [] { return static_cast<QWidget*>(rozliczenia::FormModLiczSGrFaktura::instancja()); });
    UstawOkno(
        QStringLiteral("FormModLiczSGrL123"),
        [](const UstawieniaOkna& u) {
            auto* w = rozliczenia::FormModLiczSGrL123::instancja();
            WpiszPola(w, u);
            rozliczenia::PokazModalnie(w);
        },
        [] { return static_cast<QWidget*>(rozliczenia::FormModLiczSGrL123::instancja()); });
    rozliczenia::UstawOtwieranieOkien([](const rozliczenia::OknoZNazwy& o) {
        UstawieniaOkna u;
        u.okno = o.nazwa;
        if (!o.zrodloRachunkow.isEmpty()) u.zrodla = {{QStringLiteral("DataDane"), Baza::Rachunek, o.zrodloRachunkow, {}}};
        OtworzOkno(u);
    });

    // The tuberculosis batch window, opened by the entry over the month's database; its
    // sample window takes the remark hints like the serology one.
    // The entry hands its settings on and opens the window by name, as every other window
    // is opened (so it can be stood in for like the others).
    static db::UstawieniaPartiiGr ustawieniaPartiiGr;
    slowniki::UstawOknoPartiaGr([](const db::UstawieniaPartiiGr& u) {
        ustawieniaPartiiGr = u;
        UstawieniaOkna o;
        o.okno = QStringLiteral("FormPartiaGr");
        OtworzOkno(o);
    });
    UstawOkno(
        QStringLiteral("FormPartiaGr"), [](const UstawieniaOkna&) { gruzlica::FormPartiaGr::otworz(ustawieniaPartiiGr); },
        [] { return static_cast<QWidget*>(gruzlica::FormPartiaGr::instancja()); });
    slowniki::RejestrWyboru::zarejestruj(QStringLiteral("FormBadanieGr"),
                                         [] { return static_cast<QWidget*>(gruzlica::FormBadanieGr::instancja()); });
    UstawOkno(
        QStringLiteral("FormBadanieGr"),
        [](const UstawieniaOkna&) {
            PokazInfo(QStringLiteral("Próbki otwiera się z okna partii (przycisk \"Próbki\")."), QStringLiteral("INFORMACJA"));
        },
        [] { return static_cast<QWidget*>(gruzlica::FormBadanieGr::instancja()); });
    // The monthly files for the voivodeship office, the archive and the maintenance tools.
    for (const eksport::Czynnosc& c : eksport::Czynnosci()) UstawCzynnosc(c.nazwa, c.wykonaj);
    UstawCzynnosc(QStringLiteral("ASFdzikiZestaw"), &ASFdzikiZestaw);

    // The database entries open the institution window when the user data are missing.
    slowniki::UstawOknoUzytkownik([] { PokazUzytkownika(); });
}

}  // namespace tavrel::glowne
