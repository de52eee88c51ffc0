// The clerk's walk with the ages of a herd's animals: on a fresh installation a serology
// batch of one herd seat whose samples are typed with an age of nine years and every rest of
// months 0 to 11 ("9", "9,1" … "9,11"), ages in months (whole and half), and two whose ages
// are formed from the birth date typed ("9,10", and "12,11" whole in its box). Each age reads
// as it was typed in the sample list and in its sample reopened, on the brucellosis protocol,
// in the order file for the laboratory and in the month's file for the voivodeship office,
// also once the order file is read into another batch, and after the program is started
// again in the sample window opened anew. And in every other programme whose samples carry
// an age (tuberculosis, Aujeszky, bluetongue, the ASF farms and first register, classical
// swine fever, avian influenza, the ASF farm inspections): "9,10" and "9,1" years typed into
// two samples (and, where the window forms the age from a birth date, "12,11" formed in a
// third) read so in its sample list and its samples reopened, and but for the inspections on
// its protocol, in its order file and (Aujeszky, bluetongue) its month's file for the
// voivodeship office.
#include "core/exchange/linie.h"
#include "core/wiek.h"
#include "db/serologia.h"
#include "exports/plik_miesieczny.h"
#include "programmes/common/cattle/plik_partii_serologii.h"
#include "spacer_wspolne.h"
#include "platform/codepage.h"
#include "support/testmain.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <algorithm>

using namespace tavrel;
using namespace tavrel::test;

namespace {

struct WiekZwierzecia {
    QString wiek;
    QString jednostka;
    int miesiecy = 0;  // formed from the birth date typed that many months before sampling (0: typed)
};

// The ages typed, one sample each: every rest of months after nine years, and months; and
// ages formed from a birth date: nine years and ten months, and twelve years and eleven, the
// box holding its five characters.
QList<WiekZwierzecia> WiekiZwierzat() {
    QList<WiekZwierzecia> w;
    for (int reszta = 0; reszta < 12; ++reszta)
        w.append({reszta ? QStringLiteral("9,%1").arg(reszta) : QStringLiteral("9"), QStringLiteral("lat")});
    for (const char* m : {"12", "12,5", "23,5"}) w.append({QString::fromLatin1(m), QStringLiteral("m-c")});
    w.append({QStringLiteral("9,10"), QStringLiteral("lat"), 9 * 12 + 10});
    w.append({QStringLiteral("12,11"), QStringLiteral("lat"), 12 * 12 + 11});
    return w;
}

QString KolczykNr(int i) { return QStringLiteral("PL1234567890%1").arg(i + 10); }

// The sample list's cell of the ear tag's row under the heading `naglowek`.
QString KomorkaListy(QWidget* probki, const QString& kolczyk, const QString& naglowek) {
    auto* lista = probki->findChild<QTableView*>(QStringLiteral("DBGridBad"));
    if (!lista || !lista->model()) return QStringLiteral("<brak listy>");
    const QAbstractItemModel* m = lista->model();
    int kolumnaKolczyka = -1, kolumna = -1;
    for (int k = 0; k < m->columnCount(); ++k) {
        const QString n = m->headerData(k, Qt::Horizontal).toString();
        if (n == QLatin1String("Numer kolczyka")) kolumnaKolczyka = k;
        if (n == naglowek) kolumna = k;
    }
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, kolumnaKolczyka).data().toString() == kolczyk) return m->index(r, kolumna).data().toString();
    return QStringLiteral("<brak wiersza>");
}

// The sample of the ear tag clicked in the list and reopened by "Popraw": the age its frame
// shows, the frame cancelled.
QString WiekPonownieOtwartej(QWidget* probki, const QString& kolczyk) {
    auto* lista = probki->findChild<QTableView*>(QStringLiteral("DBGridBad"));
    const QAbstractItemModel* m = lista->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex i = m->index(r, 2);
        if (i.data().toString() != kolczyk) continue;
        lista->scrollTo(i);
        KlikZMyszy(lista->viewport(), lista->visualRect(i).center());
        KlikNaSrodku(probki, "ComPopraw");
        const QString wiek = probki->findChild<QLineEdit*>(QStringLiteral("TextWiek"))->text() + u' ' +
                             probki->findChild<QComboBox*>(QStringLiteral("ComboWiek"))->currentText();
        KlikNaSrodku(probki, "ComAnulujFr");
        return wiek;
    }
    return QStringLiteral("<brak wiersza>");
}

// Every age of the table as the list shows it and as its sample reopened shows it; what
// differs from the age typed, one line each.
QStringList RozbieznosciOkna(QWidget* probki) {
    QStringList r;
    const auto wieki = WiekiZwierzat();
    for (int i = 0; i < wieki.size(); ++i) {
        const QString typed = wieki[i].wiek + u' ' + wieki[i].jednostka;
        const QString lista = KomorkaListy(probki, KolczykNr(i), QStringLiteral("Wiek")) + u' ' +
                              KomorkaListy(probki, KolczykNr(i), QStringLiteral("Typ wieku"));
        if (lista != typed) r << QStringLiteral("lista: %1 zamiast %2").arg(lista, typed);
        if (const QString ramka = WiekPonownieOtwartej(probki, KolczykNr(i)); ramka != typed)
            r << QStringLiteral("próbka otwarta ponownie: %1 zamiast %2").arg(ramka, typed);
    }
    return r;
}

// The fields of the sample lines of an exchange file's lines, by their ear tag (field
// `kolczyk`), with the age (field `wiek`) and its unit after it.
QMap<QString, QString> WiekiZLinii(const QStringList& linie, int kolczyk, int wiek) {
    QMap<QString, QString> w;
    for (const QString& l : linie) {
        const QStringList p = l.split(u'|');
        if (p.size() > wiek + 1 && p[kolczyk].startsWith(QLatin1String("PL1234567890")))
            w.insert(p[kolczyk], p[wiek] + u' ' + p[wiek + 1]);
    }
    return w;
}
QStringList RozbieznosciLinii(const QString& plik, const QMap<QString, QString>& wieki) {
    QStringList r;
    const auto oczekiwane = WiekiZwierzat();
    for (int i = 0; i < oczekiwane.size(); ++i) {
        const QString typed = oczekiwane[i].wiek + u' ' + oczekiwane[i].jednostka;
        if (wieki.value(KolczykNr(i)) != typed)
            r << QStringLiteral("%1: %2 zamiast %3").arg(plik, wieki.value(KolczykNr(i), QStringLiteral("<brak>")), typed);
    }
    return r;
}

// A programme's walk to its sample window: the district of the installation, whether a vet
// is entered first, the main window's buttons, the batch window with its batch and herd seat
// as the clerk types them, the sample window with what a sample needs besides its age (the
// i-th sample), the protocol's button, and the month's file for the voivodeship office.
struct ProgramZWiekiem {
    QString powiat = QStringLiteral("1426");
    bool lekarz = true;
    QList<const char*> wejscie;
    QString oknoPartii;
    Krok partia, siedziba;
    QString oknoProbek;
    std::function<void(QWidget*, int)> probka;
    const char* protokol;
    const eksport::Deklaracja* miesiac = nullptr;
    bool zDaty = false;  // the window forms the age from a birth date: a third sample of 12 years and 11 months
};

// A pig of a farm, the i-th sample of its herd seat.
void Tucznik(QWidget* w, int i) {
    Wpisz(w, "TextNrKolczyka", QStringLiteral("PL%1").arg(i + 1));
    Wybierz(w, "ComboPlec", QStringLiteral("Tucznik"));
}

ProgramZWiekiem ProgramNazwany(const QString& nazwa) {
    ProgramZWiekiem p;
    const auto kolczyk = [](int i) { return QStringLiteral("PL1234567890%1").arg(i + 10); };
    if (nazwa == QLatin1String("gruźlica")) {
        p.wejscie = {"ComGruzlica"};
        p.oknoPartii = QStringLiteral("FormPartiaGr");
        p.partia = [](QWidget* w) {
            PartiaGruzlicy(w);
            Wpisz(w, "TextIloscProbek", QStringLiteral("2"));
        };
        p.siedziba = &SiedzibaGruzlicy;
        p.oknoProbek = QStringLiteral("FormBadanieGr");
        p.probka = [kolczyk](QWidget* w, int i) { Wpisz(w, "TextNrKolczyka", kolczyk(i)); };
        p.protokol = "ComBadWynik";
        p.zDaty = true;
    } else if (nazwa == QLatin1String("Aujeszky")) {
        p.wejscie = {"ComAuj"};
        p.oknoPartii = QStringLiteral("FormPartiaAuj");
        p.partia = [](QWidget* w) {
            KlikNaSrodku(w, "OptionBad1");
            LekarzPartii(w);
        };
        p.siedziba = &FermaTucznikow;
        p.oknoProbek = QStringLiteral("FormBadanieAuj");
        p.probka = &Tucznik;
        p.protokol = "ComDrAuj";
        p.miesiac = &eksport::Aujeszky();
    } else if (nazwa == QLatin1String("BTV")) {
        p.wejscie = {"ComBTV"};
        p.oknoPartii = QStringLiteral("FormPartiaBTV");
        p.partia = [](QWidget* w) {
            KlikNaSrodku(w, "OptionBad1");
            Wpisz(w, "ComboTkanka", QStringLiteral("krew"));
            LekarzPartii(w);
        };
        p.siedziba = &SiedzibaBTV;
        p.oknoProbek = QStringLiteral("FormBadanieBTV");
        p.probka = [kolczyk](QWidget* w, int i) {
            Wybierz(w, "ComboPlec", QStringLiteral("Krowa"));
            Wpisz(w, "TextNrKolczyka", kolczyk(i));
        };
        p.protokol = "ComDrBTV";
        p.miesiac = &eksport::Bluetongue();
        p.zDaty = true;
    } else if (nazwa == QLatin1String("ASF świnie")) {
        p.wejscie = {"ComASF", "ComAsfSwinie"};
        p.oknoPartii = QStringLiteral("FormPartiaASF14");
        p.partia = [](QWidget* w) {
            Wybierz(w, "ComboPobranoOd", QStringLiteral("zabitych"));
            LekarzPartii(w);
        };
        p.siedziba = &FermaSwin;
        p.oknoProbek = QStringLiteral("FormBadanieASF14");
        p.probka = &Tucznik;
        p.protokol = "ComDrAuj";
    } else if (nazwa == QLatin1String("ASF pierwszy rejestr")) {
        p.powiat = QStringLiteral("3064");
        p.lekarz = false;
        p.wejscie = {"ComASF"};
        p.oknoPartii = QStringLiteral("FormPartiaASF");
        p.partia = [](QWidget* w) {
            Wybierz(w, "ComboTkanka", QStringLiteral("próbka tkanki świni"));
            Wybierz(w, "ComboASF", QStringLiteral("świń"));
            Wybierz(w, "ComboProbkePobrano",
                    QStringLiteral("zgodnie z planem badań monitoringowych DAD i Podręcznikiem pobierania próbek GIW"));
        };
        p.siedziba = &Siedziba;
        p.oknoProbek = QStringLiteral("FormBadanieASF");
        p.probka = [](QWidget* w, int i) {
            Wpisz(w, "TextKodKreskowy", QStringLiteral("K9%1").arg(i));
            Wybierz(w, "ComboPlec", QStringLiteral("Locha"));
            Wpisz(w, "TextNrIdentProbki", QStringLiteral("ID-9%1").arg(i));
        };
        p.protokol = "ComDrASF";
    } else if (nazwa == QLatin1String("CSF")) {
        p.powiat = QStringLiteral("0201");
        p.wejscie = {"ComCSF"};
        p.oknoPartii = QStringLiteral("FormPartiaCSF");
        p.partia = [](QWidget* w) {
            Wybierz(w, "ComboCSF", QStringLiteral("świń"));
            LekarzPartii(w);
        };
        p.siedziba = [](QWidget* w) {
            Siedziba(w);
            Wpisz(w, "TextNrPosesja", QStringLiteral("Polna 5"));
        };
        p.oknoProbek = QStringLiteral("FormBadanieCSF");
        p.probka = [](QWidget* w, int i) {
            Wpisz(w, "TextKodKreskowy", QStringLiteral("CSF000%1").arg(i + 1));
            Wybierz(w, "ComboPlec", QStringLiteral("Locha"));
        };
        p.protokol = "ComDrCSF";
    } else {
        p.lekarz = false;
        p.wejscie = {"ComAIV"};
        p.oknoPartii = QStringLiteral("FormPartiaAIV");
        p.partia = [](QWidget* w) {
            Wybierz(w, "ComboMaterialPobrany1A", QStringLiteral("wymaz z jamy dziobowej lub tchawicy"));
        };
        p.siedziba = &FermaDrobiu;
        p.oknoProbek = QStringLiteral("FormBadanieAIV");
        p.probka = [](QWidget* w, int i) {
            Wpisz(w, "TextKodKreskowy", QStringLiteral("CD000000%1").arg(i + 1));
            Wybierz(w, "ComboGatunek", QStringLiteral("kura"));
            Wybierz(w, "ComboPlec", QStringLiteral("żeńska"));
        };
        p.protokol = "ComDrAuj";
    }
    return p;
}

// The ages of a sample list's column "Wiek" and of its samples reopened one by one, sorted.
QStringList WiekiListy(QWidget* probki) {
    QStringList lista, otwarte;
    auto* widok = probki->findChild<QTableView*>(QStringLiteral("DBGridBad"));
    if (!widok || !widok->model()) return {QStringLiteral("<brak listy>")};
    const QAbstractItemModel* m = widok->model();
    int kolumna = -1;
    for (int k = 0; k < m->columnCount(); ++k)
        if (m->headerData(k, Qt::Horizontal).toString() == QLatin1String("Wiek")) kolumna = k;
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex i = m->index(r, kolumna);
        lista << QStringLiteral("lista ") + i.data().toString();
        widok->scrollTo(i);
        KlikZMyszy(widok->viewport(), widok->visualRect(i).center());
        KlikNaSrodku(probki, "ComPopraw");
        otwarte << QStringLiteral("ponownie ") + probki->findChild<QLineEdit*>(QStringLiteral("TextWiek"))->text();
        KlikNaSrodku(probki, "ComAnulujFr");
    }
    lista.sort();
    otwarte.sort();
    return lista + otwarte;
}

// How many times the text holds the age followed by its unit as a field or a printed cell.
int Razy(const QString& tekst, const QString& wiek, const QString& separator) {
    return int(tekst.count(QRegularExpression(QStringLiteral("(^|[^\\d,])") + QRegularExpression::escape(wiek) + separator +
                                              QStringLiteral("lat(?![a-z])"))));
}

}  // namespace

class SpacerWiekTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyAgeReadsAsTyped() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());
        const auto wieki = WiekiZwierzat();
        QStringList okno;

        const bool partia = Wejdz(u, {"Command1"}, QStringLiteral("FormPartia"), [&](QWidget* partie) {
            KlikNaSrodku(partie, "ComDodajPr");
            Wybierz(partie, "ComboTkanka", QStringLiteral("surowica krwi bydła"));
            KlikNaSrodku(partie, "ComZapiszFr");
            KlikNaSrodku(partie, "ComDodajG");
            Siedziba(partie);
            KlikNaSrodku(partie, "ComZapiszFrNaPIW");
            WOknie(QStringLiteral("FormBadanie"), [&] { KlikNaSrodku(partie, "ComEdytuj"); }, [&](QWidget* probki) {
                for (int i = 0; i < wieki.size() && !QTest::currentTestFailed(); ++i) {
                    KlikNaSrodku(probki, "ComDodajPr");
                    if (wieki[i].miesiecy) {
                        const QDate pobranie = QDate::fromString(
                            probki->findChild<QLabel*>(QStringLiteral("LabData"))->text(), QStringLiteral("dd.MM.yyyy"));
                        Wpisz(probki, "TextDataUr", Wpisana(pobranie.addMonths(-wieki[i].miesiecy)));
                    }
                    Wpisz(probki, "TextNrKolczyka", KolczykNr(i));
                    if (wieki[i].miesiecy) {
                        const QString uformowany = probki->findChild<QLineEdit*>(QStringLiteral("TextWiek"))->text() + u' ' +
                                                   probki->findChild<QComboBox*>(QStringLiteral("ComboWiek"))->currentText();
                        if (uformowany != wieki[i].wiek + u' ' + wieki[i].jednostka)
                            okno << QStringLiteral("uformowany: ") + uformowany;
                    } else {
                        Wpisz(probki, "TextWiek", wieki[i].wiek);
                        Wybierz(probki, "ComboWiek", wieki[i].jednostka);
                    }
                    if (auto* br = probki->findChild<QCheckBox*>(QStringLiteral("CheckBadBr")); br && !br->isChecked())
                        KlikNaSrodku(br);
                    KlikNaSrodku(probki, "ComZapiszFr");
                }
                okno << RozbieznosciOkna(probki);
                KlikNaSrodku(probki, "ComZamk");
            });
            ProtokolPlikZamknij(partie, "ComDrBr");
        });
        QVERIFY(partia);
        QVERIFY2(okno.isEmpty(), qPrintable(okno.join(u'\n')));
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT count(*) FROM Badanie")).toInt(), wieki.size());

        // the protocol: each age once, followed by its unit
        QStringList protokol;
        QVERIFY(!u.wydruki().isEmpty());
        const QString druk = u.wydruki().last().tekst;
        for (const WiekZwierzecia& w : wieki) {
            const QRegularExpression wzor(QStringLiteral("(^|[^\\d,])") + QRegularExpression::escape(w.wiek) +
                                          QStringLiteral("\\s+") + w.jednostka);
            const int oczekiwane = int(std::count_if(wieki.begin(), wieki.end(), [&](const WiekZwierzecia& z) {
                return z.wiek == w.wiek && z.jednostka == w.jednostka;
            }));
            if (int n = int(druk.count(wzor)); n != oczekiwane)
                protokol << QStringLiteral("%1 %2: %3 razy").arg(w.wiek, w.jednostka).arg(n);
        }
        QVERIFY2(protokol.isEmpty(), qPrintable(protokol.join(u'\n') + u'\n' + druk));

        // the order file: the sample line's fields 3 (ear tag), 8 and 9 (age and unit)
        // (beside it the list of the month's faulty samples, empty)
        QStringList zlecenia = u.plikiEksportu();
        zlecenia.removeAll(QStringLiteral("BlednaProbka.txt"));
        QCOMPARE(zlecenia.size(), 1);
        const QString sciezka = places::local(QStringLiteral("C:\\Tavrel\\Eksport\\") + zlecenia.first());
        const QStringList zlecenie = wymiana::CzytajLinie(sciezka);
        QStringList pliki = RozbieznosciLinii(QStringLiteral("plik zlecenia"), WiekiZLinii(zlecenie, 3, 8));
        // the month's file for the voivodeship office: fields 4 (ear tag), 9 and 10
        const wymiana::Linie miesiac = eksport::Linie(g().BazaProgramu, eksport::Serologia(), u.powiat,
                                                      eksport::Miasto(g().BazaStale, u.powiat), g().DataRobocza);
        pliki << RozbieznosciLinii(QStringLiteral("plik miesięczny"), WiekiZLinii(miesiac, 4, 9));
        // the order file read into a batch of another office's month: the same ages
        const QString inny = QDir(u.fx.program()).filePath(QStringLiteral("inny/Ser1401PIW.mdb"));
        QVERIFY(QDir().mkpath(QFileInfo(inny).absolutePath()));
        QVERIFY(db::TworzBaze(inny, db::Okres{g().DataRobocza, QStringLiteral("1401"), QStringLiteral("MIESIĄC")}));
        const sql::Database innaBaza = sql::Database::open(inny);
        const auto wczytana = wspolne::WczytajPlikPartiiZWynikami(innaBaza, zlecenie, 1, g().DataRobocza,
                                                                  QStringLiteral("1401"), g().DataRobocza);
        QCOMPARE(wczytana.siedziby.size(), 1);
        QMap<QString, QString> wczytane;
        for (const sql::Row& r : innaBaza.select(QStringLiteral("SELECT * FROM Badanie")))
            wczytane.insert(r.text(QStringLiteral("NrKolczyka")), TekstWieku(r) + u' ' + r.text(QStringLiteral("WiekTyp")));
        pliki << RozbieznosciLinii(QStringLiteral("plik zlecenia wczytany"), wczytane);
        QVERIFY2(pliki.isEmpty(), qPrintable(pliki.join(u'\n')));

        // the next start: the sample window opened anew from the batch's list
        u.restart();
        QVERIFY(!QTest::currentTestFailed());
        QStringList poRestarcie;
        QVERIFY(Wejdz(u, {"Command1"}, QStringLiteral("FormPartia"), [&](QWidget* partie) {
            WOknie(QStringLiteral("FormBadanie"), [&] { KlikNaSrodku(partie, "ComEdytuj"); }, [&](QWidget* probki) {
                poRestarcie = RozbieznosciOkna(probki);
                KlikNaSrodku(probki, "ComZamk");
            });
            KlikNaSrodku(partie, "ComZamk");
        }));
        QVERIFY2(poRestarcie.isEmpty(), qPrintable(poRestarcie.join(u'\n')));
    }
};
TAVREL_TEST(SpacerWiekTest)

class SpacerWiekProgramowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tenMonthsAndOneReadAsTyped_data() {
        QTest::addColumn<QString>("program");
        for (const char* p : {"gruźlica", "Aujeszky", "BTV", "ASF świnie", "ASF pierwszy rejestr", "CSF", "AIV"})
            QTest::newRow(p) << QString::fromUtf8(p);
    }
    void tenMonthsAndOneReadAsTyped() {
        QFETCH(QString, program);
        const ProgramZWiekiem p = ProgramNazwany(program);
        QStringList wieki{QStringLiteral("9,10"), QStringLiteral("9,1")};
        if (p.zDaty) wieki << QStringLiteral("12,11");
        Urzednik u(p.powiat);
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());
        if (p.lekarz) QVERIFY(NowyLekarz(u));
        QStringList okno;
        QVERIFY(Wejdz(u, p.wejscie, p.oknoPartii, [&](QWidget* partie) {
            KlikNaSrodku(partie, "ComDodajPr");
            p.partia(partie);
            KlikNaSrodku(partie, "ComZapiszFr");
            KlikNaSrodku(partie, "ComDodajG");
            p.siedziba(partie);
            KlikNaSrodku(partie, "ComZapiszFrNaPIW");
            WOknie(p.oknoProbek, [&] { KlikNaSrodku(partie, "ComEdytuj"); }, [&](QWidget* probki) {
                for (int i = 0; i < wieki.size(); ++i) {
                    KlikNaSrodku(probki, "ComDodajPr");
                    if (i == 2) {
                        const QDate pobranie = QDate::fromString(
                            probki->findChild<QLabel*>(QStringLiteral("LabData"))->text(), QStringLiteral("dd.MM.yyyy"));
                        Wpisz(probki, "TextDataUr", Wpisana(pobranie.addMonths(-(12 * 12 + 11))));
                    }
                    p.probka(probki, i);
                    if (i < 2) {
                        Wpisz(probki, "TextWiek", wieki[i]);
                        Wybierz(probki, "ComboWiek", QStringLiteral("lat"));
                    }
                    KlikNaSrodku(probki, "ComZapiszFr");
                }
                okno = WiekiListy(probki);
                KlikNaSrodku(probki, "ComZamk");
            });
            ProtokolPlikZamknij(partie, p.protokol);
        }));
        QStringList oczekiwane;
        for (const char* gdzie : {"lista ", "ponownie "})
            for (const QString& w : wieki) oczekiwane << QString::fromLatin1(gdzie) + w;
        std::sort(oczekiwane.begin(), oczekiwane.begin() + wieki.size());
        std::sort(oczekiwane.begin() + wieki.size(), oczekiwane.end());
        QCOMPARE(okno, oczekiwane);

        QVERIFY(!u.wydruki().isEmpty());
        const QString druk = u.wydruki().last().tekst;
        QStringList pliki = u.plikiEksportu();
        pliki.removeAll(QStringLiteral("BlednaProbka.txt"));
        QCOMPARE(pliki.size(), 1);
        const QString zlecenie =
            cp1250::decode(cp1250::readFile(places::local(QStringLiteral("C:\\Tavrel\\Eksport\\") + pliki.first())));
        QString miesiac;
        if (p.miesiac)
            miesiac = eksport::Linie(g().BazaProgramu, *p.miesiac, u.powiat, eksport::Miasto(g().BazaStale, u.powiat),
                                     g().DataRobocza)
                          .join(u'\n');
        for (const QString& w : wieki) {
            QVERIFY2(Razy(druk, w, QStringLiteral("\\s+")) == 1, qPrintable(w + QStringLiteral(" na wydruku:\n") + druk));
            QVERIFY2(Razy(zlecenie, w, QStringLiteral("\\|")) == 1, qPrintable(w + QStringLiteral(" w pliku:\n") + zlecenie));
            if (p.miesiac)
                QVERIFY2(Razy(miesiac, w, QStringLiteral("\\|")) == 1,
                         qPrintable(w + QStringLiteral(" w pliku miesięcznym:\n") + miesiac));
        }
    }

    // The samples of an ASF farm inspection, which have a list of their own.
    void inspectionSamplesReadAsTyped() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());
        QStringList okno;
        QVERIFY(Wejdz(u, {"ComASF", "ComAsfSwiniePerlustracja"}, QStringLiteral("FormASF14Perlustracja"), [&](QWidget* w) {
            KlikNaSrodku(w, "ComDodajPr");
            Wpisz(w, "TextDataPerlustracji", Wpisana(DzienMiesiaca()));
            Wpisz(w, "TextNrGospod", QStringLiteral("PL123456789"));
            Wpisz(w, "TextWlascicielNazwisko", QStringLiteral("Kowalski"));
            Wpisz(w, "TextLiczbaTucznikow", QStringLiteral("20"));
            KlikNaSrodku(w, "OptionNormalne");
            KlikNaSrodku(w, "ComZapiszFr");
            WOknie(QStringLiteral("FormASF14PerlustracjaProbkobranie"), [&] { KlikNaSrodku(w, "ComProbkobranie"); },
                   [&](QWidget* p) {
                       for (int i = 0; i < 2; ++i) {
                           KlikNaSrodku(p, "ComDodajPr");
                           Wpisz(p, "TextKodKreskowy", QStringLiteral("PL1234000000%1").arg(i + 1));
                           Wpisz(p, "ComboGatunek", QStringLiteral("Świnia"));
                           Wpisz(p, "ComboPlec", QStringLiteral("Locha"));
                           Wpisz(p, "TextWiek", i ? QStringLiteral("9,1") : QStringLiteral("9,10"));
                           Wpisz(p, "ComboWiek", QStringLiteral("lat"));
                           KlikNaSrodku(p, "ComZapiszFr");
                       }
                       okno = WiekiListy(p);
                       KlikNaSrodku(p, "ComZamk");
                   });
            KlikNaSrodku(w, "ComZamk");
        }));
        QCOMPARE(okno, (QStringList{"lista 9,1", "lista 9,10", "ponownie 9,1", "ponownie 9,10"}));
    }
};
TAVREL_TEST(SpacerWiekProgramowTest)

#include "test_spacer_wiek.moc"
