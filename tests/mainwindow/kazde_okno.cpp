#include "kazde_okno.h"

#include "db/gruzlica.h"
#include "db/programy/bazy_programow.h"
#include "db/serologia.h"
#include "db/stale_aktualizacja.h"
#include "mainwindow/otwieranie.h"
#include "programmes/aujeszky/billing/FormModLiczAuj.h"
#include "programmes/billing/FormModLiczSGr.h"
#include "programmes/bluetongue/billing/FormModLiczBTV.h"
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/stawki.h"
#include "spacer_wspolne.h"
#include "test_amain_pomoc.h"

#include <QAction>
#include <algorithm>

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

// The installation's dictionaries given the long values a district's own hold (a clinic
// with its town and street, a vet of a double surname, a breed named at length, remark hints
// of a whole line) and the month's visits a locality of many herds with long owners' names,
// so that the windows' captions, boxes and lists are walked with such values.
void dlugieWartosci() {
    // (the columns and tables the program's upgrades add as it starts, which the windows read:
    // the vet's number and kind, the outbreak report's list of diseases among them)
    db::AktualizujStale();
    db::AktualizujStalePozne();
    g().BazaStale.insert(QStringLiteral("Lekarz"),
                         {{"NAZWA", QStringLiteral("Gabinet Weterynaryjny Nowak-Przybyszewski")}, {"Imie", QStringLiteral("Bartłomiej")},
                          {"Nazwisko", QStringLiteral("Przybyszewski-Kowal")}, {"LekarzNr", "L12345"}, {"Miasto", QStringLiteral("Konstantynów Łódzki")},
                          {"Ulica", QStringLiteral("ul. Marszałka Piłsudskiego 125")},
                          {"Uwagi", QStringLiteral("Przyjmuje w dni robocze od 8 do 16, w soboty po uzgodnieniu telefonicznym")}});
    // (an operator of a double surname and two given names beside the short logins)
    g().BazaStale.insert(QStringLiteral("OPERATORZY"), {{"OP_NUMER", "002"}, {"OP_NAZWISKO", QStringLiteral("Wiśniewska-Kowalczyk Aleksandra Maria")},
                                                        {"OP_LOGIN", "akw"}, {"OP_RODZAJ", "Operator"}, {"OP_HASLO", KodujHaslo("Tajne2")}});
    g().BazaStale.insert(QStringLiteral("RASA"),
                         {{"IDGatunek", 1}, {"KodRasa", "HO"}, {"NazRasa", QStringLiteral("holsztyńsko-fryzyjska odmiany czarno-białej")}});
    for (const char* t : {"UwagiPartia", "UwagiProbka"})
        g().BazaStale.insert(QString::fromLatin1(t),
                             {{"PODPOWIEDZ", QStringLiteral("Próbki pobrane w obecności właściciela stada, zwierzęta oznakowane zgodnie z przepisami")}});
    for (int i = 3; i <= 26; ++i)
        g().BazaRobot.insert(QStringLiteral("WyliczeniowySGr"),
                             {{"NRGOSPOD", QStringLiteral("PL%1").arg(i, 4, 10, QLatin1Char('0'))},
                              {"Wlasciciel", QStringLiteral("Przybyszewska-Kowal Małgorzata")},
                              {"MIEJSCOWOSCPOBR", QStringLiteral("Konstantynów Łódzki")}, {"NrPosesja", QStringLiteral("Piłsudskiego %1").arg(i)},
                              {"DataPobr", QDate(2024, 5, 1 + i)}, {"Lekarz", QStringLiteral("Przybyszewski-Kowal Bartłomiej")},
                              {"PartiaS", 1}, {"OgolemS", 4 + i}, {"PartiaGr", 1}, {"OgolemGr", 3}});
    // (a clinic of a 50-character name, town and street, and a long value in every dictionary
    // a window lists or offers)
    const QString nazwa50 = QStringLiteral("Gabinet Weterynaryjny Zwierząt Gospodarskich Nowaka").left(50);
    const QString miasto50 = QStringLiteral("Konstantynów Łódzki-Zgierz Południowy Przedmieście").left(50);
    const QString ulica50 = QStringLiteral("ul. Marszałka Józefa Piłsudskiego i Generała Sikor").left(50);
    g().BazaStale.insert(QStringLiteral("Lekarz"), {{"NAZWA", nazwa50}, {"Imie", QStringLiteral("Bartłomiej")}, {"Nazwisko", QStringLiteral("Przybyszewski-Kowal")},
                                                    {"LekarzNr", "L54321"}, {"Miasto", miasto50}, {"Ulica", ulica50}, {"KodPIW", "1426"},
                                                    {"Rodzaj", "Lekarz"}});
    const QString uwagi = QStringLiteral("Badane corocznie w ramach programu zwalczania chorób, próbki pobierane w obecności właściciela");
    g().BazaStale.insert(QStringLiteral("GATUNEK"),
                         {{"IDGatunek", 99}, {"NazGatunek", QStringLiteral("Jeleniowate hodowlane fermowe z odłowu w lasach")}, {"UWAGI", uwagi}});
    g().BazaStale.insert(QStringLiteral("TKANKA"),
                         {{"IDTkanka", 99}, {"NazTkanka", QStringLiteral("kał ze zgarniaków i ściółka z kurnika drobiu")}, {"UWAGI", uwagi}});
    g().BazaStale.insert(QStringLiteral("MPobrania"),
                         {{"IDMPobrania", 99}, {"NazMPobrania", QStringLiteral("Gospodarstwo rolne w miejscowości zamieszkania")}, {"UWAGI", uwagi}});
    g().BazaStale.insert(QStringLiteral("MASC"), {{"IDGatunek", 1}, {"KodMasc", "CBCZ"}, {"NazMasc", QStringLiteral("czarno-biała z łatami")}});
    g().BazaStale.insert(QStringLiteral("LABORATORIUM"), {{"IDLabor", 99}, {"Nazwa", QStringLiteral("Zakład Higieny Weterynaryjnej ") + nazwa50},
                                                          {"Miasto", miasto50}, {"Ulica", ulica50}, {"Uwagi", uwagi}});
    g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", "1426"}, {"NAZWA", QStringLiteral("Powiatowy Inspektorat Weterynarii w Zgierzu")},
                                                 {"KodPocztowy", "95-100"}, {"Miasto", miasto50}, {"Ulica", ulica50},
                                                 {"Telefon", QStringLiteral("42 716 21 34 wew. 112")},
                                                 {"Email", QStringLiteral("sekretariat.inspektoratu@zgierz.piw.wetgiw.gov.pl")},
                                                 {"Uwagi", uwagi}, {"W", QStringLiteral("Zgierzu")}, {"NIP", "732-100-20-30"}});
    // (and one clinic whose town and street make it the longest line of the clinic lists)
    g().BazaStale.insert(QStringLiteral("Lekarz"), {{"Nazwa", QStringLiteral("Gabinet Nowak")}, {"Miasto", QStringLiteral("Testowo")},
                                                    {"Ulica", QStringLiteral("ul. Lesna 2")}, {"Imie", "Jan"}, {"Nazwisko", "Nowak"},
                                                    {"LekarzNr", "7"}, {"KodPIW", "1426"}, {"Rodzaj", "Lekarz"}});
}

rozliczenia::Stawka stawka(const char* tekst) { return *rozliczenia::Stawka::z(QString::fromLatin1(tekst)); }

// The district of the walk under way, as the settlement lists are handed it.
QString& powiatObchodu() {
    static QString p = QStringLiteral("1426");
    return p;
}

// The settlement lists their rates windows show ("&OK" over the month's visits), each shown
// as its rates window shows it.
QWidget* listaSGr() {
    rozliczenia::KontekstListy k;
    k.stawki = {stawka("23,40"), stawka("11,70"), stawka("9,36"), stawka("23,40"), stawka("7,02"), stawka("5,304")};
    k.od = QStringLiteral("01.05.2024");
    k.do_ = QStringLiteral("31.05.2024");
    k.lekarz = rozliczenia::WszyscyLekarze;
    k.kodPiw = powiatObchodu();
    k.nizszeNizGr = k.nizszeNizS = QStringLiteral("34,00");
    auto* l = rozliczenia::FormModLiczSGr::instancja();
    l->ustawKontekst(k);
    l->ustawOpis(QStringLiteral("DANE ZA OKRES OD 01.05.2024 DO 31.05.2024"));
    l->przygotujOtwarcie(true);
    return l;
}
// A pig-style settlement list (Aujeszky's disease, bluetongue) as its rates window shows it.
template <class Lista>
QWidget* listaSwin() {
    rozliczenia::KontekstRozliczeniaSwin k;
    k.s1 = stawka("23,40");
    k.s2 = stawka("7,02");
    k.s6 = stawka("5,304");
    k.nizszeNiz = QStringLiteral("34,00");
    k.od = QStringLiteral("01.05.2024");
    k.do_ = QStringLiteral("31.05.2024");
    k.lekarz = rozliczenia::WszyscyLekarze;
    k.kodPiw = powiatObchodu();
    auto* l = Lista::instancja();
    l->ustawKontekst(k);
    l->ustawOpis(QStringLiteral("DANE ZA OKRES OD 01.05.2024 DO 31.05.2024"));
    l->przygotujOtwarcie(true);
    return l;
}

// A window shown (not modally) by `otworz`, which asks its set-up at the showing, looked at
// by `co`.
bool przyOknie(const std::function<QWidget*()>& otworz, const std::function<void(QWidget*, bool)>& co) {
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

int KazdeOkno(int od, int co, const std::function<void(QWidget*, const QString&)>& ogladaj, const QStringList& tylkoTe,
              const QString& powiat) {
    Przebieg p;
    Instalacja(p.fx, {{"KodPIW1", powiat}});
    PoZalogowaniu();
    // (the installation's first operator, its administrator, as on a clerk's first day: the
    // operators' window opens its frames for a new operator and for a correction)
    g().OperatorRodzaj = QStringLiteral("Administrator");
    aMain glowne;
    glowne.UstawKodPowiatu(powiat);
    powiatObchodu() = powiat;
    wizytyRozliczenia();
    dlugieWartosci();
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
    okna << Okno{QStringLiteral("FormModLiczAuj"), [](const auto& co) { return przyOknie(listaSwin<rozliczenia::aujeszky::FormModLiczAuj>, co); }};
    // (the registered bluetongue list opens over no visits of its own)
    okna << Okno{QStringLiteral("FormModLiczBTVZWizytami"),
                 [](const auto& co) { return przyOknie(listaSwin<rozliczenia::btv::FormModLiczBTV>, co); }};
    okna << Okno{QStringLiteral("FormRaportPLW"), [&glowne](const auto& co) {
                     // the working date and the laboratory's address the programmes' entries
                     // ask for first
                     glowne.UstawDateRobocza(g().DataRobocza.isValid() ? g().DataRobocza : QDate::currentDate());
                     glowne.UstawMaile(QString(), QStringLiteral("lab@piw.pl"));
                     return przyOknieZMenu(glowne, "menRaportPLW", co);
                 }};
    // (TAVREL_OKNA: the names of the windows alone to walk, by commas, for looking into one)
    const QStringList tylko = tylkoTe.isEmpty() ? qEnvironmentVariable("TAVREL_OKNA").split(QLatin1Char(','), Qt::SkipEmptyParts) : tylkoTe;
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
void KazdeOknoProgramow(const std::function<void(QWidget*, const QString&)>& ogladaj, const std::function<void()>& poPierwszymDniu) {
    Urzednik u;
    u.pierwszyDzien();
    QVERIFY(!QTest::currentTestFailed());
    if (poPierwszymDniu) poPierwszymDniu();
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

namespace {

// The entries of the batch windows: the district, the main window's buttons, the window.
struct WejsciePartii {
    const char* powiat;
    QList<const char*> przyciski;
    const char* okno;
};
const WejsciePartii WejsciaPartii[] = {{"1426", {"Command1"}, "FormPartia"},
                               {"1426", {"ComGruzlica"}, "FormPartiaGr"},
                               {"1426", {"ComAuj"}, "FormPartiaAuj"},
                               {"1426", {"ComBTV"}, "FormPartiaBTV"},
                               {"1426", {"ComWlosien"}, "FormPartiaWlosien"},
                               {"1426", {"ComWscieklizna"}, "FormPartiaWscieklizna"},
                               {"1426", {"ComSzczep"}, "FormPartiaSzczep"},
                               {"1426", {"ComASF", "ComAsfSwinie"}, "FormPartiaASF14"},
                               {"1426", {"ComAIV"}, "FormPartiaAIV"},
                               {"3064", {"ComCSF"}, "FormPartiaCSF"},
                               {"3064", {"ComASF"}, "FormPartiaASF"}};

}  // namespace

void WierszeOkienPartii() {
    QTest::addColumn<QString>("okno");
    for (const WejsciePartii& w : WejsciaPartii) QTest::newRow(w.okno) << QString::fromLatin1(w.okno);
}

int KazdeOknoPartii(const std::function<void(QWidget*, const QString&)>& ogladaj, const std::function<void(const QString&)>& przedWejsciem,
                    const QStringList& tylko) {
    using Wejscie = WejsciePartii;
    const auto& wejscia = WejsciaPartii;
    const auto doOtwarcia = [&](const Wejscie& w) { return tylko.isEmpty() || tylko.contains(QString::fromLatin1(w.okno)); };
    int otwarte = 0;
    for (const char* powiat : {"1426", "3064"}) {
        if (std::none_of(std::begin(wejscia), std::end(wejscia),
                         [&](const Wejscie& w) { return qstrcmp(w.powiat, powiat) == 0 && doOtwarcia(w); }))
            continue;
        Urzednik u{QString::fromLatin1(powiat)};
        u.pierwszyDzien();
        if (QTest::currentTestFailed()) return otwarte;
        for (const Wejscie& w : wejscia) {
            if (qstrcmp(w.powiat, powiat) != 0 || !doOtwarcia(w)) continue;
            const QString okno = QString::fromLatin1(w.okno);
            if (przedWejsciem) przedWejsciem(okno);
            const bool bylo = Wejdz(u, w.przyciski, okno, [&](QWidget* o) { ogladaj(o, okno); });
            if (!bylo) QTest::qFail(qPrintable(okno + QStringLiteral(" did not open")), __FILE__, __LINE__);
            if (!bylo) return otwarte;
            ++otwarte;
        }
    }
    return otwarte;
}

void PlikZPartia(const QString& okno) {
    using Lancuch = bool (*)(const db::Okres&);
    const QHash<QString, Lancuch> lancuchy{
        {QStringLiteral("FormPartia"), [](const db::Okres& o) { return db::ComTworzBazy(o); }},
        {QStringLiteral("FormPartiaGr"), [](const db::Okres& o) { return db::TworzBazyGr(o); }},
        {QStringLiteral("FormPartiaAuj"), [](const db::Okres& o) { return db::programy::ComTworzBazyAuj(o); }},
        {QStringLiteral("FormPartiaBTV"), [](const db::Okres& o) { return db::programy::ComTworzBazyBTV(o); }},
        {QStringLiteral("FormPartiaWlosien"), [](const db::Okres& o) { return db::programy::ComTworzBazyWlosien(o); }},
        {QStringLiteral("FormPartiaWscieklizna"), [](const db::Okres& o) { return db::programy::ComTworzBazyWscieklizna(o); }},
        {QStringLiteral("FormPartiaSzczep"), [](const db::Okres& o) { return db::programy::ComTworzBazySzczep(o); }},
        {QStringLiteral("FormPartiaASF14"), [](const db::Okres& o) { return db::programy::ComTworzBazyASF14_2019(o); }},
        {QStringLiteral("FormPartiaAIV"), [](const db::Okres& o) { return db::programy::OtworzBazeAIV(o); }},
        {QStringLiteral("FormPartiaCSF"), [](const db::Okres& o) { return db::programy::ComTworzBazyCSF(o); }},
        {QStringLiteral("FormPartiaASF"), [](const db::Okres& o) { return db::programy::ComTworzBazyASF(o); }}};
    const Lancuch lancuch = lancuchy.value(okno);
    QVERIFY2(lancuch, qPrintable(okno));
    QVERIFY2(lancuch(db::OkresRoboczy()), qPrintable(okno));
    g().BazaProgramu.insert(QStringLiteral("PARTIA"), {{"Partia", 1}, {"Uwagi", QStringLiteral("Pobrano w obecności właściciela")}});
}

}  // namespace tavrel::test
