/*
 * Brings a collector's batch into the database and its animals into sample entries.
 * ZapiszPartieKolektoraGr writes the batch and its herd seats and returns their new numbers, while
 * WpisZKolektora builds one animal's entry without touching the database, using ObrzekZKodu for
 * the oedema.
 */
#include "programmes/tuberculosis/kolektor_gr.h"

#include "core/wiek.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "programmes/common/kolejne_numery.h"
#include "programmes/common/partia_reguly.h"
#include "programmes/tuberculosis/odczyty.h"

#include <algorithm>
#include <cmath>

namespace tavrel::gruzlica {

ZapisanaPartiaGr ZapiszPartieKolektoraGr(const sql::Database& baza, const wspolne::PartiaKolektora& p) {
    ZapisanaPartiaGr z;
    baza.transaction([&] {
        // The number is taken inside the transaction that also inserts the batch under it.
        z.partia = wspolne::ProponowanyNrPartii(baza);
        QVariantMap w{{QStringLiteral("Partia"), z.partia},         {QStringLiteral("Powiat"), p.powiat.trimmed()},
                      {QStringLiteral("IlProbek"), QString()},      {QStringLiteral("Uwagi"), QString()},
                      {QStringLiteral("SeriaTestB"), QString()},    {QStringLiteral("SeriaTestA"), QString()},
                      {QStringLiteral("Badaj"), p.badaj},           {QStringLiteral("Lecznica"), p.lecznica},
                      {QStringLiteral("Lekarz"), p.lekarz},         {QStringLiteral("NaUzdrowieniu"), QStringLiteral("N")}};
        const auto badania = CzytajDate(p.dataPobr);
        // The test date is mandatory: an invalid one throws before the first insert. An invalid
        // reading date merely leaves DataOdczytu out of the row.
        if (!badania) throw BladTypu();
        w.insert(QStringLiteral("DataBadania"), *badania);
        if (const auto odczyt = CzytajDate(p.dataOdczytu)) w.insert(QStringLiteral("DataOdczytu"), *odczyt);
        baza.insert(QStringLiteral("Partia"), w);
        wspolne::KolejneNumery siedziby(baza, QStringLiteral("PartiaG"));
        for (const wspolne::SiedzibaKolektora& s : p.siedziby) {
            const qint64 id = siedziby.nastepny();
            baza.insert(QStringLiteral("PartiaG"),
                        {{QStringLiteral("PartiaG"), id},              {QStringLiteral("Partia"), z.partia},
                         {QStringLiteral("NrGospod"), s.nrGospod},        {QStringLiteral("Wlasciciel"), s.wlasciciel},
                         {QStringLiteral("MiejscowoscPobr"), s.miejscowosc}, {QStringLiteral("MiejscowoscPobr1"), s.miejscowosc},
                         {QStringLiteral("NrPosesja"), s.nrPosesja},      {QStringLiteral("NrPosesja1"), s.nrPosesja},
                         {QStringLiteral("Uwagi"), s.uwagi}});
            // The ids keep the order of p.siedziby, so the caller can match them by position.
            z.siedziby << id;
        }
    });
    return z;
}

QString ObrzekZKodu(const QString& kod) {
    if (kod.trimmed().isEmpty()) return QStringLiteral("brak");
    const auto n = LiczbaWpisana(kod, Gramatyka::ZWykladnikiem);
    if (!n) throw BladTypu();
    const QStringList teksty = Obrzeki();
    // A fraction, a negative number or one beyond the list returns the code unchanged; checking
    // the range first also keeps the int conversion below within bounds.
    if (*n != std::floor(*n) || *n < 0 || *n > teksty.size()) return kod;
    // Codes count from 1 and the list from 0: code 2 gives index 1, while codes 0 and 1 both give
    // index 0.
    return teksty[std::max(int(*n) - 1, 0)];
}

WpisZwierzeciaGr WpisZKolektora(const wspolne::ZwierzeKolektora& z) {
    const QVariantMap& b = z.badanie;
    auto t = [&](const char* k) { return b.value(QString::fromLatin1(k)).toString(); };
    WpisZwierzeciaGr w;
    w.dane.nrKolczyka = t("NrKolczyka");
    w.dane.gatunek = t("Gatunek");
    w.dane.rasa = t("Rasa");
    w.dane.plec = t("Plec");
    w.dane.masc = t("Masc");
    w.dane.dataUr = t("DataUr");
    w.dane.wiek = TekstWieku(b.value(QStringLiteral("Wiek")), b.value(KolumnaTekstuWieku));
    w.dane.wiekTyp = t("WiekTyp");
    // Only a missing key becomes "0"; a key present with an empty value stays empty.
    w.dane.ciaza = b.contains(QStringLiteral("Ciaza")) ? t("Ciaza") : QStringLiteral("0");
    const wspolne::OdczytKolektora& o = z.odczyt;
    w.odczyt.obrzek = ObrzekZKodu(o.obrzek);
    // The readings change from decimal point to comma, so "12.5" becomes "12,5". replace edits in
    // place, hence the copy of each const field.
    w.odczyt.przedB = QString(o.przedB).replace(u'.', u',');
    w.odczyt.poB = QString(o.poB).replace(u'.', u',');
    w.odczyt.przedA = QString(o.przedA).replace(u'.', u',');
    w.odczyt.poA = QString(o.poA).replace(u'.', u',');
    return w;
}

}  // namespace tavrel::gruzlica
