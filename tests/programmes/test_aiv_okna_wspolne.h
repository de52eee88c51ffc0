// The avian influenza windows' test fixture: a main window showing the district and the
// working date over the avian influenza databases, the rows the tests put in and the
// windows' controls found by objectName.
#pragma once
#include "programmes/aiv/FormBadanieAIV.h"
#include "programmes/aiv/FormPartiaAIV.h"
#include "test_aiv_wspolne.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace tavrel::test {

using aiv::FormBadanieAIV;
using aiv::FormPartiaAIV;

// The windows over the avian influenza fixture, with a main window showing the district
// and the working date.
class AivOkna : public Aiv {
public:
    explicit AivOkna(const QString& kodPiw = QStringLiteral("1401")) {
        glowne.setObjectName(QStringLiteral("aMain"));
        kod = new QLabel(kodPiw, &glowne);
        kod->setObjectName(QStringLiteral("LabelKodPiw"));
        auto* d = new QLabel(MarzecAiv.toString(QStringLiteral("dd.MM.yyyy")), &glowne);
        d->setObjectName(QStringLiteral("LabelData"));
        g().OknoGlowne = &glowne;
        g().BazaRobot = sql::Database::create(fx.local(R"(C:\Tavrel\Robot.mdb)"));
        g().BazaStale.exec(QStringLiteral("UPDATE PIW SET IDPIW = ?, KodPocztowy = '90-001', Miasto = 'Łódź', Ulica = 'Polna 1'"),
                           {kodPiw});
    }
    ~AivOkna() {
        delete probki;
        delete okno;
        g().OknoGlowne = nullptr;
    }
    static void partia(int nr, const QVariantMap& inne = {}) {
        QVariantMap w{{"Partia", nr}, {"POWIAT", "1401"}, {"IlProbek", "3"}, {"Oznaczenie", "AIV"},
                      {"KODKRAJ", "PL"}, {"DataPobr", MarzecAiv}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        g().BazaProgramu.insert(QStringLiteral("Partia"), w);
    }
    static void ferma(int partiaG, int partia, const QString& nr, const QVariantMap& inne = {}) {
        QVariantMap w{{"PartiaG", partiaG}, {"Partia", partia}, {"NrGospod", nr}, {"Wlasciciel", "Kowalski Jan"},
                      {"MiejscowoscPobr", "Nowa Wieś"}, {"NrPosesja", "Polna 5"}, {"BudynekNr", "1"}, {"Ogolem", 100}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        g().BazaProgramu.insert(QStringLiteral("PartiaG"), w);
    }
    static void probka(int partiaG, int nrStado, int nr, const QString& kodKreskowy) {
        g().BazaProgramu.insert(QStringLiteral("Badanie"), {{"PartiaG", partiaG}, {"NrStado", nrStado}, {"NrProbki", nr},
                                                           {"KodKreskowy", kodKreskowy}, {"Gatunek", "kura"}});
    }
    static int ile(const QString& tabela) {
        return g().BazaProgramu.scalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toInt();
    }

    FormPartiaAIV* otworz() {
        delete probki;
        probki = nullptr;
        delete okno;
        okno = new FormPartiaAIV(&glowne);
        okno->przygotuj(QStringLiteral("REDAGOWANIE ZLECENIA - PTASIA GRYPA"));
        okno->show();
        fx.messages.clear();
        return okno;
    }
    FormBadanieAIV* otworzProbki() {
        delete probki;
        probki = new FormBadanieAIV(&glowne);
        g().InicjujOkno = true;
        if (!probki->przygotuj(*okno)) return nullptr;
        probki->show();
        return probki;
    }
    template <typename T>
    T* c(const char* nazwa) const {
        T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
        if (!w) qFatal("Brak kontrolki %s", nazwa);
        return w;
    }
    template <typename T>
    T* p(const char* nazwa) const {
        T* w = probki->findChild<T*>(QString::fromLatin1(nazwa));
        if (!w) qFatal("Brak kontrolki %s", nazwa);
        return w;
    }
    QLineEdit* e(const char* n) const { return c<QLineEdit>(n); }
    QComboBox* combo(const char* n) const { return c<QComboBox>(n); }
    void klik(const char* n) const { c<QPushButton>(n)->click(); }
    QStringList kolumna(const char* siatka, int k) const {
        QStringList s;
        auto* t = c<QTableView>(siatka);
        for (int r = 0; r < t->model()->rowCount(); ++r) s << t->model()->index(r, k).data().toString();
        return s;
    }
    QWidget* fokus() const { return probki && probki->isVisible() ? probki->focusWidget() : okno->focusWidget(); }
    static void wyjdz(QWidget* w) {
        QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &wyjscie);
    }
    static QStringList pozycje(const QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }

    QWidget glowne;
    QLabel* kod;
    FormPartiaAIV* okno = nullptr;
    FormBadanieAIV* probki = nullptr;
};

}  // namespace tavrel::test
