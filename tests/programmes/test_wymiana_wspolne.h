// What the tests of the batch window's file side share: a whole file's bytes, the mails
// recorded instead of sent, the columns that the constants database gains by its upgrade
// (the vet's number, the office's tax number), and the checks every batch window's order
// file meets alike (the save dialog, the mail to the laboratory, the refusals that write no
// file, the header import with its pending load, the bar-code pre-scan).
#pragma once
#include "support/strona.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/slowniki.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"

#include <QByteArray>
#include <QDir>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QMap>
#include <QSettings>
#include <QVariant>
#include <QString>
#include <QTest>
#include <functional>
#include <utility>

namespace tavrel::test {

// Each button opens one Open dialog whose filter lists `plik`, a name without an extension
// as the exchange files are written.
inline void KazdeOtwarciePokazuje(desktop::Recorder& pliki, const std::function<void(const char*)>& klik,
                                  std::initializer_list<const char*> przyciski, const QString& plik) {
    for (const char* k : przyciski) {
        const auto przed = pliki.dialogs.size();
        klik(k);
        QVERIFY2(pliki.dialogs.size() == przed + 1, k);
        const auto& d = pliki.dialogs.last();
        QCOMPARE(d.kind, desktop::Recorder::Kind::OpenFile);
        QVERIFY2(desktop::filtrPokazuje(d.filter, plik), qPrintable(d.filter));
    }
}

inline QByteArray czytaj(const QString& sciezka) {
    QFile f(sciezka);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Every line of an order file's bytes (a lone line feed kept inside its line) has the
// separators of its kind: those of the first marker it begins with, `inne` for a line
// beginning with none.
inline bool SeparatoryLinii(const QByteArray& bajty, const QList<std::pair<QByteArray, int>>& rodzaje, int inne) {
    const QList<QByteArray> linie = bajty.split('\r');
    for (const QByteArray& l : linie.mid(0, linie.size() - 1)) {
        const QByteArray t = l.startsWith('\n') ? l.mid(1) : l;
        int oczekiwane = inne;
        for (const auto& [znacznik, ile] : rodzaje)
            if (t.startsWith(znacznik)) {
                oczekiwane = ile;
                break;
            }
        if (t.count('|') != oczekiwane) return false;
    }
    return true;
}

// A checked-in file of the tests (tests/programmes/dane), found from the source tree.
inline QString Dane(const QString& nazwa) {
    return tavrel::test::RaportyZrodla() + QStringLiteral("/../tests/programmes/dane/") + nazwa;
}

// Every mail handed to the mail program while it lives, recorded instead of sent.
struct NagranaPoczta {
    NagranaPoczta() {
        mail::setNadawca([this](const mail::Wiadomosc& w) {
            wyslane << w;
            return mail::Wynik{};
        });
    }
    ~NagranaPoczta() { mail::setNadawca({}); }
    QList<mail::Wiadomosc> wyslane;
};

// The laboratory's settings of the tests, the user's own restored afterwards.
struct UstawieniaLab {
    UstawieniaLab() {
        QSettings s("Tavrel", "tavrel");
        for (const char* k : {"celab/przestrzen", "celab/strona", "celab/sha1"}) stare[k] = s.value(k);
        s.setValue("celab/przestrzen", "https://lab.example/schema/celab-cteren-probki");
        s.setValue("celab/strona", "https://lab.example:8443/serwis/importCelab.jsp");
        s.setValue("celab/sha1", "{SHA}MTIzNDU2Nzg5MDEyMzQ1Njc4OTA=");
    }
    ~UstawieniaLab() {
        QSettings s("Tavrel", "tavrel");
        for (auto it = stare.begin(); it != stare.end(); ++it)
            if (it.value().isValid()) s.setValue(it.key(), it.value());
            else s.remove(it.key());
    }
    QMap<QString, QVariant> stare;
};

inline void KolumnyZAktualizacji() {
    g().BazaStale.addColumn(QStringLiteral("Lekarz"), {QStringLiteral("LekarzNr"), sql::Typ::Text, 10, true});
    g().BazaStale.addColumn(QStringLiteral("PIW"), {QStringLiteral("NIP"), sql::Typ::Text, 13, true});
}

inline const QString PytanieOWysylke = QStringLiteral("Plik przygotowany do wysłania!\nCzy wysłać teraz?");

// After the order file of the fixture's batch written through "P&lik/Mail" of the fixture
// `w` (No to the mail): the save dialog proposed `nazwa` in the day folder of 15.03.2024 with
// the text filter, the mail question came alone, nothing was sent and the batch's first herd
// seat is current again.
template <class W>
void SprawdzZapisPlikuPartii(W& w, const QString& nazwa) {
    QCOMPARE(w.pliki.dialogs.size(), 1);
    QCOMPARE(w.pliki.dialogs[0].dir, w.s.fx.local(R"(C:\Tavrel\Eksport\20240315\)" + nazwa) + WersjaPliku());
    QCOMPARE(w.pliki.dialogs[0].filter, QString("All Files (*);;Plik tekstowy (*.txt)"));
    QCOMPARE(w.s.fx.messages.texts(), QStringList{PytanieOWysylke});
    QVERIFY(w.wyslane.isEmpty());
    QCOMPARE(w.zrodlo("DataPartiaG")->pozycja(), 0);
}

// The mail rows (columns adres, adresat, teksty): the laboratory's address as stored (blanks
// around it dropped), and none, said with the laboratory's name `laboratorium`.
inline void WierszeMailaDoLaboratorium(const QString& adres, const QString& laboratorium) {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QString>("adresat");
    QTest::addColumn<QStringList>("teksty");
    QTest::newRow("address") << QStringLiteral(" ") + adres + QStringLiteral(" ") << adres << QStringList{PytanieOWysylke};
    QTest::newRow("no address")
        << "" << wymiana::AdresZastepczy
        << QStringList{PytanieOWysylke, "Brak adresata wiadomości w bazie danych!\nWpisz adres email ręcznie przed wysłaniem "
                                        "wiadomości\nlub w oknie użytkownik uzupełnij adres Laboratorium/PIW " +
                                            laboratorium + QStringLiteral("!")};
}

// What "send" says of the batch's declared sample count against the `n` samples typed in:
// the question when it is empty and when it differs, the stop after "No" to the latter, and
// the refusal to send with no count.
inline QString PytanieIlosciPustej(int n) {
    return QStringLiteral("Brak zdefiniowanej ilości próbek w całej partii!\nRzeczywista ilość próbek wpisanych do "
                          "poszczególnych siedzib stad w zaznaczonej partii wynosi: %1\nCzy wpisać do pola ilość próbek: %1?")
        .arg(n);
}
inline QString PytanieIlosciInnej(int n) {
    return QStringLiteral("Niezgodność pomiędzy zadeklarowaną ilością próbek a wpisaną do poszczególnych siedzib stad w "
                          "całej partii!\nRzeczywista ilość próbek wpisanych do programu wynosi: %1\nCzy wpisać do pola "
                          "ilość próbek: %1?")
        .arg(n);
}
inline const QString PrzerwanieIlosci =
    QStringLiteral("Przerwanie wysyłania z powodu niezgodności zadeklarowanej i rzeczywistej ilości próbek!\nPopraw!");
inline const QString BrakIlosci = QStringLiteral("Brak ilości próbek!\nUzupełnij przed wysłaniem pliku!");

// "P&lik/Mail" of a batch window's file-side fixture W (its `s`, `adresLaboratorium`,
// `otworz`, `zapisz` and `wyslane`) with Yes to the mail, for the test's rows (columns adres,
// adresat, teksty): the boxes shown, and one mail to the laboratory's address, under the
// programme's subject `temat`, with a blank body and the file written attached.
template <class W>
void SprawdzMailDoLaboratorium(const QString& temat) {
    QFETCH(QString, adres);
    QFETCH(QString, adresat);
    QFETCH(QStringList, teksty);
    W w;
    w.adresLaboratorium(adres);
    w.otworz();
    w.s.fx.messages.answer(msg::Answer::Yes);
    const QString cel = w.zapisz("zamowienie");
    QCOMPARE(w.s.fx.messages.texts(), teksty);
    QCOMPARE(w.wyslane.size(), 1);
    const mail::Wiadomosc& m = w.wyslane[0];
    QCOMPARE(m.adresat, adresat);
    QCOMPARE(m.temat, temat);
    QCOMPARE(m.tresc, QString(" "));
    QCOMPARE(places::local(m.zalacznik), cel);
}
// The order file refused after the change `zmiana` of the month (columns zmiana, tytul,
// tekst): the one box, and no file.
template <class W>
void SprawdzOdmoweBezPliku() {
    QFETCH(QString, zmiana);
    QFETCH(QString, tytul);
    QFETCH(QString, tekst);
    W w;
    g().BazaProgramu.exec(zmiana);
    w.otworz();
    const QString cel = w.zapisz("zamowienie");
    QCOMPARE(w.s.fx.messages.titles(), QStringList{tytul});
    QCOMPARE(w.s.fx.messages.texts(), QStringList{tekst});
    QVERIFY(!QFile::exists(cel));
}

// The order-file harness over a batch window's fixture C (its `s.fx`, `klik`, `komunikaty`
// and `b()`; for the reading steps its `c<T>`, `okno`, `otworz`, `partia` and `ile`): files under the export folder, the order file of the current batch written
// through "P&lik/Mail" with the save dialog recorded.
template <class C>
struct PlikiPartii {
    template <class... A>
    explicit PlikiPartii(A&&... a) : c(std::forward<A>(a)...) {
        QDir().mkpath(c.s.fx.local(R"(C:\Tavrel\Eksport)"));
    }
    QString eksport(const QString& nazwa) const { return c.s.fx.local(R"(C:\Tavrel\Eksport\)" + nazwa); }
    // The order file of the current batch written to `nazwa`, the mail answered `mail`.
    QString zapisz(const QString& nazwa, msg::Answer mail = msg::Answer::No) {
        const QString cel = eksport(nazwa);
        pliki.choose(cel);
        c.komunikaty().answer(mail);
        c.klik("ComMail");
        return cel;
    }
    // A file of the given lines (Windows-1250, CR LF) under the export folder.
    QString plik(const QString& nazwa, const QStringList& linie) const {
        const QString p = eksport(nazwa);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        for (const QString& l : linie) f.write(cp1250::encode(l + QStringLiteral("\r\n")));
        return p;
    }
    // The header of the file `nazwa` of the export folder read with the automatic load
    // ticked: no box, the new batch frame open and the load pending.
    void wczytajNaglowekZPlikiem(const QString& nazwa) {
        c.template c<QCheckBox>("CheckWczyt")->setChecked(true);
        pliki.choose(eksport(nazwa));
        c.klik("ComWczytPart");
        QCOMPARE(c.komunikaty().texts(), QStringList{});
        QVERIFY(c.template c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(c.okno->TrybWczytania, QStringLiteral("WczytAuto"));
    }
    // The new batch of a pending load saved: the remembered file read without a second dialog
    // or a box, the load done, the month holding the one batch with `siedzib` herd seats and
    // `probek` samples.
    void zapiszPartieZPlikiem(int siedzib, int probek) {
        const int dialogi = pliki.dialogs.size();
        c.klik("ComZapiszFr");
        QCOMPARE(pliki.dialogs.size(), dialogi);
        QCOMPARE(c.komunikaty().texts(), QStringList{});
        QCOMPARE(c.okno->TrybWczytania, QString());
        QCOMPARE(c.ile("Partia"), 1);
        QCOMPARE(c.ile("PartiaG"), siedzib);
        QCOMPARE(c.ile("Badanie"), probek);
    }
    // The pre-scan of an order file: the current batch's file written and read into the new
    // empty batch `nowa` with No to the question; the question "Kontrola poprawności!" comes
    // first and begins with `pytanie`, the month keeps its `siedzib` herd seats and `probek`
    // samples, and the window stays usable.
    void skanWstrzymujeWczytanie(int nowa, const QString& pytanie, int siedzib, int probek) {
        zapisz(QStringLiteral("plik"));
        c.partia(nowa);
        c.otworz();
        QCOMPARE(c.template c<QLabel>("LabPartia")->text(), QString::number(nowa));
        pliki.choose(eksport(QStringLiteral("plik")));
        c.komunikaty().answer(msg::Answer::No);
        c.klik("ComPlik");
        QCOMPARE(c.komunikaty().titles().first(), QStringLiteral("Kontrola poprawności!"));
        QVERIFY(c.komunikaty().texts().first().startsWith(pytanie));
        QCOMPARE(c.ile("PartiaG"), siedzib);
        QCOMPARE(c.ile("Badanie"), probek);
        QVERIFY(c.template c<QPushButton>("ComZamk")->isEnabled());
    }
    void oproznijMiesiac() const {
        for (const char* t : {"Badanie", "PartiaG", "Partia"}) c.b().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    }

    C c;
    desktop::Recorder pliki;
};

}  // namespace tavrel::test
