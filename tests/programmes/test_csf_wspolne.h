// The CSF batch tests' fixture: the batch windows' globals (district, working date,
// constants) with the district's CSF month file of March, and the rows the tests put in.
#pragma once
#include "db/programy/bazy_programow.h"
#include "programmes/csf/FormBadanieCSF.h"
#include "programmes/csf/FormPartiaCSF.h"
#include "programmes/csf/wymiana_csf.h"
#include "test_asf_wspolne.h"

#include <QLineEdit>

namespace tavrel::test {

inline const QDate MarzecCsf(2024, 3, 15);

// A new herd seat's four required fields in either pig batch window (`okna` the fixture
// with the window open and the herd frame shown).
template <class Okna>
void wypelnijSiedzibe(Okna& okna, const QString& nr) {
    okna.template c<QLineEdit>("TextNrGospodarstwa")->setText(nr);
    okna.template c<QLineEdit>("TextWlasciciel")->setText(QStringLiteral("Kowalski Jan"));
    okna.template c<QLineEdit>("TextMiejscowoscPobr")->setText(QStringLiteral("Nowa Wieś"));
    okna.template c<QLineEdit>("TextNrPosesja")->setText(QStringLiteral("Polna 5"));
}

// The globals of the batch windows' tests with the district's CSF month file of March.
struct Csf {
    explicit Csf(const QString& kod = QStringLiteral("1401")) : s(kod) { g().BazaProgramu = miesiac(kod, 3); }
    sql::Database miesiac(const QString& kod, int m) {
        const db::Okres o{QDate(2024, m, 1), kod, db::MiesiacWielkimi(m)};
        const QString sciezka = db::programy::SciezkaPliku(db::programy::PlikProgramu::CSF, o);
        if (!db::PlikIstnieje(sciezka)) db::programy::TworzBazyCSF(sciezka, o);
        return db::OtworzBaze(sciezka);
    }
    const sql::Database& b() const { return g().BazaProgramu; }
    void partia(int nr, const QVariantMap& inne = {}) const {
        const QVariantMap w{{"Partia", nr}, {"POWIAT", "1401"}, {"IlProbek", "3"}, {"Oznaczenie", "Monitoring"},
                            {"KODKRAJ", "PL"}, {"DataPobr", MarzecCsf}, {"CSF", "świń"}};
        b().insert(QStringLiteral("Partia"), Nadpisane(w, inne));
    }
    void siedziba(int id, int partia, const QString& nr, const QVariantMap& inne = {}) const {
        const QVariantMap w{{"PartiaG", id}, {"Partia", partia}, {"NrGospod", nr}, {"Wlasciciel", "Kowalski Jan"},
                            {"MiejscowoscPobr", "Nowa Wieś"}, {"NrPosesja", "Polna 5"}};
        b().insert(QStringLiteral("PartiaG"), Nadpisane(w, inne));
    }
    void probka(int partiaG, int nrStado, int nr, const QString& kod, const QVariantMap& inne = {}) const {
        const QVariantMap w{{"PartiaG", partiaG}, {"NrStado", nrStado}, {"NrProbki", nr}, {"KodKreskowy", kod},
                            {"Gatunek", "Świnia"}};
        b().insert(QStringLiteral("Badanie"), Nadpisane(w, inne));
    }
    // Batch 3: herd seat 21 with samples entered as 2, 1 (remarks over two lines, a circumstance
    // holding a carriage return), herd seat 22 without samples, herd seat 23 with sample 3.
    void partiaTrzy() const {
        partia(3, {{"LECZNICA", "Vet-Med — Łódź, Polna 1"}, {"LEKARZ", "Jan Kos"}, {"NazTkanka", "krew"},
                   {"Uwagi", "pilne\r\nważne"}, {"NaUzdrowieniu", "T"}, {"Platne", "T"}});
        siedziba(21, 3, "123456789-001", {{"Uwagi", "brama\r\nod pola"}, {"Wlasciciel", "Kowalski\rJan"},
                                          {"MiejscowoscPobr1", "Zgierz"}, {"NrPosesja1", "Długa 1"}});
        probka(21, 2, 2, "K2", {{"NrKolczyka", "PL002"}, {"Wiek", 0.0}, {"WiekTyp", "m-c"}, {"NieBadaj", "T"},
                                {"Wynik", "ujemny"}});
        probka(21, 1, 1, "K1", {{"NrKolczyka", "PL001"}, {"Plec", "locha"}, {"Wiek", 2.5}, {"WiekTyp", "lat"},
                                {"Uwagi", "uwaga\r\ndruga"}, {"MasaCialaKg", "120"}, {"Uzytkowosc", "rozpłodowa"},
                                {"Stwierdzono", "padłe"}, {"Zgospodarstwa", "towarowe"}, {"Zachowanie", "apatia"},
                                {"StatusZdrowotny", "chore"}, {"Znalezione", "w chlewni"},
                                {"OpisOkolicznosci", "rano\rprzy paszy"}});
        siedziba(22, 3, "123456789-002", {{"MiejscowoscPobr", QVariant()}, {"NrPosesja", QVariant()}});
        siedziba(23, 3, "123456789-003");
        probka(23, 1, 3, "K3", {{"Wiek", 3.0}, {"WiekTyp", "tyg"}});
    }
    std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> linie(int nr) const {
        const auto p = b().first(QStringLiteral("SELECT * FROM Partia WHERE Partia = ?"), {nr});
        return csf::LiniePlikuPartiiCsf(b(), *p, SiedzibyPartii(b(), nr));
    }
    int ile(const QString& tabela) const { return b().scalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toInt(); }
    QString pole(const QString& sql) const { return b().scalar(sql).toString(); }
    Asf s;
};

// The CSF windows over that month file: the batch window made afresh and shown, its sample
// window for the current herd seat shown without its modal loop, controls by objectName.
struct CsfOkna : Csf, KontrolkiOkien<csf::FormPartiaCSF, csf::FormBadanieCSF> {
    using Csf::Csf;
    ~CsfOkna() { zamknij(); }
    csf::FormPartiaCSF* otworz() {
        otworzOkno(&s.glowne);
        s.fx.messages.clear();
        return okno;
    }
    csf::FormBadanieCSF* otworzProbki() { return otworzProbkiOkna(&s.glowne); }
    msg::Recorder& komunikaty() { return s.fx.messages; }
};

}  // namespace tavrel::test
