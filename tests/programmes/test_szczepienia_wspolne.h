// The vaccination tests' fixture: a programme window's main window and databases
// (test_okno_programu_wspolne.h) with the program's version, the constants database with
// the district office and a vet, the month's vaccination file made new by the entry's
// chain (which makes the vaccine register too), the mail and the file
// dialogs recorded, and the records the tests put in.
#pragma once
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/vaccination/FormPartiaSzczep.h"
#include "programmes/vaccination/szczepienia.h"
#include "support/fixture.h"
#include "test_okno_programu_wspolne.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace tavrel::test {

using szczepienia::FormPartiaSzczep;

// Default day of the fixture and the fixed DataSzczep of rekord(), which doesn't follow the
// constructor's date: a test run in another month has to pass its own DataSzczep.
const QDate MarzecSzcz(2024, 3, 15);

class Szczep : public OknoProgramuTestu<FormPartiaSzczep> {
public:
    // The order matters: the constants rows go in first, then the month's file is made, and only
    // then is it opened as g().BazaProgramu. The static helpers below read and write that global,
    // so they need a live Szczep.
    explicit Szczep(const QString& kodPiw = QStringLiteral("1401"), const QDate& data = MarzecSzcz)
        : OknoProgramuTestu(kodPiw, data, false) {
        // Owned by glowne through Qt's parent link, so it is not deleted here; it can be found by
        // its object name.
        auto* v = new QLabel(QStringLiteral("Wersja 23.06.30"), &glowne);
        v->setObjectName(QStringLiteral("LabelVer"));
        g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", kodPiw}, {"NAZWA", "Powiatowy Inspektorat Weterynarii"},
                                                    {"Miasto", "Łódź"}, {"Ulica", "Polna 1"}});
        g().BazaStale.insert(QStringLiteral("Lekarz"), {{"Nazwa", "Vet-Med"}, {"Miasto", "Zgierz"}, {"Ulica", "Długa 1"},
                                                       {"Imie", "Jan"}, {"Nazwisko", "Kos"}, {"KodPIW", kodPiw}});
        const db::Okres o{data, kodPiw, db::MiesiacWielkimi(data.month())};
        const QString sciezka = db::programy::SciezkaPliku(db::programy::PlikProgramu::Szczep, o);
        db::programy::TworzBazySzczep(sciezka, o);
        g().BazaProgramu = db::OtworzBaze(sciezka);
        // Keeps each message in wyslane and returns a default result, so no mail leaves the test.
        // The lambda holds this, which is why the destructor has to take it out again.
        mail::setNadawca([this](const mail::Wiadomosc& w) {
            wyslane << w;
            return mail::Wynik{};
        });
        // Drops whatever the setup reported, so that a test can compare the whole list of messages
        // with its own.
        fx.messages.clear();
    }
    ~Szczep() { mail::setNadawca({}); }

    // A fair-copy record of the month with consistent counts (3 sows, 2 fatteners) and no
    // numbers; `inne` replaces fields.
    static qint64 rekord(int nr, const QVariantMap& inne = {}) {
        // The counts depend on each other: Macior1 3 + Tucznikow1 2 = Zaszczepiono 5 =
        // SzczepionkaZuzyto 5, so replacing one alone makes the record inconsistent. NrGospod
        // takes nr as its ninth digit (7 gives 123456787-001), hence nr should stay between 0 and
        // 9.
        QVariantMap w{{"Partia", nr},         {"Czystopis", "T"},          {"DataSzczep", MarzecSzcz},
                      {"LECZNICA", "Vet-Med — Zgierz — Długa 1"},          {"LEKARZ", "Jan Kos"},
                      {"NrGospod", QStringLiteral("12345678%1-001").arg(nr)}, {"Wlasciciel", "Kowalski Jan"},
                      {"MiejscowoscPobr", "Nowa Wieś"}, {"NrPosesja", "Polna 5"}, {"Gmina", "Zgierz"},
                      {"POWIAT", "1401"},     {"NazPowiat", "Łódź"},       {"Status", "zakażone"},
                      {"BadanieNr", "1"},     {"SzczepienieNr", 2},        {"Rodzaj", "o pełnym cyklu produkcji"},
                      {"Ogolem", 100},        {"Zaszczepiono", 5},         {"Macior1", 3},
                      {"Tucznikow1", 2},      {"SzczepionkaNazwa", "Akipor"}, {"SzczepionkaSeria", "S1"},
                      {"SzczepionkaData", "31.12.2025"}, {"SzczepionkaZuzyto", 5}, {"Uwagi", "bez uwag"}};
        // An existing key is overwritten and a new one, such as Knurow1, is added; an invalid
        // QVariant() replaces the default with no value.
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return g().BazaProgramu.insert(QStringLiteral("Partia"), w);
    }
    // typ is the name of a count field and lp the place within it: Knurow1 numbers put in as 2
    // "15", 1 "22", 3 "12" are printed as "22, 15, 12".
    static void numer(int partia, const QString& typ, int lp, const QString& nr) {
        g().BazaProgramu.insert(QStringLiteral("Badanie"), {{"Partia", partia}, {"Typ", typ}, {"Lp", lp}, {"Nr", nr}});
    }
    // Both arguments go into the SQL as written, so a text value in warunek brings its own quotes;
    // an empty warunek counts the whole table.
    static int ile(const QString& tabela, const QString& warunek = {}) {
        return g().BazaProgramu.scalar(QStringLiteral("SELECT count(*) FROM ") + tabela +
                                       (warunek.isEmpty() ? QString() : QStringLiteral(" WHERE ") + warunek))
            .toInt();
    }

    FormPartiaSzczep* otworz() { return otworzOkno(false, false); }
    // Tries a line edit, then a combo box, and takes anything else for a plain text edit.
    // setText() doesn't emit textEdited, and setEditText() changes only an editable combo box.
    void wpisz(const char* n, const QString& t) const {
        if (auto* l = okno->findChild<QLineEdit*>(QString::fromLatin1(n))) return l->setText(t);
        if (auto* k = okno->findChild<QComboBox*>(QString::fromLatin1(n))) return k->setEditText(t);
        c<QPlainTextEdit>(n)->setPlainText(t);
    }

    desktop::Recorder pliki;
    QList<mail::Wiadomosc> wyslane;
};

}  // namespace tavrel::test
