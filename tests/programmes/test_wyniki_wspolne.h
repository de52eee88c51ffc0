// What the tests of the laboratory's result files read into the sample rows share (Aujeszky,
// ASF farms, avian influenza): a file's line, the boxes the reading shows in the operator's
// words, the refusals every programme's file meets alike as rows of one table, and the
// checks of the boxes shown and of the results-date question.
#pragma once
#include "core/globals.h"
#include "platform/desktop/okna/messages.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>

namespace tavrel::test {

// A line of an exchange file: the fields, each closed by "|".
inline QString LiniaPliku(const QStringList& pola) { return pola.join(u'|') + u'|'; }

// The closing boxes of a complete and an incomplete batch, ended by `koniec` (a line break
// but in the avian influenza's boxes).
inline QString KompletWynikow(int partia, const QString& koniec = QStringLiteral("\n")) {
    return QStringLiteral("Wyniki zostały wczytane do partii nr: %1\nPartia zawiera komplet wyników!\n"
                          "Ustawiam znacznik 'Wyniki' na Tak!")
               .arg(partia) +
           koniec;
}
inline QString NiekompletWynikow(int partia, const QString& koniec = QStringLiteral("\n")) {
    return QStringLiteral("Wyniki zostały wczytane do partii nr: %1\nUwaga! Wyniki w partii nie są kompletne!").arg(partia) +
           koniec;
}
inline const QString WycofaneWyniki = QStringLiteral("\nŻadne dane z wczytywanego pliku nie zostały zapisane!");
inline const QString ZlyFormatWynikow =
    QStringLiteral("Niepoprawny format wczytywanego pliku!\nSprawdź plik i wczytaj ponownie!");
inline const QString BrakSiedzibyWynikow = QStringLiteral("Brak siedziby stada!\nPrzerywam wczytywanie pliku!");

// A programme's result file as its test writes it.
struct PlikWynikowTestu {
    // The header of district `kod` with the sampling date `data` and the results date.
    std::function<QString(const QString& kod, const QString& data, const QString& dataWynikow)> naglowek;
    // The results of the whole fixture batch 5 (header first).
    std::function<QStringList(const QString& kod)> wszystkie;
    // A herd line of the herd number `nr`.
    std::function<QString(const QString& nr)> stado;
    // A sample line with its result.
    std::function<QString(int nrStado, int nr, const QString& wynik)> wynik;
    int przed = 0;  // samples with a result in the fixture: what a refused file leaves
    int po = 0;     // samples with a result after the whole batch's results
    // A sample line whose value is too long for its column (unset: a result of nine digits).
    std::function<QString(int nrStado, int nr)> zaDlugi = {};
    // How the closing boxes end (KompletWynikow).
    QString koniec = QStringLiteral("\n");
};

// The rows (columns kod, linie, teksty, flaga and the count of samples with a result) every
// result file meets alike: the whole batch, an empty line ending the data, lines before the
// header, another district, another month, no header, a sample before any herd seat, an
// unknown herd seat followed by a sample, a damaged line, a number that is no number, a value
// too long and voivodeship "24" taking the file's results date. A refusal keeps the fixture's
// results and the flag unset. `komplet`: the closing box of a complete batch in district
// "1401" when it says more than the plain one.
inline void WierszeWynikow(const PlikWynikowTestu& p, const QString& komplet = {}) {
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QStringList>("linie");
    QTest::addColumn<QStringList>("teksty");
    QTest::addColumn<QString>("flaga");
    QTest::addColumn<int>("zWynikiem");
    const QString pelny = komplet.isEmpty() ? KompletWynikow(5, p.koniec) : komplet;
    const QString h = p.naglowek(QStringLiteral("1401"), QStringLiteral("15.03.2024"), {});
    const QString s1 = p.stado(QStringLiteral("123456789-001"));
    const QString w1 = p.wynik(1, 1, QStringLiteral("ujemny"));
    QTest::newRow("complete") << "1401" << p.wszystkie("1401") << QStringList{pelny} << "T" << p.po;
    QTest::newRow("an empty line ends the data") << "1401" << (p.wszystkie("1401") << "" << p.stado("x") << p.wynik(9, 9, "x"))
                                                 << QStringList{pelny} << "T" << p.po;
    QTest::newRow("lines before the header, an unknown sample skipped")
        << "1401" << (QStringList{"cokolwiek"} + p.wszystkie("1401") << p.wynik(9, 9, "ujemny")) << QStringList{pelny}
        << "T" << p.po;
    QTest::newRow("other district")
        << "1401" << p.wszystkie("1402")
        << QStringList{"Wczytywany plik zawiera wyniki przeznaczone dla powiatu: 1402\nPrzerywam wczytywanie pliku!"} << ""
        << p.przed;
    QTest::newRow("other month")
        << "1401" << (QStringList{p.naglowek("1401", "15.04.2024", {})} + p.wszystkie("1401").mid(1))
        << QStringList{"Wczytywany plik zawiera wyniki z miesiąca: 04\nW oknie głównym programu zmień datę na odpowiedni "
                       "miesiąc i wczytaj ponownie!"}
        << "" << p.przed;
    QTest::newRow("no header") << "1401" << p.wszystkie("1401").mid(1) << QStringList{ZlyFormatWynikow} << "" << p.przed;
    QTest::newRow("a sample before any herd seat rolls back")
        << "1401" << QStringList{h, p.wynik(1, 1, "dodatni"), s1, p.wynik(2, 2, "ujemny")} << QStringList{BrakSiedzibyWynikow}
        << "" << p.przed;
    QTest::newRow("an unknown herd seat followed by a sample rolls back")
        << "1401" << QStringList{h, s1, w1, p.stado("999999999-001"), w1} << QStringList{BrakSiedzibyWynikow} << ""
        << p.przed;
    QTest::newRow("a damaged line rolls back")
        << "1401" << QStringList{h, s1, w1, "||||||||||x"}
        << QStringList{"Znaleziono pustą linię w pliku, który został zmieniony przez \nręczną ingerencję lub program "
                       "antywirusowy!\nPrzerywam dalsze wczytywanie!\nSprawdź czy każda siedziba stada w partii nr: 5 ma "
                       "wczytane wyniki!"}
        << "" << p.przed;
    QTest::newRow("a sample number that is no number points at it and rolls back")
        << "1401" << QStringList{h, s1, w1, "x" + p.wynik(2, 2, "ujemny").mid(1)}
        << QStringList{"Błąd wczytania! Poinformuj dostawcę programu! 13 wiersz 4, pole 1: Niezgodność typów" +
                       WycofaneWyniki}
        << "" << p.przed;
    QTest::newRow("a value too long rolls back")
        << "1401" << QStringList{h, s1, w1, p.zaDlugi ? p.zaDlugi(2, 2) : p.wynik(2, 2, "123456789")}
        << QStringList{"Błąd wczytania! Poinformuj dostawcę programu! 3163 wiersz 4: "} << "" << p.przed;
    QTest::newRow("24 takes the results date from the file")
        << "2401" << (QStringList{p.naglowek("2401", "15.03.2024", "20.03.2024")} + p.wszystkie("2401").mid(1))
        << QStringList{KompletWynikow(5, p.koniec)} << "T" << p.po;
}

// The boxes shown, each beginning with its expected text; a reading error's box also says
// that nothing of the file was stored.
inline void SprawdzKomunikatyWynikow(const QStringList& t, const QStringList& teksty) {
    QCOMPARE(t.size(), teksty.size());
    for (int i = 0; i < t.size(); ++i) QVERIFY2(t[i].startsWith(teksty[i]), qPrintable(t[i]));
    if (teksty.value(0).startsWith(QStringLiteral("Błąd wczytania"))) QVERIFY(t[0].endsWith(WycofaneWyniki));
}

// After reading a file of WierszeWynikow' rows (`t` the boxes shown): the boxes, the batch's
// flag, the samples with their result in `kolumna`, and a complete batch's results date
// (in "2401" the file's 20.03.2024, elsewhere today).
inline void SprawdzWczytaneWyniki(const QStringList& t, const QString& kolumna) {
    QFETCH(QString, kod);
    QFETCH(QStringList, teksty);
    QFETCH(QString, flaga);
    QFETCH(int, zWynikiem);
    SprawdzKomunikatyWynikow(t, teksty);
    const sql::Database& b = g().BazaProgramu;
    QCOMPARE(b.scalar(QStringLiteral("SELECT Wyniki FROM Partia")).toString(), flaga);
    QCOMPARE(b.scalar(QStringLiteral("SELECT count(*) FROM Badanie WHERE ") + kolumna + QStringLiteral(" <> ''")).toInt(),
             zWynikiem);
    if (flaga == QLatin1String("T"))
        QCOMPARE(b.scalar(QStringLiteral("SELECT DataWyniki FROM Partia")).toDate(),
                 kod == QLatin1String("2401") ? QDate(2024, 3, 20) : QDate::currentDate());
}

// The tie-break of a herd number held by farm `pierwsza` of batch 5 and farm 21 of batch 6
// sampled on 20.03.2024 (columns: the herd line's date, whether batch 6 is met twice, the
// farm given the result, the boxes shown): only the later batch qualifies, both do (the
// first), and a batch met twice is noted. `zamkniecie6` and `zamkniecie5` the closing boxes.
inline void WierszeRozstrzygniecia(int pierwsza, const QString& zamkniecie6, const QString& zamkniecie5) {
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("podwojna");
    QTest::addColumn<int>("farma");
    QTest::addColumn<QStringList>("teksty");
    QTest::newRow("only the later batch qualifies") << "18.03.2024" << false << 21 << QStringList{zamkniecie6};
    QTest::newRow("both qualify, the first") << "01.03.2024" << false << pierwsza << QStringList{zamkniecie5};
    QTest::newRow("a batch met twice is noted")
        << "18.03.2024" << true << 21
        << QStringList{"Uwaga! W partii 6 podwójnie występuje ten sam nr gospodarstwa: 123456789-001", zamkniecie6};
}

// The question about a complete batch's results date of 01.03.2024 (columns: the answer,
// the date stored afterwards, the boxes shown): Yes replaces it with today's, No keeps it
// and says so.
inline void WierszePytaniaODate() {
    QTest::addColumn<int>("odpowiedz");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<int>("komunikatow");
    QTest::newRow("yes replaces") << int(msg::Answer::Yes) << QDate::currentDate() << 2;
    QTest::newRow("no keeps, the flag and the laboratory's columns still taken") << int(msg::Answer::No) << QDate(2024, 3, 1)
                                                                                 << 3;
}
inline void SprawdzPytanieODate(const QStringList& t, int komunikatow) {
    QCOMPARE(t.size(), komunikatow);
    QVERIFY2(t[0].startsWith(QStringLiteral("Uwaga!\nPartia nr 5 ma już ustawioną datę wpisu wyników: 01.03.2024\n")),
             qPrintable(t[0]));
    if (komunikatow == 3) QCOMPARE(t[1], QStringLiteral("Zrezygnowano z zamiany daty wpisu wyników!\nSprawdź "));
}

}  // namespace tavrel::test
