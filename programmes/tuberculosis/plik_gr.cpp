/*
 * Writes tuberculosis batches to exchange lines and reads them back, for a single batch (kind P)
 * or a whole month (kind M). A file is a flat sequence in which position gives the parent: a batch
 * header, then each herd seat followed by its animal lines and its K1 to K3 reading lines. The
 * Uklad lists fix the field order for both directions, so export and import must change together.
 * Export collects lines first and reports a forbidden separator instead of a result; import runs
 * in one transaction through Zapis, which remembers the current herd seat and hands out new
 * numbers.
 */
#include "programmes/tuberculosis/plik_gr.h"

#include "core/exchange/linie.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "platform/codepage.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/import_wynikow.h"
#include "programmes/common/kolejne_numery.h"

#include <QHash>

namespace tavrel::gruzlica {

namespace {

using R = wspolne::RegulaPola;
using wymiana::Pole;

const QString Wczytywanie = QStringLiteral("WCZYTYWANIE");
constexpr int Separatory = 5;

// The texts come out in layout order, so an index in the result is an index in the layout;
// LiniePartiiGr depends on this when it edits the remarks.
QStringList wartosci(const sql::Row& r, const QList<PoleUkladu>& uklad) {
    QStringList l;
    for (const PoleUkladu& p : uklad) l << wspolne::TekstWedlugUkladu(r, p);
    return l;
}

constexpr int TrzyPuste = 3;  // the empty fields closing a header line
// Index k - 1 holds the table of test kind k. The K markers, rodzajLinii and the export arrays all
// count on this order.
const QStringList Odczyty{QStringLiteral("Klucz1"), QStringLiteral("Klucz2"), QStringLiteral("Klucz3")};

// The rows of a table by the herd seat they belong to (Partia), each herd seat's rows in
// stored order; `gdzie` narrows the read to one herd seat.
using Grupy = QHash<qint64, QList<sql::Row>>;
Grupy grupujOdczyty(const sql::Database& baza, const QString& tabela, std::optional<qint64> siedziba = {}) {
    Grupy g;
    // The parameter is bound only when the WHERE clause is present. Ordering by row id makes the
    // exported lines follow the order in which the rows were stored.
    const QString zapytanie = QStringLiteral("SELECT * FROM ") + sql::Database::q(tabela) +
                              (siedziba ? QStringLiteral(" WHERE Partia = ?") : QString()) + QStringLiteral(" ORDER BY ") +
                              baza.id();
    for (const sql::Row& r : baza.select(zapytanie, siedziba ? QVariantList{*siedziba} : QVariantList{}))
        g[r.value(QStringLiteral("Partia")).toLongLong()].append(r);
    return g;
}

// The animal and reading lines of one herd seat (`stado` names it): its animals, then its
// readings of the three kinds in turn.
void linieZwierzat(wspolne::WierszePliku& linie, qint64 id, const QString& stado, const Grupy& zwierzeta,
                   const std::array<Grupy, 3>& odczyty, int* licznik = nullptr) {
    const auto nr = [&](const sql::Row& r) { return stado + QStringLiteral(", zwierzę nr ") + r.text(QStringLiteral("NrProbki")); };
    // value() gives an empty list for a herd seat without rows, so such a herd seat simply adds no
    // lines.
    for (const sql::Row& z : zwierzeta.value(id)) {
        linie.dodaj(ZnacznikZwierzecia, wartosci(z, UkladZwierzeciaGr()), UkladZwierzeciaGr(), nr(z));
        if (licznik) ++*licznik;
    }
    // Index 1, for example, writes the rows of Klucz2 with marker K2 and layout 2. Animals come
    // before all readings, and an animal may have readings in more than one table.
    for (int k = 0; k < 3; ++k)
        for (const sql::Row& o : odczyty[size_t(k)].value(id))
            linie.dodaj(QStringLiteral("K") + QString::number(k + 1), wartosci(o, UkladOdczytuGr(k + 1)), UkladOdczytuGr(k + 1),
                        nr(o) + QStringLiteral(", odczyt"));
}

// A herd seat as the lines name it.
QString stadoLinii(const sql::Row& s) { return QStringLiteral("siedziba stada ") + s.text(QStringLiteral("NrGospod")); }
QString partiaLinii(const sql::Row& p) { return QStringLiteral("partia ") + p.text(QStringLiteral("Partia")); }

// The result passed in may already carry changed remarks; it is returned with the lines added, or
// dropped altogether when a separator is found inside a field.
WynikLinii zloz(const wspolne::WierszePliku& linie, LiniePlikuGr wynik = {}) {
    auto l = linie.zloz();
    if (auto* n = std::get_if<wymiana::NiedozwolonySeparator>(&l)) return *n;
    wynik.linie = std::get<wymiana::Linie>(std::move(l));
    return wynik;
}

// The number of an animal or reading line (a 16-bit whole number).
int numer(const QString& l) { return wspolne::Calkowita16(Pole(l, 1)); }

// Which table a line of a herd seat goes to: Badanie for an animal, Klucz1..3 for a
// reading; nothing for a line of no kind.
struct RodzajLinii {
    QString tabela;
    // Points at one of the static layouts, which live until the program ends, so the pointer stays
    // valid after rodzajLinii returns.
    const QList<PoleUkladu>* uklad = nullptr;
};
// The kind is read from the start of the line alone: "K2" selects Klucz2 with the comparative
// layout.
std::optional<RodzajLinii> rodzajLinii(const QString& l) {
    if (l.startsWith(ZnacznikZwierzecia)) return RodzajLinii{QStringLiteral("Badanie"), &UkladZwierzeciaGr()};
    for (int k = 1; k <= 3; ++k)
        if (l.startsWith(QStringLiteral("K") + QString::number(k))) return RodzajLinii{Odczyty[k - 1], &UkladOdczytuGr(k)};
    return std::nullopt;
}

// What the import of one file's herd seats and their lines does, shared by the batch and
// month imports: the numbers it takes inside the transaction, the rows it has written.
class Zapis {
public:
    explicit Zapis(const sql::Database& baza) : baza(baza) {}

    // Makes the new herd seat the current one, so the animal and reading lines that follow are
    // stored under it until the next herd seat or batch line.
    qint64 nowaSiedziba(const QString& l, qint64 partia) {
        partiaG = siedziby.nastepny();
        QVariantMap w{{QStringLiteral("Partia"), partia}, {QStringLiteral("PartiaG"), partiaG}};
        wypelnij(w, l, UkladSiedzibyGr());
        baza.insert(QStringLiteral("PartiaG"), w);
        // Sample numbers may repeat between herd seats. Without clearing, animal 1 of this herd
        // seat would overwrite animal 1 of the previous one.
        zapisane.clear();
        return partiaG;
    }
    // Returns the batch number, not the row id, because nowaSiedziba stores that number as the
    // link.
    qint64 nowaPartia(QVariantMap w) {
        const qint64 nr = partie.nastepny();
        w.insert(QStringLiteral("Partia"), nr);
        baza.insert(QStringLiteral("Partia"), w);
        // An animal line directly after a batch line must not join the last herd seat of the
        // previous batch; with -1 here, wiersz throws instead.
        partiaG = -1;
        return nr;
    }
    // An animal or reading line; false for a line of no kind.
    bool wiersz(const QString& l, const QString& surowa, int& zwierzat) {
        const auto r = rodzajLinii(l);
        if (!r) return false;
        // The exception leaves the surrounding transaction, so the import stops instead of storing
        // a row without a herd seat. The unpadded line goes into the message.
        if (partiaG < 0)
            throw Blad(nr::ZleWywolanie, QStringLiteral("Wiersz przed pierwszą siedzibą stada: ") + surowa.trimmed());
        QVariantMap w{{QStringLiteral("Partia"), partiaG}};
        wypelnij(w, l, *r->uklad);
        // The table is part of the key, because an animal and its reading share a number:
        // "Badanie/7" and "Klucz1/7" are separate rows.
        const QString klucz = r->tabela + u'/' + QString::number(numer(l));
        // Every herd seat of the file is new, so a row with the same number under it can
        // only be one this file has just stored.
        if (const auto jest = zapisane.constFind(klucz); jest != zapisane.constEnd()) {
            // A number repeated in the same table and herd seat updates the first row, so the
            // later line wins and the animal is not counted again.
            baza.update(r->tabela, *jest, w);
        } else {
            zapisane.insert(klucz, baza.insert(r->tabela, w));
            if (r->tabela == QLatin1String("Badanie")) ++zwierzat;
        }
        return true;
    }

private:
    // Field 0 is the line's marker, so layout entry k is read from field k + 1. The parent number
    // set by the caller is in none of the layouts under that column name and is not overwritten.
    static void wypelnij(QVariantMap& w, const QString& l, const QList<PoleUkladu>& uklad) {
        for (int k = 0; k < uklad.size(); ++k) wspolne::WpiszPole(w, Pole(l, k + 1), uklad[k]);
    }
    // The highest number + 1, read once and then counted on inside the transaction.
    const sql::Database& baza;
    // -1 means that no herd seat is open yet.
    qint64 partiaG = -1;
    // Built from baza, which has to stay declared above them because members are initialised in
    // declaration order. Herd seats and batches are numbered independently.
    wspolne::KolejneNumery siedziby{baza, QStringLiteral("PartiaG")}, partie{baza, QStringLiteral("Partia")};
    // Maps table and sample number to the row id, for the current herd seat only.
    QHash<QString, qint64> zapisane;
};

}  // namespace

QString ZnacznikRodzaju(QChar rodzaj) { return ZnacznikGruzlicy + u'[' + rodzaj + u']'; }

QString ZnacznikNaglowka(QChar rodzaj, const QDate& robocza) {
    // The readers cut this text by position: the bracketed kind begins at character 16 and the six
    // digits of the month at character 20. Changing the marker's length or the brackets means
    // changing OdmowaRodzaju and WczytajMiesiacGr too.
    return ZnacznikRodzaju(rodzaj) + u'[' + robocza.toString(QStringLiteral("yyyyMM")) + u']';
}

const QList<PoleUkladu>& UkladPartiiGr() {
    // CzytajNaglowekGr reads these 13 entries by fixed positions 1 to 13, so moving one here also
    // means moving it there.
    static const QList<PoleUkladu> u{{"Powiat", R::Tekst},     {"IlProbek", R::Tekst},     {"DataBadania", R::Data},
                                     {"DataOdczytu", R::Data}, {"NaUzdrowieniu", R::Tekst}, {"SeriaTestB", R::Tekst},
                                     {"DataWaznTB", R::Data},  {"SeriaTestA", R::Tekst},   {"DataWaznTA", R::Data},
                                     {"Badaj", R::Tekst},      {"Uwagi", R::Tekst},        {"Lecznica", R::Tekst},
                                     {"Lekarz", R::Tekst}};
    return u;
}

const QList<PoleUkladu>& UkladSiedzibyGr() {
    // Uwagi must stay third, since LiniePartiiGr edits it as index 2. MiejscowoscPobr1 and
    // NrPosesja1 are not listed, so the file does not carry them.
    static const QList<PoleUkladu> u{{"NrGospod", R::Tekst},        {"MiejscowoscPobr", R::Tekst},
                                     {"Uwagi", R::Tekst},           {"Wlasciciel", R::Tekst},
                                     {"NrPosesja", R::Tekst},       {"IlAmpulekB", R::Liczba, true},
                                     {"IlAmpulekA", R::Liczba, true}, {"IlAmpulekBU", R::Liczba, true},
                                     {"IlAmpulekAU", R::Liczba, true}};
    return u;
}

const QList<PoleUkladu>& UkladZwierzeciaGr() {
    // NrProbki has to be the first entry here and in the reading layouts, because numer takes the
    // row's number from field 1.
    static const QList<PoleUkladu> u{{"NrProbki", R::Calkowita16}, {"NrKolczyka", R::Tekst}, {"Gatunek", R::Tekst},
                                     {"Rasa", R::Tekst},           {"Plec", R::Tekst},       {"Masc", R::Tekst},
                                     {"Wiek", R::Wiek},            {"WiekTyp", R::Tekst},    {"Ciaza", R::TekstLiczby},
                                     {"Uwagi", R::Tekst}};
    return u;
}

const QList<PoleUkladu>& UkladOdczytuGr(int rodzaj) {
    static const QList<PoleUkladu> pojedyncze{{"NrProbki", R::Calkowita16}, {"Obrzek", R::Tekst},   {"PrzedIniekcjaB", R::Liczba},
                                              {"PoIniekcjaB", R::Liczba},   {"RoznicaB", R::Liczba}, {"Wynik", R::Tekst}};
    static const QList<PoleUkladu> porownawcze{
        {"NrProbki", R::Calkowita16}, {"Obrzek", R::Tekst},         {"PrzedIniekcjaB", R::Liczba}, {"PoIniekcjaB", R::Liczba},
        {"RoznicaB", R::Liczba},      {"PrzedIniekcjaA", R::Liczba}, {"PoIniekcjaA", R::Liczba},    {"RoznicaA", R::Liczba},
        {"RoznicaBA", R::Liczba},     {"WynikB", R::Tekst},          {"WynikA", R::Tekst},          {"Wynik", R::Tekst}};
    // Kinds 2 and 3 share one layout; only the marker and the table tell them apart.
    return rodzaj == 1 ? pojedyncze : porownawcze;
}

// Only reads the database. Herd seats are written in the order of the given numbers, and the
// remarks that had to be changed travel back in the result for ZapiszPlikGr to store.
WynikLinii LiniePartiiGr(const sql::Database& baza, const sql::Row& partia, const QList<qint64>& siedziby,
                         const QDate& robocza) {
    LiniePlikuGr wynik;
    wspolne::WierszePliku linie;
    linie.dodaj(ZnacznikNaglowka(u'P', robocza), wartosci(partia, UkladPartiiGr()), UkladPartiiGr(), partiaLinii(partia),
                TrzyPuste);
    for (qint64 id : siedziby) {
        const auto s = baza.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = ?"), {id});
        // A number whose herd seat no longer exists is passed over, and the rest of the batch is
        // still exported.
        if (!s) continue;
        QStringList w = wartosci(*s, UkladSiedzibyGr());
        QString& uwagi = w[2];
        if (uwagi.contains(u'\r')) {
            // A carriage return would break the line. "a\rb" becomes "a b", while a remark of at
            // most two characters that contains one becomes empty.
            uwagi = uwagi.size() <= 2 ? QString() : QString(uwagi).replace(u'\r', u' ').trimmed();
            wynik.uwagiSiedzib.append({id, uwagi});
        }
        linie.dodaj(ZnacznikSiedzibyGr, w, UkladSiedzibyGr(), stadoLinii(*s));
        const std::array<Grupy, 3> odczyty{grupujOdczyty(baza, Odczyty[0], id), grupujOdczyty(baza, Odczyty[1], id),
                                           grupujOdczyty(baza, Odczyty[2], id)};
        linieZwierzat(linie, id, stadoLinii(*s), grupujOdczyty(baza, QStringLiteral("Badanie"), id), odczyty);
    }
    return zloz(linie, std::move(wynik));
}

void ZapiszPlikGr(const sql::Database& baza, const QString& sciezka, const LiniePlikuGr& l) {
    // Asked before anything is stored: declined, neither the remarks nor the file change.
    wymiana::PotwierdzStroneKodowa(l.linie);
    // The remarks are stored in their own transaction, and the file is written only after it has
    // ended. With no changed remarks no transaction is opened.
    if (!l.uwagiSiedzib.isEmpty())
        baza.transaction([&] {
            for (const auto& [id, uwagi] : l.uwagiSiedzib)
                baza.exec(QStringLiteral("UPDATE PartiaG SET Uwagi = ? WHERE PartiaG = ?"), {uwagi, id});
        });
    wymiana::ZapiszLiniePotwierdzone(sciezka, l.linie);
}

// Reads each table once and groups the rows in memory, where the single-batch export queries every
// herd seat separately. Each batch gets its own header line, followed by its herd seats.
WynikLinii LinieMiesiacaGr(const sql::Database& baza, const QDate& robocza, const PostepMiesiaca& postep) {
    const auto partie = baza.select(QStringLiteral("SELECT * FROM Partia ORDER BY Partia, ") + baza.id());
    const Grupy siedziby = [&] {
        Grupy g;
        for (const sql::Row& r : baza.select(QStringLiteral("SELECT * FROM PartiaG ORDER BY ") + baza.id()))
            g[r.value(QStringLiteral("Partia")).toLongLong()].append(r);
        return g;
    }();
    const Grupy zwierzeta = grupujOdczyty(baza, QStringLiteral("Badanie"));
    const std::array<Grupy, 3> odczyty{grupujOdczyty(baza, Odczyty[0]), grupujOdczyty(baza, Odczyty[1]), grupujOdczyty(baza, Odczyty[2])};
    const QString znacznik = ZnacznikNaglowka(u'M', robocza);
    wspolne::WierszePliku linie;
    int zwierzat = 0;
    for (int i = 0; i < partie.size(); ++i) {
        const sql::Row& p = partie[i];
        // Called before each batch with the animals written so far. Three batches report 1, 2 and
        // 3 of 3, and the call after the loop repeats 3 of 3 with the full animal count.
        if (postep) postep(i + 1, int(partie.size()), zwierzat);
        linie.dodaj(znacznik, wartosci(p, UkladPartiiGr()), UkladPartiiGr(), partiaLinii(p), TrzyPuste);
        for (const sql::Row& s : siedziby.value(p.value(QStringLiteral("Partia")).toLongLong())) {
            linie.dodaj(ZnacznikSiedzibyGr, wartosci(s, UkladSiedzibyGr()), UkladSiedzibyGr(), stadoLinii(s));
            linieZwierzat(linie, s.value(QStringLiteral("PartiaG")).toLongLong(), stadoLinii(s), zwierzeta, odczyty,
                          &zwierzat);
        }
    }
    if (postep) postep(int(partie.size()), int(partie.size()), zwierzat);
    return zloz(linie);
}

QString LiniaNieBadano(const QDate& robocza, const QString& kodPiw) {
    // NieBadano stands in field 2, where a real header has the sample count, and WczytajMiesiacGr
    // looks for it there. The 17 fields equal the width of a batch header: the marker, 13 layout
    // fields and the 3 empty ones.
    QStringList pola{ZnacznikNaglowka(u'M', robocza), kodPiw, NieBadano};
    while (pola.size() < 17) pola << QString();
    return wymiana::ZlozLinie(pola);
}

QString NazwaPlikuPartiiGr(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja) {
    return powiat + u'-' + robocza.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("-Gruzlica") + partia + wersja;
}

QString NazwaPlikuMiesiacaGr(const QDate& robocza, const QString& kodPiw, const QString& wersja) {
    return QStringLiteral("GruzlicaMiesiac") + robocza.toString(QStringLiteral("yyyy-MM")) + QStringLiteral("powiat") + kodPiw +
           wersja;
}

std::optional<sql::Row> PartiaBezOdczytu(const sql::Database& baza) {
    // Returns the batch with the lowest row id that has no reading date; an empty result means
    // every batch has one.
    return baza.first(QStringLiteral("SELECT Partia, DataBadania FROM Partia WHERE DataOdczytu IS NULL ORDER BY ") + baza.id());
}

std::optional<NiekompletnyOdczyt> SprKompletWynikow(const sql::Database& baza, const QString& NazwaTabeli) {
    const bool pojedyncze = NazwaTabeli == QLatin1String("Klucz1");
    // Numbers count as missing when NULL, texts also when empty. An animal whose result was
    // emptied by rule 3 of WynikPorownawczy is therefore reported until a result is entered.
    QString warunek = QStringLiteral("k.PoIniekcjaB IS NULL OR k.RoznicaB IS NULL OR k.Wynik IS NULL OR k.Wynik = ''");
    // The avian columns are named only for the comparative tables, since the single test's layout
    // has none of them.
    if (!pojedyncze)
        warunek += QStringLiteral(" OR k.PoIniekcjaA IS NULL OR k.RoznicaA IS NULL OR k.RoznicaBA IS NULL"
                                  " OR k.WynikB IS NULL OR k.WynikB = '' OR k.WynikA IS NULL OR k.WynikA = ''");
    // Only readings whose herd seat and batch still exist can be shown and mended.
    const auto r = baza.first(QStringLiteral("SELECT k.NrProbki, g.PartiaG, g.Partia, g.NrGospod, g.Wlasciciel FROM ") +
                              sql::Database::q(NazwaTabeli) +
                              QStringLiteral(" k JOIN PartiaG g ON g.PartiaG = k.Partia JOIN Partia p ON p.Partia = g.Partia"
                                             " WHERE ") +
                              warunek + QStringLiteral(" ORDER BY k.") + baza.id());
    if (!r) return std::nullopt;
    // The numeric columns are read by position in the SELECT: 1 is the herd seat and 2 the batch,
    // so the query and these indices must change together.
    return NiekompletnyOdczyt{r->value(2).toLongLong(), r->value(1).toLongLong(), r->text(QStringLiteral("NrGospod")),
                              r->text(QStringLiteral("Wlasciciel")), r->text(QStringLiteral("NrProbki"))};
}

QString TekstNiekompletnego(const NiekompletnyOdczyt& n) {
    return QStringLiteral("Przerywam wysyłanie z powodu braku wyników w partii nr: ") + QString::number(n.partia) +
           QStringLiteral("\rSiedziba stada: ") + n.nrGospod + QStringLiteral("\rWłaściciel: ") + n.wlasciciel +
           QStringLiteral("\rNr próbki: ") + n.nrProbki + QStringLiteral("\rUzupełnij wyniki i wyślij ponownie!");
}

// ---- Reading

wspolne::UkladDuplikatow UkladDuplikatowGr(QChar rodzaj) {
    wspolne::UkladDuplikatow u;
    u.poleKolczyka = PoleKolczykaGr;
    u.naglowek = ZnacznikRodzaju(rodzaj);
    u.znacznikNaglowka = ZnacznikGruzlicy;
    u.znacznikSiedziby = ZnacznikSiedzibyGr;
    // Reading lines are left out because they repeat the animal's number but carry no ear tag;
    // only animal lines have one.
    u.czytana = [](const QString& l) { return l.startsWith(ZnacznikZwierzecia); };
    u.pustePomijane = true;
    u.kolumnaSiedziby = QStringLiteral("Partia");
    u.kolumnaDaty = QStringLiteral("DataBadania");
    u.podpisDaty = QStringLiteral("z datą badania:");
    return u;
}

// Judges the file by its first line alone; nullopt means that the kind matches. An empty file ends
// in the general format message.
std::optional<Odmowa> OdmowaRodzaju(const QStringList& linie, QChar rodzaj) {
    const QString l = linie.isEmpty() ? QString() : wymiana::Dopelnij(linie.first(), Separatory);
    if (!linie.isEmpty() && l.startsWith(ZnacznikRodzaju(rodzaj))) return std::nullopt;
    // Takes the bracketed kind behind the 16-character marker, so that a file of the other kind
    // gets a hint naming the right button.
    const QString znak = l.mid(16, 3);
    QString tekst;
    if (!linie.isEmpty() && rodzaj == u'P' && znak == QLatin1String("[M]"))
        tekst = QStringLiteral("Próba wczytania pliku miesięcznego metodą wczytywania pojedynczej partii!\r"
                               "Aby wczytać plik zawierający wszystkie partie danego miesiąca kliknij przycisk: \r"
                               "'Wczytaj cały miesiąc'!");
    else if (!linie.isEmpty() && rodzaj == u'M' && znak == QLatin1String("[P]"))
        tekst = QStringLiteral("Próba wczytania pliku zawierającego jedną partię, metodą wczytywania całego m-ca!\r"
                               "Aby wczytać plik zawierający jedną partię z dowolną ilością siedzib stad i badań, kliknij "
                               "przycisk: \r'Wczytaj Plik'!");
    else
        tekst = QStringLiteral("Niepoprawny format wczytywanego pliku!\r"
                               "Być może plik został stworzony w starszej nieaktualnej już wersji programu! \r"
                               "Sprawdź plik i wczytaj ponownie!");
    return OdmowaOstrzezenie(0, tekst, {}, Wczytywanie);
}

// Returns the fields as text and converts no dates. The line may be passed unpadded, since it is
// padded here.
NaglowekGr CzytajNaglowekGr(const QString& linia) {
    const QString l = wymiana::Dopelnij(linia, Separatory);
    NaglowekGr n;
    n.powiat = Pole(l, 1);
    n.iloscProbek = Pole(l, 2);
    n.dataBadania = Pole(l, 3);
    n.dataOdczytu = Pole(l, 4);
    // Any text other than exactly "T", an empty field included, means not on recovery.
    n.naUzdrowieniu = Pole(l, 5) == QLatin1String("T");
    n.seriaB = Pole(l, 6);
    n.dataWaznB = Pole(l, 7);
    n.seriaA = Pole(l, 8);
    n.dataWaznA = Pole(l, 9);
    n.badaj = Pole(l, 10);
    n.uwagi = Pole(l, 11);
    n.lecznica = Pole(l, 12);
    n.lekarz = Pole(l, 13);
    return n;
}

// Adds the file's herd seats to the batch whose number is given; the header's own fields are not
// stored here. The returned list holds the new herd seat numbers in file order.
WczytanieGr WczytajPlikPartiiGr(const sql::Database& baza, const QStringList& linie, qint64 partia) {
    WczytanieGr w;
    baza.transaction([&] {
        Zapis z(baza);
        const QString naglowek = ZnacznikRodzaju(u'P');
        for (const QString& surowa : linie) {
            const QString l = wymiana::Dopelnij(surowa, Separatory);
            if (!w.naglowek) {
                // Lines up to and including the first header are consumed without storing
                // anything. If none is found, naglowek stays false and no row has been written.
                w.naglowek = l.startsWith(naglowek);
                continue;
            }
            if (l.startsWith(ZnacznikSiedzibyGr)) w.siedziby << z.nowaSiedziba(l, partia);
            else z.wiersz(l, surowa, w.zwierzat);
        }
    });
    return w;
}

// Goes through the lines twice: first only to test the headers, then to store. An early return
// from the first pass leaves the database unchanged, with innyMiesiac or nieBadano giving the
// reason.
WczytanieMiesiaca WczytajMiesiacGr(const sql::Database& baza, const QStringList& linie, const QDate& robocza,
                                   const QString& badaj) {
    WczytanieMiesiaca w;
    const QString naglowek = ZnacznikRodzaju(u'M');
    // The month test of every batch line and the no-tests report of the first come before
    // anything is written: one batch of another month refuses the whole file.
    bool pierwszy = true;
    for (const QString& surowa : linie) {
        const QString l = wymiana::Dopelnij(surowa, Separatory);
        if (!l.startsWith(naglowek)) continue;
        // Position 20 follows the 16-character marker, the three characters of "[M]" and the
        // opening bracket of the month.
        const QString miesiac = l.mid(20, 6);
        if (miesiac != robocza.toString(QStringLiteral("yyyyMM"))) {
            w.innyMiesiac = miesiac;
            return w;
        }
        // The month is tested first, so a no-tests report of another month is returned as
        // innyMiesiac.
        if (pierwszy && Pole(l, 2) == NieBadano) {
            w.nieBadano = true;
            return w;
        }
        pierwszy = false;
    }
    // Carried from batch to batch: a header without a valid kind takes the one last in force.
    // Starting from "1", a recovery batch without a kind switches to "2", and later batches
    // without a kind keep it.
    QString wybrane = badaj;
    baza.transaction([&] {
        Zapis z(baza);
        for (const QString& surowa : linie) {
            const QString l = wymiana::Dopelnij(surowa, Separatory);
            if (l.startsWith(naglowek)) {
                w.naglowek = true;
                const NaglowekGr n = CzytajNaglowekGr(surowa);
                // As the batch frame reacts: a herd on recovery excludes the single test.
                if (n.naUzdrowieniu && wybrane == QLatin1String("1")) wybrane = QStringLiteral("2");
                if (n.badaj == QLatin1String("1") || n.badaj == QLatin1String("2") || n.badaj == QLatin1String("3"))
                    wybrane = n.badaj;
                QVariantMap p{{QStringLiteral("Powiat"), n.powiat.trimmed()},
                              {QStringLiteral("IlProbek"), n.iloscProbek},
                              {QStringLiteral("NaUzdrowieniu"), n.naUzdrowieniu ? QStringLiteral("T") : QStringLiteral("N")},
                              {QStringLiteral("SeriaTestB"), n.seriaB},
                              {QStringLiteral("SeriaTestA"), n.seriaA},
                              {QStringLiteral("Uwagi"), n.uwagi},
                              {QStringLiteral("Lecznica"), n.lecznica},
                              {QStringLiteral("Lekarz"), n.lekarz}};
                // With no kind known the column is left out of the insert instead of being written
                // empty.
                if (!wybrane.isEmpty()) p.insert(QStringLiteral("Badaj"), wybrane);
                for (const auto& [kolumna, tekst] : {std::pair{"DataBadania", n.dataBadania}, {"DataOdczytu", n.dataOdczytu},
                                                     {"DataWaznTB", n.dataWaznB}, {"DataWaznTA", n.dataWaznA}})
                    if (const auto v = wspolne::WartoscZPola(tekst, {kolumna, R::Data})) p.insert(QString::fromLatin1(kolumna), *v);
                w.partie << z.nowaPartia(p);
                continue;
            }
            // Lines before the first header are skipped, which also guarantees that partie.last()
            // below has an element.
            if (!w.naglowek) continue;
            if (l.startsWith(ZnacznikSiedzibyGr)) w.siedziby << z.nowaSiedziba(l, w.partie.last());
            else z.wiersz(l, surowa, w.zwierzat);
        }
    });
    return w;
}

QString TekstInnegoMiesiaca(const QString& yyyymm) {
    // Expects the six characters cut from the header: the first four are the year and the next two
    // the month, which is turned into its name.
    return QStringLiteral("Wczytywany plik nie zawiera danych z aktualnie ustawionego m-ca!\rW oknie głównym programu zmień datę na ") +
           NazwaMiesiaca(yyyymm.mid(4, 2)) + u' ' + yyyymm.left(4) + QStringLiteral(" i wczytaj ponownie!");
}

}  // namespace tavrel::gruzlica
