#include "programmes/asf/probki_asf14.h"

#include "platform/dateformat.h"

namespace tavrel::asf {

using wspolne::OdmowaInformacja;
using wspolne::OdmowaOstrzezenie;
using wspolne::OdmowaZwykla;

namespace {

const QString CR = QStringLiteral("\r");

std::optional<double> liczba(const QString& t) {
    if (!wspolne::CzyLiczba(t)) return std::nullopt;
    return liczby().toDouble(t.trimmed());
}

using Wynik = std::optional<Odmowa>;

Wynik k01Znak(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) {
    const QString pole = ZnakWProbceAsf14(p);
    if (pole.isEmpty()) return {};
    return Odmowa{1, wspolne::OstrzezenieZnaku(pole), {}, false};
}

Wynik k02NrStado(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) {
    if (wspolne::NaCalkowita16(p.nrStado)) return {};
    return OdmowaZwykla(2, QStringLiteral("Nieprawidłowy numer w stadzie. Popraw!"), QStringLiteral("TextNrStado"));
}

Wynik k03NrProbki(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) {
    if (wspolne::NaCalkowita16(p.nrProbki)) return {};
    return OdmowaInformacja(3, QStringLiteral("Nieprawidłowy numer próbki. Popraw!"), QStringLiteral("TextNrProbki"));
}

Wynik k04Wiek(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) {
    if (p.wiek.trimmed().isEmpty()) return {};
    const auto w = liczba(p.wiek);
    if (!w) return OdmowaInformacja(4, QStringLiteral("Nieprawidłowy wiek. Popraw!"), QStringLiteral("TextWiek"));
    if (p.wiekTyp == QLatin1String("m-c") && *w > 23.5)
        return OdmowaInformacja(4, QStringLiteral("Dla typu wieku m-c, możesz max wpisać 23,5 miesiąca.") + CR +
                                       QStringLiteral("Większe wartości zapisuj jako całe lata!"),
                                QStringLiteral("TextWiek"));
    return {};
}

Wynik k05Gatunek(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) {
    if (!p.gatunek.trimmed().isEmpty()) return {};
    return OdmowaInformacja(5, QStringLiteral("Wybierz gatunek!"), QStringLiteral("ComboGatunek"));
}

Wynik k06InnyGatunek(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj& pytaj) {
    if (p.gatunek.toLower() == QStringLiteral("świnia")) return {};
    if (pytaj && pytaj(PytanieGatunek(p.gatunek))) return {};
    // The question was the message: the refusal only moves the focus.
    return Odmowa{6, msg::Box{}, QStringLiteral("ComboGatunek"), false};
}

Wynik k07Plec(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) {
    if (!p.plec.trimmed().isEmpty()) return {};
    return OdmowaInformacja(7, QStringLiteral("Wybierz płeć!"), QStringLiteral("ComboPlec"));
}

Wynik k08WiekPusty(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) {
    if (!p.wiek.trimmed().isEmpty()) return {};
    return OdmowaInformacja(8, QStringLiteral("Wpisz wiek!"), QStringLiteral("TextWiek"));
}

Wynik k09Jednostka(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) {
    if (!p.wiekTyp.trimmed().isEmpty()) return {};
    return OdmowaInformacja(9, QStringLiteral("Wybierz typ wieku!"), QStringLiteral("ComboWiek"));
}

Wynik k10Tygodnie(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) {
    if (p.wiekTyp != QLatin1String("tyg") || *liczba(p.wiek) <= 7) return {};
    return OdmowaInformacja(10,
                            QStringLiteral("Dla typu wieku podawanego w tygodniach, możesz max wpisać 7 tyg.") + CR +
                                QStringLiteral("Wartość 8 tygodni należy zapisać jako 2 m-c.") + CR +
                                QStringLiteral("Większe wartości zapisuj jako miesiące lub lata!"),
                            QStringLiteral("TextWiek"));
}

Wynik k11Lata(const ProbkaAsf14& p, const KontekstProbki&, const Pytaj&) {
    if (p.wiekTyp != QLatin1String("lat") || *liczba(p.wiek) >= 2) return {};
    return OdmowaInformacja(11,
                            QStringLiteral("Wiek poniżej 2 lat zapisuj w miesiącach (1-23 m-c)") + CR +
                                QStringLiteral("Większe wartości zapisuj jako lata!"),
                            QStringLiteral("TextWiek"));
}

Wynik k12KodDlugi(const ProbkaAsf14& p, const KontekstProbki& k, const Pytaj&) {
    if (k.nowa || p.kodKreskowy.size() != 20) return {};
    return OdmowaOstrzezenie(12, QStringLiteral("Zbyt długi kod kreskowy!") + CR + QStringLiteral("Popraw!"),
                             QStringLiteral("TextKodKreskowy"));
}

Wynik k13KodWMiesiacu(const ProbkaAsf14& p, const KontekstProbki& k, const Pytaj&) {
    return wspolne::KodWMiesiacu(p.kodKreskowy, k, 13);
}

Wynik k14NrStado(const ProbkaAsf14& p, const KontekstProbki& k, const Pytaj&) {
    return wspolne::NrStadoWSiedzibie(p.nrStado, k, 14);
}

Wynik k15NrProbki(const ProbkaAsf14& p, const KontekstProbki& k, const Pytaj&) {
    return wspolne::NrProbkiWPartii(p.nrProbki, k, 15);
}

QVariant tn(bool z) { return z ? QVariant(QStringLiteral("T")) : QVariant(); }

}  // namespace

QStringList GatunkiAsf() { return {QStringLiteral("Świnia"), QStringLiteral("Dzik")}; }
QStringList JednostkiWiekuAsf() { return {QStringLiteral("tyg"), QStringLiteral("m-c"), QStringLiteral("lat")}; }
QStringList WynikiBadania() { return {QStringLiteral("dodatni"), QStringLiteral("wątpliwy"), QStringLiteral("ujemny")}; }

QStringList PlciGatunku(const QString& gatunek) {
    if (gatunek == QStringLiteral("Świnia"))
        return {QStringLiteral("Locha"), QStringLiteral("Knur"), QStringLiteral("Warchlak"), QStringLiteral("Prosię"),
                QStringLiteral("Tucznik")};
    if (gatunek == QLatin1String("Dzik"))
        return {QStringLiteral("Locha"), QStringLiteral("Odyniec"), QStringLiteral("Knur"), QStringLiteral("Warchlak"),
                QStringLiteral("Prosię")};
    return {};
}

msg::Box PytanieGatunek(const QString& gatunek) {
    return {QStringLiteral("Kontrola poprawności!"),
            QStringLiteral("Wybrano gatunek inny niż świnia!") + CR + QStringLiteral("Czy na pewno chcesz badać ASF dla gatunku: ") +
                gatunek + QStringLiteral("?"),
            msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No};
}

QString ZnakWProbceAsf14(const ProbkaAsf14& p) {
    return wspolne::PodpisZeZnakiem({{QStringLiteral("Gatunek"), p.gatunek},
                                     {QStringLiteral("Nr kolczyka"), p.nrKolczyka},
                                     {QStringLiteral("Płeć"), p.plec},
                                     {QStringLiteral("Wiek"), p.wiek},
                                     {QStringLiteral("Uwaga"), p.uwagi}});
}

const QList<KontrolaProbkiAsf>& KontroleProbkiAsf14() {
    static const QList<KontrolaProbkiAsf> k{k01Znak,     k02NrStado,     k03NrProbki,  k04Wiek,         k05Gatunek,
                                            k06InnyGatunek, k07Plec,     k08WiekPusty, k09Jednostka,    k10Tygodnie,
                                            k11Lata,     k12KodDlugi,    k13KodWMiesiacu, k14NrStado,    k15NrProbki};
    return k;
}

std::optional<Odmowa> SprawdzProbkeAsf14(const ProbkaAsf14& p, const KontekstProbki& k, const Pytaj& pytaj) {
    for (const KontrolaProbkiAsf& kontrola : KontroleProbkiAsf14())
        if (auto o = kontrola(p, k, pytaj)) return o;
    return std::nullopt;
}

QVariantMap KolumnyProbkiAsf14(const ProbkaAsf14& p, const KontekstProbki& k) {
    QVariantMap w{{QStringLiteral("NrStado"), *wspolne::NaCalkowita16(p.nrStado)},
                  {QStringLiteral("NrProbki"), *wspolne::NaCalkowita16(p.nrProbki)},
                  {QStringLiteral("KodKreskowy"), p.kodKreskowy},
                  {QStringLiteral("Uwagi"), p.uwagi},
                  {QStringLiteral("NrKolczyka"), p.nrKolczyka},
                  {QStringLiteral("NrIndywidualny"), p.nrInd},
                  {QStringLiteral("Gatunek"), p.gatunek},
                  {QStringLiteral("Plec"), p.plec},
                  {QStringLiteral("Wiek"), liczby().toDouble(p.wiek.trimmed())},
                  {QStringLiteral("WiekTyp"), p.wiekTyp},
                  {QStringLiteral("BadajPCR"), tn(p.badajPCR)},
                  {QStringLiteral("BadajElisa"), tn(p.badajElisa)},
                  {QStringLiteral("Elisa"), p.elisa},
                  {QStringLiteral("PCR"), p.pcr},
                  {QStringLiteral("NieBadaj"), tn(p.nieBadaj)},
                  {QStringLiteral("Wywiad"), p.wywiad}};
    if (k.nowa) w.insert(QStringLiteral("PartiaG"), k.partiaG);
    return w;
}

WynikProbki ZapiszProbkeAsf14(const ProbkaAsf14& p, const KontekstProbki& k, std::optional<qint64> edytowany) {
    return wspolne::ZapiszProbke(
        k.baza, KolumnyProbkiAsf14(p, k),
        [&]() -> std::optional<Odmowa> {
            for (const auto& kontrola : {k13KodWMiesiacu, k14NrStado, k15NrProbki})
                if (auto o = kontrola(p, k, {})) return o;
            return std::nullopt;
        },
        edytowany);
}

}  // namespace tavrel::asf
