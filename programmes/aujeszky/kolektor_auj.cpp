#include "programmes/aujeszky/kolektor_auj.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "core/wiek.h"
#include "db/maszyneria.h"
#include "platform/dateformat.h"
#include "programmes/aujeszky/plik_partii_auj.h"
#include "programmes/aujeszky/probki_auj.h"
#include "programmes/common/kolejne_numery.h"
#include "programmes/common/rejestr_stad.h"
#include "programmes/serology/kolektor.h"
#include "programmes/serology/partia_reguly.h"

#include <QHash>

namespace tavrel::aujeszky {

namespace {

using wymiana::Pole;

const QString Informacja = QStringLiteral("INFORMACJA");

bool liczba(const QString& t) { return liczbaZTekstu(t).has_value(); }

}  // namespace

std::optional<EtapKolektora> EtapZKodu(const QString& kod) {
    static const QHash<QString, QString> proste{{"1", "1"}, {"P1", "1"}, {"2", "2"}, {"P2", "2"}, {"3", "3"},
                                                {"P3", "3"}, {"U1", "U1"}, {"U2", "U2"}};
    if (const auto it = proste.constFind(kod); it != proste.constEnd()) return EtapKolektora{*it, QVariant()};
    if (kod == QLatin1String("M")) return EtapKolektora{QStringLiteral("M"), QString(0, QChar())};
    if (kod.startsWith(u'M')) {
        bool ok = false;
        const int n = kod.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 10 && kod.mid(1) == QString::number(n)) return EtapKolektora{QStringLiteral("M"), kod.mid(1)};
    }
    return std::nullopt;
}

QString StatusZKodu(int kod) {
    static const QStringList statusy{"status nieznany",
                                     "stado zakażone wirusem choroby Aujeszkyego",
                                     "stado podejrzane o zakażenie wirusem choroby Aujeszkyego",
                                     "stado zawieszone",
                                     "stado potencjalnie wolne od wirusa choroby Aujeszkyego - szczepione",
                                     "stado seronegatywne - szczepione",
                                     "stado wolne od wirusa choroby Aujeszkyego - szczepione",
                                     "stado potencjalnie wolne od wirusa choroby Aujeszkyego",
                                     "stado seronegatywne",
                                     "stado wolne od wirusa choroby Aujeszkyego",
                                     "stado urzędowo wolne od wirusa choroby Aujeszkyego"};
    return kod >= 0 && kod < statusy.size() ? statusy[kod] : statusy[0];
}

QString RodzajZKodu(const QString& kod) {
    if (kod == QLatin1String("tuczarnia") || kod == QLatin1String("zarodowe")) return kod;
    return QStringLiteral("o pełnym cyklu produkcji");
}

namespace {

// The plan of the lines into `plan`; `wiersz` counts the lines taken, so that an error
// names the line it came from.
void planujLinie(const QStringList& linie, const QString& kodAktywny, const QDate& robocza, const sql::Database& stale,
                 const QString& rejestr, const std::optional<BiezacaPartia>& biezaca, PlanKolektoraAuj& plan, int& wiersz) {
    wspolne::RejestrKolektora rejestry(stale, rejestr, QStringLiteral("SWINIE"));
    QDate dataPobr = biezaca ? biezaca->dataPobr : QDate();
    auto info = [&](const QString& t) { plan.komunikaty << msg::Box{Informacja, t, msg::Icon::Information}; };
    for (const QString& surowa : linie) {
        ++wiersz;
        if (surowa.trimmed().isEmpty()) continue;
        const QString l = wymiana::Dopelnij(surowa, 10);
        const QString duze = l.toUpper();
        if (duze.startsWith(QLatin1String("[PARTIAAUJ]"))) {
            plan.przeczytane = true;
            PartiaKolektoraAuj p;
            QVariantMap& w = p.wiersz;
            const QString powiat = Pole(l, 1);
            QString lecznica, lekarz;
            if (const auto r = stale.first(QStringLiteral("SELECT Nazwa, Miasto, Ulica, Imie, Nazwisko FROM Lekarz WHERE LekarzNr = ?"),
                                           {Pole(l, 2)})) {
                lecznica = r->text(QStringLiteral("Nazwa")) + serologia::MyslnikLecznicy + r->text(QStringLiteral("Miasto")) +
                           serologia::MyslnikLecznicy + r->text(QStringLiteral("Ulica"));
                lekarz = r->text(QStringLiteral("Imie")) + u' ' + r->text(QStringLiteral("Nazwisko"));
            }
            const auto etap = EtapZKodu(Pole(l, 4));
            if (!etap) info(QStringLiteral("Zazancz nr barania!"));
            if (powiat != kodAktywny)
                info(QStringLiteral("Wczytywany plik zawiera dane z kodem powiatu ") + powiat +
                     QStringLiteral(".\nZmień kod powiatu z którym aktualnie chcesz pracować!"));
            const auto data = CzytajDate(Pole(l, 3));
            if (!data) throw wymiana::BladWiersza(BladTypu(), wiersz, 4);
            if (!wymiana::TenSamMiesiac(*data, robocza)) {
                plan.miesiacOdrzucony = data->toString(QStringLiteral("MM"));
                return;
            }
            dataPobr = *data;
            const QString pusty(0, QChar());
            w = {{QStringLiteral("Powiat"), powiat.trimmed()}, {QStringLiteral("IlProbek"), pusty},
                 {QStringLiteral("Oznaczenie"), QStringLiteral("ChA")}, {QStringLiteral("Lecznica"), lecznica},
                 {QStringLiteral("Lekarz"), lekarz}, {QStringLiteral("KODKRAJ"), QStringLiteral("PL")},
                 {QStringLiteral("NazTkanka"), QStringLiteral("krew")}, {QStringLiteral("DataPobr"), *data},
                 {QStringLiteral("NaUzdrowieniu"), QStringLiteral("N")}, {QStringLiteral("Uwagi"), pusty}};
            if (etap) {
                w.insert(QStringLiteral("BadanieNr"), etap->badanieNr);
                if (!etap->badanieNrX.isNull()) w.insert(QStringLiteral("BadanieNrX"), etap->badanieNrX);
            }
            plan.partie << p;
            continue;
        }
        if (duze.startsWith(QLatin1String("[PARTIAG]")) || duze.startsWith(QLatin1String("[PARTIAGAUJ]"))) {
            if (plan.partie.isEmpty()) {
                // Herd seats before any header go to the window's batch.
                if (!biezaca) throw Blad(nr::ZleWywolanie, QStringLiteral("Brak partii dla siedziby stada: ") + Pole(l, 1));
                plan.partie << PartiaKolektoraAuj{};
            }
            plan.przeczytane = true;
            SiedzibaKolektoraAuj s;
            QVariantMap& w = s.wiersz;
            const QString nr = serologia::NrGospodKolektora(Pole(l, 1));
            w.insert(QStringLiteral("NrGospod"), nr);
            const wspolne::SiedzibaRejestru r = rejestry.szukaj(nr);
            w.insert(QStringLiteral("Wlasciciel"), r.wlasciciel);
            w.insert(QStringLiteral("MiejscowoscPobr"), r.miejscowosc);
            w.insert(QStringLiteral("MiejscowoscPobr1"), r.miejscowosc);
            w.insert(QStringLiteral("NrPosesja"), r.nrPosesja);
            w.insert(QStringLiteral("NrPosesja1"), r.nrPosesja);
            w.insert(QStringLiteral("Gmina"), r.gmina);
            if (w.value(QStringLiteral("Wlasciciel")).toString().isEmpty())
                info(QStringLiteral("Brak siedziby stada: ") + nr + QStringLiteral(", w planie badań!\nUzupełnij dane samodzielnie!"));
            bool ok = false;
            const int status = Pole(l, 2).trimmed().toInt(&ok);
            if (!ok) throw wymiana::BladWiersza(BladTypu(), wiersz, 3);
            w.insert(QStringLiteral("Status"), StatusZKodu(status));
            w.insert(QStringLiteral("Rodzaj"), RodzajZKodu(Pole(l, 3)));
            if (const auto n = calkowitaZTekstu(Pole(l, 4))) w.insert(QStringLiteral("Ogolem"), *n);
            else info(KomunikatStarejWersji);
            const QList<std::pair<int, const char*>> liczby_{{5, "Budynkow"}, {7, "WBudynku"}, {8, "LochKnur"}, {9, "Tucznikow"}};
            for (const auto& [pole, kolumna] : liczby_)
                if (const auto n = calkowitaZTekstu(Pole(l, pole))) w.insert(QString::fromLatin1(kolumna), *n);
            if (liczba(Pole(l, 6))) w.insert(QStringLiteral("BudynekNr"), Pole(l, 6).trimmed());
            plan.partie.last().siedziby << s;
            continue;
        }
        if (plan.partie.isEmpty() || plan.partie.last().siedziby.isEmpty())
            throw Blad(nr::ZleWywolanie, QStringLiteral("Wiersz próbki przed pierwszą siedzibą stada: ") + surowa.trimmed());
        QString wiek = Pole(l, 3).replace(u'.', u',');
        QString jednostka = Pole(l, 4);
        if (wiek.isEmpty() || jednostka.isEmpty()) {
            const QString dataUr = Pole(l, 2);
            if (const auto ur = dataUr.size() == 10 ? CzytajDate(dataUr) : std::nullopt) {
                if (const auto wk = ObliczWiek(*ur, dataPobr)) {
                    wiek = wk->liczba;
                    jednostka = wk->jednostka;
                } else {
                    plan.komunikaty << msg::Box{QStringLiteral("OSTRZEŻENIE"),
                                                QStringLiteral("Data urodzenia musi być mniejsza od aktualnie ustawionej daty "
                                                               "badania/pobrania!\nPopraw!"),
                                                msg::Icon::Warning};
                    wiek.clear();
                }
            }
        }
        SiedzibaKolektoraAuj& s = plan.partie.last().siedziby.last();
        QVariantMap p{{QStringLiteral("NrKolczyka"), KolczykZNrGospod(s.wiersz.value(QStringLiteral("NrGospod")).toString())},
                      {QStringLiteral("Gatunek"), QStringLiteral("Świnie")},
                      {QStringLiteral("Plec"), Pole(l, 1)},
                      {QStringLiteral("WiekTyp"), jednostka},
                      {QStringLiteral("KodKreskowy"), Pole(l, 0)},
                      {QStringLiteral("NrIndywidualny"), Pole(l, 5)}};
        if (const auto n = liczbaZTekstu(wiek)) p.insert(QStringLiteral("Wiek"), *n);
        s.probki << p;
    }
}

}  // namespace

PlanKolektoraAuj PlanujKolektorAuj(const QStringList& linie, const QString& kodAktywny, const QDate& robocza,
                                   const sql::Database& stale, const QString& rejestr,
                                   const std::optional<BiezacaPartia>& biezaca) {
    PlanKolektoraAuj plan;
    int wiersz = 0;
    try {
        planujLinie(linie, kodAktywny, robocza, stale, rejestr, biezaca, plan, wiersz);
    } catch (const Blad& b) {
        // The warnings gathered so far still reach the operator, before the refusal.
        throw wymiana::OdmowaPoOstrzezeniach(wymiana::BladWiersza(b, wiersz), plan.komunikaty);
    }
    return plan;
}

ZapisKolektoraAuj ZapiszKolektorAuj(const sql::Database& baza, const PlanKolektoraAuj& plan,
                                    const std::optional<BiezacaPartia>& biezaca) {
    ZapisKolektoraAuj z;
    baza.transaction([&] {
        wspolne::KolejneNumery partie(baza, QStringLiteral("Partia")), siedziby(baza, QStringLiteral("PartiaG"));
        for (const PartiaKolektoraAuj& p : plan.partie) {
            qint64 partia = biezaca ? biezaca->partia : -1;
            if (!p.wiersz.isEmpty()) {
                partia = partie.nastepny();
                QVariantMap w = p.wiersz;
                w.insert(QStringLiteral("Partia"), partia);
                baza.insert(QStringLiteral("Partia"), w);
            }
            z.partia = partia;
            int nrProbki = baza.scalar(QStringLiteral("SELECT COALESCE(MAX(b.NrProbki), 0) FROM Badanie b JOIN PartiaG g ON "
                                                      "g.PartiaG = b.PartiaG WHERE g.Partia = ?"),
                                       {partia})
                               .toInt();
            for (const SiedzibaKolektoraAuj& s : p.siedziby) {
                const qint64 partiaG = siedziby.nastepny();
                QVariantMap w = s.wiersz;
                w.insert(QStringLiteral("PartiaG"), partiaG);
                w.insert(QStringLiteral("Partia"), partia);
                baza.insert(QStringLiteral("PartiaG"), w);
                z.partiaG = partiaG;
                int nrStado = 0;
                for (const QVariantMap& pr : s.probki) {
                    if (nrProbki >= 32767) throw Blad(nr::Przepelnienie, QStringLiteral("Przepełnienie"));
                    QVariantMap b = pr;
                    b.insert(QStringLiteral("PartiaG"), partiaG);
                    b.insert(QStringLiteral("NrStado"), ++nrStado);
                    b.insert(QStringLiteral("NrProbki"), ++nrProbki);
                    baza.insert(QStringLiteral("Badanie"), b);
                }
            }
        }
    });
    return z;
}

}  // namespace tavrel::aujeszky
