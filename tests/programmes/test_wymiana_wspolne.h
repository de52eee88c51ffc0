// What the tests of the batch window's file side share: a whole file's bytes, the mails
// recorded instead of sent, and the columns that the constants database gains by its
// upgrade (the vet's number, the office's tax number).
#pragma once
#include "katalog_zrodel.h"
#include "core/globals.h"
#include "platform/codepage.h"
#include "platform/desktop.h"
#include "platform/mail.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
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
    return QStringLiteral(TAVREL_SOURCE_REPORTS) + QStringLiteral("/../tests/programmes/dane/") + nazwa;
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

// The order-file harness over a batch window's fixture C (its `s.fx`, `klik`, `komunikaty`
// and `b()`): files under the export folder, the order file of the current batch written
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
    void oproznijMiesiac() const {
        for (const char* t : {"Badanie", "PartiaG", "Partia"}) c.b().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    }

    C c;
    desktop::Recorder pliki;
};

}  // namespace tavrel::test
