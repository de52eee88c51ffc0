// One read of a file by one reader on a fresh fixture, as the driver and the suite's test
// of its seeds run it: a refusal must leave every database as it was; an accepted file must
// have written what the reader reported, under keys whole and not empty, and an unmutated
// seed exactly the keys known to be in it.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "core/globals.h"
#include "support/strona.h"
#include "support/zrzut.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace tavrel::fuzz {

namespace {

std::optional<Zapis>& biezacyZapis() {
    static std::optional<Zapis> z;
    return z;
}

bool czescSlowa(QChar c) { return c.isLetterOrNumber(); }

// The key stands in the text whole: not as the start or the end of a longer word.
bool calyWTekscie(const QString& klucz, const QString& tekst) {
    for (qsizetype i = tekst.indexOf(klucz, 0, Qt::CaseInsensitive); i >= 0;
         i = tekst.indexOf(klucz, i + 1, Qt::CaseInsensitive)) {
        const qsizetype k = i + klucz.size();
        const bool lewy = i == 0 || !czescSlowa(tekst[i - 1]) || !czescSlowa(klucz.front());
        const bool prawy = k == tekst.size() || !czescSlowa(tekst[k]) || !czescSlowa(klucz.back());
        if (lewy && prawy) return true;
    }
    return false;
}

// What is wrong with an accepted read's record, empty when nothing.
QString bladZapisu(const Zapis& z, const Czytnik& c, const QString& ziarno) {
    if (z.zgloszone >= 0 && z.zgloszone != z.klucze.size())
        return QStringLiteral("reported %1 rows written, wrote %2").arg(z.zgloszone).arg(z.klucze.size());
    for (const QString& k : z.klucze) {
        if (k.trimmed().isEmpty()) return QStringLiteral("wrote a row with an empty key");
        if (!calyWTekscie(k.trimmed(), z.tekst)) return QStringLiteral("wrote the key \"%1\", not whole in the file").arg(k);
    }
    if (!ziarno.isEmpty() && c.ziarna.contains(ziarno) && !c.ziarna[ziarno].isEmpty()) {
        QStringList klucze = z.klucze;
        std::sort(klucze.begin(), klucze.end());
        if (klucze != c.ziarna[ziarno])
            return QStringLiteral("the seed wrote the keys %1, known: %2").arg(klucze.join(u','), c.ziarna[ziarno].join(u','));
    }
    return {};
}

}  // namespace

bool Odmowa(const std::function<bool()>& czytaj) {
    try {
        return czytaj();
    } catch (const Blad& b) {
        if (qEnvironmentVariableIsSet("TAVREL_FUZZ_DEBUG")) std::fprintf(stderr, "Blad %d: %s\n", b.numer, qPrintable(b.opis));
        return true;
    }
}

bool OdmowaSkanu(const QStringList& linie, const wspolne::UkladDuplikatow& u) {
    return wspolne::SzukajDuplikatow(g().BazaProgramu, linie, u, [](const wspolne::Duplikat&) { return true; }) !=
           wspolne::WynikSkanu::Dalej;
}

void Zapisano(const Zapis& z) { biezacyZapis() = z; }

void ZapisanoKlucze(const sql::Database& baza, const QString& zapytanie) {
    const QStringList klucze = Klucze(baza, zapytanie);
    Zapisano({-1, klucze, klucze.join(u' ')});
}

QStringList Klucze(const sql::Database& baza, const QString& zapytanie, const QVariantList& parametry) {
    QStringList k;
    for (const sql::Row& r : baza.select(zapytanie, parametry)) k << r.value(0).toString();
    return k;
}

QStringList KluczeSiedzib(const sql::Database& baza, qint64 partia) {
    return Klucze(baza, QStringLiteral("SELECT NrGospod FROM PartiaG WHERE Partia = ?"), {partia});
}

QString TekstPliku(const QString& plik) {
    try {
        return wymiana::CzytajLinie(plik).join(u'\n');
    } catch (const Blad&) {
        return {};
    }
}

Odczyt Czytaj(const Czytnik& c, const QString& plik, const QString& ziarno) {
    Przebieg p;
    auto fixture = c.przygotuj(p);
    // The reader gets its own copy, in the fixture's reach, of the file.
    QTemporaryDir kopie;
    const QString kopia = kopie.filePath(QStringLiteral("wejscie"));
    if (!QFile::copy(plik, kopia)) return {true, QStringLiteral("cannot read %1").arg(plik)};
    QStringList przed;
    for (const sql::Database* b : p.bazy()) przed << test::zrzut(*b);
    biezacyZapis().reset();
    Odczyt o;
    o.odmowa = p.czytaj(kopia);
    if (!o.odmowa) {
        if (biezacyZapis()) o.blad = bladZapisu(*biezacyZapis(), c, ziarno);
        return o;
    }
    QStringList po;
    for (const sql::Database* b : p.bazy()) po << test::zrzut(*b);
    if (po != przed) o.blad = QStringLiteral("refused the file and changed a database");
    return o;
}

QList<Czytnik> WszystkieCzytniki() {
    QList<Czytnik> c = CzytnikiSerologii();
    c += CzytnikiAujeszky();
    c += CzytnikiGruzlicy();
    c += CzytnikiInne();
    c += CzytnikiSprawozdan();
    c += CzytnikiAsf();
    c += CzytnikiAiv();
    c += CzytnikiCsf();
    c += CzytnikiAsfPierwsze();
    c += CzytnikiBtv();
    c += CzytnikiAsfPojedyncze();
    c += CzytnikiSzczepien();
    c += CzytnikiArkuszy();
    c += CzytnikiPlikow();
    c += CzytnikiOkien();
    return c;
}

void ZapiszZiarna(const QString& folder) {
    QDir().mkpath(folder);
    ZapiszZiarnaSerologii(folder);
    ZapiszZiarnaAujeszky(folder);
    ZapiszZiarnaGruzlicy(folder);
    ZapiszZiarnaInne(folder);
    ZapiszZiarnaSprawozdan(folder);
    ZapiszZiarnaAsf(folder);
    ZapiszZiarnaAiv(folder);
    ZapiszZiarnaCsf(folder);
    ZapiszZiarnaAsfPierwsze(folder);
    ZapiszZiarnaBtv(folder);
    ZapiszZiarnaAsfPojedyncze(folder);
    ZapiszZiarnaSzczepien(folder);
    ZapiszZiarnaArkuszy(folder);
    ZapiszZiarnaPlikow(folder);
    // The files the tests keep, as a partner's program wrote them.
    const QDir dane(test::KatalogZrodel() + QStringLiteral("/tests/programmes/dane"));
    for (const QString& n : dane.entryList({QStringLiteral("*.txt"), QStringLiteral("*.xml")}, QDir::Files)) {
        QFile::remove(folder + u'/' + n);
        QFile::copy(dane.filePath(n), folder + u'/' + n);
    }
}

}  // namespace tavrel::fuzz
