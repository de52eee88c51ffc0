// The fixture of the single ASF sample register's tests: the ASF farm fixture's main
// window, constants and working databases, with the year's ASF register file made the
// programme database, one full pig sample (kind ASFSZ, number 27 of district 1415, 2015)
// and the register window found by objectName.
#pragma once
#include "db/programy/bazy_programow.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "programmes/asf/FormProbkaASF14.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/kontrolki.h"
#include "test_asf_wspolne.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace tavrel::test {

inline QVariantMap WierszProbkiSz() {
    return QVariantMap{
#include "dane/probka_asf_sz.inc"
    };
}

class Pojedyncze {
public:
    explicit Pojedyncze(const QString& kod = QStringLiteral("1415"), const QDate& data = QDate(2015, 6, 10))
        : s(kod, data) {
        QDir().mkpath(s.fx.local(R"(C:\Tavrel\Eksport)"));
        const db::Okres o{data, kod, db::MiesiacWielkimi(data.month())};
        if (!db::programy::OtworzBazeASF14(QString(), o)) qFatal("Brak pliku roku ASF");
        mail::setNadawca([this](const mail::Wiadomosc& w) {
            wyslane << w;
            return mail::Wynik{};
        });
        s.fx.messages.clear();
    }
    ~Pojedyncze() {
        mail::setNadawca({});
        delete okno;
    }
    const sql::Database& b() const { return g().BazaProgramu; }
    qint64 probka(const QString& tabela, int nr, const QVariantMap& inne = {}) const {
        QVariantMap w{{"NrProbki", nr}, {"KodWoj", "14"}, {"KodPIW", "1415"}, {"KodRok", "2015"}, {"Gmina", "Dobra"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return b().insert(tabela, w);
    }
    std::optional<sql::Row> wiersz(const QString& tabela, int nr) const {
        return b().first(QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" WHERE NrProbki = ?"), {nr});
    }
    int ile(const QString& tabela) const { return Asf::ile(b(), tabela); }

    // The register opened on a family, shown without its modal loop.
    asf::FormProbkaASF14* otworz(const QString& kierunek = QStringLiteral("ASFDO")) {
        delete okno;
        okno = new asf::FormProbkaASF14(&s.glowne);
        okno->przygotuj(kierunek);
        okno->show();
        s.fx.messages.clear();
        return okno;
    }
    template <typename T>
    T* c(const char* nazwa) const {
        return Kontrolka<T>(okno, nazwa);
    }
    QWidget* w(const char* n) const { return c<QWidget>(n); }
    QLineEdit* e(const char* n) const { return c<QLineEdit>(n); }
    QComboBox* combo(const char* n) const { return c<QComboBox>(n); }
    QLabel* lab(const char* n) const { return c<QLabel>(n); }
    void klik(const char* n) const { c<QPushButton>(n)->click(); }
    // Chooses a kind from the kind list as the operator does.
    void rodzaj(const QString& tekst) const { Q_EMIT combo("ComboASF")->textActivated(tekst); }
    wspolne::ZrodloDanych* zrodlo() const { return okno->zrodlo(); }
    QStringList numery() const {
        QStringList l;
        for (int i = 0; i < zrodlo()->ile(); ++i) l << zrodlo()->wiersz(i).text(QStringLiteral("NrProbki"));
        return l;
    }
    // Fills what the save requires of a frame "&Dodaj" opened.
    void wypelnijWymagane() const {
        e("TextDataPobr")->setText(QStringLiteral("14.03.2015"));
        e("TextGmina")->setText(QStringLiteral("Dobra"));
        e("TextPodmiot")->setText(QStringLiteral("Gmina Dobra"));
        combo("ComboRodzajBadania")->setCurrentText(QStringLiteral("monitorig/badanie kontrolne"));
        combo("ComboStopienRozkladu")->setCurrentText(QStringLiteral("zwłoki świeże"));
    }
    QString eksport(const QString& nazwa) const { return s.fx.local(R"(C:\Tavrel\Eksport\)" + nazwa); }

    Asf s;
    asf::FormProbkaASF14* okno = nullptr;
    desktop::Recorder pliki;
    QList<mail::Wiadomosc> wyslane;
};

}  // namespace tavrel::test
