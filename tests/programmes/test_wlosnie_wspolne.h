// The trichinella batch window's test fixture: a programme window's main window and
// databases (test_okno_programu_wspolne.h) with the institution's trichinella boxes, the
// constants (species, sexes, vets, one client of the register), the month's trichinella
// file and the rows the tests put in.
#pragma once
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "programmes/trichinella/FormPartiaWlosien.h"
#include "support/fixture.h"
#include "test_okno_programu_wspolne.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace tavrel::test {

using wlosnie::FormPartiaWlosien;

// The tests' day, 20.05.2024. The code date "20052024" in probka() spells the same day, so a
// change here has to be made there too.
const QDate MajWlosnie(2024, 5, 20);

// Construction seeds the constant tables and opens the month's file. The static row helpers take
// their connection as an argument, so a test can write through a second connection to the same
// file.
class Wlosnie : public OknoProgramuTestu<FormPartiaWlosien> {
public:
    explicit Wlosnie(const QString& kodPiw = QStringLiteral("1401"), const QDate& data = MajWlosnie)
        : OknoProgramuTestu(kodPiw, data) {
        // std::pair decays each literal to const char*, which gives the braced list one element
        // type despite the differing lengths. The Polish letters are then decoded as UTF-8.
        for (const auto& [nazwa, tekst] : {std::pair{"TextMiejsc", "Łódź"}, std::pair{"TextZhwWlosien", "ZHW Łódź"},
                                           std::pair{"TextMailLabWlosien", "wlosnie@lab.pl"}})
            poleGlowne(nazwa, QString::fromUtf8(tekst));
        const sql::Database& s = g().BazaStale;
        s.insert(QStringLiteral("GATUNEK"), {{"IDGatunek", 1}, {"NazGatunek", "Bydło"}});
        s.insert(QStringLiteral("GATUNEK"), {{"IDGatunek", 2}, {"NazGatunek", "Świnie"}});
        s.insert(QStringLiteral("GATUNEK"), {{"IDGatunek", 3}, {"NazGatunek", "Dziki"}});
        // IDGATUNEK points back at the species above: 2 gets locha and knur, 1 gets krowa, and 3
        // (Dziki) has no sex rows.
        s.insert(QStringLiteral("PLEC"), {{"IDGATUNEK", 2}, {"NazPLEC", "locha"}});
        s.insert(QStringLiteral("PLEC"), {{"IDGATUNEK", 2}, {"NazPLEC", "knur"}});
        s.insert(QStringLiteral("PLEC"), {{"IDGATUNEK", 1}, {"NazPLEC", "krowa"}});
        s.insert(QStringLiteral("Lekarz"), {{"Imie", "Jan"}, {"Nazwisko", "Nowak"}});
        s.insert(QStringLiteral("Lekarz"), {{"Imie", "Anna"}, {"Nazwisko", "Lis"}});
        // This is the same number that partia() and probka() use by default, so their rows refer
        // to a client in the register.
        klient(s, QStringLiteral("PL14011234"));
        g().BazaProgramu = miesiac(data);
        // Drops whatever the setup recorded, so a test that compares message titles sees just its
        // own.
        fx.messages.clear();
    }
    static void klient(const sql::Database& s, const QString& wni, const QVariantMap& inne = {}) {
        QVariantMap w{{"IdRzezni", wni},          {"TypWNI", "zakład ubojowy"}, {"Nazwa", "Rzeźnia Kowalski"},
                      {"Miejscowosc", "Zgierz"},  {"Ulica", "Polna 5"},         {"KodPocztowy", "95-100"},
                      {"Miasto", "Zgierz"},       {"Telefon", "42 1234567"},    {"Email", "rzeznia@wp.pl"},
                      {"KodPIW", "1401"}};
        // QVariantMap::insert replaces the value of an equal key, so entries in inne override the
        // defaults. Keys are case-sensitive: a different spelling adds a second entry instead.
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        s.insert(QStringLiteral("ZAKLAD"), w);
    }
    // The month's trichinella file of the district (made when missing).
    sql::Database miesiac(const QDate& data) {
        // The period starts on the first of the month, so 20.05.2024 and 31.05.2024 both give
        // 01.05.2024.
        const db::Okres o{QDate(data.year(), data.month(), 1), kod->text(), db::MiesiacWielkimi(data.month())};
        sciezka = db::programy::SciezkaPliku(db::programy::PlikProgramu::Wlosien, o);
        if (!db::PlikIstnieje(sciezka)) {
            // The current programme database is put back after the file is made. Calling this for
            // another month therefore leaves BazaProgramu alone, and the caller decides whether to
            // assign the result.
            const sql::Database biezaca = g().BazaProgramu;
            db::programy::TworzBazyWlosien(sciezka, o);
            g().BazaProgramu = biezaca;
        }
        return db::OtworzBaze(sciezka);
    }
    // Inserts directly, without the checks of the batch save.
    static qint64 partia(const sql::Database& b, int nr, const QVariantMap& inne = {}) {
        QVariantMap w{{"Partia", nr},        {"NrTac", "1-3"},          {"IlProbek", "3"},
                      {"WNI", "PL14011234"}, {"TypWNI", "zakład ubojowy"}, {"KodPIW", "1401"},
                      {"MiejscowoscPobr", "Zgierz"}, {"DataUboju", QDate(2024, 5, 19)}, {"DataPobr", MajWlosnie},
                      {"GodzPobr", "08:30"}, {"Lekarz", "Jan Nowak"},  {"Uwagi", "pilne"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return b.insert(QStringLiteral("Partia"), w);
    }
    // Needs no Partia row for the batch. The code number is padded to three digits, so nr 4 gives
    // "004", while 1000 would keep its four.
    static qint64 probka(const sql::Database& b, int partia, int nr, const QVariantMap& inne = {}) {
        QVariantMap w{{"Partia", partia},
                      {"NrProbki", nr},
                      {"IDProbkiWNI", "PL14011234"},
                      {"IDProbkiNr", QStringLiteral("%1").arg(nr, 3, 10, QChar(u'0'))},
                      {"IDProbkiData", "20052024"},
                      {"NrTacy", 1},
                      {"NazTkanka", "filary przepony"},
                      {"Gatunek", "Świnie"},
                      {"Plec", "locha"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return b.insert(QStringLiteral("Badanie"), w);
    }
    FormPartiaWlosien* otworz() { return otworzOkno(true, false); }
    // sendEvent delivers synchronously and takes no ownership, so the event can live on the stack.
    // The real keyboard focus does not move.
    static void wyjdz(QWidget* w) {
        QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &wyjscie);
    }

    // Path from the latest miesiac() call; tests open their second connection with it.
    QString sciezka;
};

}  // namespace tavrel::test
