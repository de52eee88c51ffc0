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
        if (QWidget* w = glowne::InstancjaOkna(nazwa)) {
            w->show();
            QApplication::processEvents();
            ogladaj(w, nazwa);
            w->hide();
            ++sprawdzone;
            continue;
        }
        // A window its opener shows modally: looked at while it is up.
        QTimer czujka;
        czujka.setInterval(0);
        QObject::connect(&czujka, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return;
            czujka.stop();
            QPointer<QWidget> okno = m;
            ogladaj(m, nazwa);
            ++sprawdzone;
            if (okno) okno->close();
        });
        czujka.start();
        glowne::UstawieniaOkna u;
        u.okno = nazwa;
        glowne::OtworzOkno(u);
        czujka.stop();
    }
    return sprawdzone;
}

}  // namespace tavrel::test
