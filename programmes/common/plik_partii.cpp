/*
 * Translates between database rows and the separator-delimited lines of batch files, both ways, by
 * layouts that give each field its column and rule. For writing, a row becomes field texts, these
 * are checked for a stray separator and joined, and the first offending value is returned in place
 * of the lines. For reading, a line is padded, cut into fields, and each field is converted by its
 * rule into a column map. WczytajPlikPartii joins the reading steps into a whole import, keeping
 * track of the current herd seat as it goes down the file.
 */
#include "programmes/common/plik_partii.h"

#include "core/tekst.h"
#include "core/wiek.h"
#include "db/maszyneria.h"
#include "db/naglowki.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "programmes/common/import_wynikow.h"
#include "programmes/common/kolejne_numery.h"
#include "programmes/common/zrodlo_danych.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace tavrel::wspolne {

QList<PoleUkladu> PolaTekstowe(std::initializer_list<const char*> kolumny) {
    QList<PoleUkladu> l;
    for (const char* k : kolumny) l.append({QString::fromLatin1(k), RegulaPola::Tekst});
    return l;
}

QStringList WartosciUkladu(const sql::Row& r, const QList<PoleUkladu>& uklad) {
    QStringList l;
    // An entry without a column still gives an empty text, so the fields behind it keep their
    // places.
    for (const PoleUkladu& p : uklad) l << (p.kolumna.isEmpty() ? QString() : wymiana::TekstPola(r, p.kolumna));
    return l;
}

// An empty optional means "leave the column out of the row", which is not the same as storing an
// empty value. The rules differ mostly in what they do with an empty or unreadable field.
std::optional<QVariant> WartoscUkladu(const QString& pole, RegulaPola r) {
    switch (r) {
    case RegulaPola::Pomijane: return std::nullopt;
    // An empty field goes to the conversion as well; Calkowita16LubPusta is the rule that leaves
    // it out.
    case RegulaPola::Calkowita16: return QVariant(Calkowita16(pole));
    case RegulaPola::Calkowita16LubPusta:
        return pole.isEmpty() ? std::nullopt : std::optional<QVariant>(QVariant(Calkowita16(pole)));
    case RegulaPola::Niepusty: return pole.isEmpty() ? std::nullopt : std::optional<QVariant>(pole);
    case RegulaPola::Liczba:
    case RegulaPola::Wiek:
    case RegulaPola::Calkowita:
    case RegulaPola::TekstLiczby: {
        // For these four rules an empty field and one that is no number are treated alike: the
        // column is left out and no error is raised.
        if (pole.isEmpty()) return std::nullopt;
        const auto v = LiczbaWpisana(pole, Gramatyka::ZWykladnikiem);
        if (!v) return std::nullopt;
        if (r == RegulaPola::Calkowita) {
            // The number may still not be convertible to a whole one; the column is then left out
            // too.
            const auto n = calkowita(*v);
            return n ? std::optional<QVariant>(QVariant(*n)) : std::nullopt;
        }
        // TekstLiczby tests the field as a number but stores it as written: "007" stays "007",
        // where Liczba would store 7.
        return r == RegulaPola::TekstLiczby ? QVariant(pole) : QVariant(*v);
    }
    case RegulaPola::Data: {
        if (pole.trimmed().isEmpty()) return std::nullopt;
        const auto d = CzytajDate(pole.trimmed());
        // Unlike the number rules, a date that is present but unreadable stops the work with an
        // error; only a blank one is left out.
        if (!d) throw BladTypu();
        return QVariant(*d);
    }
    case RegulaPola::Cala: {
        const auto n = CalkowitaWpisana(pole, Gramatyka::CalaZeZnakiem);
        return n ? std::optional<QVariant>(QVariant(*n)) : std::nullopt;
    }
    case RegulaPola::Tekst: break;
    }
    // Plain text is taken as it stands, blanks included; an empty field gives an empty text and so
    // does reach the row.
    return QVariant(pole);
}

// Gives the index of the first line with the marker, counted from 0, or -1 when no line has it.
int NaglowekPliku(const QStringList& linie, const QString& znacznik) {
    for (int i = 0; i < linie.size(); ++i)
        if (wymiana::Znacznik(linie[i].trimmed(), znacznik)) return i;
    return -1;
}

BlokiPliku PodzielNaBloki(const QStringList& linie, const QString& znacznik, int separatory) {
    BlokiPliku b;
    // Only the very first line counts: a blank line above the header already makes this false.
    b.pierwszaNaglowkiem = !linie.isEmpty() && linie.first().trimmed().startsWith(znacznik);
    for (int i = 0; i < linie.size(); ++i) {
        // Blank lines are dropped but still counted, so the stored numbers are those of the file:
        // with a marker line, a sample, a blank line and a sample, the samples are 2 and 4.
        if (linie[i].trimmed().isEmpty()) continue;
        const QString l = wymiana::Dopelnij(linie[i], separatory);
        // A marker line opens a new block and the lines below are added to the last one opened;
        // lines above the first marker belong to no block and are dropped.
        if (l.startsWith(znacznik))
            b.bloki.append({i + 1, l, {}});
        else if (!b.bloki.isEmpty())
            b.bloki.last().linie.append({i + 1, l});
    }
    return b;
}

// A field counts only when a separator closes it. With a, b and c parted by two separators, field
// 1 is b, but field 2 comes back empty because nothing follows c; lines are therefore padded
// before they are cut.
QString PoleLinii(const QString& linia, int n) {
    int od = 0;
    for (int i = 0; i < n; ++i) {
        // Skips one separator for each field before the wanted one; stepping on by one position
        // relies on the separator being a single character. Too few separators give an empty text.
        od = int(linia.indexOf(wymiana::Separator, od));
        if (od < 0) return {};
        ++od;
    }
    const int koniec = int(linia.indexOf(wymiana::Separator, od));
    return koniec < 0 ? QString() : linia.mid(od, koniec - od);
}

QVariantMap WartosciLinii(const QString& linia, const QList<PoleUkladu>& uklad, int od, int wiersz) {
    QVariantMap w;
    for (int i = 0; i < uklad.size(); ++i) {
        const PoleUkladu& p = uklad[i];
        // An entry without a column is passed over, but its index still counts, so the next entry
        // reads the right field.
        if (p.kolumna.isEmpty()) continue;
        // `od` is the field of the layout's first entry, 1 where a marker stands in front: with od
        // = 1 the entry at index 2 is read from field 3.
        const int n = od + i;
        QString pole = PoleLinii(linia, n);
        if (p.przyciete) pole = pole.trimmed();
        // Converted inside WPolu, which is given the line and the field counted from 1, so field 3
        // goes by the number 4 there.
        wymiana::WPolu(wiersz, n + 1, [&] { WpiszPole(w, pole, p); });
    }
    return w;
}

std::optional<QVariant> WartoscZPola(const QString& pole, const PoleUkladu& p) {
    // Decided before the rule is looked at, so an empty field gives 0 even under a rule that would
    // leave it out.
    if (pole.isEmpty() && p.zeroGdyPuste) return QVariant(0.0);
    return WartoscUkladu(pole, p.regula);
}

void WpiszPole(QVariantMap& w, const QString& pole, const PoleUkladu& p) {
    if (p.kolumna.isEmpty()) return;
    // A true answer means the age has been dealt with and the field is finished; otherwise it goes
    // on to the number rule below.
    if (p.regula == RegulaPola::Wiek && WpiszWiek(w, pole)) return;
    // Without a value the column stays absent from the map; a column already there is replaced.
    if (const auto v = WartoscZPola(pole, p)) w.insert(p.kolumna, *v);
}

QString TekstWedlugUkladu(const sql::Row& r, const PoleUkladu& p) {
    if (p.kolumna.isEmpty()) return {};
    const QVariant v = r.value(p.kolumna);
    // Null, invalid and empty text all count as no value; the zero written for them matches what
    // WartoscZPola reads from an empty field.
    if (v.isNull() || !v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
        return p.zeroGdyPuste ? QStringLiteral("0") : QString();
    switch (p.regula) {
    case RegulaPola::Data: return TekstWartosci(v, sql::Typ::Date);
    case RegulaPola::Liczba: return liczbaSingle(v.toDouble());
    // The age is made from the whole row and not from this column's value alone.
    case RegulaPola::Wiek: return TekstWieku(r);
    default: return v.toString();
    }
}

std::optional<wymiana::NiedozwolonySeparator> SeparatorWUkladzie(const QStringList& wartosci,
                                                                 const QList<PoleUkladu>& uklad, const QString& wiersz) {
    // A separator inside a value would split it in two and move all later fields, so the first
    // such value is returned with the row's description and the column's name. The loop ends with
    // the shorter of the two lists.
    for (int i = 0; i < wartosci.size() && i < uklad.size(); ++i)
        if (wartosci[i].contains(wymiana::Separator))
            return wymiana::NiedozwolonySeparator{wartosci[i], wymiana::Separator,
                                                  wiersz + QStringLiteral(", pole ") + uklad[i].kolumna};
    return std::nullopt;
}

std::optional<wymiana::NiedozwolonySeparator> DopiszLinieZlecenia(wymiana::Linie& linie, const QString& znacznik,
                                                                   QStringList wartosci, const QList<PoleUkladu>& uklad,
                                                                   const QString& wiersz, int puste) {
    // Checked before the marker is put in front, while the indexes of the values and of the layout
    // still agree. On a refusal `linie` is left unchanged.
    if (auto n = SeparatorWUkladzie(wartosci, uklad, wiersz)) return n;
    // The marker becomes field 0 and pushes the values on by one; sample lines pass an empty
    // marker and start with their first value. `puste` adds empty fields at the end.
    if (!znacznik.isEmpty()) wartosci.prepend(znacznik);
    for (int i = 0; i < puste; ++i) wartosci << QString();
    linie.dopisz(wymiana::ZlozLinie(wartosci, wymiana::Separator, wymiana::PodzialWartosci::TylkoCr),
                 OpisWedlugUkladu(wiersz, uklad, !znacznik.isEmpty()));
    return std::nullopt;
}

void WierszePliku::dodaj(const QString& znacznik, const QStringList& wartosci, const QList<PoleUkladu>& uklad,
                         const QString& wiersz, int puste) {
    // Only collects the fields; the separator check waits until zloz, when all rows are known.
    QStringList l = znacznik.isEmpty() ? wartosci : QStringList{znacznik} + wartosci;
    for (int i = 0; i < puste; ++i) l << QString();
    // `pola` and `opisy` grow together, one entry each per row; zloz pairs them by index.
    pola << l;
    opisy << OpisWedlugUkladu(wiersz, uklad, !znacznik.isEmpty());
}

std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> WierszePliku::zloz() const {
    // All rows are checked before the first line is joined, so the caller gets either every line
    // or the offending value.
    if (const auto n = wymiana::ZnajdzSeparator(pola)) return *n;
    wymiana::Linie l;
    l.reserve(pola.size());
    for (qsizetype i = 0; i < pola.size(); ++i) l.dopisz(wymiana::ZlozLinie(pola[i]), opisy[i]);
    return l;
}

wymiana::OpisLinii OpisWedlugUkladu(const QString& wiersz, const QList<PoleUkladu>& uklad, bool zeZnacznikiem) {
    wymiana::OpisLinii opis{wiersz, {}};
    // The marker gets an empty heading, so that headings and fields stay in step when it stands in
    // front. The empty fields added at a line's end have no heading.
    if (zeZnacznikiem) opis.pola << QString();
    for (const PoleUkladu& p : uklad) opis.pola << (p.kolumna.isEmpty() ? QString() : db::NaglowekPola(p.kolumna));
    return opis;
}

std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuProbek(const sql::Database& baza, const sql::Row& partia,
                                                                          const QString& znacznik,
                                                                          const QStringList& naglowek,
                                                                          const QList<PoleUkladu>& ukladNaglowka,
                                                                          const QList<PoleUkladu>& probka) {
    // The header's values come ready from the caller, while each sample's are read from its row by
    // the layout. A stray separator anywhere drops the lines collected so far and returns only the
    // value found.
    wymiana::Linie linie;
    if (auto n = DopiszLinieZlecenia(linie, znacznik, naglowek, ukladNaglowka,
                                     QStringLiteral("partia ") + partia.text(QStringLiteral("Partia"))))
        return *n;
    // For batches whose samples hang directly on the batch; the order by the table's id makes
    // repeated files list them alike.
    for (const sql::Row& r : baza.select(QStringLiteral("SELECT * FROM Badanie WHERE Partia = ? ORDER BY ") + baza.id(),
                                         {partia.value(QStringLiteral("Partia"))}))
        if (auto n = DopiszLinieZlecenia(linie, {}, WartosciUkladu(r, probka), probka,
                                         QStringLiteral("próbka nr ") + r.text(QStringLiteral("NrProbki"))))
            return *n;
    return linie;
}

std::optional<wymiana::NiedozwolonySeparator> ZapiszPlikZlecenia(
    const QString& sciezka, const std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator>& linie) {
    // An offending value is passed on before the path is used, so no file is written from a
    // refused order.
    if (const auto* n = std::get_if<wymiana::NiedozwolonySeparator>(&linie)) return *n;
    wymiana::ZapiszLinie(sciezka, std::get<wymiana::Linie>(linie));
    return std::nullopt;
}

std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuPartii(const sql::Database& baza, const sql::Row& partia,
                                                                          const QList<qint64>& siedziby,
                                                                          const UkladPlikuPartii& u) {
    // The order of the lines carries the structure: a herd line, then its own samples, which bear
    // no herd number themselves. WczytajPlikPartii relies on the same order when it reads.
    wymiana::Linie linie;
    if (auto n = DopiszLinieZlecenia(linie, u.znacznikPartii, WartosciUkladu(partia, u.naglowek), u.naglowek,
                                     QStringLiteral("partia ") + partia.text(QStringLiteral("Partia")), u.pusteNaglowka))
        return *n;
    // The herd seats are written in the order the caller lists them.
    for (qint64 id : siedziby) {
        const auto s = baza.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = ?"), {id});
        // An id with no row in PartiaG is skipped together with its samples.
        if (!s) continue;
        const QString nrGospod = s->text(QStringLiteral("NrGospod"));
        if (auto n = DopiszLinieZlecenia(linie, u.znacznikSiedziby, WartosciUkladu(*s, u.siedziba), u.siedziba,
                                         QStringLiteral("siedziba stada ") + nrGospod, u.pusteSiedziby))
            return *n;
        // Sorted by the sample's number; the id settles the order of samples with equal numbers.
        const auto probki =
            baza.select(QStringLiteral("SELECT * FROM Badanie WHERE PartiaG = ? ORDER BY NrProbki, ") + baza.id(), {id});
        for (const sql::Row& p : probki)
            if (auto n = DopiszLinieZlecenia(linie, {}, WartosciUkladu(p, u.probka), u.probka,
                                             QStringLiteral("siedziba stada ") + nrGospod + QStringLiteral(", próbka nr ") +
                                                 p.text(QStringLiteral("NrProbki"))))
                return *n;
    }
    return linie;
}

QString NazwaPlikuPartii(const QString& program, const QString& powiat, const QDate& robocza, const QString& partia,
                         const QString& wersja) {
    // `wersja` follows the batch number with nothing between them, so the caller must include any
    // sign that should part the two.
    return program + u'_' + powiat + u'_' + robocza.toString(QStringLiteral("yyyyMMdd")) + u'-' + partia + wersja;
}

QString TematPlikuPartii(const QString& program, const sql::Row& partia) {
    return program + QStringLiteral("-Powiat: ") + partia.text(QStringLiteral("Powiat")) +
           QStringLiteral(", data pobrania: ") + wymiana::TekstPola(partia, QStringLiteral("DataPobr")) +
           QStringLiteral(", ilość próbek: ") + partia.text(QStringLiteral("IlProbek"));
}

QString AdresLaboratorium(const sql::Database& stale, const QString& kolumna) {
    // A column name cannot be bound as a parameter, so it is quoted into the statement. A table
    // without rows gives an empty text, as does an empty column.
    const auto r = stale.first(QStringLiteral("SELECT ") + sql::Database::q(kolumna) + QStringLiteral(" FROM PODATNIK"));
    return r ? r->value(0).toString().trimmed() : QString();
}

namespace {

// The planned test dates of the year's herd register, the register opened once per import.
class TerminyPlanu {
public:
    // Only remembers the three values; the register is not opened here.
    TerminyPlanu(const QString& gatunek, const QString& kodAktywny, const QDate& robocza)
        : gatunek_(gatunek), kod_(kodAktywny), robocza_(robocza) {}

    // The message when the sampling came later than the plan's date.
    QString sprawdz(const QString& nrGospod, const QDate& dataPobr) {
        // Opened at the first herd seat checked and then kept, so an import that makes no checks
        // never needs the register of the year.
        if (!rejestr_) rejestr_ = db::OtworzBaze(db::SciezkaRoku(QStringLiteral("Stado"), kod_, robocza_.year()));
        const auto r = rejestr_->first(QStringLiteral("SELECT DataBad FROM ") + sql::Database::q(gatunek_) +
                                           QStringLiteral(" WHERE NR_STADA = ?"),
                                       {nrGospod});
        // A herd the plan does not list has no date to exceed, hence no message.
        if (!r) return {};
        const auto d = CzytajDate(TekstWartosci(r->value(0), sql::Typ::Date));
        // Sampling on the planned day itself is still in time. A missing planned date or an
        // invalid sampling date cannot be compared and gives no message either.
        if (!d || !dataPobr.isValid() || dataPobr <= *d) return {};
        return QStringLiteral("Przekroczony termin badania dla stada: ") + nrGospod + QStringLiteral("\nData pobrania wg planu: ") +
               dataTekst(*d) + QStringLiteral("\nRzeczywista data pobrania: ") + dataTekst(dataPobr);
    }

private:
    QString gatunek_, kod_;
    QDate robocza_;
    std::optional<sql::Database> rejestr_;
};

}  // namespace

WczytanaPartia WczytajPlikPartii(const sql::Database& baza, const QStringList& linie, qint64 partia, const QDate& dataPobr,
                                 const QString& kodAktywny, const QDate& robocza, const OpisPlikuPartii& opis) {
    WczytanaPartia w;
    // The plan is consulted for this one district code alone; for others the object below stays
    // idle.
    const bool planuj = kodAktywny == QLatin1String("1415");
    TerminyPlanu plan(opis.gatunekRejestru, kodAktywny, robocza);
    // The herd seats, the samples and the caller's own steps all run in a single transaction, so
    // an error thrown at a later line concerns the whole import and not that line alone.
    baza.transaction([&] {
        // The caller's preparation runs before the counter of herd seat ids is made, so the
        // counter is set up on the tables as the preparation left them.
        if (opis.przygotuj) opis.przygotuj(baza);
        // The herd seat the next samples belong to; -1 stands for none yet and is tested before a
        // sample is stored.
        qint64 partiaG = -1;
        KolejneNumery siedziby(baza, QStringLiteral("PartiaG"));
        QString nrGospod;
        QHash<QString, qint64> zapisane;
        for (int i = 0; i < linie.size(); ++i) {
            // The first blank line ends the data. This leaves the lambda in the normal way, so the
            // rows stored so far remain, and the flag tells the caller how the reading ended.
            if (linie[i].trimmed().isEmpty()) {
                w.pustaLinia = true;
                return;
            }
            const QString l = wymiana::Dopelnij(linie[i], opis.separatory);
            // Lines above the header are passed over. The header's own fields are not read here:
            // the batch number and the sampling date came as arguments.
            if (!w.naglowek) {
                w.naglowek = wymiana::Znacznik(l, opis.znacznikPartii);
                continue;
            }
            if (wymiana::Znacznik(l, opis.znacznikSiedziby)) {
                partiaG = siedziby.nastepny();
                QVariantMap wiersz{{QStringLiteral("Partia"), partia}, {QStringLiteral("PartiaG"), partiaG}};
                // Field 0 is the marker, so the layout's entry k is read from field k + 1.
                for (int k = 0; k < opis.siedziba.size(); ++k) WpiszPole(wiersz, wymiana::Pole(l, k + 1), opis.siedziba[k]);
                // A herd seat is known by its herd number: a line without one is damaged, and
                // a herd seat stored without it could never be matched again (results, duplicates).
                if (wiersz.value(QStringLiteral("NrGospod")).toString().trimmed().isEmpty())
                    throw Blad(nr::ZleWywolanie,
                               QStringLiteral("Wiersz siedziby stada bez numeru siedziby stada: ") + linie[i].trimmed());
                baza.insert(QStringLiteral("PartiaG"), wiersz);
                w.siedziby << partiaG;
                // Kept for the plan check and for the step after each sample, as sample lines
                // carry no herd number.
                nrGospod = wiersz.value(QStringLiteral("NrGospod")).toString();
                if (opis.uwagaSiedziby)
                    if (const QString m = opis.uwagaSiedziby(l); !m.isEmpty()) w.komunikaty << m;
                if (planuj)
                    if (const QString m = plan.sprawdz(nrGospod, dataPobr); !m.isEmpty()) w.komunikaty << m;
                continue;
            }
            // A sample is stored under the last herd seat read, so one that comes before any has
            // nowhere to go and stops the import.
            if (partiaG < 0)
                throw Blad(nr::ZleWywolanie, QStringLiteral("Wiersz próbki przed pierwszą siedzibą stada: ") + linie[i].trimmed());
            QVariantMap wiersz;
            // Sample lines have no marker: the layout's entry k is field k itself.
            for (int k = 0; k < opis.probka.size(); ++k) WpiszPole(wiersz, wymiana::Pole(l, k), opis.probka[k]);
            const QVariant nrStado = wiersz.value(QStringLiteral("NrStado")), nrProbki = wiersz.value(QStringLiteral("NrProbki"));
            // Every herd seat of the file is new, so a sample with the same numbers under it
            // can only be one this file has just stored.
            const QString klucz = QString::number(partiaG) + u'/' + nrStado.toString() + u'/' + nrProbki.toString();
            // A line repeating both numbers under the same herd seat updates the row stored
            // before, so one row remains and the later line's values win.
            if (const auto jest = zapisane.constFind(klucz); jest != zapisane.constEnd()) {
                baza.update(QStringLiteral("Badanie"), *jest, wiersz);
            } else {
                // Only a new row is given its herd seat; `wiersz` itself stays as read from the
                // file, for the update above and for the step below.
                QVariantMap nowy = wiersz;
                nowy.insert(QStringLiteral("PartiaG"), partiaG);
                // The id of the new row is remembered under its key, so that a repeated line can
                // find it.
                zapisane.insert(klucz, baza.insert(QStringLiteral("Badanie"), nowy));
            }
            // Runs after an insert and after an update alike, so a repeated sample line calls it
            // again.
            if (opis.poProbce) w.komunikaty << opis.poProbce(baza, partiaG, nrGospod, wiersz);
        }
    });
    // With `naglowek` still false no header was met and no herd seat or sample was stored.
    return w;
}

}  // namespace tavrel::wspolne
