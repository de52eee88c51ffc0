#include "platform/desktop.h"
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
        QVERIFY(!desktop::openUrl(QUrl("https://example.org/")));
        QCOMPARE(r.urls.size(), 2);
        QCOMPARE(r.urls[0].toString(), QStringLiteral("mailto:a@b.pl"));

        r.choose("/tmp/a.txt");
        r.choose("/tmp/b.txt");
        QCOMPARE(desktop::getOpenFileName(nullptr, "Otwórz", "/tmp", "*.txt"), QStringLiteral("/tmp/a.txt"));
        QCOMPARE(desktop::getSaveFileName(nullptr, "Zapisz", "/tmp"), QStringLiteral("/tmp/b.txt"));
        QCOMPARE(desktop::getExistingDirectory(nullptr, "Folder"), QString());  // script used up: a cancel
        QCOMPARE(r.dialogs.size(), 3);
        QCOMPARE(r.dialogs[0].kind, desktop::Recorder::Kind::OpenFile);
        QCOMPARE(r.dialogs[0].caption, QStringLiteral("Otwórz"));
        QCOMPARE(r.dialogs[0].filter, QStringLiteral("*.txt"));
        QCOMPARE(r.dialogs[1].kind, desktop::Recorder::Kind::SaveFile);
        QCOMPARE(r.dialogs[2].kind, desktop::Recorder::Kind::Directory);
    }
    void recordersNest() {
        desktop::Recorder outer;
        {
            desktop::Recorder inner;
            desktop::openUrl(QUrl("mailto:x@y.pl"));
            QCOMPARE(inner.urls.size(), 1);
        }
        desktop::openUrl(QUrl("mailto:z@y.pl"));
        QCOMPARE(outer.urls.size(), 1);
        QCOMPARE(&desktop::service(), static_cast<desktop::Service*>(&outer));
    }
};
TAVREL_TEST(DesktopTest)

#include "test_desktop.moc"
