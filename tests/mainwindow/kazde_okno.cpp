#include "kazde_okno.h"

#include "db/stale_aktualizacja.h"
#include "mainwindow/otwieranie.h"
#include "programmes/aujeszky/billing/FormModLiczAuj.h"
#include "programmes/billing/FormModLiczSGr.h"
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/stawki.h"
#include "spacer_wspolne.h"
#include "test_amain_pomoc.h"

#include <QAction>

namespace tavrel::test {

namespace {

// Two herd visits of the month in two localities, as a settlement's rates window leaves
// them in the work table (priced again by the list as it opens), so that the settlement
// lists' choices and bill frames open over them.
void wizytyRozliczenia() {
    for (const auto& [nr, miejscowosc] : {std::pair{"PL0001", "Zgierz"}, std::pair{"PL0002", "Lipno"}})
        g().BazaRobot.insert(QStringLiteral("WyliczeniowySGr"),
                             {{"NRGOSPOD", nr}, {"Wlasciciel", "Nowak Jan"}, {"MIEJSCOWOSCPOBR", miejscowosc},
                              {"NrPosesja", "Polna 1"}, {"DataPobr", QDate(2024, 5, 6)}, {"Lekarz", "Kos Jan"},
                              {"PartiaS", 1}, {"OgolemS", 4}, {"PartiaGr", 1}, {"OgolemGr", 3}});
}

// A clinic of the vet register named at length, with its town and street, so that the lists
// of clinics show the longest value a clerk meets (with the register's columns the program
// adds as it starts).
void dlugaLecznica() {
    for (const sql::Column& k : db::KolumnyDodane(QStringLiteral("Lekarz"))) g().BazaStale.addColumn(QStringLiteral("Lekarz"), k);
    g().BazaStale.insert(QStringLiteral("Lekarz"), {{"Nazwa", QStringLiteral("Gabinet Nowak")}, {"Miasto", QStringLiteral("Testowo")},
                                                    {"Ulica", QStringLiteral("ul. Lesna 2")}, {"Imie", "Jan"}, {"Nazwisko", "Nowak"},
                                                    {"LekarzNr", "7"}, {"KodPIW", "1426"}, {"Rodzaj", "Lekarz"}});
}

rozliczenia::Stawka stawka(const char* tekst) { return *rozliczenia::Stawka::z(QString::fromLatin1(tekst)); }

// The settlement lists their rates windows show ("&OK" over the month's visits), each shown
// as its rates window shows it.
QWidget* listaSGr() {
    rozliczenia::KontekstListy k;
    k.stawki = {stawka("23,40"), stawka("11,70"), stawka("9,36"), stawka("23,40"), stawka("7,02"), stawka("5,304")};
    k.od = QStringLiteral("01.05.2024");
    k.do_ = QStringLiteral("31.05.2024");
    k.lekarz = rozliczenia::WszyscyLekarze;
    k.kodPiw = QStringLiteral("1426");
    k.nizszeNizGr = k.nizszeNizS = QStringLiteral("34,00");
    auto* l = rozliczenia::FormModLiczSGr::instancja();
    l->ustawKontekst(k);
    l->ustawOpis(QStringLiteral("DANE ZA OKRES OD 01.05.2024 DO 31.05.2024"));
    return l;
}
QWidget* listaAuj() {
    rozliczenia::KontekstRozliczeniaSwin k;
    k.s1 = stawka("23,40");
    k.s2 = stawka("7,02");
    k.s6 = stawka("5,304");
    k.nizszeNiz = QStringLiteral("34,00");
    k.od = QStringLiteral("01.05.2024");
    k.do_ = QStringLiteral("31.05.2024");
    k.lekarz = rozliczenia::WszyscyLekarze;
    k.kodPiw = QStringLiteral("1426");
    auto* l = rozliczenia::aujeszky::FormModLiczAuj::instancja();
    l->ustawKontekst(k);
    l->ustawOpis(QStringLiteral("DANE ZA OKRES OD 01.05.2024 DO 31.05.2024"));
    return l;
}

// A window shown (not modally) by `otworz`, set up as on its showing, looked at by `co`.
bool przyOknie(const std::function<QWidget*()>& otworz, const std::function<void(QWidget*, bool)>& co) {
    g().InicjujOkno = true;
    QWidget* w = otworz();
    w->show();
    QApplication::processEvents();
    co(w, false);
    return true;
}

// A window the main window's menu entry shows modally, looked at by `co` while it is up.
bool przyOknieZMenu(aMain& glowne, const char* akcja, const std::function<void(QWidget*, bool)>& co) {
    auto* a = glowne.findChild<QAction*>(QString::fromLatin1(akcja));
    return a && PrzyOknieModalnym([a] { a->trigger(); }, co);
}

}  // namespace

int KazdeOkno(int od, int co, const std::function<void(QWidget*, const QString&)>& ogladaj) {
    Przebieg p;
    Instalacja(p.fx, {{"KodPIW1", "1426"}});
    PoZalogowaniu();
    aMain glowne;
    glowne.UstawKodPowiatu(QStringLiteral("1426"));
    wizytyRozliczenia();
    dlugaLecznica();
    // the registered windows, then those their own windows open over what they hand them
    // (the settlement lists), and those a menu entry opens over a programme's database
    // (the outbreak report)
    struct Okno {
        QString nazwa;
        std::function<bool(const std::function<void(QWidget*, bool)>&)> przy;
    };
    QList<Okno> okna;
    for (const QString& nazwa : glowne::ZarejestrowaneOkna())
        okna << Okno{nazwa, [nazwa](const auto& co) { return PrzyOknieZarejestrowanym(nazwa, co); }};
    okna << Okno{QStringLiteral("FormModLiczSGr"), [](const auto& co) { return przyOknie(listaSGr, co); }};
    okna << Okno{QStringLiteral("FormModLiczAuj"), [](const auto& co) { return przyOknie(listaAuj, co); }};
    okna << Okno{QStringLiteral("FormRaportPLW"), [&glowne](const auto& co) {
                     // the working date and the laboratory's address the programmes' entries
                     // ask for first
                     glowne.UstawDateRobocza(g().DataRobocza.isValid() ? g().DataRobocza : QDate::currentDate());
                     glowne.UstawMaile(QString(), QStringLiteral("lab@piw.pl"));
                     return przyOknieZMenu(glowne, "menRaportPLW", co);
                 }};
    // (TAVREL_OKNA: the names of the windows alone to walk, by commas, for looking into one)
    const QStringList tylko = qEnvironmentVariable("TAVREL_OKNA").split(QLatin1Char(','), Qt::SkipEmptyParts);
    int sprawdzone = 0;
    for (qsizetype i = od; i < okna.size(); i += co) {
        const QString& nazwa = okna[i].nazwa;
        if (!tylko.isEmpty() && !tylko.contains(nazwa)) continue;
        p.fx.messages.clear();
        sprawdzone += okna[i].przy([&](QWidget* w, bool modalnie) {
            QPointer<QWidget> okno = w;
            ogladaj(w, nazwa);
            if (okno && modalnie) okno->close();
            else if (okno) okno->hide();
        }) ? 1 : 0;
    }
    return sprawdzone;
}
void KazdeOknoProgramow(const std::function<void(QWidget*, const QString&)>& ogladaj) {
    Urzednik u;
    u.pierwszyDzien();
    QVERIFY(!QTest::currentTestFailed());
    auto krok = [&](const QString& nazwa) { return [&, nazwa](QWidget* w) { ogladaj(w, nazwa); }; };
    struct Wejscie {
        QList<const char*> przyciski;
        const char* okno;
    };
    const Wejscie wejscia[] = {{{"ComASF", "ComAsfSwinie"}, "FormPartiaASF14"},
                               {{"ComASF", "ComAsfDziki"}, "FormProbkaASF14"},
                               {{"ComAIV"}, "FormPartiaAIV"},
                               {{"ComWlosien"}, "FormPartiaWlosien"},
                               {{"ComCSF"}, "FormProbkaCSF14"}};
    for (const Wejscie& w : wejscia)
        QVERIFY2(Wejdz(u, w.przyciski, QString::fromLatin1(w.okno), krok(QString::fromLatin1(w.okno))), w.okno);
    const QList<std::pair<QStringList, QString>> menu{
        {{QStringLiteral("Operacje dnia"), QStringLiteral("Raport PLW o chorobie podlegającej notyfikacji")},
         QStringLiteral("FormRaportPLW")},
        {{QStringLiteral("Operacje dnia"), QStringLiteral("Raport Salmonella"), QStringLiteral("Kury nioski")},
         QStringLiteral("FormRaportSalmonella")}};
    for (const auto& [sciezka, okno] : menu)
        QVERIFY2(WOknie(okno, [&] { WybierzZMenu(&u.glowne(), sciezka); }, krok(okno)), qPrintable(okno));
}

}  // namespace tavrel::test
