// What the tests of the laboratory-system XML of a batch share (ASF farms, Aujeszky): the
// office's and the vet's data the export needs, the export of the fixture's batch 5 through
// "ComCelabT" and the checks of the file it writes.
#pragma once
#include "core/globals.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/messages.h"
#include "test_wymiana_wspolne.h"

#include <QByteArray>
#include <QFile>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

namespace tavrel::test {

// The elements named `element` in the XML `xml` (Windows-1250); a malformed file fails the test.
inline int IleElementow(const QByteArray& xml, QLatin1String element) {
    QXmlStreamReader r(cp1250::decode(xml));
    int n = 0;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == element) ++n;
    if (!QTest::qVerify(!r.hasError(), "!r.hasError()", qPrintable(r.errorString()), __FILE__, __LINE__)) return -1;
    return n;
}

// The batch 5 of the file-side fixture `w` (its `s`, `otworz`, `eksport` and `pliki`)
// exported as the laboratory system's XML with Yes to the upload page, the office's tax
// number and the vet's record as the upgrade gives them (`UstawieniaLab` set by the caller):
// the file proposed in the day folder of 15.03.2024, equal to the checked-in `wzorzec`
// (rewritten with TAVREL_NOWE_WZORCE set) and holding `probek` samples, the one box and the
// upload page opened. `xml` takes the file's bytes.
template <class W>
void SprawdzEksportCelab(W& w, const QString& wzorzec, int probek, QByteArray& xml) {
    KolumnyZAktualizacji();
    g().BazaStale.exec("UPDATE PIW SET NIP = '7251234567'");
    g().BazaStale.insert("Lekarz", {{"Imie", "Jan"}, {"Nazwisko", "Kos"}, {"LekarzNr", "77"}, {"Ulica", "Polna 1 & 2"},
                                    {"KodPocztowy", "90-001"}, {"Miasto", "Łódź"}, {"Email", "v@x.pl"}, {"Telefon", "42"}});
    w.otworz();
    const QString cel = w.eksport("20240315/partia");
    w.pliki.choose(cel);
    w.s.fx.messages.answer(msg::Answer::Yes);
    w.s.klik("ComCelabT");
    QCOMPARE(w.pliki.dialogs.size(), 1);
    QVERIFY(w.pliki.dialogs[0].dir.endsWith("/Eksport/20240315/CT_ChA_Partia5_DataPobrania2024-03-15"));
    xml = czytaj(cel);
    if (qEnvironmentVariableIsSet("TAVREL_NOWE_WZORCE")) {
        QFile f(Dane(wzorzec));
        f.open(QIODevice::WriteOnly);
        f.write(xml);
    }
    QCOMPARE(xml, czytaj(Dane(wzorzec)));
    QCOMPARE(IleElementow(xml, QLatin1String("cprobka1")), probek);
    QCOMPARE(w.s.fx.messages.titles(), QStringList{"EKSPORT DO PLIKU"});
    QCOMPARE(w.pliki.urls, QList<QUrl>{QUrl("https://lab.example:8443/serwis/importCelab.jsp")});
}

}  // namespace tavrel::test
