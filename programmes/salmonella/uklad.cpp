#include "programmes/salmonella/uklad.h"

#include <algorithm>
#include <cmath>

namespace tavrel::salmonella {

QMap<QString, Miejsce> UkladOkna(double W, double H, const RozmiaryOkna& r) {
    QMap<QString, Miejsce> m;
    const double b = r.przycisk, h = r.wysokoscPrzycisku;
    const double g = std::floor(b / 15);
    auto nieujemne = [](double v) { return std::max(0.0, v); };
    auto wstaw = [&](const QString& n, const Miejsce& z) {
        m.insert(n, {nieujemne(z.lewo), nieujemne(z.gora), nieujemne(z.szerokosc), nieujemne(z.wysokosc)});
    };
    auto przycisk = [&](const char* n, double lewo, double gora) { wstaw(QString::fromLatin1(n), {lewo, gora, b, h}); };
    auto srodek = [&](const char* n, const double (&rozmiar)[2]) {
        wstaw(QString::fromLatin1(n), {W / 2 - rozmiar[0] / 2, H / 2 - rozmiar[1] / 2, rozmiar[0], rozmiar[1]});
    };

    // 1, 2: the farm commands' row, right to left from "&Dodaj", then from the grid's left.
    const double ym = H / 2 - 2.6 * h;
    double x = W - b - 650;
    for (const char* n : {"ComDodaj", "ComPopraw", "ComUsun", "ComWyslij", "PustePole"}) {
        przycisk(n, x, ym);
        x -= b + g;
    }
    przycisk("ComXlsGIW", x, ym);
    x = r.siatkaLewo;
    for (const char* n : {"ComPobierzOldRok", "ComZnajdz", "ComPobierzFermy"}) {
        przycisk(n, x, ym);
        x += b + g;
    }
    // 3, 4: the farm grid above the row.
    const Miejsce ferma{r.siatkaLewo, r.siatkaGora, nieujemne(W - 600), nieujemne(ym - 2.4 * h)};
    wstaw(QStringLiteral("DBGridFerma"), ferma);
    // 5 to 8: the frames centred, the close button at the foot.
    srodek("FrameF", r.ramkaF);
    const double yb = H - 3 * h;
    przycisk("ComZamk", m.value(QStringLiteral("ComDodaj")).lewo, yb);
    srodek("FrameCzekaj", r.ramkaCzekaj);
    srodek("FrameS", r.ramkaS);
    // 9, 10: the flock and test grids side by side under the divider.
    const double gora = ym + 1.8 * h;
    const Miejsce stado{ferma.lewo, gora, nieujemne(ferma.szerokosc / 2 - 2 * g), nieujemne(yb - 0.7 * h - gora)};
    wstaw(QStringLiteral("DBGridStado"), stado);
    wstaw(QStringLiteral("DBGridBadanie"),
             {stado.lewo + stado.szerokosc + 4 * g, stado.gora, stado.szerokosc, stado.wysokosc});
    // 11, 12: each grid's commands at the foot, right to left.
    x = stado.lewo + stado.szerokosc - b;
    for (const char* n : {"ComDodajS", "ComPoprawS", "ComUsunS"}) {
        przycisk(n, x, yb);
        x -= g + b;
    }
    x = m.value(QStringLiteral("ComZamk")).lewo - b - g;
    for (const char* n : {"ComDodajB", "ComPoprawB", "ComUsunB"}) {
        przycisk(n, x, yb);
        x -= g + b;
    }
    // The dividers' rooms: across the window between the farm row and the lists under it
    // (their titles stand at its foot), upright between the flock and the test lists with
    // their commands, down to the foot.
    const double podRzedem = ym + h;
    wstaw(QStringLiteral("Line1"), {0, podRzedem, W, gora - podRzedem});
    wstaw(QStringLiteral("Line2"), {stado.lewo + stado.szerokosc, podRzedem, 4 * g, nieujemne(H - podRzedem)});
    // 13 to 15: the search frame under the farm grid, the switch of the test list at the
    // left of the test commands, the henhouse frame inside the farm frame.
    wstaw(QStringLiteral("FrameSzukaj"), {nieujemne(W / 2 - r.ramkaSzukaj[0] / 2), ferma.gora + ferma.wysokosc,
                                             r.ramkaSzukaj[0], r.ramkaSzukaj[1]});
    wstaw(QStringLiteral("CheckBadaniaAll"),
             {m.value(QStringLiteral("DBGridBadanie")).lewo, yb, r.check[0], r.check[1]});
    const double kw = r.ramkaK[0], kh = r.ramkaK[1];
    wstaw(QStringLiteral("FrameK"), {nieujemne((r.ramkaF[0] - kw) / 2 - kw / 18),
                                        nieujemne((r.ramkaF[1] - kh) / 2 - kh / 10), kw, kh});
    return m;
}

double NajnizszeOkno(double siatka, const RozmiaryOkna& r) {
    // The farm grid ends 2.4 button heights above its command row, which stands 2.6 button
    // heights above the middle of the window (UkladOkna).
    return 2 * (r.siatkaGora + siatka + 5 * r.wysokoscPrzycisku);
}

double NajnizszaGora(double siatka, const RozmiaryOkna& r) {
    // The grid is as high as its command row's top less 2.4 button heights (UkladOkna: its
    // corner's offset lies in the gap above the row), the divider 1.5 under the row.
    return siatka + 3.9 * r.wysokoscPrzycisku;
}

double OknoDlaGory(double gora, const RozmiaryOkna& r) {
    // The divider lies 1.1 button heights above the middle of the window (UkladOkna).
    return 2 * (gora + 1.1 * r.wysokoscPrzycisku);
}

}  // namespace tavrel::salmonella
