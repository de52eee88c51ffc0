// Message boxes with long paths, shown on the screen (1024×768 under ctest) as the program
// shows them: read back line by line as the box's label lays its text out, a path breaks
// only right before one of its separators, so that no line ends with a lone "/" (the new
// month database's "w katalogu: /" over "tmp/…") nor inside a folder's name; the text reads
// as the program gave it, and a recorder keeps it so.
#include "platform/desktop/okna/messages.h"
#include "support/testmain.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

using namespace tavrel;

namespace {

const QChar MozeLamac(0x200B), NieLamac(0x2060);

// The lines of a label's plain text as the label lays it out: wrapped at word boundaries
// within its contents' width.
QStringList linieEtykiety(const QLabel* etykieta) {
    QString tekst = etykieta->text();
    tekst.replace(u'\n', QChar::LineSeparator);
    QTextLayout uklad(tekst, etykieta->font());
    QTextOption opcje;
    opcje.setWrapMode(QTextOption::WordWrap);
    uklad.setTextOption(opcje);
    const int szerokosc = etykieta->contentsRect().width() - 2 * etykieta->margin();
    QStringList linie;
    uklad.beginLayout();
    for (QTextLine l = uklad.createLine(); l.isValid(); l = uklad.createLine()) {
        l.setLineWidth(szerokosc);
        linie << tekst.mid(l.textStart(), l.textLength()).remove(MozeLamac).remove(NieLamac);
    }
    uklad.endLayout();
    return linie;
}

struct Pokazany {
    QStringList linie;
    QString tekst;  // the label's text as it reads
    QRect okno;     // the box on the screen
};

// The box shown by the on-screen service, read while it is up, then closed.
Pokazany pokaz(const QString& tekst) {
    Pokazany p;
    QTimer czytaj;
    czytaj.setInterval(10);
    QObject::connect(&czytaj, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!m || !m->isVisible()) return;
        czytaj.stop();
        const auto* etykieta = m->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (etykieta) {
            p.linie = linieEtykiety(etykieta);
            p.tekst = etykieta->text().remove(MozeLamac).remove(NieLamac);
        }
        p.okno = m->frameGeometry();
        m->done(QMessageBox::Ok);
    });
    czytaj.start();
    msg::setService(nullptr);
    PokazInfo(tekst, QStringLiteral("INFORMACJA"));
    return p;
}

}  // namespace

class KomunikatySciezki : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { msg::setService(nullptr); }

    void sciezkaLamanaTylkoPrzedSeparatorem_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("sciezki");
        const QString miesiac = QStringLiteral("/tmp/tavrel-test-Xa81Qw/R/Tavrel/Dane/2026/Gr1426PIW202612.mdb");
        QTest::newRow("nowa baza miesiąca")
            << QStringLiteral("Tworzenie nowej bazy danych w module gruźlicy, dla powiatu: 1426, na m-c GRUDZIEŃ, w katalogu: ") +
                   miesiac + QStringLiteral(" zakończone powodzeniem!")
            << QStringList{miesiac};
        const QString gleboka = QStringLiteral(
            "/home/inspektorat-weterynarii/Dokumenty/Programy-krajowe/Kędzierzyńsko-kozielski/Tavrel/Dane/Eksport/2026/12/"
            "Ser1426PIW202612-zestawienie-miesieczne.xls");
        QTest::newRow("głęboka ścieżka") << QStringLiteral("Plik został zapisany w katalogu: \n") + gleboka << QStringList{gleboka};
        const QString nawias = QStringLiteral("/var/lib/tavrel/Tavrel/Dane/2026/Ser1426PIW202612.mdb");
        QTest::newRow("w nawiasie") << QStringLiteral("Baza danych jest zablokowana przez innego użytkownika (") + nawias +
                                           QStringLiteral(")")
                                    << QStringList{nawias};
        const QString dwie = QStringLiteral("/media/pendrive/KOPIA-ZAPASOWA/Tavrel/Dane/2026/Archiwum-grudzien.7z");
        QTest::newRow("dwie ścieżki") << QStringLiteral("Brak baz danych do archiwizacji w katalogu: ") + miesiac +
                                             QStringLiteral(", kopia w katalogu: ") + dwie
                                      << QStringList{miesiac, dwie};
    }

    void sciezkaLamanaTylkoPrzedSeparatorem() {
        QFETCH(QString, tekst);
        QFETCH(QStringList, sciezki);
        const Pokazany p = pokaz(tekst);
        QVERIFY2(!p.linie.isEmpty(), "no box shown");
        QCOMPARE(p.tekst, tekst);
        QVERIFY2(p.linie.size() > 1, qPrintable(p.linie.join(u'|')));
        // the box on the screen
        const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(ekran.contains(p.okno), qPrintable(QStringLiteral("%1,%2 %3×%4").arg(p.okno.x()).arg(p.okno.y()).arg(p.okno.width()).arg(p.okno.height())));
        // Where every line ends in the text (the line breaks of the text itself between).
        QString ciag;
        QList<qsizetype> konce;
        for (const QString& l : p.linie) {
            ciag += l;
            konce << ciag.size();
        }
        QString bezPrzelaman = tekst;
        bezPrzelaman.replace(u'\n', QChar::LineSeparator);
        QCOMPARE(ciag, bezPrzelaman);
        int zlamane = 0;
        for (const QString& s : sciezki) {
            const qsizetype od = ciag.indexOf(s);
            QVERIFY(od >= 0);
            for (qsizetype koniec : konce) {
                if (koniec <= od || koniec >= od + s.size()) continue;
                // a break inside the path: right before a separator, after a folder's name
                const QString opis = p.linie.join(QStringLiteral(" | "));
                QVERIFY2(ciag.at(koniec) == u'/', qPrintable(opis));
                QVERIFY2(ciag.at(koniec - 1) != u'/', qPrintable(opis));
                ++zlamane;
            }
        }
        for (const QString& l : p.linie)
            QVERIFY2(!l.trimmed().endsWith(u'/'), qPrintable(p.linie.join(QStringLiteral(" | "))));
        // (the long paths do not fit one line of the box: they break, and where they may)
        if (tekst.size() > 120) QVERIFY2(zlamane > 0 || p.linie.size() > 2, qPrintable(p.linie.join(QStringLiteral(" | "))));
    }

    // The recorder, and so every test reading the boxes' texts, keeps the text as given;
    // the marks of the breaks stand only in the label.
    void zapisKomunikatuBezZnakowLamania() {
        const QString tekst = QStringLiteral("w katalogu: /tmp/Tavrel/Dane i D:\\Tavrel\\Dane, ~/Tavrel/Dane");
        msg::Recorder r;
        PokazInfo(tekst, QStringLiteral("INFORMACJA"));
        QCOMPARE(r.texts(), QStringList{tekst});
        // the label's text: a break before each separator after a name, none after one
        const QString z = msg::ZawijanieSciezek(tekst);
        QCOMPARE(QString(z).remove(MozeLamac).remove(NieLamac), tekst);
        QCOMPARE(z.count(MozeLamac), 4);
        QVERIFY(!z.contains(QStringLiteral("~") + MozeLamac));
        QVERIFY(!z.contains(QStringLiteral(":") + MozeLamac));
        QVERIFY(!z.contains(QStringLiteral(" ") + MozeLamac));
        for (const QChar sep : {u'/', u'\\'}) {
            for (qsizetype i = z.indexOf(sep); i >= 0; i = z.indexOf(sep, i + 1))
                QVERIFY2(i + 1 < z.size() && z.at(i + 1) == NieLamac, qPrintable(QString::number(i)));
        }
        // a text without a path is left as it is
        QCOMPARE(msg::ZawijanieSciezek(QStringLiteral("Tuczniki / lochy, 12/2026 i/lub")), QStringLiteral("Tuczniki / lochy, 12/2026 i/lub"));
    }
};

TAVREL_TEST(KomunikatySciezki)

#include "test_komunikaty_sciezki_1024x768.moc"
