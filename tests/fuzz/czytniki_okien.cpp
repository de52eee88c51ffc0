// The batch windows' header readers ("Wczytaj nagłówek partii z pliku", ComWczytPart): the
// file chosen in the open dialog, its header read into a new batch frame. Past the opening
// check when the frame opened (FramePartia shown); nothing is saved. The serology, Aujeszky,
// tuberculosis and bluetongue windows read the header themselves; the avian influenza and
// ASF farm windows through the kit's reader (programmes/common/farms/naglowek_partii.cpp); the
// trichinella window also adds the client the header names to the plants' register.
#include "czytniki.h"

#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/okna/messages.h"
#include "test_aiv_okna_wspolne.h"
#include "test_asf_wymiana_wspolne.h"
#include "test_btv_wspolne.h"
#include "test_gruzlica_wspolne.h"
#include "test_partia_auj_wspolne.h"
#include "test_partia_wspolne.h"
#include "test_wlosnie_wspolne.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <cstdio>

namespace tavrel::fuzz {

namespace {

// Notes that the watched widget was shown.
class Pokazany : public QObject {
public:
    bool pokazany = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) pokazany = true;
        return false;
    }
};

// A window fixture F with its window open (opening writes what a first opening writes, so
// it comes before the databases are read) and the open dialog answering with the file.
template <class F, QWidget* (*Otworz)(F&)>
struct ZOknem {
    F f;
    QWidget* okno = Otworz(f);
    desktop::Recorder pliki;
    msg::Recorder komunikaty;  // the boxes of the reading (their default answers)
    Pokazany ramka;
};

// Reads the file's header through the window: past the opening check when the new batch
// frame opened, even when a check of the header (its month) then dropped it again. Keys:
// the clients the header added to the plants' register.
template <class F, QWidget* (*Otworz)(F&)>
Czytnik naglowek(const QString& nazwa) {
    using Z = ZOknem<F, Otworz>;
    return NaFixture<Z>(
        nazwa, [](Z&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
        [](Z& z, const QString& plik) {
            const QString klienci = QStringLiteral("SELECT IdRzezni FROM ZAKLAD");
            const bool zaklady = g().BazaStale.tables().contains(QStringLiteral("ZAKLAD"), Qt::CaseInsensitive);
            const QStringList przed = zaklady ? Klucze(g().BazaStale, klienci) : QStringList();
            // The pending load of the rest of the file is set too (it is never saved here).
            if (auto* wczyt = z.okno->template findChild<QCheckBox*>(QStringLiteral("CheckWczyt"))) wczyt->setChecked(true);
            auto* ramka = z.okno->template findChild<QWidget*>(QStringLiteral("FramePartia"));
            if (!ramka) return true;
            ramka->installEventFilter(&z.ramka);
            z.pliki.choose(plik);
            z.okno->template findChild<QPushButton*>(QStringLiteral("ComWczytPart"))->click();
            ramka->removeEventFilter(&z.ramka);
            if (!z.ramka.pokazany) {
                if (qEnvironmentVariableIsSet("TAVREL_FUZZ_DEBUG"))
                    std::fprintf(stderr, "boxes: %s\n", qPrintable(z.komunikaty.texts().join(u'/')));
                return true;
            }
            QStringList nowi = zaklady ? Klucze(g().BazaStale, klienci) : QStringList();
            for (const QString& k : przed) nowi.removeOne(k);
            Zapisano({-1, nowi, TekstPliku(plik)});
            return false;
        });
}

// The windows' file sides are registered by the driver's start, as by the program's.
QWidget* serologii(test::Srodowisko& s) { return s.otworz(); }
QWidget* aujeszky(test::WymianaAuj& w) { return w.s.otworz(); }
QWidget* gruzlicy(test::SrodowiskoGr& s) { return s.otworzGr(); }
QWidget* btv(test::Btv& c) { return c.otworz(); }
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
         {{"zlecenie_wlosnie", {}}, {"zlecenie_wlosnie_klient", {"PL14019999"}}, {"zlecenie_wlosnie_inny_miesiac", {"PL14018888"}}}});
}

}  // namespace tavrel::fuzz
