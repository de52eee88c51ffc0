// What the tests of the programmes' bill editors and saved-bill registers share: the bill
// printouts recorded instead of printed and the module's windows hidden at the end, the
// register shown over the year's bills, the mail of the month's bill file recorded, the
// sampling plan's pick as the plan hands it over, and the checks each programme's bills
// pass alike (one number never saved twice by two connections, deleting asks with No the
// default, a bill printout rendered to PDF, the windows fitting a 1024x768 screen, a bill
// editor on a desktop seen and read whole).
#pragma once
#include "platform/mail.h"
#include "platform/desktop/okna/messages.h"
#include "platform/report/report.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/zapis_rachunku.h"
#include "db/naglowki.h"
#include "support/na_ekranie.h"
#include "support/kontrolki.h"
#include "support/kwoty_w_oknie.h"
#include "support/rozmiar_okna.h"
#include "programmes/billing/kwota.h"
#include "programmes/billing/kwoty_rachunku.h"
#include "programmes/billing/slownie.h"
#include "support/strona.h"
#include "support/godziny_wspolne.h"
#include "test_rozliczenia_wspolne.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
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
// export folder and the district office's address (`email` as stored, null when invalid);
// the mails sent are kept in `wyslane` while it lives.
struct PocztaRachunkow {
    explicit PocztaRachunkow(Rozliczenia& r, const QVariant& email = QStringLiteral(" piw@zgierz.pl ")) {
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

namespace rachunki {

// The rectangle of `w` in `okno`.
inline QRect Miejsce(QWidget* okno, QWidget* w) { return QRect(w->mapTo(okno, QPoint(0, 0)), w->size()); }
// A control named with its place ("TextRok at 10,20 60×22").
inline QString Gdzie(const QString& nazwa, const QRect& r) {
    return QStringLiteral("%1 at %2,%3 %4×%5").arg(nazwa).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The two desktops a window is tried on (a `_data` function's rows).
inline void DwaPulpity() {
    QTest::addColumn<QSize>("ekran");
    QTest::newRow("1280x800") << QSize(1280, 800);
    QTest::newRow("1024x768") << QSize(1024, 768);
}

// A caption and the box it names, as the bill editors pair them (those the editor has).
inline const ParyPodpisow& PodpisyEdytora() {
    static const ParyPodpisow p{
        {"LabRachNr", "TextRachNr"},          {"LabDniaM", "TextDniaM"},
        {"LabDnia", "TextDniaData"},          {"LabGodzOdL1", "MaskEdBoxGodzOdL1"},
        {"LabGodzDoL1", "MaskEdBoxGodzDoL1"}, {"LabGodzOdL1odczyt", "MaskEdBoxGodzOdL1odczyt"},
        {"LabGodzDoL1odczyt", "MaskEdBoxGodzDoL1odczyt"}, {"LabGodzOdL2L3", "MaskEdBoxGodzOdL2L3"},
        {"LabGodzDoL2L3", "MaskEdBoxGodzDoL2L3"}, {"LabIloscStad", "TextIloscStad"},
        {"LabLiczbaZ1", "TextLiczbaZ1"},      {"LabUslugi", "TextRazemUslugiL1"},
        {"LabNizszeNiz", "TextNizszeNiz"},    {"LabRazemUslugi", "TextRazemUslugi"},
        {"LabRazemZuzyte", "TextRazemZuzyte"}, {"LabDojazd", "TextDojazdKm"},
        {"LabSilnik", "ComboSilnik"},         {"LabRazem", "TextRazem"},
        {"LabSlownie", "TextSlownie"},        {"LabUwagi", "TextUwagi"},
        {"LabTermin", "ComboTerminDni"},      {"LabNrGospod", "TextNrGospod"},
        {"LabMiejscowoscPobr", "TextMiejscowoscPobr"}, {"LabLekarzSP", "ComboLekarz"},
        {"LabMinut", "ComboMinutStadoPuste"}, {"LabCenaSP", "TextCenaStadoPuste"},
        {"LabWartSP", "TextWartStadoPuste"},  {"LabelDataStadoPuste", "TextDataStadoPuste"},
        {"LabRazemL1", "TextRazemUslugiL1"},  {"LabGodzDo", "MaskEdBoxGodzDo"},
        {"LabGodz", "MaskEdBoxGodzOd"}};
    return p;
}

// Each heading of the materials' table not standing over its column (the first line's box).
inline QStringList NaglowkiNieNadKolumnami(QWidget* okno) {
    static const std::pair<const char*, const char*> kolumny[] = {{"LabNazZuz", "TextNazZuzLek1"},
                                                                  {"LabIlZuz", "TextIlZuzLek1"},
                                                                  {"LabCenaZuz", "TextCenaZuzLek1"},
                                                                  {"LabWartZuz", "TextWartZuzLek1"}};
    QStringList w;
    for (const auto& [n, b] : kolumny) {
        QWidget* naglowek = okno->findChild<QWidget*>(QString::fromLatin1(n));
        QWidget* pole = okno->findChild<QWidget*>(QString::fromLatin1(b));
        if (!naglowek || !pole) {
            w << QStringLiteral("no heading %1 or box %2").arg(n, b);
            continue;
        }
        const QRect rn = Miejsce(okno, naglowek), rb = Miejsce(okno, pole);
        const int x = rn.center().x();
        if (x < rb.left() || x > rb.right() || rn.bottom() > rb.top())
            w << QStringLiteral("heading %1 not over %2").arg(Gdzie(QString::fromLatin1(n), rn), Gdzie(QString::fromLatin1(b), rb));
    }
    return w;
}

// The bill number read as one: its parts (number, vet, month, year and the programme's
// symbol where the editor has one) on one line in this order, a "/" between each two.
inline QStringList NumerRozbity(QWidget* okno) {
    QList<QWidget*> czesci;
    for (const char* n : {"TextRachNr", "TextLekarzNr", "TextMc", "TextRok", "TextChA"})
        if (QWidget* c = okno->findChild<QWidget*>(QString::fromLatin1(n)); c && c->isVisibleTo(okno)) czesci << c;
    QStringList w;
    // a settlement window's own bill frame takes the number typed after its caption
    if (czesci.size() == 1 && !okno->findChild<QWidget*>(QStringLiteral("TextLekarzNr"))) return {};
    if (czesci.size() < 4) return {QStringLiteral("the number has %1 parts").arg(czesci.size())};
    QList<QLabel*> kreski;
    for (QLabel* l : okno->findChildren<QLabel*>())
        if (l->isVisibleTo(okno) && l->text().trimmed() == QLatin1String("/")) kreski << l;
    for (qsizetype i = 1; i < czesci.size(); ++i) {
        const QRect a = Miejsce(okno, czesci[i - 1]), b = Miejsce(okno, czesci[i]);
        if (std::abs(a.center().y() - b.center().y()) > 3 || a.right() >= b.left()) {
            w << QStringLiteral("%1 and %2 not one after the other on a line")
                     .arg(Gdzie(czesci[i - 1]->objectName(), a), Gdzie(czesci[i]->objectName(), b));
            continue;
        }
        bool kreska = false;
        for (QLabel* l : kreski) {
            const QRect r = Miejsce(okno, l);
            kreska |= r.left() >= a.right() && r.right() <= b.left() && r.center().y() >= b.top() && r.center().y() <= b.bottom();
        }
        if (!kreska) w << QStringLiteral("no \"/\" between %1 and %2").arg(czesci[i - 1]->objectName(), czesci[i]->objectName());
    }
    return w;
}

// What of the bill editor, shown on the desktop the test stands in, a clerk cannot see or
// read: the editor beyond the screen or scrolling sideways (a list beside it too), a control cut or narrower than
// its text, a caption not beside its box, a heading of the materials not over its column,
// the number not read as one; then the same with the editor made as large as the desktop
// holds (as maximised), and dragged to its least size. The picture of each is saved, and of
// its page scrolled to its foot. The editor is given back its size.
inline QStringList WadyEdytora(QWidget* okno, const QString& nazwa, const QSize& ekran) {
    QApplication::processEvents();
    QStringList w = PozaEkranem(okno, nazwa);
    const QSize rozmiar = okno->size();
    for (int raz = 0; raz < 3; ++raz) {
        if (raz == 1) {
            okno->resize(ekran - QSize(16, 40));
            QApplication::processEvents();
        }
        if (raz == 2) PrzeciagnietyDo(okno, QSize(1, 1));
        const QString przy = QStringLiteral("%1 %2×%3: ").arg(nazwa).arg(okno->width()).arg(okno->height());
        for (const QString& t : NieczytelneKontrolki(okno) + ZawijaneNizszeNizTekst(okno) + ListyPrzewijaneWBok(okno) + PodpisyDalekoOdPol(okno, PodpisyEdytora()) + NaglowkiNieNadKolumnami(okno) + NumerRozbity(okno))
            w << przy + t;
        const QString obraz = QStringLiteral("%1_%2x%3%4").arg(nazwa).arg(ekran.width()).arg(ekran.height()).arg(raz == 1 ? "_duzy" : raz == 2 ? "_najmniejszy" : "");
        ZapiszObraz(okno, obraz);
        // and its page scrolled to its foot, the last lines in view
        for (QScrollArea* s : okno->findChildren<QScrollArea*>()) {
            QScrollBar* pasek = s->verticalScrollBar();
            if (!s->isVisibleTo(okno) || pasek->maximum() <= 0) continue;
            const int bylo = pasek->value();
            pasek->setValue(pasek->maximum());
            ZapiszObraz(okno, obraz + QStringLiteral("_stopka"));
            pasek->setValue(bylo);
        }
    }
    okno->resize(rozmiar);
    QApplication::processEvents();
    for (const QString& t : w) qWarning("%s", qPrintable(t));
    return w;
}

// The same for a pig programme's editor, then once more with its empty-herd frame open.
template <class Edytor>
QStringList WadyEdytoraSwin(Edytor* okno, const QString& nazwa, const QSize& ekran) {
    QStringList w = WadyEdytora(okno, nazwa, ekran);
    for (const char* p : {"FrameStadoPuste", "LabelDataStadoPuste", "TextDataStadoPuste", "ComDataStadoPuste"})
        okno->model()->ustawWidoczne(QString::fromLatin1(p), true);
    return w << WadyEdytora(okno, nazwa + QStringLiteral("_puste"), ekran);
}

// A bill editor as it stands tried from the keyboard (WadyKlawiatury): its boxes walked as
// the bill reads, "Anuluj" asking; and from the bill number, "5", Enter and "Testowo" typed
// as a clerk goes on: the number takes "5", the next box as the bill reads (the vet's
// number) the word, no other box. Each box is given back its text.
inline QStringList WadyKlawiaturyEdytora(QWidget* okno, const QString& nazwa) {
    QStringList w = WadyKlawiatury(okno, nazwa, 0);
    auto* nr = okno->findChild<QLineEdit*>(QStringLiteral("TextRachNr"));
    auto* lekarz = okno->findChild<QLineEdit*>(QStringLiteral("TextLekarzNr"));
    if (!nr || !lekarz) return w << nazwa + QStringLiteral(": no TextRachNr or TextLekarzNr");
    QHash<QLineEdit*, QString> przed;
    for (QLineEdit* e : okno->findChildren<QLineEdit*>()) przed.insert(e, e->text());
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    nr->setFocus(Qt::TabFocusReason);
    nr->clear();
    lekarz->clear();
    msg::Recorder r;
    QTest::keyClicks(nr, QStringLiteral("5"));
    QTest::keyClick(nr, Qt::Key_Return);
    if (QWidget* f = QApplication::focusWidget()) QTest::keyClicks(f, QStringLiteral("Testowo"));
    if (nr->text() != QLatin1String("5")) w << QStringLiteral("%1: the number holds \"%2\"").arg(nazwa, nr->text());
    for (QLineEdit* e : okno->findChildren<QLineEdit*>())
        if (e != lekarz && e->text().contains(QStringLiteral("Testowo")))
            w << QStringLiteral("%1: \"Testowo\" typed after the number went into %2").arg(nazwa, e->objectName());
    if (lekarz->text() != QLatin1String("Testowo"))
        w << QStringLiteral("%1: the vet's number, read after the bill's, holds \"%2\"").arg(nazwa, lekarz->text());
    for (auto it = przed.cbegin(); it != przed.cend(); ++it) it.key()->setText(it.value());
    return w;
}

// After "Zapisz" with the printing ticked: nothing said, the editor closed (its printing
// unticked again), one bill stored and one printed, each with `wartosc` in its column `kolumna`.
template <class Zapisane>
void ZapisanyIWydrukowany(QWidget* w, const msg::Recorder& rec, const DrukiRachunkow& d, Zapisane zapisane,
                          const QString& kolumna, const QString& wartosc) {
    QVERIFY2(rec.entries.isEmpty(), qPrintable(rec.texts().join('\n')));
    QVERIFY(!w->isVisible());
    w->findChild<QAbstractButton*>(QStringLiteral("CheckDrukuj"))->setChecked(false);
    const auto z = zapisane();
    QCOMPARE(z.size(), 1);
    QCOMPARE(z[0].text(kolumna), wartosc);
    QCOMPARE(d.druki.size(), 1);
    QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT %1 FROM RachunekL1L2L3").arg(kolumna)).toString(), wartosc);
}

// The rows of a bill editor's boxes of numbers typed over (KwotaLiteramiIZapis): the box,
// what the clerk types, the refusal of the save naming the box by its caption ("" where the
// bill is saved and printed with it), where it is, what the bill stores and prints in the
// box's column, what the box holds after the keys (a box of money takes no third place as it
// is typed: "12,345" holds "12,34") and whether the text is put in whole, as a drop puts it,
// past the keys' guards (a number of three places then stands in a box of money, for the save
// to refuse). Every editor's km, rate per km, travel, a material's price and value and the
// total to pay, each given letters, an exponent, a decimal point, a plus, a minus, three
// places, one place and forty digits: the one reader of a typed amount refuses or takes each
// alike in every editor and in the in-window bill, and an amount of money is stored and printed
// in the money format ("0,50"), never with three places. A number a box does not take is named
// by the box's caption in every bill; a material's price and value holding no number at all
// are named by their captions in a settlement's in-window bill (`wRamce`) as every other box,
// and by the focus alone in the editors' first check. Kilometres or a rate the box refuses
// leave no travel, nor a total or words formed from it (BezDojazdu).
inline void KwotyLiterami(bool wRamce = false) {
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("wpis");
    QTest::addColumn<QString>("odmowa");
    QTest::addColumn<QString>("zapis");
    QTest::addColumn<QString>("trzyma");
    QTest::addColumn<bool>("calosc");
    const QString czterdziesci(40, u'7');
    const auto nieLiczba = [](const char* p) {
        return QStringLiteral("Wartość w polu „%1” nie jest liczbą (cyfry z przecinkiem dziesiętnym, np. 12,50). Popraw!").arg(QString::fromUtf8(p));
    };
    const auto ujemna = [](const char* p) { return QStringLiteral("Wartość w polu „%1” nie może być ujemna. Popraw!").arg(QString::fromUtf8(p)); };
    const auto miejsca = [](const char* p) {
        return QStringLiteral("Wartość w polu „%1” może mieć najwyżej 2 miejsca po przecinku. Popraw!").arg(QString::fromUtf8(p));
    };
    const auto duza = [](const char* p, const char* najwyzej) {
        return QStringLiteral("Wartość w polu „%1” jest zbyt duża lub zbyt długa: najwyżej %2. Popraw!").arg(QString::fromUtf8(p), QString::fromLatin1(najwyzej));
    };
    // a row typed a key at a time, the box holding what was typed
    const auto wiersz = [](const char* pole, const char* opis, const QString& wpis, const QString& odmowa, const QString& zapis,
                           const QString& trzyma = QString(), bool calosc = false) {
        QTest::addRow("%s: %s", pole, opis) << QString::fromLatin1(pole) << wpis << odmowa << zapis << (trzyma.isNull() ? wpis : trzyma)
                                           << calosc;
    };
    const QString dojazd = QStringLiteral("Nie można obliczyć kwoty „Razem do zapłaty”: kwota „dojazd” nie jest liczbą. Popraw!");
    struct Pole {
        const char* nazwa;
        const char* podpis;
        const char* najwyzej;
        const char* polowa;  // "0,5" as the bill stores it: an amount of money as "0,50", the km as typed
    };
    for (const Pole& p : {Pole{"TextRazem", "Razem do zapłaty", "999999,99", "0,50"}, Pole{"TextDojazdKm", "Dojazd km", "9999,99", "0,5"},
                          Pole{"TextDojazdStawka", "Stawka za km", "99,9999", "0,50"},
                          Pole{"TextRazemDojazd", "Razem dojazd", "999999,99", "0,50"}}) {
        const bool czesc = QLatin1String(p.nazwa) == QLatin1String("TextRazemDojazd");
        // What is no number in a part of the total leaves the total unformed: the part is named as such.
        const QString zadna = czesc ? dojazd : nieLiczba(p.podpis);
        wiersz(p.nazwa, "letters", "xyz", zadna, "");
        wiersz(p.nazwa, "an exponent", "1e308", zadna, "");
        wiersz(p.nazwa, "a decimal point", "12.5", zadna, "");
        wiersz(p.nazwa, "a plus", "+5", zadna, "");
        wiersz(p.nazwa, "minus zero", "-0", ujemna(p.podpis), "");
        const bool stawka = QLatin1String(p.nazwa) == QLatin1String("TextDojazdStawka");
        const bool pieniadze = !stawka && QLatin1String(p.nazwa) != QLatin1String("TextDojazdKm");
        if (stawka) {
            // A rate keeps up to four places of its own.
            wiersz(p.nazwa, "three places", "12,345", "", "12,345");
        } else if (pieniadze) {
            // An amount of money takes no third place as it is typed; put in whole, the save refuses it.
            wiersz(p.nazwa, "three places", "12,345", "", "12,34", "12,34");
            wiersz(p.nazwa, "three places put whole", "12,345", miejsca(p.podpis), "", "12,345", true);
        } else {
            wiersz(p.nazwa, "three places", "12,345", miejsca(p.podpis), "");
        }
        wiersz(p.nazwa, "one place", "0,5", "", p.polowa);
        wiersz(p.nazwa, "forty digits", czterdziesci, duza(p.podpis, p.najwyzej), "");
    }
    wiersz("TextRazem", "one place of a total", "12,5", "", "12,50");
    // A total of three places forms no words: typed, its third place is refused; put in whole,
    // it stands without words and the save refuses it.
    wiersz("TextRazem", "1,255 typed", "1,255", "", "1,25", "1,25");
    wiersz("TextRazem", "1,255 put whole", "1,255", miejsca("Razem do zapłaty"), "", "1,255", true);
    wiersz("TextRazem", "170,805 put whole", "170,805", miejsca("Razem do zapłaty"), "", "170,805", true);
    wiersz("TextRazem", "a letter after the digits", "12a", nieLiczba("Razem do zapłaty"), "");
    const QString bezPodpisu = QStringLiteral("Wartość we wskazanym polu nie jest numeryczna! Popraw!");
    struct Material {
        const char* pole;
        const char* podpis;
        int znakow;  // the column's width
    };
    for (const Material& p : {Material{"TextWartZuzLek1", "Wartość materiału 1", 9}, Material{"TextCenaZuzLek1", "Cena materiału 1", 7}}) {
        const bool cena = QLatin1String(p.pole) == QLatin1String("TextCenaZuzLek1");
        wiersz(p.pole, "one place", "4,5", "", "4,50");
        // A value is an amount of money, two places; a price keeps up to four.
        if (cena) {
            wiersz(p.pole, "three places", "12,345", "", "12,345");
        } else {
            wiersz(p.pole, "three places", "12,345", "", "12,34", "12,34");
            wiersz(p.pole, "three places put whole", "12,345", miejsca(p.podpis), "", "12,345", true);
        }
        for (const char* zle : {"xyz", "12.5", "+5", "1e308"}) wiersz(p.pole, zle, QString::fromLatin1(zle), wRamce ? nieLiczba(p.podpis) : bezPodpisu, "");
        // A number the box does not take is named by its caption in every bill.
        const QString dluga = cena ? QStringLiteral("Wartość w polu „%1” jest zbyt długa: najwyżej %2 znaków. Popraw!")
                                         .arg(QString::fromUtf8(p.podpis))
                                         .arg(p.znakow)
                                   : duza(p.podpis, "999999,99");
        wiersz(p.pole, "forty digits", czterdziesci, dluga, "");
    }
}

// The box `e` of `okno` given `tekst` as the clerk gives it: clicked, its text selected and
// deleted, then `tekst` typed a key at a time (WpiszZeSlowami) or, with `calosc`, put in whole as
// a drop puts it (QLineEdit's own insertion, which no key guard sees); the words box `slowa`
// shows the words of the total `razem` only while it is one the reader takes. The box then
// holds `trzyma` (as far as its length goes), the cursor after it, and Tab leaves it.
inline void WpiszKwote(QWidget* okno, QLineEdit* e, const QLineEdit* razem, const QLineEdit* slowa, const QString& tekst, bool calosc,
                       const QString& trzyma);

// After kilometres or a rate per km the box refuses: no travel in `okno`, and the total to pay
// as it was less the travel it had (`razem` with `dojazd`), with its words: nothing formed
// from any part of what was typed ("12" of "12.5").
inline void BezDojazdu(QWidget* okno, const QString& razem, const QString& dojazd) {
    const auto t = [okno](const char* n) { return okno->findChild<QLineEdit*>(QString::fromLatin1(n))->text(); };
    QCOMPARE(t("TextRazemDojazd"), QString());
    const QString bez = (*rozliczenia::KwotaZTekstu(razem) - *rozliczenia::KwotaZTekstu(dojazd)).format();
    QCOMPARE(t("TextRazem"), bez);
    QCOMPARE(t("TextSlownie"), *rozliczenia::SlownieRachunku(bez));
}

// Every box of money of the drafted editor `w` given "12,345" and "Zapisz" pressed
// (WadyKwotWOknie): refused by its caption every time, nothing stored, nothing printed.
// `zapisane` reads the stored bills.
template <class Zapisane>
void KwotyTrzechMiejsc(QWidget* w, msg::Recorder&, DrukiRachunkow& d, Zapisane zapisane) {
    int pol = 0;
    const QStringList wady = WadyKwotWOknie(w, w->objectName(), &pol);
    QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    QVERIFY(pol >= 8);
    QVERIFY(zapisane().isEmpty());
    QVERIFY(d.druki.isEmpty());
}

// Types `tekst` into the focused box `e` a key at a time, the event loop turning between the
// keys: after every key the words box `slowa` shows the words of the total `razem` when the
// one reader of a typed amount takes it as a total, else nothing (never the words of an
// amount it refuses, nor those of an amount no longer on the screen).
inline void WpiszZeSlowami(QLineEdit* e, const QLineEdit* razem, const QLineEdit* slowa, const QString& tekst) {
    // what the focus coming in leaves to the loop done first: these keys come one at a time,
    // none typed ahead
    QCoreApplication::processEvents();
    for (const QChar z : tekst) {
        QTest::keyClicks(e, QString(z));
        QCoreApplication::processEvents();
        const bool kwota = WartoscWpisana(razem->text(), MiaraKwoty2).has_value();
        QCOMPARE(slowa->text(), kwota ? rozliczenia::SlownieRachunku(razem->text()).value_or(QString()) : QString());
    }
}

inline void WpiszKwote(QWidget* okno, QLineEdit* e, const QLineEdit* razem, const QLineEdit* slowa, const QString& tekst, bool calosc,
                       const QString& trzyma) {
    NaWierzch(okno);
    QTest::mouseClick(e, Qt::LeftButton);
    QVERIFY(e->hasFocus());
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    if (calosc) {
        QCoreApplication::processEvents();
        e->insert(tekst);
        QCoreApplication::processEvents();
        const bool kwota = WartoscWpisana(razem->text(), MiaraKwoty2).has_value();
        QCOMPARE(slowa->text(), kwota ? rozliczenia::SlownieRachunku(razem->text()).value_or(QString()) : QString());
    } else {
        WpiszZeSlowami(e, razem, slowa, tekst);
    }
    if (QTest::currentTestFailed()) return;
    // what was typed stands, as far as the box takes it: nothing formed over it, the cursor
    // where the typing left it
    QCOMPARE(e->text(), trzyma.left(e->maxLength()));
    QCOMPARE(e->cursorPosition(), e->text().size());
    QTest::keyClick(e, Qt::Key_Tab);
}

// The clerk types over a box of the drafted editor `w` (clicked, its text typed over, Tab):
// the box holds what was typed, nothing formed again over it, and "Zapisz" is pressed with
// the printing ticked. A refused save names the box, which holds the focus with its text
// selected, and stores and prints nothing; the box's text typed back and "Zapisz" pressed
// again, the bill is stored and printed with the total to pay and the words it had. A text
// taken is stored as typed and printed, an amount in the money format; the bill's total to
// pay is stored and printed as the editor showed it, in the money format, with its words.
// `zapisane` reads the stored bills.
template <class Zapisane>
void KwotaLiteramiIZapis(QWidget* w, msg::Recorder& rec, DrukiRachunkow& d, Zapisane zapisane) {
    QFETCH(QString, pole);
    QFETCH(QString, wpis);
    QFETCH(QString, odmowa);
    QFETCH(QString, zapis);
    QFETCH(QString, trzyma);
    QFETCH(bool, calosc);
    auto* razem = w->findChild<QLineEdit*>(QStringLiteral("TextRazem"));
    auto* slowa = w->findChild<QLineEdit*>(QStringLiteral("TextSlownie"));
    auto* e = w->findChild<QLineEdit*>(pole);
    auto* zapisz = w->findChild<QAbstractButton*>(QStringLiteral("ComZapisz"));
    QVERIFY(razem && slowa && e && zapisz);
    // the travel of 12 km at its rate, so that the km and rate typed back form it again
    for (const auto& [n, t] : {std::pair{"TextDojazdKm", "12"}, std::pair{"TextDojazdStawka", "0,8358"}})
        if (auto* p = w->findChild<QLineEdit*>(QString::fromLatin1(n))) p->setText(QString::fromLatin1(t));
    const QString kwota = razem->text(), slownie = slowa->text();
    const QString dojazd = w->findChild<QLineEdit*>(QStringLiteral("TextRazemDojazd"))->text();
    const QString bylo = e->text();
    QVERIFY2(rozliczenia::KwotaZTekstu(kwota).has_value() && !slownie.isEmpty(), qPrintable(kwota + " / " + slownie));
    w->findChild<QAbstractButton*>(QStringLiteral("CheckDrukuj"))->setChecked(true);
    auto wpisz = [&](const QString& tekst, bool whole, const QString& zostaje) {
        WpiszKwote(w, e, razem, slowa, tekst, whole, zostaje);
        if (QTest::currentTestFailed()) return;
        if (!odmowa.isEmpty() && tekst == wpis && (pole == QLatin1String("TextDojazdKm") || pole == QLatin1String("TextDojazdStawka")))
            BezDojazdu(w, kwota, dojazd);
        rec.clear();
        QTest::mouseClick(zapisz, Qt::LeftButton);
    };
    wpisz(wpis, calosc, trzyma);
    if (QTest::currentTestFailed()) return;
    if (!odmowa.isEmpty()) {
        QCOMPARE(rec.texts(), QStringList{odmowa});
        QVERIFY(w->isVisible());
        QCOMPARE(QApplication::focusWidget(), e);
        QCOMPARE(e->selectedText(), e->text());
        QVERIFY(zapisane().isEmpty());
        QVERIFY(d.druki.isEmpty());
        wpisz(bylo, false, bylo);
        ZapisanyIWydrukowany(w, rec, d, zapisane, QStringLiteral("Razem"), kwota);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(zapisane()[0].text("Slownie"), slownie);
        return;
    }
    const QString kolumna = pole.mid(4);
    const QString razemPo = razem->text();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+,\\d\\d$")).match(razemPo).hasMatch(), qPrintable(razemPo));
    ZapisanyIWydrukowany(w, rec, d, zapisane, QStringLiteral("Razem"), razemPo);
    if (QTest::currentTestFailed()) return;
    const auto z = zapisane();
    QCOMPARE(z[0].text("Slownie"), *rozliczenia::SlownieRachunku(razemPo));
    QCOMPARE(e->text(), zapis);
    QCOMPARE(z[0].text(kolumna), zapis);
    QCOMPARE(g().BazaRobot.scalar(QStringLiteral("SELECT %1 FROM RachunekL1L2L3").arg(kolumna)).toString(),
             rozliczenia::CzyKolumnaKwoty(kolumna) ? rozliczenia::KwotaZTekstu(zapis)->format() : zapis);
}

// A bill drafted with no engine size remembered: "Pojemność silnika" shows none, and the
// clerk's first Down on it takes its first entry, "do 900 cm3", never the second; the bill
// saved with the printing ticked is stored and printed with it. `zapisane` reads the stored
// bills.
template <class Zapisane>
void SilnikPierwszymWpisem(QWidget* w, msg::Recorder& rec, DrukiRachunkow& d, Zapisane zapisane) {
    auto* silnik = w->findChild<QComboBox*>(QStringLiteral("ComboSilnik"));
    QVERIFY(silnik && w->isVisible());
    QCOMPARE(silnik->currentText(), QString());
    const QString pierwszy = silnik->itemText(0);
    QVERIFY(pierwszy.startsWith(QLatin1String("do 900 cm3")));
    NaWierzch(w);
    silnik->setFocus(Qt::TabFocusReason);
    QVERIFY(silnik->hasFocus());
    QTest::keyClick(silnik, Qt::Key_Down);
    QCOMPARE(silnik->currentText(), pierwszy);
    w->findChild<QAbstractButton*>(QStringLiteral("CheckDrukuj"))->setChecked(true);
    rec.clear();
    QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("ComZapisz")), Qt::LeftButton);
    ZapisanyIWydrukowany(w, rec, d, zapisane, QStringLiteral("Silnik"), pierwszy);
}

}  // namespace rachunki

// Every hour box of the windows (MaskEdBoxGodz…), `pol` in all, takes only "hh:mm" as its
// mask "##:##" shows it, key by key as the hour table gives it: "0800" typed gives "08:00",
// a refused key ("25", a letter) beeps and marks the box. Each box keeps its text.
inline void PolaGodzinJakMaska(std::initializer_list<QWidget*> okna, int pol) {
    int n = 0;
    for (QWidget* o : okna) {
        for (QLineEdit* p : o->findChildren<QLineEdit*>()) {
            if (!p->objectName().startsWith(QLatin1String("MaskEdBoxGodz"))) continue;
            ++n;
            SprawdzTypowanieGodzin(p, false);
            if (QTest::currentTestFailed()) return;
        }
    }
    QCOMPARE(n, pol);
}

}  // namespace tavrel::test
