// The bluetongue batch tests' fixture: the batch windows' globals (district, working date,
// constants, working database) with the district's bluetongue month file of March, the rows
// the tests put in, and the batch window made afresh and shown, its controls found by
// objectName. The sample window's opening is recorded instead of shown.
#pragma once
#include "db/programy/bazy_programow.h"
#include "programmes/bluetongue/FormPartiaBTV.h"
#include "test_asf_wspolne.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace tavrel::test {

inline const QDate MarzecBtv(2024, 3, 15);

struct Btv : KontrolkiOkien<bluetongue::FormPartiaBTV> {
    explicit Btv(const QString& kod = QStringLiteral("1401")) : s(kod) {
        g().BazaProgramu = miesiac(kod, 3);
        bluetongue::FormPartiaBTV::UstawOknoProbek(
            [this](const bluetongue::OtwarcieProbekBtv& o) { otwarte.append(o); });
    }
    ~Btv() {
        zamknij();
        bluetongue::FormPartiaBTV::UstawOknoProbek({});
    }
    sql::Database miesiac(const QString& kod, int m) const {
        return MiesiacProgramu(db::programy::PlikProgramu::BTV, db::programy::TworzBazyBTV, kod, m, 2024);
    }
    const sql::Database& b() const { return g().BazaProgramu; }
    static void partia(const sql::Database& b, int nr, const QVariantMap& inne = {}) {
        const QVariantMap w{{"Partia", nr},     {"POWIAT", "1401"}, {"IlProbek", "3"},      {"Oznaczenie", "BTV"},
                            {"KODKRAJ", "PL"}, {"DataPobr", MarzecBtv}, {"NazTkanka", "krew"}, {"BadanieNr", "1"}};
        b.insert(QStringLiteral("Partia"), Nadpisane(w, inne));
    }
    static void siedziba(const sql::Database& b, int id, int partia, const QString& nr, const QVariantMap& inne = {}) {
        const QVariantMap w{{"PartiaG", id},           {"Partia", partia},       {"NrGospod", nr},
                            {"Wlasciciel", "Kowalski Jan"}, {"MiejscowoscPobr", "Nowa Wieś"}, {"NrPosesja", "Polna 5"},
                            {"Ogolem", 20},           {"Budynkow", 1},          {"BudynekNr", "1"},
                            {"WBudynku", 20},         {"Obserwowane", 0}};
        b.insert(QStringLiteral("PartiaG"), Nadpisane(w, inne));
    }
    static void probka(const sql::Database& b, int partiaG, int nr, const QString& kod, const QVariantMap& inne = {}) {
        const QVariantMap w{{"PartiaG", partiaG},
                            {"NrStado", nr},
                            {"NrProbki", nr},
                            {"KodKreskowy", kod},
                            {"NrKolczyka", QStringLiteral("PL00500000%1").arg(nr)},
                            {"Gatunek", "bydło"},
                            {"Plec", "krowa"}};
        b.insert(QStringLiteral("Badanie"), Nadpisane(w, inne));
    }
    void partia(int nr, const QVariantMap& inne = {}) const { partia(b(), nr, inne); }
    void siedziba(int id, int p, const QString& nr, const QVariantMap& inne = {}) const { siedziba(b(), id, p, nr, inne); }
    void probka(int partiaG, int nr, const QString& kod, const QVariantMap& inne = {}) const {
        probka(b(), partiaG, nr, kod, inne);
    }
    bluetongue::FormPartiaBTV* otworz() {
        otworzOkno(&s.glowne);
        QApplication::setActiveWindow(okno);
        s.fx.messages.clear();
        return okno;
    }
    QCheckBox* check(const char* n) const { return c<QCheckBox>(n); }
    // Whether the control is the one the window's focus is on (offscreen the window need not
    // be active).
    bool fokus(const char* n) const { return okno->focusWidget() == c<QWidget>(n); }
    QString naglowekStad() const { return c<QLabel>("DBGridPartiaGCaption")->text(); }
    int ile(const QString& tabela) const { return b().scalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toInt(); }
    msg::Recorder& komunikaty() { return s.fx.messages; }
    // The herd-seat frame filled with a seat that passes every step.
    void wypelnijSiedzibe(const QString& nr) const {
        e("TextNrGospodarstwa")->setText(nr);
        e("TextWlasciciel")->setText(QStringLiteral("Nowak Anna"));
        e("TextMiejscowoscPobr")->setText(QStringLiteral("Borki"));
        e("TextNrPosesja")->setText(QStringLiteral("Leśna 2"));
        e("TextOgolem")->setText(QStringLiteral("10"));
        e("TextBudynkow")->setText(QStringLiteral("2"));
        e("TextBudynekNr")->setText(QStringLiteral("B1"));
        e("TextWBudynku")->setText(QStringLiteral("6"));
        e("TextObserwowane")->setText(QStringLiteral("0"));
    }

    Asf s;
    QList<bluetongue::OtwarcieProbekBtv> otwarte;
};

}  // namespace tavrel::test
