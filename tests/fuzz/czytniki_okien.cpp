// The batch windows' header readers ("Wczytaj nagłówek partii z pliku", ComWczytPart): the
// file chosen in the open dialog, its header read into a new batch frame. Past the opening
// check when the frame opened (FramePartia shown); nothing is saved. The serology, Aujeszky,
// tuberculosis and bluetongue windows read the header themselves; the avian influenza and
// ASF farm windows through the kit's reader (programmes/common/naglowek_partii.cpp); the
// trichinella window also adds the client the header names to the plants' register.
#include "czytniki.h"

#include "platform/desktop.h"
#include "platform/messages.h"
#include "programmes/bluetongue/FormPartiaBTVPliki.h"
#include "programmes/serology/FormPartiaPliki.h"
#include "programmes/tuberculosis/FormPartiaGrPliki.h"
#include "test_aiv_okna_wspolne.h"
#include "test_asf_wymiana_wspolne.h"
#include "test_btv_wspolne.h"
#include "test_gruzlica_wspolne.h"
#include "test_partia_auj_wspolne.h"
#include "test_partia_wspolne.h"
#include "test_wlosnie_wspolne.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <cstdio>

namespace tavrel::fuzz {

namespace {

// A window fixture F with its window open (opening writes what a first opening writes, so
// it comes before the databases are read) and the open dialog answering with the file.
template <class F, QWidget* (*Otworz)(F&)>
struct ZOknem {
    F f;
    QWidget* okno = Otworz(f);
    desktop::Recorder pliki;
    msg::Recorder komunikaty;  // the boxes of the reading (their default answers)
};

// Reads the file's header through the window.
template <class F, QWidget* (*Otworz)(F&)>
Czytnik naglowek(const QString& nazwa) {
    using Z = ZOknem<F, Otworz>;
    return NaFixture<Z>(
        nazwa, [](Z&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
        [](Z& z, const QString& plik) {
            // The pending load of the rest of the file is set too (it is never saved here).
            if (auto* wczyt = z.okno->template findChild<QCheckBox*>(QStringLiteral("CheckWczyt"))) wczyt->setChecked(true);
            z.pliki.choose(plik);
            z.okno->template findChild<QPushButton*>(QStringLiteral("ComWczytPart"))->click();
            const auto* ramka = z.okno->template findChild<QWidget*>(QStringLiteral("FramePartia"));
            const bool odmowa = !ramka || !ramka->isVisible();
            if (odmowa && qEnvironmentVariableIsSet("TAVREL_FUZZ_DEBUG"))
                std::fprintf(stderr, "boxes: %s\n", qPrintable(z.komunikaty.texts().join(u'/')));
            return odmowa;
        });
}

// The windows' file exchange is linked in by the program's start (as the window tests do).
QWidget* serologii(test::Srodowisko& s) {
    serologia::PodlaczWymianePlikow();
    return s.otworz();
}
QWidget* aujeszky(test::WymianaAuj& w) { return w.s.otworz(); }
QWidget* gruzlicy(test::SrodowiskoGr& s) {
    gruzlica::PodlaczWymianePlikowGr();
    return s.otworzGr();
}
QWidget* btv(test::Btv& c) {
    bluetongue::PodlaczWymianePlikowBtv();
    return c.otworz();
}
QWidget* aiv(test::AivOkna& s) { return s.otworz(); }
QWidget* asf(test::WymianaAsf& w) { return w.s.otworz(); }
QWidget* wlosni(test::Wlosnie& w) { return w.otworz(); }

}  // namespace

QList<Czytnik> CzytnikiOkien() {
    return ZeZiarnami(
        {naglowek<test::Srodowisko, serologii>(QStringLiteral("okno serologii: nagłówek partii")),
         naglowek<test::WymianaAuj, aujeszky>(QStringLiteral("okno Aujeszky: nagłówek partii")),
         naglowek<test::SrodowiskoGr, gruzlicy>(QStringLiteral("okno gruźlicy: nagłówek partii")),
         naglowek<test::Btv, btv>(QStringLiteral("okno BTV: nagłówek partii")),
         naglowek<test::AivOkna, aiv>(QStringLiteral("okno AIV: nagłówek partii")),
         naglowek<test::WymianaAsf, asf>(QStringLiteral("okno ASF: nagłówek partii")),
         naglowek<test::Wlosnie, wlosni>(QStringLiteral("okno włośni: nagłówek partii z klientem"))},
        {{{"zamowienie_serologia", {}}, {"zamowienie_partii.txt", {}}},
         {{"zamowienie_partii_auj.txt", {}}},
         {{"gruzlica_partia", {}}},
         {{"zamowienie_btv.txt", {}}},
         {{"zamowienie_partii_aiv.txt", {}}},
         {{"zamowienie_partii_asf14.txt", {}}},
         {{"zlecenie_wlosnie", {}}, {"zlecenie_wlosnie_klient", {}}}});
}

}  // namespace tavrel::fuzz
