// What the tests of the batch window's file side share: a whole file's bytes, the mails
// recorded instead of sent, and the columns that the constants database gains by its
// upgrade (the vet's number, the office's tax number).
#pragma once
#include "katalog_zrodel.h"
#include "core/globals.h"
#include "platform/desktop.h"
#include "platform/mail.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QVariant>
#include <QString>
#include <QTest>
#include <functional>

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

}  // namespace tavrel::test
