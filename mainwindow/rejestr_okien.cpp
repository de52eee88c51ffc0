#include "mainwindow/rejestr_okien.h"

#include "core/FormOperat.h"
#include "core/globals.h"
#include "db/okna.h"
#include "dictionaries/FormLekarz.h"
#include "dictionaries/FormPIW.h"
#include "dictionaries/menu_slownikow.h"
#include "dictionaries/wybor.h"
#include "mainwindow/FormOpcje.h"
#include "mainwindow/FormPracuja.h"
#include "mainwindow/FormUzytkownik.h"
#include "mainwindow/otwieranie.h"
#include "mainwindow/wpisy.h"
#include "platform/messages.h"
#include "programmes/aujeszky/FormPartiaAuj.h"
#include "programmes/billing/FormModLiczSerGr.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/serology/FormBadanie.h"
#include "programmes/serology/FormPartia.h"
#include "programmes/serology/FormPartiaPliki.h"
#include "programmes/serology/summaries/FormZestawienieSer.h"
#include "programmes/tuberculosis/summaries/FormZestawienieGr.h"

namespace tavrel::glowne {

namespace {

// A dialog of this library: its single instance shown modally (it is hidden, not
// destroyed, when it closes).
template <class Okno>
void dialog(const QString& nazwa) {
    UstawOkno(
        nazwa,
        [](const UstawieniaOkna& u) {
            Okno* w = Okno::instancja();
            WpiszPola(w, u);
            w->exec();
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
    dialog<gruzlica::FormZestawienieGr>(QStringLiteral("FormZestawienieGr"));

    // Programme windows. The serology batch window copies the working date and the
    // district and binds its batches itself when it is opened.
    UstawOkno(
        QStringLiteral("FormPartia"), [](const UstawieniaOkna&) { serologia::FormPartia::otworz(); },
        [] { return static_cast<QWidget*>(serologia::FormPartia::instancja()); });
    // The batch window opens its sample window through the opener this registers; the
    // main window knows the instance only to fill its remark hints at start.
    serologia::PrzygotujOknoProbek();
    serologia::PodlaczWymianePlikow();
    // Closing the hints window refills the hint list of every batch and sample window it
    // finds among the windows that take picks; the serology sample window is one of them.
    slowniki::RejestrWyboru::zarejestruj(QStringLiteral("FormBadanie"), FormBadanie::instancja());
    UstawOkno(
        QStringLiteral("FormBadanie"),
        [](const UstawieniaOkna&) {
            PokazInfo(QStringLiteral("Próbki otwiera się z okna partii (przycisk \"Próbki\")."), QStringLiteral("INFORMACJA"));
        },
        [] { return static_cast<QWidget*>(FormBadanie::instancja()); });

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

    // The serology and tuberculosis billing: the rates window opened by the menu entry,
    // and the windows of the bills' own module that the settlement list opens by name.
    dialog<rozliczenia::FormModLiczSerGr>(QStringLiteral("FormModLiczSerGr"));
    rozliczenia::UstawOtwieranieOkien([](const rozliczenia::OknoZNazwy& o) {
        UstawieniaOkna u;
        u.okno = o.nazwa;
        if (!o.zrodloRachunkow.isEmpty()) u.zrodla = {{QStringLiteral("DataDane"), Baza::Rachunek, o.zrodloRachunkow, {}}};
        OtworzOkno(u);
    });

    // The database entries open the institution window when the user data are missing.
    db::UstawOknoUzytkownik([] { PokazUzytkownika(); });
}

}  // namespace tavrel::glowne
