#include "kazde_okno.h"

#include "mainwindow/otwieranie.h"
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

}  // namespace tavrel::test
