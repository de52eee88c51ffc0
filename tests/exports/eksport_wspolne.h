// What the tests of the monthly files and the maintenance entries share: an installation
// with the constants and working databases, a main window with the labels, frames and
// progress bar the runs drive, the mail captured, the file dialogs scripted, and the
// questions answered by their opening words.
#pragma once
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/tabele.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "support/fixture.h"
#include "support/swieze_stale.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTest>

namespace tavrel::test {

inline const QDate Marzec2024 = QDate(2024, 3, 15);
// The district's month of March 2024, the month file the runs read.
inline const db::Okres OkresMarzec2024{Marzec2024, QStringLiteral("1401"), QStringLiteral("MARZEC")};

// A row put into the open month file.
inline void wstaw(const QString& tabela, const QVariantMap& w) { g().BazaProgramu.insert(tabela, w); }

// The installation the runs read: the constants database with the district's town, the
// working database and the export folder, the working date set; no window.
struct Instalacja {
    explicit Instalacja(const QString& kodPiw = QStringLiteral("1401"), const QDate& data = Marzec2024) {
        g().DataRobocza = data;
        QDir().mkpath(fx.local(R"(R:\Dane)"));
        QDir().mkpath(fx.local(R"(C:\Tavrel\Dane)"));
        QDir().mkpath(fx.local(R"(C:\Tavrel\Eksport)"));
        g().BazaStale = SwiezeStale(fx.local(R"(R:\Dane\Stale.mdb)"));
        g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", kodPiw}, {"Miasto", "Łódź"}});
        g().BazaRobot = sql::Database::create(fx.local(R"(C:\Tavrel\Dane\Robot.mdb)"));
    }
    Fixture fx;
};

// The installation with a main window holding the labels, frames and progress bar the runs
// drive, the mail captured and the questions answered by their opening words.
struct Glowne : Instalacja {
    explicit Glowne(const QString& kodPiw = QStringLiteral("1401"), const QDate& data = Marzec2024)
        : Instalacja(kodPiw, data) {
        okno.setObjectName(QStringLiteral("aMain"));
        etykieta(QStringLiteral("LabelKodPiw"), kodPiw);
        etykieta(QStringLiteral("LabelData"), data.toString(QStringLiteral("dd.MM.yyyy")));
        etykieta(QStringLiteral("LabMonth"), db::MiesiacWielkimi(data.month()));
        mailDad = etykieta(QStringLiteral("LabelMailDAD"), QString());
        czekaj = new QFrame(&okno);
        czekaj->setObjectName(QStringLiteral("FrameCzekaj"));
        new QLabel(czekaj);
        czekaj->findChild<QLabel*>()->setObjectName(QStringLiteral("LabelPrCz"));
        doDad = new QFrame(&okno);
        doDad->setObjectName(QStringLiteral("FrameDoDAD"));
        tab = new QLabel(doDad);
        tab->setObjectName(QStringLiteral("LabTab"));
        new QLabel(doDad);
        doDad->findChildren<QLabel*>().last()->setObjectName(QStringLiteral("LabIl"));
        (new QProgressBar(doDad))->setObjectName(QStringLiteral("ProgressBar1"));
        czekaj->hide();
        doDad->hide();
        g().OknoGlowne = &okno;

        mail::setNadawca([this](const mail::Wiadomosc& w) {
            wyslane << w;
            return mail::Wynik{};
        });
        // Questions answered Yes by their opening words; everything else by its default.
        fx.messages.onBox = [this](const msg::Box& b) -> std::optional<msg::Answer> {
            for (const QString& p : tak)
                if (b.text.startsWith(p)) return msg::Answer::Yes;
            return std::nullopt;
        };
    }
    ~Glowne() {
        mail::setNadawca({});
        qunsetenv("TAVREL_7ZA_COMMAND");
        g().OknoGlowne = nullptr;
    }
    QLabel* etykieta(const QString& nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, &okno);
        l->setObjectName(nazwa);
        return l;
    }
    void szyfrowanie() const { g().BazaStale.insert("PARAMETRY", {{"KLUCZ", "Szyfr7z"}, {"PARAM3", true}}); }
    // The day folder of the monthly files (local).
    QString dzien() const {
        return fx.local(R"(C:\Tavrel\Eksport\)") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    }
    static QByteArray czytaj(const QString& sciezka) {
        QFile f(sciezka);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    static bool jest7za() { return !QStandardPaths::findExecutable(QStringLiteral("7za")).isEmpty(); }

    QWidget okno;
    QLabel* mailDad = nullptr;
    QFrame* czekaj = nullptr;
    QFrame* doDad = nullptr;
    QLabel* tab = nullptr;
    desktop::Recorder pliki;
    QList<mail::Wiadomosc> wyslane;
    QStringList tak;
};

// A line of a monthly file from its fields: each followed by "|".
inline QString L(const QStringList& pola) {
    QString l;
    for (const QString& p : pola) l += p + u'|';
    return l;
}
// The bytes of a file of these lines: Windows-1250, every line ended by CR LF.
inline QByteArray Bajty(const QStringList& linie) { return cp1250::encode(linie.join(QStringLiteral("\r\n")) + "\r\n"); }

}  // namespace tavrel::test
