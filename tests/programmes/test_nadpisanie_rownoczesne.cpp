// A save written over another workstation's values decides as the frame's save decides over
// the stored ones: a window has a record open for correction, the other workstation (a second
// connection to the same shared data: the SQLite folder, or the server in the entry's
// ".serwer" run) changes the very field a decision of the save depends on (a herd number, a
// building, a sample's or report's number, a record's number its numbers follow, a flock's
// official-test flag), this workstation's save of another field is refused, the clerk answers
// "Tak", and what is stored is what the frame's save does with the typed values over the
// stored ones: a number taken refused with its message or moved past the highest, a number
// changed back taken as a change, the numbers moved with their record, a flag a test set kept.
#include "dictionaries/FormGospodarstwo.h"
#include "dictionaries/FormZaklad.h"
#include "platform/sql/poprawki.h"
#include "programmes/outbreak/FormProbkaCSF14.h"
#include "programmes/outbreak/FormRaportPLW.h"
#include "programmes/aujeszky/siedziby_auj.h"
#include "programmes/salmonella/stado.h"
#include "support/kontrolki.h"
#include "support/testmain.h"
#include "test_aiv_okna_wspolne.h"
#include "test_asf_pojedyncze_wspolne.h"
#include "test_aujeszky_wspolne.h"
#include "test_btv_wspolne.h"
#include "test_csf_wspolne.h"
#include "test_gruzlica_wspolne.h"
#include "test_salmonella_wspolne.h"
#include "test_szczepienia_wspolne.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <memory>

using namespace tavrel;
using namespace tavrel::test;

namespace {

const QString TekstNadpisania = QStringLiteral("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy.");
// The herd numbers: the seat corrected holds N1, the other workstation renumbers it to N3.
const QString N1 = QStringLiteral("123456789-001");
const QString N3 = QStringLiteral("123456789-003");

// The row of `tabela` where `warunek` holds, as another workstation's save changes it (no
// list of that workstation holds it: written as it stands).
void zmienNaInnym(const sql::Database& a, const QString& tabela, const QString& warunek, const QVariantMap& w) {
    const auto r = a.first(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(a.idSelect(), sql::Database::q(tabela), warunek));
    if (!r) qFatal("Brak wiersza %s", qPrintable(warunek));
    sql::ZapiszPoprawke(a, tabela, r->value(sql::Wiersz).toLongLong(), w);
}

// A record like the row of `tabela` where `warunek` holds, with the columns `inne` of its
// own, added by another workstation.
void dodajNaInnym(const sql::Database& a, const QString& tabela, const QString& warunek, const QVariantMap& inne) {
    const auto r = a.first(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(sql::Database::q(tabela), warunek));
    if (!r) qFatal("Brak wiersza %s", qPrintable(warunek));
    const QSqlRecord rekord = r->record();
    // The server names the columns in lower case: a column of its own replaces the copied one
    // of any letter case.
    QVariantMap w = inne;
    for (int i = 0; i < rekord.count(); ++i) {
        const QString k = rekord.fieldName(i);
        if (std::none_of(inne.keyBegin(), inne.keyEnd(), [&](const QString& n) { return n.compare(k, Qt::CaseInsensitive) == 0; }))
            w.insert(k, rekord.value(i));
    }
    a.insert(tabela, w);
}

// One workstation's window over the records, with all that keeps it alive.
struct Stanowisko {
    std::shared_ptr<void> zycie;
    QWidget* okno = nullptr;
    msg::Recorder* komunikaty = nullptr;
    sql::Database baza;  // where the records are
};

// A window's correction as the table's row tries it: the buttons opening the frame and saving
// it, the box the clerk types into and what is typed on after its text, the frame, what the
// other workstation saves meanwhile, and the statements reading what is stored (one text
// column, row by row; "%1" the row identity) and the typed box's column (the corrected row first).
struct Poprawka {
    Stanowisko s;
    const char* popraw;
    const char* zapisz;
    const char* pole;
    QString dopisane;
    const char* ramka;
    std::function<void(const sql::Database&)> inne;
    QString zapisane;
    QString wpisane;
};

template <class F>
Stanowisko stanowisko(std::shared_ptr<F> f, QWidget* okno, msg::Recorder& komunikaty, const sql::Database& baza) {
    komunikaty.clear();
    komunikaty.answers.clear();
    return {f, okno, &komunikaty, baza};
}

// A batch window's herd seat N1 (row PartiaG 1) of batch 5 corrected, its remarks typed on.
Poprawka siedziba(Stanowisko s, std::function<void(const sql::Database&)> inne,
                  const QString& kolumna = QStringLiteral("NrGospod")) {
    return {std::move(s), "ComPoprawG", "ComZapiszFrNaPIW", "TextUwagiG", QStringLiteral("uwaga z B"), "FramePartiaG",
            std::move(inne), QStringLiteral("SELECT %1 FROM PartiaG ORDER BY PartiaG").arg(kolumna),
            QStringLiteral("SELECT Uwagi FROM PartiaG WHERE PartiaG = 1")};
}

// The other workstation renumbers the herd seat to N3 and adds to its batch a seat of N1 (in
// the same building).
void nrZajetyNaInnym(const sql::Database& a) {
    zmienNaInnym(a, QStringLiteral("PartiaG"), QStringLiteral("PartiaG = 1"), {{QStringLiteral("NrGospod"), N3}});
    dodajNaInnym(a, QStringLiteral("PartiaG"), QStringLiteral("PartiaG = 1"),
                 {{QStringLiteral("PartiaG"), 2}, {QStringLiteral("NrGospod"), N1}});
}

// The window of the row `okno`, its records put in, open.
Poprawka poprawka(const QString& okno) {
    if (okno.startsWith(QLatin1String("serology"))) {
        auto f = std::make_shared<Srodowisko>();
        Srodowisko::partia(g().BazaProgramu, 5);
        Srodowisko::siedziba(g().BazaProgramu, 1, 5, N1);
        const bool wrocil = okno.endsWith(QLatin1String("back"));
        // Another batch of the month holds N1 too: a number changed to it is warned of.
        if (wrocil) {
            Srodowisko::partia(g().BazaProgramu, 2);
            Srodowisko::siedziba(g().BazaProgramu, 9, 2, N1);
        }
        f->otworz();
        return siedziba(stanowisko(f, f->okno, f->fx.messages, g().BazaProgramu), [wrocil](const sql::Database& a) {
            if (!wrocil) return nrZajetyNaInnym(a);
            zmienNaInnym(a, QStringLiteral("PartiaG"), QStringLiteral("PartiaG = 1"), {{QStringLiteral("NrGospod"), N3}});
        });
    }
    if (okno == QLatin1String("tuberculosis")) {
        auto f = std::make_shared<SrodowiskoGr>();
        f->partiaGr(5);
        f->siedzibaGr(1, 5, N1);
        f->otworzGr();
        return siedziba(stanowisko(f, f->oknoGr, f->fx.messages, g().BazaProgramu), nrZajetyNaInnym);
    }
    if (okno == QLatin1String("CSF")) {
        auto f = std::make_shared<CsfOkna>();
        f->partia(5);
        f->siedziba(1, 5, N1);
        f->otworz();
        return siedziba(stanowisko(f, f->okno, f->komunikaty(), g().BazaProgramu), nrZajetyNaInnym);
    }
    if (okno == QLatin1String("ASF")) {
        auto f = std::make_shared<Asf>();
        Asf::partia(g().BazaProgramu, 5);
        // A herd of 26 pigs, 10 fatteners in building 1 sampled.
        Asf::ferma(g().BazaProgramu, 1, 5, N1,
                   {{"Gmina", "Zgierz"}, {"Ogolem", 26}, {"Budynkow", 2}, {"WBudynku", 10}, {"Tucznikow", 10},
                    {"Status", "status nieznany"}, {"Rodzaj", "tuczarnia"}, {"Obecnosc", "Tak"}});
        f->otworz();
        return siedziba(stanowisko(f, f->okno, f->fx.messages, g().BazaProgramu), nrZajetyNaInnym);
    }
    if (okno == QLatin1String("AIV")) {
        auto f = std::make_shared<AivOkna>();
        AivOkna::partia(5);
        // 40 birds in two buildings, 20 of them in building 1 sampled.
        AivOkna::ferma(1, 5, N1,
                       {{"Gmina", "Zgierz"}, {"Ogolem", 40}, {"Budynkow", 2}, {"WBudynku", 20}, {"Rodzaj", "fermowy"},
                        {"Obecnosc", "Tak"}});
        f->otworz();
        return siedziba(stanowisko(f, f->okno, f->fx.messages, g().BazaProgramu), nrZajetyNaInnym);
    }
    if (okno == QLatin1String("bluetongue")) {
        auto f = std::make_shared<Btv>();
        f->partia(5);
        f->siedziba(1, 5, N1);
        f->otworz();
        return siedziba(stanowisko(f, f->okno, f->komunikaty(), g().BazaProgramu), nrZajetyNaInnym);
    }
    if (okno.startsWith(QLatin1String("Aujeszky"))) {
        auto f = std::make_shared<Auj>();
        Auj::partia(g().BazaProgramu, 5);
        g().BazaProgramu.update(QStringLiteral("PartiaG"), Auj::siedziba(g().BazaProgramu, 1, 5, N1),
                                {{"Gmina", "Zgierz"}, {"Ogolem", 20}, {"Budynkow", 2}, {"WBudynku", 10}, {"Tucznikow", 10},
                                 {"Status", aujeszky::StatusyStadaAuj().value(0)}, {"Rodzaj", "tuczarnia"},
                                 {"Szczepienie", "tak"}});
        f->otworz();
        Stanowisko s = stanowisko(f, f->okno, f->fx.messages, g().BazaProgramu);
        if (okno.endsWith(QLatin1String("number"))) return siedziba(std::move(s), nrZajetyNaInnym);
        // The other workstation moves the seat to building 2 and adds one in building 1.
        return siedziba(
            std::move(s),
            [](const sql::Database& a) {
                zmienNaInnym(a, QStringLiteral("PartiaG"), QStringLiteral("PartiaG = 1"), {{QStringLiteral("BudynekNr"), "2"}});
                dodajNaInnym(a, QStringLiteral("PartiaG"), QStringLiteral("PartiaG = 1"),
                             {{QStringLiteral("PartiaG"), 2}, {QStringLiteral("BudynekNr"), "1"}});
            },
            QStringLiteral("BudynekNr"));
    }
    // The registers of single samples and reports: sample (report) 5 renumbered to 6 there, and
    // a new one numbered 5.
    const auto numerZajety = [](const QString& tabela, const QString& kolumna, const QVariantMap& inne = {}) {
        return [=](const sql::Database& a) {
            const QString gdzie = kolumna + QStringLiteral(" = 5");
            zmienNaInnym(a, tabela, gdzie, {{kolumna, 6}});
            dodajNaInnym(a, tabela, kolumna + QStringLiteral(" = 6"), Nadpisane({{kolumna, 5}}, inne));
        };
    };
    if (okno == QLatin1String("CSF register")) {
        struct Rejestr : OknoPodTestem<ognisko::FormProbkaCSF14> {
            Ognisko s;
        };
        auto f = std::make_shared<Rejestr>();
        f->s.plik(QStringLiteral("CSF"));
        g().BazaProgramu.insert(QStringLiteral("Probka"),
                                {{"NrProbki", 5}, {"POWIAT", f->s.kod->text()}, {"DataPobr", QDate(2024, 5, 2)},
                                 {"TypWNI", "gospodarstwo"}, {"MaterialPobranyZOd", "świnia"}, {"NazTkanka", "krew"}});
        f->okno = new ognisko::FormProbkaCSF14(&f->s.glowne);
        f->okno->przygotuj();
        f->c<QLabel>("LabKierunek")->setText(QStringLiteral("CSF"));
        f->c<QLabel>("LabData")->setText(QStringLiteral("14.05.2024"));
        f->c<QLabel>("LabelKodPiw")->setText(f->s.kod->text());
        f->okno->show();
        return {stanowisko(f, f->okno, f->s.fx.messages, g().BazaProgramu), "ComPopraw", "ComZapiszFr", "TextUwagi",
                QStringLiteral("z B"), "FrameProbka", numerZajety(QStringLiteral("Probka"), QStringLiteral("NrProbki")),
                QStringLiteral("SELECT NrProbki FROM Probka ORDER BY %1"),
                QStringLiteral("SELECT Uwagi FROM Probka ORDER BY %1")};
    }
    if (okno == QLatin1String("outbreak report")) {
        struct Raporty : OknoPodTestem<ognisko::FormRaportPLW> {
            Ognisko s;
        };
        auto f = std::make_shared<Raporty>();
        f->s.plik(QStringLiteral("Raport"));
        g().BazaProgramu.insert(QStringLiteral("RaportPLW"),
                                {{"ID", 1}, {"NrRaportu", 5}, {"Mc", "5"}, {"JednostkaChorobowa", "CSF"}, {"Rok", "2024"}});
        f->okno = new ognisko::FormRaportPLW(&f->s.glowne);
        f->okno->przygotuj(QStringLiteral("14.05.2024"), f->s.kod->text());
        f->okno->show();
        return {stanowisko(f, f->okno, f->s.fx.messages, g().BazaProgramu), "ComPopraw", "ComZapiszFr", "TextTelefon",
                QStringLiteral("42"), "FrameRaport",
                numerZajety(QStringLiteral("RaportPLW"), QStringLiteral("NrRaportu"), {{QStringLiteral("ID"), 2}}),
                QStringLiteral("SELECT NrRaportu FROM RaportPLW ORDER BY %1"),
                QStringLiteral("SELECT Telefon FROM RaportPLW ORDER BY %1")};
    }
    if (okno == QLatin1String("ASF register")) {
        auto f = std::make_shared<Pojedyncze>();
        f->b().insert(QStringLiteral("ASFDO"),
                      Nadpisane(WierszProbkiSz(), {{QStringLiteral("NrProbki"), 5}, {QStringLiteral("Uwagi"), "pilne"}}));
        f->otworz();
        return {stanowisko(f, f->okno, f->s.fx.messages, g().BazaProgramu), "ComPopraw", "ComZapiszFr", "TextGmina",
                QStringLiteral(" Wola"), "FrameProbka",
                numerZajety(QStringLiteral("ASFDO"), QStringLiteral("NrProbki"), {{QStringLiteral("NrKolczykaTatuazu"), "PL9"}}),
                QStringLiteral("SELECT NrProbki FROM ASFDO ORDER BY %1"), QStringLiteral("SELECT Gmina FROM ASFDO ORDER BY %1")};
    }
    if (okno.startsWith(QLatin1String("vaccination"))) {
        auto f = std::make_shared<Szczep>();
        // No fair copy yet: its counts are not compared with the numbers.
        Szczep::rekord(5, {{QStringLiteral("Czystopis"), "N"}});
        Szczep::numer(5, QStringLiteral("Knurow1"), 1, QStringLiteral("PL1"));
        Szczep::numer(5, QStringLiteral("Knurow1"), 2, QStringLiteral("PL2"));
        f->otworz();
        Stanowisko s = stanowisko(f, f->okno, f->fx.messages, g().BazaProgramu);
        if (okno.endsWith(QLatin1String("record"))) {
            // Renumbered to 6 there, its numbers moved with it.
            return {std::move(s), "ComPopraw", "ComZapiszFr", "TextUwagi", QStringLiteral(" z B"), "FramePartia",
                    [](const sql::Database& a) {
                        a.transaction([&] {
                            zmienNaInnym(a, QStringLiteral("Partia"), QStringLiteral("Partia = 5"), {{QStringLiteral("Partia"), 6}});
                            a.exec(QStringLiteral("UPDATE Badanie SET Partia = 6 WHERE Partia = 5"));
                        });
                    },
                    QStringLiteral("SELECT Partia FROM Badanie ORDER BY %1"), QStringLiteral("SELECT Uwagi FROM Partia")};
        }
        // The number PL1 changed to PL3 there, and a new PL1 added to the record.
        return {std::move(s), "ComPoprawG", "ComZapiszFrNaPIW", "TextLp", QStringLiteral("0"), "FramePartiaG",
                [](const sql::Database& a) {
                    zmienNaInnym(a, QStringLiteral("Badanie"), QStringLiteral("Nr = 'PL1'"), {{QStringLiteral("Nr"), "PL3"}});
                    dodajNaInnym(a, QStringLiteral("Badanie"), QStringLiteral("Nr = 'PL3'"),
                                 {{QStringLiteral("Nr"), "PL1"}, {QStringLiteral("Lp"), 3}});
                },
                QStringLiteral("SELECT Nr FROM Badanie ORDER BY %1"), QStringLiteral("SELECT Lp FROM Badanie ORDER BY %1")};
    }
    if (okno == QLatin1String("Salmonella flock")) {
        auto f = std::make_shared<OknoSalmonelli>();
        f->ferma(1, QStringLiteral("111111111"), QStringLiteral("Kowalski"));
        g().BazaProgramu.insert(QStringLiteral("Stado"),
                                {{"IdStado", 1}, {"IdFerma", 1}, {"Kurnik", 1}, {"KolejneStado", 1}, {"Rok", "2024"}});
        f->otworz();
        // A test of an official type saved there: the flock takes the flag with it.
        return {stanowisko(f, f->okno, f->s.fx.messages, g().BazaProgramu), "ComPoprawS", "ComZapiszFrS",
                "TextS_HalaProdukcyjna", QStringLiteral("A1"), "FrameS",
                [](const sql::Database& a) {
                    a.transaction([&] {
                        a.insert(QStringLiteral("Badanie"), {{"IdBadanie", 1}, {"IdFerma", 1}, {"Kurnik", 1}, {"KolejneStado", 1},
                                                            {"Rok", "2024"}, {"TypProbki", "urzędowa rutynowa"}});
                        zmienNaInnym(a, QStringLiteral("Stado"), QStringLiteral("IdStado = 1"),
                                     {{salmonella::KolumnaUrzedowych(), "tak"}});
                    });
                },
                QStringLiteral("SELECT StadoZbadaneWRamachBadanUrzedowych FROM Stado"),
                QStringLiteral("SELECT HalaProdukcyjna FROM Stado")};
    }
    // The registers of the constants database: a client (slaughterhouse) 100 renumbered to 200
    // there and a new client 100; a herd seat N1 renumbered to N3 there.
    struct Rejestr : Srodowisko {
        std::unique_ptr<QWidget> okno;
    };
    auto f = std::make_shared<Rejestr>();
    const sql::Database& stale = g().BazaStale;
    if (okno == QLatin1String("clients")) {
        stale.insert(QStringLiteral("ZAKLAD"), {{"IdRzezni", "100"}, {"Nazwa", "Ubojnia"}, {"TypWNI", "zakład ubojowy"},
                                                {"KodPIW", "1401"}, {"Miejscowosc", "Wola"}, {"Ulica", "Polna 1"},
                                                {"KodPocztowy", "26-600"}, {"Miasto", "Radom"}, {"Telefon", "48 111"}});
        auto zaklady = std::make_unique<FormZaklad>();
        zaklady->przygotuj(std::nullopt);
        f->okno = std::move(zaklady);
        f->okno->show();
        return {stanowisko(f, f->okno.get(), f->fx.messages, stale), "ComLaborKor", "ComZapisz", "TextUwagi",
                QStringLiteral("z B"), "FrameEdycja",
                [](const sql::Database& a) {
                    zmienNaInnym(a, QStringLiteral("ZAKLAD"), QStringLiteral("IdRzezni = '100'"), {{QStringLiteral("IdRzezni"), "200"}});
                    dodajNaInnym(a, QStringLiteral("ZAKLAD"), QStringLiteral("IdRzezni = '200'"), {{QStringLiteral("IdRzezni"), "100"}});
                },
                QStringLiteral("SELECT IdRzezni FROM ZAKLAD ORDER BY %1"), QStringLiteral("SELECT Uwagi FROM ZAKLAD ORDER BY %1")};
    }
    RejestrGospodarstw(g().BazaStale.path());
    stale.insert(QStringLiteral("Gospodarstwo"),
                 {{"NRGOSPOD", N1}, {"Wlasciciel", "Nowak"}, {"MiejscowoscPobr", "Wola"}, {"NrPosesja", "12"}});
    auto gospodarstwa = std::make_unique<FormGospodarstwo>();
    gospodarstwa->przygotuj(std::nullopt);
    f->okno = std::move(gospodarstwa);
    f->okno->show();
    return {stanowisko(f, f->okno.get(), f->fx.messages, stale), "ComLaborKor", "ComLaborZap", "TextWlasciciel",
            QStringLiteral(" Anna"), "FrameLabor",
            [](const sql::Database& a) {
                zmienNaInnym(a, QStringLiteral("Gospodarstwo"), QStringLiteral("NRGOSPOD = '") + N1 + u'\'',
                             {{QStringLiteral("NRGOSPOD"), N3}});
            },
            QStringLiteral("SELECT NRGOSPOD FROM Gospodarstwo"), QStringLiteral("SELECT Wlasciciel FROM Gospodarstwo")};
}

// A control of the window itself (not of a window it holds that names some of its boxes alike).
template <class T = QWidget>
T* kontrolkaOkna(QWidget* okno, const char* nazwa) {
    for (T* w : okno->findChildren<T*>(QString::fromLatin1(nazwa)))
        if (w->window() == okno) return w;
    qFatal("Brak kontrolki %s", nazwa);
}

QStringList teksty(const sql::Database& b, const QString& sql) {
    QStringList t;
    for (const sql::Row& r : b.select(sql.arg(b.id()))) t << r.text(r.record().fieldName(0));
    return t;
}

}  // namespace

class NadpisanieRownoczesneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aSaveOverAnotherWorkstationsValuesDecidesByTheStoredOnes_data() {
        QTest::addColumn<QString>("okno");
        // The answers to the boxes after the refusal's "Tak".
        QTest::addColumn<QList<msg::Answer>>("odpowiedzi");
        // The boxes after the refusal (their texts' beginnings).
        QTest::addColumn<QStringList>("komunikaty");
        QTest::addColumn<QStringList>("zapisane");
        QTest::addColumn<bool>("zapisano");
        const QList<msg::Answer> brak;
        const QString budynek = QStringLiteral("Budynek nr: 1, w siedzibie stada: ") + N1 + QStringLiteral(" już istnieje!\nPopraw!");
        const QString nrGospod = QStringLiteral("Nr siedziby stada: ") + N1 + QStringLiteral(" już istnieje. Popraw!");
        // A herd number the other workstation took meanwhile is refused, not written twice.
        QTest::newRow("serology herd seat, number taken") << "serology" << brak << QStringList{nrGospod}
                                                          << QStringList{N3, N1} << false;
        // The number back from the other workstation's to the one typed is a number changed:
        // the month's seat of it is warned of.
        QTest::newRow("serology herd seat, number changed back")
            << "serology back" << brak
            << QStringList{QStringLiteral("Nr siedziby stada: ") + N1 +
                           QStringLiteral(" w aktualnie ustawionym miesiącu już występuje w partii nr: 2.")}
            << QStringList{N1, N1} << true;
        QTest::newRow("tuberculosis herd seat") << "tuberculosis" << brak << QStringList{nrGospod} << QStringList{N3, N1} << false;
        QTest::newRow("CSF herd seat") << "CSF" << brak
                                       << QStringList{QStringLiteral("Siedziba stada: ") + N1 + QStringLiteral(" już istnieje!\nPopraw!")}
                                       << QStringList{N3, N1} << false;
        QTest::newRow("ASF farm") << "ASF" << brak << QStringList{budynek} << QStringList{N3, N1} << false;
        QTest::newRow("AIV farm") << "AIV" << brak << QStringList{budynek} << QStringList{N3, N1} << false;
        QTest::newRow("bluetongue herd seat") << "bluetongue" << brak << QStringList{nrGospod} << QStringList{N3, N1} << false;
        QTest::newRow("Aujeszky herd seat, number") << "Aujeszky number" << brak << QStringList{budynek} << QStringList{N3, N1}
                                                    << false;
        // A building back from the other workstation's to the one typed is a building changed.
        QTest::newRow("Aujeszky herd seat, building") << "Aujeszky building" << brak << QStringList{budynek}
                                                      << QStringList{"2", "1"} << false;
        QTest::newRow("CSF register sample") << "CSF register" << brak
                                             << QStringList{QStringLiteral("Numer próbki: 5 już istnieje! Popraw!")}
                                             << QStringList{"6", "5"} << false;
        QTest::newRow("outbreak report") << "outbreak report" << brak
                                         << QStringList{QStringLiteral("Numer raportu: 5 już istnieje! Popraw!")}
                                         << QStringList{"6", "5"} << false;
        // A single ASF sample's number taken moves past the highest.
        QTest::newRow("ASF register sample") << "ASF register" << brak << QStringList{} << QStringList{"7", "5"} << true;
        // The record's number back to the one typed takes its numbers along.
        QTest::newRow("vaccination record") << "vaccination record" << brak << QStringList{} << QStringList{"5", "5"} << true;
        QTest::newRow("vaccination number")
            << "vaccination number" << brak
            << QStringList{QStringLiteral("Nr: PL1 już istnieje w edytowanej partii!\nPopraw!")}
            << QStringList{"PL3", "PL2", "PL1"} << false;
        // The flag a test set at the other workstation is not cleared by the save over it.
        QTest::newRow("Salmonella flock") << "Salmonella flock" << brak
                                          << QStringList{QStringLiteral("Nie możesz wyłączyć zaznaczenia")} << QStringList{"tak"}
                                          << false;
        QTest::newRow("clients register") << "clients" << brak
                                          << QStringList{QStringLiteral("Klient o numerze: 100 już istnieje. Popraw!")}
                                          << QStringList{"200", "100"} << false;
        // The herd register's number back to the one typed offers its renumbering.
        QTest::newRow("herd register")
            << "herd register" << QList<msg::Answer>{msg::Answer::No}
            << QStringList{QStringLiteral("Został zmieniony nr siedziby stada!\rZalecana"), QStringLiteral("Zrezygnowałeś")}
            << QStringList{N1} << true;
    }
    void aSaveOverAnotherWorkstationsValuesDecidesByTheStoredOnes() {
        QFETCH(QString, okno);
        QFETCH(QList<msg::Answer>, odpowiedzi);
        QFETCH(QStringList, komunikaty);
        QFETCH(QStringList, zapisane);
        QFETCH(bool, zapisano);
        const Poprawka p = poprawka(okno);
        msg::Recorder& m = *p.s.komunikaty;
        kontrolkaOkna<QAbstractButton>(p.s.okno, p.popraw)->click();
        QWidget* ramka = kontrolkaOkna(p.s.okno, p.ramka);
        QVERIFY(ramka->isVisible());
        QVERIFY2(m.entries.isEmpty(), qPrintable(m.texts().join(" / ")));
        QWidget* pole = kontrolkaOkna(p.s.okno, p.pole);
        const auto tekstPola = [pole] {
            if (auto* t = qobject_cast<QPlainTextEdit*>(pole)) return t->toPlainText();
            return qobject_cast<QLineEdit*>(pole)->text();
        };
        const QString wpisane = tekstPola() + p.dopisane;

        p.inne(sql::Database::open(p.s.baza.path()));
        QVERIFY(Dopisz(pole, p.dopisane));
        m.answer(msg::Answer::Yes);
        for (const msg::Answer a : odpowiedzi) m.answer(a);
        kontrolkaOkna<QAbstractButton>(p.s.okno, p.zapisz)->click();

        QVERIFY2(!m.entries.isEmpty(), qPrintable(okno));
        const msg::Box odmowa = m.entries[0].box;
        QVERIFY2(odmowa.text.startsWith(TekstNadpisania), qPrintable(odmowa.text));
        QCOMPARE(odmowa.buttons, msg::Buttons::YesNo);
        QStringList po = m.texts().mid(1);
        QVERIFY2(po.size() == komunikaty.size(), qPrintable(po.join(" / ")));
        for (int i = 0; i < komunikaty.size(); ++i) QVERIFY2(po[i].startsWith(komunikaty[i]), qPrintable(po[i]));
        QCOMPARE(teksty(p.s.baza, p.zapisane), zapisane);
        QCOMPARE(!ramka->isVisible(), zapisano);
        // Saved, the typed field with it; refused, nothing of the typing, which stays in the frame.
        QCOMPARE(teksty(p.s.baza, p.wpisane).value(0) == wpisane, zapisano);
        if (!zapisano) QCOMPARE(tekstPola(), wpisane);
    }
};

TAVREL_TEST(NadpisanieRownoczesneTest)
#include "test_nadpisanie_rownoczesne.moc"
