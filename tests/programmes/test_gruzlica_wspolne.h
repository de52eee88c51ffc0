// What the tests of the tuberculosis windows share: the installation of the serology
// tests with the month's tuberculosis database opened over it, the cattle dictionaries,
// rows put straight into the tuberculosis tables, and the two windows found by name.
#pragma once
#include "db/gruzlica.h"
#include "programmes/tuberculosis/FormBadanieGr.h"
#include "programmes/tuberculosis/FormPartiaGr.h"
#include "test_partia_wspolne.h"

#include <QRadioButton>

namespace tavrel::test {

class SrodowiskoGr : public Srodowisko {
public:
    explicit SrodowiskoGr(const QString& kodPiw = QStringLiteral("1401")) : Srodowisko(kodPiw) {
        gr = g().BazaProgramu;  // serology's month, kept for the look-ups
        ser = g().BazaProgramu;
        fx.messages.answer(msg::Answer::Ok);
        QVERIFY(db::TworzBazyGr({Marzec, kodPiw, db::MiesiacWielkimi(3)}));
        gr = g().BazaProgramu;
        const auto& s = g().BazaStale;
        s.insert(QStringLiteral("GATUNEK"), {{"IDGatunek", 1}, {"NazGatunek", "Bydło"}});
        s.insert(QStringLiteral("GATUNEK"), {{"IDGatunek", 2}, {"NazGatunek", "Owce"}});
        for (const char* p : {"Krowa", "Buhaj", "Jałówka"}) s.insert(QStringLiteral("PLEC"), {{"IDGatunek", 1}, {"NazPlec", p}});
        s.insert(QStringLiteral("PLEC"), {{"IDGatunek", 2}, {"NazPlec", "Maciorka"}});
        s.insert(QStringLiteral("RASA"), {{"IDGatunek", 1}, {"KodRasa", "HO"}});
        s.insert(QStringLiteral("RASA"), {{"IDGatunek", 1}, {"KodRasa", "SM"}});
        s.insert(QStringLiteral("MASC"), {{"IDGatunek", 1}, {"NazMasc", "czarno-biała"}});
        s.insert(QStringLiteral("MASC"), {{"IDGatunek", 1}, {"NazMasc", "czerwono-biała"}});
        s.insert(QStringLiteral("MASC"), {{"IDGatunek", 2}, {"NazMasc", "biała"}});
        fx.messages.clear();
        fx.messages.answers.clear();
    }
    ~SrodowiskoGr() {
        delete oknoGr;
        delete FormBadanieGrOkno();
    }
    static gruzlica::FormBadanieGr* FormBadanieGrOkno() { return gruzlica::FormBadanieGr::instancja(); }

    // Rows of the tuberculosis month.
    qint64 partiaGr(int nr, const QString& badaj = QStringLiteral("2"), const QVariantMap& inne = {}) const {
        QVariantMap w{{"Partia", nr}, {"POWIAT", kod->text()}, {"IlProbek", "3"}, {"DataBadania", Marzec},
                      {"DataOdczytu", Marzec.addDays(3)}, {"Badaj", badaj}, {"NaUzdrowieniu", "N"}, {"Uwagi", ""}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return gr.insert(QStringLiteral("Partia"), w);
    }
    qint64 siedzibaGr(int partiaG, int partia, const QString& nr) const {
        return gr.insert(QStringLiteral("PartiaG"), {{"PartiaG", partiaG}, {"Partia", partia}, {"NrGospod", nr},
                                                     {"Wlasciciel", "Kowalski Jan"}, {"MiejscowoscPobr", "Zgierz"},
                                                     {"NrPosesja", "Polna 1"}, {"IlAmpulekB", 1}, {"IlAmpulekA", 1}});
    }
    qint64 zwierze(int partiaG, int nr, const QString& kolczyk, const QVariantMap& inne = {}) const {
        QVariantMap w{{"Partia", partiaG}, {"NrProbki", nr}, {"NrKolczyka", kolczyk}, {"Gatunek", "Bydło"}, {"Rasa", "HO"},
                      {"Plec", "Krowa"}, {"Masc", "czarno-biała"}, {"Wiek", 3}, {"WiekTyp", "lat"}, {"Ciaza", "0"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return gr.insert(QStringLiteral("Badanie"), w);
    }

    // The batch window as the tuberculosis entry opens it, shown.
    gruzlica::FormPartiaGr* otworzGr() {
        delete oknoGr;
        oknoGr = new gruzlica::FormPartiaGr(&glowne);
        oknoGr->przygotuj(db::UstawieniaOknaPartiiGr({Marzec, kod->text(), db::MiesiacWielkimi(3)}));
        oknoGr->show();
        return oknoGr;
    }
    // The batch window of serology (its month made the program's) or of tuberculosis
    // (`wGruzlicy`), batch 5 in its month, shown; and that month.
    QWidget* oknoPartii(bool wGruzlicy) {
        if (wGruzlicy) {
            partiaGr(5);
            return otworzGr();
        }
        g().BazaProgramu = ser;
        Srodowisko::partia(ser, 5);
        otworz();
        return okno;
    }
    const sql::Database& miesiacPartii(bool wGruzlicy) const { return wGruzlicy ? gr : ser; }
    // A new herd seat in the batch window `o`, typed: its number `nr`, the owner, the place.
    void nowaSiedziba(QWidget* o, const QString& nr) const {
        w<QPushButton>(o, QStringLiteral("ComDodajG"))->click();
        w<QLineEdit>(o, QStringLiteral("TextNrGospodarstwa"))->setText(nr);
        w<QLineEdit>(o, QStringLiteral("TextWlasciciel"))->setText(QStringLiteral("Kowalski Jan"));
        w<QLineEdit>(o, QStringLiteral("TextMiejscowoscPobr"))->setText(QStringLiteral("Zgierz"));
    }

    // The sample window on the batch window's current herd seat, shown (not modal).
    gruzlica::FormBadanieGr* probki() {
        gruzlica::FormBadanieGr* p = FormBadanieGrOkno();
        gruzlica::OtwarcieProbekGr o;
        const auto* s = oknoGr->zrodloSiedzib();
        const auto* b = oknoGr->zrodloPartii();
        o.labPartia = b->tekst("Partia");
        o.partiaG = s->pole("PartiaG").toLongLong();
        o.labData = Marzec.toString("dd.MM.yyyy");
        o.badaj = b->tekst("Badaj");
        o.ustawienie = true;
        p->przygotuj(o, oknoGr);
        p->show();
        return p;
    }

    template <typename T>
    T* w(QWidget* okno, const QString& nazwa) const {
        T* x = okno->findChild<T*>(nazwa);
        if (!x) qFatal("Brak kontrolki %s", qPrintable(nazwa));
        return x;
    }
    QLineEdit* p(const QString& n) const { return w<QLineEdit>(oknoGr, n); }
    QLineEdit* pb(const QString& n) const { return w<QLineEdit>(FormBadanieGrOkno(), n); }
    QComboBox* cb(const QString& n) const { return w<QComboBox>(FormBadanieGrOkno(), n); }
    void klikGr(const QString& n) const { w<QPushButton>(oknoGr, n)->click(); }
    void klikB(const QString& n) const { w<QPushButton>(FormBadanieGrOkno(), n)->click(); }

    sql::Database gr, ser;
    gruzlica::FormPartiaGr* oknoGr = nullptr;
};

}  // namespace tavrel::test
