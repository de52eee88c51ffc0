// A typed amount is read by the one reader of a typed amount (CzytajKwoteWpisana and the
// functions standing on it in platform/kwoty.h; in the bills by the box's measure,
// programmes/billing/kwoty_rachunku.h), so that one text is refused or taken alike in every
// bill editor, rates window and in-window bill. No file but the reader's own converts a
// control's text (its text(), currentText(), displayText() or toPlainText(), a bill's box
// through its model's tekst()) to a floating-point number (toDouble, toFloat, a locale's
// too); in the billing folders no text is converted so at all (a stored value, a QVariant, may
// be), no number's text is taken apart by hand (a character compared with the decimal comma
// or point or tested for a digit, a text cut at its comma), and the money type Kwota reads no
// text: it keeps the arithmetic.
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The reader's own files.
bool PlikCzytnikaKwoty(const QString& plik) { return plik == u"platform/kwoty.cpp" || plik == u"platform/kwoty.h"; }

// The folders of the bills: the billing kit and each programme's billing.
bool FolderRachunkowKwot(const QString& plik) {
    static const QRegularExpression folder(QStringLiteral(R"(^programmes/(?:billing|[^/]+/billing)/)"));
    return folder.match(plik).hasMatch();
}

// The expression ending just before `koniec` of `kod`: back over a call's balanced brackets,
// names, "." and "->" (the receiver of a member call).
QString OdbiorcaKonwersji(const QString& kod, qsizetype koniec) {
    qsizetype i = koniec;
    while (i > 0) {
        const QChar c = kod[i - 1];
        if (c == u')' || c == u']') {
            const QChar otwarcie = c == u')' ? u'(' : u'[';
            int g = 0;
            while (i > 0) {
                --i;
                if (kod[i] == c) ++g;
                else if (kod[i] == otwarcie && --g == 0) break;
            }
        } else if (c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u':' || c.isSpace()) {
            --i;
        } else if (c == u'>' && i > 1 && kod[i - 2] == u'-') {
            i -= 2;
        } else {
            break;
        }
    }
    return kod.mid(i, koniec - i);
}

// The arguments of the call whose "(" stands at `od`; empty when unbalanced.
QString ArgumentyKonwersji(const QString& kod, qsizetype od) {
    int g = 0;
    for (qsizetype i = od; i < kod.size(); ++i) {
        if (kod[i] == u'(') ++g;
        else if (kod[i] == u')' && --g == 0) return kod.mid(od + 1, i - od - 1);
    }
    return {};
}

// The second readers of a typed amount in the program's files under `korzen`, as
// "path:line: what".
QStringList DrugieCzytniki(const QString& korzen) {
    static const QRegularExpression konwersja(QStringLiteral(R"((?:\.|->)\s*to(?:Double|Float)\s*\()"));
    static const QRegularExpression tekstPola(
        QStringLiteral(R"((?:->|\.)\s*(?:text|currentText|displayText|toPlainText)\s*\(\s*\)|(?:->|\.)\s*tekst\s*\()"));
    // a stored value: a row's or variant's value(), or a variable declared a QVariant
    static const QRegularExpression wartosc(QStringLiteral(R"(value\s*\([^()]*\)\s*$)"));
    // by hand: a character compared with the comma or the point, a digit test, a text cut at its comma
    static const QRegularExpression recznie(QStringLiteral(
        R"([!=]=\s*(?:u|QLatin1Char\s*\(|QChar\s*\()?\s*'[.,]'|\b(?:isDigit|digitValue)\s*\(|(?:\.|->)\s*(?:indexOf|lastIndexOf|split|section)\s*\(\s*(?:u|QLatin1Char\s*\(|QChar\s*\()?\s*'[.,]')"));
    static const QRegularExpression kwotaCzyta(QStringLiteral(R"(\bKwota\s*::\s*\w+\s*\(\s*(?:const\s+)?QString\b)"));
    static const QRegularExpression klasaKwoty(QStringLiteral(R"(\bclass\s+Kwota\s*\{)"));
    static const QRegularExpression parametrTekstu(QStringLiteral(R"(\(\s*(?:const\s+)?QString\s*&)"));
    QStringList znalezione;
    const QDir baza(korzen);
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        if (PlikCzytnikaKwoty(plik)) continue;
        const auto wiersz = [&](qsizetype gdzie) { return tavrel::test::WierszKodu(kod, gdzie); };
        const bool rachunki = FolderRachunkowKwot(plik);
        for (auto it = konwersja.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            const QString odbiorca = OdbiorcaKonwersji(kod, m.capturedStart());
            const QString argumenty = ArgumentyKonwersji(kod, m.capturedEnd() - 1);
            if (tekstPola.match(odbiorca).hasMatch() || tekstPola.match(argumenty).hasMatch()) {
                znalezione << QStringLiteral("%1:%2: a control's text read as a number").arg(plik).arg(wiersz(m.capturedStart()));
                continue;
            }
            if (!rachunki || wartosc.match(odbiorca.trimmed()).hasMatch()) continue;
            const QString nazwa = odbiorca.trimmed().section(QRegularExpression(QStringLiteral(R"([.>:\s])")), -1);
            if (!nazwa.isEmpty() && QRegularExpression(QStringLiteral(R"(\bQVariant\s*&?\s*)") + QRegularExpression::escape(nazwa) + QStringLiteral(R"(\b)"))
                                        .match(kod)
                                        .hasMatch())
                continue;
            znalezione << QStringLiteral("%1:%2: a text read as a number").arg(plik).arg(wiersz(m.capturedStart()));
        }
        if (rachunki) {
            // the literals' insides, which the code as the compiler reads it has blanked
            QFile f(baza.filePath(plik));
            const QString zrodlo = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
            for (auto it = recznie.globalMatch(zrodlo); it.hasNext();) {
                const auto m = it.next();
                const qsizetype p = m.capturedStart();
                if (p < kod.size() && kod[p] == zrodlo[p])  // code, not a comment's words
                    znalezione << QStringLiteral("%1:%2: a number's text taken apart by hand").arg(plik).arg(wiersz(p));
            }
        }
        for (auto it = kwotaCzyta.globalMatch(kod); it.hasNext();)
            znalezione << QStringLiteral("%1:%2: Kwota reading a text").arg(plik).arg(wiersz(it.next().capturedStart()));
        for (auto it = klasaKwoty.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            const QString cialo = tavrel::test::BlokKodu(kod, m.capturedEnd() - 1);
            for (auto p = parametrTekstu.globalMatch(cialo); p.hasNext();)
                znalezione << QStringLiteral("%1:%2: Kwota reading a text")
                                  .arg(plik)
                                  .arg(wiersz(m.capturedEnd() + p.next().capturedStart()));
        }
    }
    return znalezione;
}

}  // namespace

class JedenCzytnikKwotyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = DrugieCzytniki(tavrel::test::KatalogZrodel());
        for (const QString& w : z) qWarning("%s", qPrintable(w));  // the failure's message is cut short
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nA typed amount read apart from the one reader (%1):\n").arg(z.size()) +
                                         z.join(u'\n')));
    }

    void drugiCzytnik_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("znalezione");  // empty: nothing
        QTest::newRow("a box's text by Qt's conversion")
            << "programmes/serology/F.cpp" << "void f() {\n    const double d = ui->TextKwota->text().trimmed().toDouble(&ok);\n}"
            << "programmes/serology/F.cpp:2: a control's text read as a number";
        QTest::newRow("a list's text by the locale")
            << "dictionaries/F.cpp" << "double d = liczby().toDouble(ui->ComboCena->currentText());"
            << "dictionaries/F.cpp:1: a control's text read as a number";
        QTest::newRow("a bill's box through its model")
            << "programmes/rabies/billing/r.cpp" << "const float s = QLocale().toFloat(m.tekst(QStringLiteral(\"TextStawka1\")));"
            << "programmes/rabies/billing/r.cpp:1: a control's text read as a number";
        QTest::newRow("a text of the bills converted")
            << "programmes/billing/s.cpp" << "double kwota(const QString& t) {\n    return QString(t).replace(u',', u'.').toDouble();\n}"
            << "programmes/billing/s.cpp:2: a text read as a number";
        QTest::newRow("a rate's text taken apart at its comma")
            << "programmes/vaccination/billing/z.cpp"
            << "int miejsc(const QString& t) {\n    const qsizetype p = t.indexOf(u',');\n    return p < 0 ? 0 : int(t.size() - p - 1);\n}"
            << "programmes/vaccination/billing/z.cpp:2: a number's text taken apart by hand";
        QTest::newRow("a total read a character at a time")
            << "programmes/billing/k.cpp"
            << "for (const QChar z : t)\n    if (z == u',') przecinek = true;\n    else if (!z.isDigit()) return std::nullopt;"
            << "programmes/billing/k.cpp:2: a number's text taken apart by hand\nprogrammes/billing/k.cpp:3: a number's text taken apart by hand";
        QTest::newRow("the money type reading again")
            << "programmes/billing/kwota.h" << "class Kwota {\npublic:\n    static std::optional<Kwota> czytaj(const QString& tekst);\n};"
            << "programmes/billing/kwota.h:3: Kwota reading a text";
        QTest::newRow("its definition")
            << "programmes/billing/kwota.cpp" << "std::optional<Kwota> Kwota::czytaj(const QString& tekst) { return {}; }"
            << "programmes/billing/kwota.cpp:1: Kwota reading a text";
        QTest::newRow("the one reader") << "programmes/billing/z.cpp" << "const auto k = m.kwota(QStringLiteral(\"TextRazem\"));" << "";
        QTest::newRow("the reader's own file")
            << "platform/kwoty.cpp" << "if (z == u',' && !przecinek) przecinek = true;\ndouble d = e->text().toDouble();" << "";
        QTest::newRow("a stored value")
            << "programmes/billing/w.cpp" << "Kwota z(const QVariant& v) {\n    const double d = v.toDouble(&ok);\n    return Kwota::zSurowej(qint64(r.value(0).toDouble()));\n}" << "";
        QTest::newRow("a list joined by commas")
            << "programmes/billing/l.cpp" << "const QString lista = kolumny.join(u',');\nif (lista.endsWith(u',')) lista.chop(1);" << "";
        QTest::newRow("a comma in a comment") << "programmes/billing/c.cpp" << "// t.indexOf(u',') finds the comma\nint x;" << "";
        QTest::newRow("an age outside the bills")
            << "programmes/common/p.cpp" << "double wiek(const QString& t) { return liczby().toDouble(t.trimmed()); }" << "";
    }
    void drugiCzytnik() {
        QFETCH(QString, plik);
        QFETCH(QString, kod);
        QFETCH(QString, znalezione);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(plik), kod.toUtf8() + "\n"));
        QCOMPARE(DrugieCzytniki(d.path()), znalezione.isEmpty() ? QStringList{} : znalezione.split(u'\n'));
    }
};

TAVREL_TEST(JedenCzytnikKwotyTest)
#include "test_jeden_czytnik_kwoty.moc"
