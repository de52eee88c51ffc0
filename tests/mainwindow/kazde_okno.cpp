#include "kazde_okno.h"

#include "mainwindow/otwieranie.h"
#include "spacer_wspolne.h"
#include "test_amain_pomoc.h"

namespace tavrel::test {

int KazdeOkno(int od, int co, const std::function<void(QWidget*, const QString&)>& ogladaj) {
    Przebieg p;
    Instalacja(p.fx, {{"KodPIW1", "1426"}});
    PoZalogowaniu();
    aMain glowne;
    glowne.UstawKodPowiatu(QStringLiteral("1426"));
    const QStringList nazwy = glowne::ZarejestrowaneOkna();
    int sprawdzone = 0;
    for (qsizetype i = od; i < nazwy.size(); i += co) {
        const QString& nazwa = nazwy[i];
        p.fx.messages.clear();
        sprawdzone += PrzyOknieZarejestrowanym(nazwa, [&](QWidget* w, bool modalnie) {
            QPointer<QWidget> okno = w;
            ogladaj(w, nazwa);
            if (okno && modalnie) okno->close();
            else if (okno) okno->hide();
        }) ? 1 : 0;
    }
    return sprawdzone;
}

void KazdeOknoProgramow(const std::function<void(QWidget*, const QString&)>& ogladaj) {
    Urzednik u;
    u.pierwszyDzien();
    QVERIFY(!QTest::currentTestFailed());
    auto krok = [&](const QString& nazwa) { return [&, nazwa](QWidget* w) { ogladaj(w, nazwa); }; };
    struct Wejscie {
        QList<const char*> przyciski;
        const char* okno;
    };
    const Wejscie wejscia[] = {{{"ComASF", "ComAsfSwinie"}, "FormPartiaASF14"},
                               {{"ComASF", "ComAsfDziki"}, "FormProbkaASF14"},
                               {{"ComAIV"}, "FormPartiaAIV"},
                               {{"ComWlosien"}, "FormPartiaWlosien"},
                               {{"ComCSF"}, "FormProbkaCSF14"}};
    for (const Wejscie& w : wejscia)
        QVERIFY2(Wejdz(u, w.przyciski, QString::fromLatin1(w.okno), krok(QString::fromLatin1(w.okno))), w.okno);
    const QList<std::pair<QStringList, QString>> menu{
        {{QStringLiteral("Operacje dnia"), QStringLiteral("Raport PLW o chorobie podlegającej notyfikacji")},
         QStringLiteral("FormRaportPLW")},
        {{QStringLiteral("Operacje dnia"), QStringLiteral("Raport Salmonella"), QStringLiteral("Kury nioski")},
         QStringLiteral("FormRaportSalmonella")}};
    for (const auto& [sciezka, okno] : menu)
        QVERIFY2(WOknie(okno, [&] { WybierzZMenu(&u.glowne(), sciezka); }, krok(okno)), qPrintable(okno));
}

}  // namespace tavrel::test
