/*
 * Checks that links and file dialogs go through a service which a `Recorder` replaces while it
 * stands, keeping what was asked and giving scripted answers. It also checks how file filters are
 * rewritten on their way to a dialog. Recorders nest by scope, so they have to be destroyed in the
 * reverse order of their creation.
 */
#include "platform/desktop/okna/desktop.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;

class DesktopTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recorderKeepsLinksAndScriptsDialogs() {
        desktop::Recorder r;
        QVERIFY(desktop::openUrl(QUrl("mailto:a@b.pl")));
        r.openUrlResult = false;
        // The scripted failure reaches the caller, but the link is still recorded, which is why
        // two are counted below.
        QVERIFY(!desktop::openUrl(QUrl("https://example.org/")));
        QCOMPARE(r.urls.size(), 2);
        QCOMPARE(r.urls[0].toString(), QStringLiteral("mailto:a@b.pl"));

        // Answers are used in the order given, whatever the kind of dialog: the open dialog takes
        // the first and the save dialog the second.
        r.choose("/tmp/a.txt");
        r.choose("/tmp/b.txt");
        QCOMPARE(desktop::getOpenFileName(nullptr, "Otwórz", "/tmp", "*.txt"), QStringLiteral("/tmp/a.txt"));
        QCOMPARE(desktop::getSaveFileName(nullptr, "Zapisz", "/tmp"), QStringLiteral("/tmp/b.txt"));
        QCOMPARE(desktop::getExistingDirectory(nullptr, "Folder"), QString());  // script used up: a cancel
        // The cancelled dialog is recorded like the two answered ones.
        QCOMPARE(r.dialogs.size(), 3);
        QCOMPARE(r.dialogs[0].kind, desktop::Recorder::Kind::OpenFile);
        QCOMPARE(r.dialogs[0].caption, QStringLiteral("Otwórz"));
        QCOMPARE(r.dialogs[0].filter, QStringLiteral("*.txt"));
        QCOMPARE(r.dialogs[1].kind, desktop::Recorder::Kind::SaveFile);
        QCOMPARE(r.dialogs[2].kind, desktop::Recorder::Kind::Directory);
    }
    // An exchange file is written without an extension: "All Files" lists it; the
    // narrower entries list only their own kind.
    void allFilesListsNamesWithoutExtension_data() {
        QTest::addColumn<QString>("filtr");
        QTest::addColumn<QString>("doDialogu");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<bool>("pokazany");
        const QString txt = QStringLiteral("All Files (*.*);;Tekst (*.txt)");
        // Taken literally, `*.*` asks for a dot in the name and would hide this file, so the
        // dialog has to be given `*`.
        QTest::newRow("bez rozszerzenia") << txt << "All Files (*);;Tekst (*.txt)" << "S1401032024" << true;
        QTest::newRow("z kropką") << txt << "All Files (*);;Tekst (*.txt)" << "wyniki.txt" << true;
        QTest::newRow("tylko tekst") << "Tekst (*.txt)" << "Tekst (*.txt)" << "S1401032024" << false;
        QTest::newRow("kilka wzorców") << "All Files (*.*);;Excel (*.xls *.xlsx)" << "All Files (*);;Excel (*.xls *.xlsx)"
                                       << "plan.xlsx" << true;
        QTest::newRow("sam wzorzec") << "*.*" << "*" << "G1401" << true;
    }
    void allFilesListsNamesWithoutExtension() {
        QFETCH(QString, filtr);
        QFETCH(QString, doDialogu);
        QFETCH(QString, plik);
        QFETCH(bool, pokazany);
        desktop::Recorder r;
        // Passed in and written back: the chosen entry must be rewritten like the list, or it
        // would match none of its entries.
        QString wybrany = QStringLiteral("All Files (*.*)");
        // No answer is scripted, so both calls end as cancels; the filter is recorded all the
        // same.
        desktop::getOpenFileName(nullptr, "Otwórz", "/tmp", filtr, &wybrany);
        desktop::getSaveFileName(nullptr, "Zapisz", "/tmp", filtr);
        QCOMPARE(r.dialogs.size(), 2);
        for (const auto& d : r.dialogs) {
            QCOMPARE(d.filter, doDialogu);
            QCOMPARE(desktop::filtrPokazuje(d.filter, plik), pokazany);
        }
        QCOMPARE(wybrany, QStringLiteral("All Files (*)"));
    }
    void recordersNest() {
        desktop::Recorder outer;
        {
            desktop::Recorder inner;
            desktop::openUrl(QUrl("mailto:x@y.pl"));
            QCOMPARE(inner.urls.size(), 1);
        }
        desktop::openUrl(QUrl("mailto:z@y.pl"));
        // One link only: the first went to the inner recorder alone, and the end of its scope made
        // the outer one current again.
        QCOMPARE(outer.urls.size(), 1);
        QCOMPARE(&desktop::service(), static_cast<desktop::Service*>(&outer));
    }
};
TAVREL_TEST(DesktopTest)

#include "test_desktop.moc"
