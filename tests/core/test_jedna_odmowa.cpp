// A refusal is one type and one display: platform/odmowa.h declares the program's Odmowa and
// PokazOdmowe, and no other program file defines a type named Odmowa, a frame's refusal of
// its own shape (a type named Odmowa… holding a message and the control to focus), or a
// free function showing one. A window's own member that hands its refusal on to PokazOdmowe
// (the kit's windows' pokazOdmowe) is no second display.
#include "support/strona.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString JedynyPlik = QStringLiteral("platform/odmowa.h");
const QString JegoZrodlo = QStringLiteral("platform/odmowa.cpp");

// The second refusals of the program's files under `korzen`, as "path:line: what".
QStringList DrugieOdmowy(const QString& korzen) {
    // A type named Odmowa, or one named Odmowa… whose body holds a message and a control.
    static const QRegularExpression typ(
        QStringLiteral(R"(\b(?:struct|class|enum\s+class|enum)\s+(Odmowa\w*)\s*(?::[^{;]*)?\{([^{}]*)\})"));
    static const QRegularExpression komunikatIPole(
        QStringLiteral(R"(\bQString\s+(?:tekst|komunikat)\b[\s\S]*\bQString\s+(?:pole|kontrolka|fokus)\b|)"
                       R"(\bQString\s+(?:pole|kontrolka|fokus)\b[\s\S]*\bQString\s+(?:tekst|komunikat)\b)"));
    // A free function showing a refusal: PokazOdmowe defined anywhere but its own file.
    static const QRegularExpression pokaz(QStringLiteral(R"((?:^|[;{}]\s*)(?:void|bool)\s+PokazOdmowe\w*\s*\([^)]*\)\s*\{)"));
    QStringList znalezione;
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        const auto wiersz = [&](qsizetype gdzie) { return tavrel::test::WierszKodu(kod, gdzie); };
        for (auto it = typ.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            const bool drugi = m.captured(1) == u"Odmowa" ? plik != JedynyPlik : komunikatIPole.match(m.captured(2)).hasMatch();
            if (drugi) znalezione << QStringLiteral("%1:%2: a refusal type %3").arg(plik).arg(wiersz(m.capturedStart())).arg(m.captured(1));
        }
        if (plik != JegoZrodlo)
            for (auto it = pokaz.globalMatch(kod); it.hasNext();) {
                const auto m = it.next();
                znalezione << QStringLiteral("%1:%2: a refusal shown apart").arg(plik).arg(wiersz(m.capturedEnd()));
            }
    }
    return znalezione;
}

}  // namespace

class JednaOdmowaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = DrugieOdmowy(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nA second refusal (%1):\n").arg(z.size()) + z.join(u'\n')));
    }

    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("znalezione");  // empty: nothing
        QTest::newRow("the one type in its file") << "platform/odmowa.h" << "struct Odmowa {\n int numer = 0;\n};" << "";
        QTest::newRow("a second type of the name")
            << "plans/edycja_planu.h" << "namespace p {\nstruct Odmowa {\n QString tekst;\n};\n}" << "plans/edycja_planu.h:2: a refusal type Odmowa";
        QTest::newRow("an enum of the name")
            << "programmes/summaries/d.h" << "enum class Odmowa { Brak, Lata };" << "programmes/summaries/d.h:1: a refusal type Odmowa";
        QTest::newRow("a refusal of its own shape")
            << "programmes/asf/p.h" << "struct OdmowaProbki {\n    QString komunikat;\n    QString kontrolka;\n};"
            << "programmes/asf/p.h:1: a refusal type OdmowaProbki";
        QTest::newRow("another thing named so: a correction's rows")
            << "platform/poprawki.h" << "struct OdmowaWiersza {\n    QString tabela;\n    qint64 id = -1;\n};" << "";
        QTest::newRow("an exception named so") << "core/k.h" << "struct OdmowaPoOstrzezeniach : Blad {\n    QList<int> o;\n};" << "";
        QTest::newRow("a display of its own")
            << "programmes/billing/okno_edytora.cpp" << "void PokazOdmowe(const Odmowa& o, QWidget* okno) {\n}"
            << "programmes/billing/okno_edytora.cpp:1: a refusal shown apart";
        QTest::newRow("the one display in its file") << "platform/odmowa.cpp" << "void PokazOdmowe(QWidget* okno, const Odmowa& o) {\n}"
                                                     << "";
        QTest::newRow("a window handing its refusal on")
            << "programmes/x/F.cpp" << "void F::pokazOdmowe(const Odmowa& o) { wspolne::PokazOdmowe(this, o); }" << "";
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QString, kod);
        QFETCH(QString, znalezione);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(plik), kod.toUtf8() + "\n"));
        QCOMPARE(DrugieOdmowy(d.path()), znalezione.isEmpty() ? QStringList{} : QStringList{znalezione});
    }
};

TAVREL_TEST(JednaOdmowaTest)
#include "test_jedna_odmowa.moc"
