#include "programmes/billing/pola_kwot.h"

#include "platform/desktop/pola/miejsca_pola.h"

#include <QHash>
#include <QLineEdit>
#include <QSet>

namespace tavrel::rozliczenia {

namespace {

// Tier amounts, services, surcharges, lowest fees, section totals and a line's value: an
// amount of money, two places in a column of nine characters (what the program works out
// from a rate of four places is written to the grosz, PolaRachunku::ustaw).
constexpr MiaraKwoty MiaraWartosci = MiaraKwoty2;
// A rate per km: four places in a column of seven characters (99,9999).
constexpr MiaraKwoty MiaraStawki{4, 2, 7, false};
// A unit price: the same column, larger prices with fewer places.
constexpr MiaraKwoty MiaraCeny{4, 4, 7, false};
// Kilometres.
constexpr MiaraKwoty MiaraKm{2, 4, 7, false};
// A quantity of a consumable or of the staff's work, a count of the rabies bill's lines.
constexpr MiaraKwoty MiaraIlosci{4, 6, 10, false};

}  // namespace

const QList<PoleKwoty>& PolaKwotRachunku() {
    static const QList<PoleKwoty> pola = [] {
        QList<PoleKwoty> l;
        // A box of two kinds of bill (the tiers' TextKwota1 and the rabies bill's first line)
        // is checked once.
        auto dodaj = [&](const QString& pole, const QString& podpis, const MiaraKwoty& m) {
            for (const PoleKwoty& p : l)
                if (p.pole == pole) return;
            l.append({pole, podpis, m, !(m == MiaraIlosci || m == MiaraKm)});
        };
        struct Rodzaj {
            const char* pole;
            const char* podpis;
            MiaraKwoty miara;
        };
        // The boxes of a section: the tiers of the one-section bills and frames (no suffix) and
        // of both sections of the serology and tuberculosis bill, their services, surcharges
        // and totals (the one-section bills' services total among them).
        static const Rodzaj wSekcji[] = {{"TextKwota1", "Za pierwszą sztukę", MiaraWartosci},
                                         {"TextKwota2", "Od 2 do 5 sztuk", MiaraWartosci},
                                         {"TextKwota6", "Powyżej 5 sztuk", MiaraWartosci},
                                         {"TextUslugi", "Usługi", MiaraWartosci},
                                         {"TextNizszeNiz", "Nie niższe niż", MiaraWartosci},
                                         {"TextUslugiPlus15", "Usługi+15%", MiaraWartosci},
                                         {"TextUslugiPlus20", "Usługi+20%", MiaraWartosci},
                                         {"TextRazemUslugi", "Razem", MiaraWartosci}};
        for (const auto& [s, p] : {std::pair{"", ""}, std::pair{"L1", " (L1)"}, std::pair{"L2L3", " (L2/L3)"}})
            for (const Rodzaj& r : wSekcji) {
                const bool uslugi = !*s && QLatin1String(r.pole) == QLatin1String("TextRazemUslugi");
                dodaj(QLatin1String(r.pole) + QLatin1String(s),
                      uslugi ? QStringLiteral("Razem usługi") : QString::fromUtf8(r.podpis) + QLatin1String(p), r.miara);
            }
        // The numbered lines: the rabies bill's three (count, rate, value; its first two values
        // share the tiers' boxes, named by the rabies bill itself) and the consumables.
        static const Rodzaj wLinii[] = {{"TextIlosc", "Ilość usługi %1", MiaraIlosci},
                                        {"TextStawka", "Stawka usługi %1", MiaraCeny},
                                        {"TextKwota", "Wartość usługi %1", MiaraWartosci},
                                        {"TextIlZuzLek", "Ilość materiału %1", MiaraIlosci},
                                        {"TextCenaZuzLek", "Cena materiału %1", MiaraCeny},
                                        {"TextWartZuzLek", "Wartość materiału %1", MiaraWartosci}};
        for (const Rodzaj& r : wLinii)
            for (int n = 1; n <= 3; ++n) dodaj(QLatin1String(r.pole) + QString::number(n), QString::fromUtf8(r.podpis).arg(n), r.miara);
        dodaj(QStringLiteral("TextRazemZuzyte"), QStringLiteral("Razem leki/materiały"), MiaraKwoty2);
        // The staff's quantity and price are numbers only where the bill works them out
        // (SprawdzRachunek checks them there); a vaccination bill types them in words.
        dodaj(QStringLiteral("TextWartPomoc"), QStringLiteral("Wynagrodzenie personelu technicznego"), MiaraKwoty2);
        dodaj(QStringLiteral("TextDojazdKm"), QStringLiteral("Dojazd km"), MiaraKm);
        dodaj(QStringLiteral("TextDojazdStawka"), QStringLiteral("Stawka za km"), MiaraStawki);
        dodaj(QStringLiteral("TextRazemDojazd"), QStringLiteral("Razem dojazd"), MiaraKwoty2);
        dodaj(QStringLiteral("TextRazem"), QStringLiteral("Razem do zapłaty"), MiaraKwoty2);
        return l;
    }();
    return pola;
}

const QList<PoleKwoty>& PolaKwotDodatkowych() {
    static const QList<PoleKwoty> pola{
        {QStringLiteral("TextIlPomoc"), QStringLiteral("Wynagrodzenie personelu technicznego (ilość)"), MiaraIlosci, false},
        {QStringLiteral("TextCenaPomoc"), QStringLiteral("Wynagrodzenie personelu technicznego (stawka)"), MiaraCeny},
        {QStringLiteral("ComboMinutStadoPuste"), QStringLiteral("Czas [minuty]"), MiaraIlosci, false},
        {QStringLiteral("TextCenaStadoPuste"), QStringLiteral("Cena [zł]"), MiaraCeny},
        {QStringLiteral("TextWartStadoPuste"), QStringLiteral("Wartość [zł]"), MiaraWartosci}};
    return pola;
}

const MiaraKwoty& MiaraPola(const QString& pole) {
    static const QHash<QString, MiaraKwoty> miary = [] {
        QHash<QString, MiaraKwoty> h;
        for (const auto* lista : {&PolaKwotRachunku(), &PolaKwotDodatkowych()})
            for (const PoleKwoty& p : *lista) h.insert(p.pole, p.miara);
        return h;
    }();
    const auto it = miary.constFind(pole);
    return it != miary.constEnd() ? *it : MiaraLiczby;
}

QList<PoleKwoty> WybranePolaKwot(const QStringList& pola) {
    QList<PoleKwoty> l;
    for (const QString& nazwa : pola)
        for (const auto* lista : {&PolaKwotRachunku(), &PolaKwotDodatkowych()})
            for (const PoleKwoty& p : *lista)
                if (p.pole == nazwa) l.append(p);
    return l;
}

bool CzyPolePieniedzy(const QString& pole) {
    static const QSet<QString> pieniadze = [] {
        QSet<QString> z;
        for (const auto* lista : {&PolaKwotRachunku(), &PolaKwotDodatkowych()})
            for (const PoleKwoty& p : *lista)
                if (p.pieniadze && p.miara.miejsc <= 2) z.insert(p.pole);
        return z;
    }();
    // (a rates window's lowest fee, whatever its programme's suffix)
    return pieniadze.contains(pole) || pole.startsWith(QLatin1String("TextNizszeNiz"));
}

QString PodpisKwoty(const QString& pole) {
    for (const auto* lista : {&PolaKwotRachunku(), &PolaKwotDodatkowych()})
        for (const PoleKwoty& p : *lista)
            if (p.pole == pole) return p.podpis;
    return {};
}

void MiejscaKwot(QWidget* w) {
    QList<QLineEdit*> pola = w->findChildren<QLineEdit*>();
    if (auto* e = qobject_cast<QLineEdit*>(w)) pola << e;
    for (QLineEdit* e : pola)
        if (CzyPolePieniedzy(e->objectName())) UstawMiejscaPola(e, MiaraKwoty2.miejsc);
}

std::optional<Kwota> KwotaZTekstu(const QString& tekst, const MiaraKwoty& miara) {
    const auto v = WartoscWpisana(tekst, miara);
    if (!v) return std::nullopt;
    return Kwota::zSurowej(*v);
}

std::optional<Kwota> KwotaLubZero(const QString& tekst) {
    if (tekst.isEmpty()) return Kwota();
    return KwotaZTekstu(tekst);
}

}  // namespace tavrel::rozliczenia
