#include "dictionaries/gospodarstwo.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/slowniki.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "db/maszyneria.h"
#include "dictionaries/pomocnicze.h"
#include "dictionaries/wybor.h"
#include "platform/messages.h"
#include "platform/places.h"
#include "platform/report.h"
#include "platform/spreadsheet.h"

#include <QHash>

namespace tavrel::slowniki {

using sql::Database;

namespace {

const QString Rejestr = QStringLiteral("Gospodarstwo");
constexpr int PierwszyRokWystapien = 2008;
constexpr int PierwszyRokUzupelniania = 2005;

// The herd-number key of the register as the database compares text: letter case ignored.
QString klucz(const QString& nr) { return nr.toUpper(); }

// The register's herd numbers (each with the first row that holds it).
QHash<QString, qint64> numeryRejestru(const Database& baza) {
    QHash<QString, qint64> m;
    for (const sql::Row& r : baza.select(QStringLiteral("SELECT rowid, NRGOSPOD FROM Gospodarstwo ORDER BY rowid"))) {
        const QVariant v = r.value(1);
        if (v.isNull()) continue;
        const QString k = klucz(v.toString());
        if (!m.contains(k)) m.insert(k, r.value(0).toLongLong());
    }
    return m;
}

QString pole(const sql::Row& r, const char* nazwa) {
    const QString n = QString::fromLatin1(nazwa);
    return r.has(n) ? NieNull(r.text(n)) : QStringLiteral("");
}

QDate dataZ(const QVariant& v) { return DataZWartosci(v); }

}  // namespace

SiedzibaStada SiedzibaZWiersza(const sql::Row& r) {
    return {pole(r, "NRGOSPOD"), pole(r, "Wlasciciel"), pole(r, "MIEJSCOWOSCPOBR"), pole(r, "NrPosesja"), pole(r, "Gmina")};
}

// ---------------------------------------------------------------- the pick

namespace {

enum class Zestaw { Czworka, CzworkaGmina, Ferma };

struct Cel {
    const char* kod;
    const char* okno;
    Zestaw zestaw;
};

// The caller codes, in the order they are compared.
constexpr Cel Cele[] = {
    {"Ser", "FormPartia", Zestaw::Czworka},
    {"Gr", "FormPartiaGr", Zestaw::Czworka},
    {"Auj", "FormPartiaAuj", Zestaw::CzworkaGmina},
    {"AujM", "FormPartiaAuj", Zestaw::CzworkaGmina},
    {"BTV", "FormPartiaBTV", Zestaw::Czworka},
    {"Szczep", "FormPartiaSzczep", Zestaw::Czworka},
    {"CSF", "FormPartiaCSF", Zestaw::Czworka},
    {"ASF", "FormPartiaASF", Zestaw::Czworka},
    {"ASF14PerlustracjaM", "FormASF14Perlustracja", Zestaw::Ferma},
    {"ASF14Perlustracja", "FormASF14Perlustracja", Zestaw::Ferma},
    {"ASF14WywozM", "FormASF14Wywoz", Zestaw::Ferma},
    {"ASF14Wywoz", "FormASF14Wywoz", Zestaw::Ferma},
    {"ASF14", "FormPartiaASF14", Zestaw::CzworkaGmina},
    {"AIV", "FormPartiaAIV", Zestaw::CzworkaGmina},
};

const Cel* cel(const QString& kod) {
    for (const Cel& c : Cele)
        if (kod == QLatin1String(c.kod)) return &c;
    return nullptr;
}

}  // namespace

QString OknoWyboruSiedziby(const QString& kodWywolania) {
    const Cel* c = cel(kodWywolania);
    return c ? QString::fromLatin1(c->okno) : QString();
}

bool PobierzSiedzibe(const QString& kodWywolania, const SiedzibaStada& s) {
    const Cel* c = cel(kodWywolania);
    if (!c) return false;
    QWidget* okno = RejestrWyboru::okno(QString::fromLatin1(c->okno));
    if (!okno) return false;
    auto wpisz = [&](const char* pole, const QString& tekst) { WpiszDoPola(okno, QString::fromLatin1(pole), tekst); };
    if (c->zestaw == Zestaw::Ferma) {
        wpisz("TextNrGospod", s.nrGospod);
        wpisz("TextWlascicielImie", QString());
        wpisz("TextWlascicielNazwisko", Lewe(Obetnij(s.wlasciciel), 50));
        wpisz("TextSiedzibaGmina", QString());
        wpisz("TextSiedzibaMiejscowosc", s.miejscowosc);
        wpisz("TextSiedzibaUlica", Lewe(Obetnij(s.nrPosesja), 30));
        wpisz("TextSiedzibaNrPosesji", QString());
        wpisz("TextSiedzibaNrBudynku", QString());
        return true;
    }
    wpisz("TextNrGospodarstwa", s.nrGospod);
    wpisz("TextWlasciciel", s.wlasciciel);
    wpisz("TextMiejscowoscPobr", s.miejscowosc);
    wpisz("TextNrPosesja", s.nrPosesja);
    if (c->zestaw == Zestaw::CzworkaGmina) wpisz("TextGmina", s.gmina);
    return true;
}

// ---------------------------------------------------------------- herd-number walks

const QList<ProgramNrStada>& ProgramyNrStada() {
    static const QList<ProgramNrStada> p{
        {QStringLiteral("Ser"), QStringLiteral("PartiaG"), QStringLiteral("Serolog.")},
        {QStringLiteral("Auj"), QStringLiteral("PartiaG"), QStringLiteral("Aujeszky")},
        {QStringLiteral("G"), QStringLiteral("PartiaG"), QStringLiteral("Gruźlica")},
        {QStringLiteral("BTV"), QStringLiteral("PartiaG"), QStringLiteral("BTV")},
        {QStringLiteral("Szczep"), QStringLiteral("Partia"), QStringLiteral("Szczep.")},
    };
    return p;
}

void WystapieniaNrStada(const QString& tabela, const QString& prefiks, int rokOd, int rokDo, const QString& stary,
                        const QString& nowy, bool zamien, QList<ZmianaPliku>* zmiany,
                        const std::function<void()>& coMiesiac) {
    QString etykieta = prefiks;
    for (const ProgramNrStada& p : ProgramyNrStada())
        if (p.prefiks == prefiks) etykieta = p.etykieta;
    const bool partie = tabela.compare(QLatin1String("PartiaG"), Qt::CaseInsensitive) == 0;
    const QString kodPiw = db::OkresRoboczy().kodPiw;
    const Database& robot = g().BazaRobot;
    for (int rok = rokDo; rok >= rokOd; --rok) {
        for (int miesiac = 12; miesiac >= 1; --miesiac) {
            const QString sciezka = db::SciezkaMiesiaca(prefiks, kodPiw, QDate(rok, miesiac, 1));
            if (coMiesiac) coMiesiac();
            if (!db::PlikIstnieje(sciezka)) continue;
            Database plik = db::OtworzBaze(sciezka);
            ZmianaPliku zmiana{sciezka, tabela, {}};
            // A search only reads; a renumbering changes the file's rows all at once.
            const auto przebieg = [&](const std::function<void()>& praca) {
                if (zamien) plik.transaction(praca);
                else praca();
            };
            przebieg([&] {
                const auto wiersze = plik.select(
                    QStringLiteral("SELECT rowid AS rowid, * FROM %1 WHERE NrGospod = ? ORDER BY rowid").arg(Database::q(tabela)),
                    {stary});
                for (const sql::Row& w : wiersze) {
                    const QVariant partia = w.value(QStringLiteral("Partia"));
                    QDate data;
                    bool jestData = false;
                    if (partie) {
                        if (const auto p = plik.first(QStringLiteral("SELECT DataPobr FROM PARTIA WHERE Partia = ?"), {partia})) {
                            data = dataZ(p->value(0));
                            jestData = true;
                        }
                    } else {
                        data = dataZ(w.value(QStringLiteral("DataSzczep")));
                        jestData = true;
                    }
                    QVariantMap s{{QStringLiteral("UwagiPartia"), etykieta},
                                  {QStringLiteral("UwagiBadanie"), pole(w, "Wlasciciel") + QStringLiteral(", ") +
                                                                       pole(w, "MIEJSCOWOSCPOBR") + u' ' + pole(w, "NrPosesja")},
                                  {QStringLiteral("Partia"), partia}};
                    if (jestData) {
                        s.insert(QStringLiteral("W2"), data.isValid() ? QVariant(data.year()) : QVariant());
                        s.insert(QStringLiteral("W1"), QStringLiteral("%1").arg(miesiac, 2, 10, QLatin1Char('0')));
                        s.insert(QStringLiteral("DataRozpBad"), data.isValid() ? QVariant(data) : QVariant());
                    }
                    robot.insert(QStringLiteral("SerWynik"), s);
                    if (zamien) {
                        const qint64 id = w.value(QStringLiteral("rowid")).toLongLong();
                        plik.exec(QStringLiteral("UPDATE %1 SET NrGospod = ? WHERE rowid = ?").arg(Database::q(tabela)),
                                  {nowy, id});
                        zmiana.wiersze.append({id, w.text(QStringLiteral("NrGospod"))});
                    }
                }
            });
            if (zmiany && !zmiana.wiersze.isEmpty()) zmiany->append(zmiana);
        }
    }
}

QStringList CofnijZmiany(const QList<ZmianaPliku>& zmiany) {
    QStringList nieudane;
    for (const ZmianaPliku& z : zmiany) {
        try {
            Database plik = db::OtworzBaze(z.sciezka);
            plik.transaction([&] {
                for (const auto& [id, numer] : z.wiersze)
                    plik.exec(QStringLiteral("UPDATE %1 SET NrGospod = ? WHERE rowid = ?").arg(Database::q(z.tabela)),
                              {numer, id});
            });
        } catch (const Blad&) {
            nieudane << z.sciezka;
        }
    }
    return nieudane;
}

std::optional<QList<ZmianaPliku>> ZamienNrStada(const QString& stary, const QString& nowy,
                                                 const std::function<void()>& coMiesiac) {
    QList<ZmianaPliku> zmiany;
    try {
        CzyscTabele(g().BazaRobot, QStringLiteral("SerWynik"), false);
        for (const ProgramNrStada& p : ProgramyNrStada())
            WystapieniaNrStada(p.tabela, p.prefiks, PierwszyRokWystapien, QDate::currentDate().year(), stary, nowy, true,
                               &zmiany, coMiesiac);
    } catch (const Blad& b) {
        // Every file keeps the number the register keeps: what was changed is set back.
        const QStringList nieudane = CofnijZmiany(zmiany);
        QString tekst = b.opis + QStringLiteral("\rNr siedziby stada nie został zmieniony ani w rejestrze, ani w bazach "
                                                "danych programów.");
        if (!nieudane.isEmpty())
            tekst += QStringLiteral("\rNie udało się przywrócić poprzedniego nr w plikach: ") + nieudane.join(QStringLiteral(", "));
        PokazOstrzezenie(tekst, QStringLiteral("Powiadom programistę!"));
        return std::nullopt;
    }
    return zmiany;
}

void DrukujRaportNrStada(const QString& tytul, bool zawszeDrukuj, QWidget* rodzic) {
    const Database& robot = g().BazaRobot;
    WpiszNaglowki(tytul, QStringLiteral("Kierunek"), QString(), QString(), QString(), QString(), QString(), QString());
    if (zawszeDrukuj && robot.scalar(QStringLiteral("SELECT count(*) FROM SerWynik")).toInt() == 0) {
        robot.insert(QStringLiteral("SerWynik"), {{QStringLiteral("Partia"), 0},
                                                  {QStringLiteral("PIW"), 0},
                                                  {QStringLiteral("NazPIW"), QStringLiteral("-")},
                                                  {QStringLiteral("UwagiBadanie"), QStringLiteral("")},
                                                  {QStringLiteral("UwagiPartia"), QStringLiteral("")},
                                                  {QStringLiteral("W1"), QStringLiteral("")}});
    }
    SztucznyRuch(robot, QStringLiteral("SerWynik"));
    SztucznyRuch(robot, QStringLiteral("Ogolne"));
    report::Reports(g().KatalogRaporty).preview({QStringLiteral("AujWynikBrak"), tytul, {}, {}}, robot, rodzic);
}

int SzukajWystapien(const QString& numer, const std::function<void()>& coMiesiac) {
    CzyscTabele(g().BazaRobot, QStringLiteral("SerWynik"), false);
    for (const ProgramNrStada& p : ProgramyNrStada()) {
        try {
            WystapieniaNrStada(p.tabela, p.prefiks, PierwszyRokWystapien, QDate::currentDate().year(), numer, numer, false,
                               nullptr, coMiesiac);
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("Powiadom programistę!"));
        }
    }
    return g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM SerWynik")).toInt();
}

// ---------------------------------------------------------------- bulk fills

int UzupelnijZPartii(const QDate& data, const QString& kodPiw) {
    const Database& baza = g().BazaStale;
    QHash<QString, qint64> rejestr = numeryRejestru(baza);
    int dodane = 0;
    const QString folder = places::rokWin(data.year());
    for (int rok = data.year(); rok >= PierwszyRokUzupelniania; --rok) {
        for (int miesiac = 12; miesiac >= 1; --miesiac) {
            const QString okres = QString::number(rok) + QStringLiteral("%1").arg(miesiac, 2, 10, QLatin1Char('0'));
            for (const char* prefiks : {"Ser", "G"}) {
                const QString sciezka =
                    folder + QString::fromLatin1(prefiks) + kodPiw + QStringLiteral("PIW") + okres + QStringLiteral(".mdb");
                if (!db::PlikIstnieje(sciezka)) continue;
                Database plik = db::OtworzBaze(sciezka);
                QList<sql::Row> wiersze;
                try {
                    wiersze = plik.select(QStringLiteral("SELECT * FROM PartiaG ORDER BY NrGospod"));
                } catch (const Blad& b) {
                    if (b.numer != nr::BrakKolumny && b.numer != nr::BrakElementu) throw;
                    wiersze = plik.select(QStringLiteral("SELECT * FROM PartiaG"));
                }
                for (const sql::Row& w : wiersze) {
                    const QString numer = pole(w, "NrGospod");
                    if (rejestr.contains(klucz(numer))) continue;
                    const qint64 id = baza.insert(Rejestr, {{QStringLiteral("NRGOSPOD"), numer},
                                                           {QStringLiteral("Wlasciciel"), pole(w, "Wlasciciel")},
                                                           {QStringLiteral("MIEJSCOWOSCPOBR"), pole(w, "MIEJSCOWOSCPOBR")},
                                                           {QStringLiteral("NrPosesja"), pole(w, "NrPosesja")}});
                    rejestr.insert(klucz(numer), id);
                    ++dodane;
                }
            }
        }
    }
    return dodane;
}

const QStringList& KolumnyArkuszaSiedzib() {
    static const QStringList k{QStringLiteral("NR_STADA"),    QStringLiteral("IMIELUBNAZWASKROCONA"),
                               QStringLiteral("NAZWISKOLUBNAZWA"), QStringLiteral("MIEJSCOWOSC"),
                               QStringLiteral("ULICA"),       QStringLiteral("POSESJA"),
                               QStringLiteral("LOKAL")};
    return k;
}

std::optional<qint64> WczytajArkuszSiedzib(const QString& sciezka) {
    const spreadsheet::Sheet arkusz = spreadsheet::Workbook::open(sciezka).sheet(1);
    // Row 1 names the columns; a name standing in several columns counts in the rightmost.
    QHash<QString, int> kolumny;
    for (int k = 1; k <= 20; ++k) {
        const QString naglowek = UsunPierwszyZnak(arkusz.text(1, k), QStringLiteral("'")).toUpper();
        if (KolumnyArkuszaSiedzib().contains(naglowek)) kolumny.insert(naglowek, k);
    }
    for (const QString& n : KolumnyArkuszaSiedzib())
        if (!kolumny.contains(n)) throw NiezgodnyArkusz();

    const Database& baza = g().BazaStale;
    std::optional<qint64> ostatni;
    baza.transaction([&] {
        QHash<QString, qint64> rejestr = numeryRejestru(baza);
        for (int wiersz = 2; wiersz <= 10000; ++wiersz) {
            QHash<QString, QString> w;
            bool pusty = true;
            for (const QString& n : KolumnyArkuszaSiedzib()) {
                QString t;
                try {
                    t = arkusz.text(wiersz, kolumny.value(n));
                } catch (const Blad& b) {
                    throw Blad(b.numer, QStringLiteral("Wiersz %1, kolumna %2: komórka nie zawiera tekstu ani liczby (%3).")
                                            .arg(wiersz)
                                            .arg(n, b.opis));
                }
                t = UsunPierwszyZnak(Obetnij(t), QStringLiteral("'"));
                if (!t.isEmpty()) pusty = false;
                w.insert(n, NieNull(t));
            }
            if (pusty) break;
            const QString numer = w.value(QStringLiteral("NR_STADA"));
            if (numer.size() > 13)
                throw Blad(nr::ZaDlugi, QStringLiteral("Wiersz %1: nr siedziby stada \"%2\" ma więcej niż 13 znaków.")
                                            .arg(wiersz)
                                            .arg(numer));
            QVariantMap pola{
                {QStringLiteral("NRGOSPOD"), numer},
                {QStringLiteral("Wlasciciel"),
                 Lewe(Obetnij(w.value(QStringLiteral("NAZWISKOLUBNAZWA")) + u' ' + w.value(QStringLiteral("IMIELUBNAZWASKROCONA"))), 30)},
                {QStringLiteral("MIEJSCOWOSCPOBR"), Lewe(w.value(QStringLiteral("MIEJSCOWOSC")), 30)},
                {QStringLiteral("NrPosesja"), Lewe(Obetnij(w.value(QStringLiteral("ULICA")) + u' ' + w.value(QStringLiteral("POSESJA")) +
                                                           u' ' + w.value(QStringLiteral("LOKAL"))),
                                                   20)}};
            const auto jest = rejestr.constFind(klucz(numer));
            try {
                ostatni = ZapiszWiersz(baza, Rejestr, jest == rejestr.cend() ? std::nullopt : std::optional<qint64>(*jest), pola);
            } catch (const Blad& b) {
                throw Blad(b.numer, QStringLiteral("Wiersz %1: %2").arg(wiersz).arg(b.opis));
            }
            if (jest == rejestr.cend()) rejestr.insert(klucz(numer), *ostatni);
        }
    });
    return ostatni;
}

}  // namespace tavrel::slowniki
