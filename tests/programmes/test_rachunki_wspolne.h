// What the tests of the programmes' bill editors and saved-bill registers share: the bill
// printouts recorded instead of printed and the module's windows hidden at the end, the
// register shown over the year's bills, the mail of the month's bill file recorded, the
// sampling plan's pick as the plan hands it over, and the checks each programme's bills
// pass alike (one number never saved twice by two connections, deleting asks with No the
// default, a bill printout rendered to PDF, the windows fitting a 1024x768 screen).
#pragma once
#include "platform/mail.h"
#include "platform/messages.h"
#include "platform/report.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/zapis_rachunku.h"
#include "db/naglowki.h"
#include "support/strona.h"
#include "test_rozliczenia_wspolne.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>
#include <memory>
#include <utility>

namespace tavrel::test {

struct Druk {
    report::Report raport;
    bool naDrukarke;
};

// The register of saved bills bound to the year's bills and shown.
template <class Rejestr>
Rejestr* PokazRejestr() {
    auto* r = Rejestr::instancja();
    r->powiaz();
    r->show();
    return r;
}

// The bill printouts kept in `druki` while it lives, instead of printed.
struct DrukiRachunkow {
    DrukiRachunkow() {
        rozliczenia::UstawDrukowanieRachunkow([this](const report::Report& r, bool naDrukarke) { druki.append({r, naDrukarke}); });
    }
    ~DrukiRachunkow() { rozliczenia::UstawDrukowanieRachunkow({}); }
    DrukiRachunkow(const DrukiRachunkow&) = delete;
    DrukiRachunkow& operator=(const DrukiRachunkow&) = delete;

    // The templates printed, in their order.
    QStringList wydrukowane() const {
        QStringList s;
        for (const Druk& d : druki) s << d.raport.templateName;
        return s;
    }

    QList<Druk> druki;
};

// The bills of one programme's module: its printouts kept, its bill editor, register,
// settlement and rates windows hidden at its end.
template <class Edytor, class Rejestr, class Lista, class Stawki>
struct OknaRachunkow : DrukiRachunkow {
    ~OknaRachunkow() {
        for (QWidget* w : std::initializer_list<QWidget*>{Edytor::instancja(), Rejestr::instancja(), Lista::instancja(),
                                                         Stawki::instancja()})
            w->hide();
    }
    static Rejestr* rejestr() { return PokazRejestr<Rejestr>(); }
};

// The month's bill file ready to go by mail: the version label of the main window, the
// export folder and the district office's address (`email` as stored); the mails sent are
// kept in `wyslane` while it lives.
struct PocztaRachunkow {
    explicit PocztaRachunkow(Rozliczenia& r, const QString& email = QStringLiteral(" piw@zgierz.pl ")) {
        auto* wersja = new QLabel(QStringLiteral("Wersja 24.05.01"), &r.glowne);
        wersja->setObjectName(QStringLiteral("LabelVer"));
        QDir().mkpath(r.fx.local(R"(C:\Tavrel\Eksport)"));
        g().BazaStale.insert("PIW", {{"IDPIW", "1401"}, {"NAZWA", "PIW Zgierz"}, {"Email", email}});
        mail::setNadawca([this](const mail::Wiadomosc& w) {
            wyslane << w;
            return mail::Wynik{};
        });
    }
    ~PocztaRachunkow() { mail::setNadawca({}); }
    PocztaRachunkow(const PocztaRachunkow&) = delete;
    PocztaRachunkow& operator=(const PocztaRachunkow&) = delete;

    QList<mail::Wiadomosc> wyslane;
};

// A row of the sampling plan as its pick hands it over (every field text).
inline sql::Row WierszPlanu(std::initializer_list<std::pair<const char*, const char*>> pola) {
    QSqlRecord rec;
    for (const auto& [k, v] : pola) {
        QSqlField f(QString::fromLatin1(k), QMetaType::fromType<QString>());
        f.setValue(QString::fromUtf8(v));
        rec.append(f);
    }
    return sql::Row(rec);
}

// Two connections to the year's bills saving one new number: the first saves it, the
// second is refused, one row of that number is stored. `m` carries what else the bill needs.
inline void JedenNumerDwaPolaczenia(Rozliczenia& r, const QString& tabela, rozliczenia::ModelRachunku& m,
                                    const QList<rozliczenia::KolumnaZapisu>& kolumny) {
    const QString sciezka = r.fx.local(R"(R:\Dane\2024\Rachunek1401PIW2024.mdb)");
    const sql::Database a = sql::Database::open(sciezka), b = sql::Database::open(sciezka);
    m.ustaw("TextRachNr", "5");
    m.ustaw("TextDniaData", "20.05.2024");
    QVERIFY(rozliczenia::ZapiszRachunek(a, tabela, m, kolumny, true));
    QVERIFY(!rozliczenia::ZapiszRachunek(b, tabela, m, kolumny, true));
    QCOMPARE(g().BazaRachunek.scalar("SELECT count(*) FROM " + tabela + " WHERE RachNr = 5").toInt(), 1);
}

// "Usuń" in the register over bill `nr`: asked, No the default.
inline void UsuwaniePyta(Rozliczenia& r, QWidget* rejestr, int nr) {
    Rozliczenia::b(rejestr, "ComUsun")->click();
    QCOMPARE(r.fx.messages.texts().last(), QStringLiteral("Czy na pewno usunąć rachunek nr %1?").arg(nr));
    QCOMPARE(r.fx.messages.entries.last().box.defaultAnswer, msg::Answer::No);
}

// The bill printout `d` rendered: its text holds each of `teksty`; as a PDF (named after
// its template) it is more than a header; with TAVREL_DOCS set its first page is saved there.
inline void WydrukRachunku(Rozliczenia& r, const Druk& d, const QStringList& teksty) {
    const auto wydruk = report::Reports(g().KatalogRaporty).render(d.raport, g().BazaRobot);
    const QString tekst = wydruk->pagesText().join('\n');
    for (const QString& t : teksty) QVERIFY2(tekst.contains(t), qPrintable(t + " / " + tekst));
    r.pdf(d.raport, d.raport.templateName);
    const QString docs = qEnvironmentVariable("TAVREL_DOCS");
    if (!docs.isEmpty()) test::ObrazStrony(*wydruk).save(docs + "/" + d.raport.templateName + ".png");
}

// The register's grid has `kolumn` columns, each headed in words (no bare field name), and
// the windows fit inside a 1024x768 screen.
inline void NaglowkiIRozmiary(QWidget* rejestr, int kolumn, std::initializer_list<QWidget*> okna) {
    auto* siatka = Rozliczenia::c<QTableView>(rejestr, "DBGridPlan");
    QCOMPARE(siatka->model()->columnCount(), kolumn);
    for (int i = 0; i < kolumn; ++i) {
        const QString naglowek = siatka->model()->headerData(i, Qt::Horizontal).toString();
        QVERIFY2(!naglowek.isEmpty() && !db::JestNazwaPola(naglowek), qPrintable(naglowek));
    }
    Rozliczenia::mieszczaSie(okna);
}

// Every hour box of the windows (MaskEdBoxGodz…), `pol` in all, takes only "hh:mm" as its
// mask "##:##" shows it: "0800" typed gives "08:00", a letter or a 25th hour nothing. Each
// box keeps its text.
inline void PolaGodzinJakMaska(std::initializer_list<QWidget*> okna, int pol) {
    int n = 0;
    for (QWidget* o : okna) {
        for (QLineEdit* p : o->findChildren<QLineEdit*>()) {
            if (!p->objectName().startsWith(QLatin1String("MaskEdBoxGodz"))) continue;
            ++n;
            const QString bylo = p->text();
            for (const auto& [wpisane, jest] : {std::pair{"0800", "08:00"}, std::pair{"x25", "2"}}) {
                p->clear();
                QTest::keyClicks(p, QString::fromLatin1(wpisane));
                QVERIFY2(p->text() == QLatin1String(jest), qPrintable(p->objectName() + QStringLiteral(": ") + p->text()));
            }
            p->setText(bylo);
        }
    }
    QCOMPARE(n, pol);
}

}  // namespace tavrel::test
