/*
 * Checks, stores, reads back and deletes one animal of a herd seat together with its reading of
 * the kind being tested. A save is meant to pass SprawdzZwierze, which looks at the values alone,
 * then SprawdzPowtorzenia, which looks for duplicates in the stored data, and only then
 * ZapiszZwierze, which writes the animal and hands the reading to ZapiszOdczyt. The order matters
 * because the later steps take the sample number as already proven to fit 16 bits. An animal and
 * its reading are joined by the herd seat's id and the sample number, not by a row id. Two field
 * tables drive the checking, writing and loading of readings, so the three stay in step.
 */
#include "programmes/tuberculosis/probki_gr.h"
#include "platform/sql/poprawki.h"

#include "core/wiek.h"
#include "core/tekst.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "programmes/common/wartosci_pol.h"
#include "programmes/tuberculosis/odczyty.h"
#include "programmes/tuberculosis/partia_gr.h"
#include "programmes/common/tytuly_komunikatow.h"

namespace tavrel::gruzlica {

using msg::Box;
using msg::Icon;
using wspolne::CzyLiczba;

namespace {

const QString Kontrola = QStringLiteral("KONTROLA POPRAWNOŚCI");

Odmowa info(int numer, const QString& tekst, const QString& pole) {
    return {numer, Box{wspolne::Informacja, tekst, Icon::Information}, pole, false};
}
Odmowa odmowaZwykla(int numer, const QString& tekst, const QString& pole) {
    return {numer, Box{QString(), tekst, Icon::None}, pole, false};
}

// The numeric fields of a reading, with their names and the frame's field suffix.
struct PoleOdczytu {
    // A pointer to member lets one loop check, store or load the whole set of readings; a new
    // field needs only a new row in the table.
    QString Odczyt::*pole;
    const char* kolumna;
    // The kind is appended when a refusal points at the field: "TextPoIniekcjaB" with kind "2"
    // gives "TextPoIniekcjaB2".
    const char* kontrolka;  // without the kind's digit
    const char* nazwa;
    // True for a field that only the comparative kinds "2" and "3" use; for other kinds the loops
    // pass over it.
    bool porownawcze;
};
// The order here is also the order of checking: with several bad fields, the first in this list is
// the one reported.
const PoleOdczytu PolaLiczbowe[] = {
    {&Odczyt::przedB, "PrzedIniekcjaB", "TextPrzedIniekcjaB", "Przed iniekcją", false},
    {&Odczyt::poB, "PoIniekcjaB", "TextPoIniekcjaB", "Po iniekcji", false},
    {&Odczyt::roznicaB, "RoznicaB", "TextRoznicaB", "Różnica Bovi", false},
    {&Odczyt::przedA, "PrzedIniekcjaA", "TextPrzedIniekcjaA", "Przed iniekcją", true},
    {&Odczyt::poA, "PoIniekcjaA", "TextPoIniekcjaA", "Po iniekcji", true},
    {&Odczyt::roznicaA, "RoznicaA", "TextRoznicaA", "Różnica Avi", true},
    {&Odczyt::roznicaBA, "RoznicaBA", "TextRoznicaBA", "Różnica Bovi-Avi", true}};

struct PoleTekstu {
    QString Odczyt::*pole;
    const char* kolumna;
    bool porownawcze;
};
// WynikB and WynikA belong to the comparative kinds, while Wynik and Obrzek are written and read
// for every kind that has a table.
const PoleTekstu PolaTekstowe[] = {{&Odczyt::wynikB, "WynikB", true},
                                   {&Odczyt::wynikA, "WynikA", true},
                                   {&Odczyt::wynik, "Wynik", false},
                                   {&Odczyt::obrzek, "Obrzek", false}};

bool porownawcze(const QString& badaj) { return badaj == QLatin1String("2") || badaj == QLatin1String("3"); }

}  // namespace

// Sexes for which SprawdzZwierze accepts no pregnancy other than zero. The match is on the exact
// text, so an entry must be spelled as in the PLEC dictionary.
QStringList PlcieMeskie() {
    return {QStringLiteral("Buhaj"), QStringLiteral("Baran"), QStringLiteral("Kozioł"), QStringLiteral("Knur"),
            QStringLiteral("Ogier"), QStringLiteral("Pies"),  QStringLiteral("Kot"),    QStringLiteral("Samiec")};
}

// The checks run in a fixed order and the first failure ends them; no value means the animal may
// go on to the duplicate check. `stale` supplies the species and sex dictionaries, and nothing is
// written. The refusal's number names the check, so the several age messages share 13, and the
// oedema and the numeric readings share 14.
std::optional<Odmowa> SprawdzZwierze(const DaneZwierzecia& d, const QString& badaj, const Odczyt& o,
                                     const QStringList& obrzeki, const sql::Database& stale) {
    // Tested before the dictionary lookup so that a sex not yet chosen gets its own message
    // instead of the one for a wrong sex.
    if (d.plec.isEmpty()) return info(1, QStringLiteral("Wybierz płeć!"), QStringLiteral("ComboPlec"));
    if (!stale.first(QStringLiteral("SELECT 1 FROM GATUNEK WHERE NazGatunek = ?"), {d.gatunek}))
        return info(2, QStringLiteral("Wybierz prawidłowy gatunek!"), QStringLiteral("ComboGatunek"));
    if (!stale.first(QStringLiteral("SELECT 1 FROM PLEC WHERE NazPlec = ?"), {d.plec}))
        return info(3, QStringLiteral("Wybierz prawidłową płeć!"), QStringLiteral("ComboPlec"));
    {
        // "|" separates the fields of the exchange files, and their writer refuses a value holding
        // it, so it is stopped at entry.
        QList<std::pair<QString, const char*>> pola{{d.gatunek, "Gatunek"}, {d.nrKolczyka, "Nr kolczyka"}, {d.rasa, "Rasa"},
                                                    {d.plec, "Pleć"},       {d.masc, "Maść"},              {d.wiek, "Wiek"},
                                                    {d.ciaza, "Ciąża"}};
        for (const QString& ob : obrzeki) pola.append({ob, "Charakter obrzęku"});
        QString etykieta;
        // The loop runs to the end, so the last offending field gives the label: with "|" in both
        // the ear tag and the breed, the message names "Rasa".
        for (const auto& [tekst, nazwa] : pola)
            if (tekst.contains(u'|')) etykieta = QString::fromUtf8(nazwa);
        if (!etykieta.isEmpty()) return Odmowa{4, wspolne::OstrzezenieZnakuPartii(etykieta), {}, false};
    }
    // Only cattle need the full ear tag. Blanks at the ends do not count: 13 characters and a
    // trailing blank are still refused.
    if (d.gatunek == QStringLiteral("Bydło") && d.nrKolczyka.trimmed().size() < 14) {
        Odmowa o = odmowaZwykla(5, QStringLiteral("Wprowadź pełny nr kolczyka o długości 14 znaków. Popraw!"), QStringLiteral("TextNrKolczyka"));
        o.naKoniec = true;  // the clerk types the rest on
        return o;
    }
    // The parsed number is dereferenced by the limit and sex checks below, so the refusal for a
    // missing value has to come first.
    const auto ciaza = LiczbaWpisana(d.ciaza, Gramatyka::ZWykladnikiem);
    const QString ciazaPole = QStringLiteral("ComboCiaza");
    if (!ciaza)
        return info(6,
                    QStringLiteral("Pole okres ciąży powinno mieć wartość numeryczną!\rW przypadku braku okresu ciąży należy "
                                   "wpisać cyfrę zero!\rPopraw!"),
                    ciazaPole);
    // The limit itself passes: 8.5 is accepted, 8.6 refused.
    if (*ciaza > 8.5)
        return info(7,
                    QStringLiteral("Nie należy przeprowadzać badania dwa tygodnie przed końcem okresu ciąży!\rMaksymalny okres "
                                   "ciąży w którym można przeprowadzić badanie to 8.5 miesiąca!\rPopraw!"),
                    ciazaPole);
    if (PlcieMeskie().contains(d.plec) && *ciaza != 0)
        return info(8, QStringLiteral("Blokada wpisu okresu ciąży powyżej 0, dla płci: ") + d.plec + QStringLiteral("!\rPopraw!"),
                    ciazaPole);
    // This measures the text as typed, not the number: "7.25" is under the limit of 8.5 yet has
    // four characters and is refused.
    if (d.ciaza.size() >= 4)
        return odmowaZwykla(9, QStringLiteral("Maksymalna dopuszczalna długość ciąży to 3 znaki. Popraw!"), ciazaPole);
    if (d.rasa.size() >= 13)
        return odmowaZwykla(10, QStringLiteral("Maksymalna dopuszczalna długość kodu rasy to 12 znaków. Popraw!"), QStringLiteral("ComboRasa"));
    if (d.masc.size() >= 22)
        return odmowaZwykla(11, QStringLiteral("Maksymalna dopuszczalna długość rodzaju maści to 21 znaków. Popraw!"),
                      QStringLiteral("ComboMasc"));
    // The column holds a 16-bit number.
    if (!CzyLiczba(d.nrProbki, Gramatyka::ZWykladnikiem) || !wspolne::NaCalkowita16(d.nrProbki))
        return info(12, QStringLiteral("Nieprawidłowy numer próbki. Popraw!"), QStringLiteral("TextNrProbki"));
    const QString wiekPole = QStringLiteral("TextWiek");
    if (d.wiek.trimmed().isEmpty()) return info(13, QStringLiteral("Wpisz wiek!"), wiekPole);
    const auto wiek = LiczbaWpisana(d.wiek, Gramatyka::ZWykladnikiem);
    if (!wiek) return info(13, QStringLiteral("Nieprawidłowy wiek. Popraw!"), wiekPole);
    // Together with the lower bound further down, an age in weeks is accepted from 6 to 7
    // inclusive; 5 and 8 are both refused, each with its own message.
    if (d.wiekTyp == QLatin1String("tyg") && *wiek > 7)
        return info(13,
                    QStringLiteral("Dla typu wieku podawanego w tygodniach, możesz max wpisać 7 tyg.\rWartość 8 tygodni należy "
                                   "zapisać jako 2 m-c.\rWiększe wartości zapisuj jako miesiące lub lata!"),
                    wiekPole);
    // 23.5 months still passes; an age in years starts at 2, so 1.5 years has to be entered as 18
    // months.
    if (d.wiekTyp == QLatin1String("m-c") && *wiek > 23.5)
        return info(13, QStringLiteral("Dla typu wieku m-c, możesz max wpisać 23,5 miesiąca.\rWiększe wartości zapisuj jako lata!"),
                    wiekPole);
    if (d.wiekTyp == QLatin1String("lat") && *wiek < 2)
        return info(13, QStringLiteral("Wiek poniżej 2 lat zapisuj w miesiącach (1-23 m-c)\rWiększe wartości zapisuj jako lata!"),
                    wiekPole);
    if (d.wiekTyp == QLatin1String("tyg") && *wiek < 6)
        return info(13, QStringLiteral("W badaniu gruźlicy obowiązuje wiek od 6-go tygodnia!\rPopraw wiek!"), wiekPole);
    // The reading of the kind: the oedema's length, then every filled numeric field (the
    // writer would otherwise drop a field that is not a number without a word).
    if (o.obrzek.size() > 40)
        return odmowaZwykla(14, QStringLiteral("Maksymalna dopuszczalna długość obrzęku to 40 znaków. Popraw!"),
                      QStringLiteral("ComboObrzek") + badaj);
    // Fields that the kind does not use are skipped here just as in ZapiszOdczyt, so text left in
    // them cannot block a save.
    for (const PoleOdczytu& p : PolaLiczbowe) {
        if (p.porownawcze && !porownawcze(badaj)) continue;
        const QString& t = o.*(p.pole);
        // An empty field is allowed: an animal can be stored before its reading is complete.
        if (t.isEmpty() || CzyLiczba(t, Gramatyka::ZWykladnikiem)) continue;
        return info(14,
                    QStringLiteral("Nieprawidłowa wartość numeryczna w polu ") + QString::fromUtf8(p.nazwa) +
                        QStringLiteral(". Popraw!"),
                    QString::fromLatin1(p.kontrolka) + badaj);
    }
    return std::nullopt;
}

// Call this only after SprawdzZwierze has accepted the same data, since the last query
// dereferences the converted sample number. Duplicates in the herd seat are refused outright,
// while an ear tag found elsewhere in the month is put to the user through `potwierdz`.
// `rokZnajdz` returns a text saying where the tag was found, or an empty one when it was not.
std::optional<Odmowa> SprawdzPowtorzenia(const DaneZwierzecia& d, const KontekstZwierzecia& k,
                                         const sql::Database& program,
                                         const std::function<bool(const msg::Box&)>& potwierdz,
                                         const std::function<QString()>& rokZnajdz) {
    const bool zmiana = k.dodawanie || d.nrProbki.trimmed() != k.staryNrProbki;
    const QString kolczyk = d.nrKolczyka.trimmed();
    const QString kolczykPole = QStringLiteral("TextNrKolczyka");
    if (zmiana) {
        // The Partia column of Badanie holds the herd seat's id, not the batch's. This query comes
        // before the month-wide one so that a tag repeated within the seat is never offered for
        // confirmation.
        if (program.first(QStringLiteral("SELECT 1 FROM Badanie WHERE Partia = ? AND NrKolczyka = ?"), {k.partiaG, kolczyk}))
            return Odmowa{15,
                          Box{Kontrola,
                              QStringLiteral("Zwierzę o nr kolczyka: ") + d.nrKolczyka +
                                  QStringLiteral(" już istnieje w edytowanej partii próbek! Popraw!"),
                              Icon::Warning},
                          kolczykPole, false};
        // The query has no herd-seat condition, so it covers the whole Badanie table. The question
        // is asked only on a match, and No is its default answer. Declining gives refusal 16 with
        // an empty box, as the user has already seen the message.
        if (program.first(QStringLiteral("SELECT 1 FROM Badanie WHERE NrKolczyka = ?"), {kolczyk}) &&
            !potwierdz(Box{QStringLiteral("KONTROLA POPRAWNOŚCI!"),
                           QStringLiteral("Nr kolczyka: ") + d.nrKolczyka +
                               QStringLiteral(" już istnieje w aktualnie ustawionym miesiącu!\rCzy zapisać pomimo to?"),
                           Icon::Question, msg::Buttons::YesNo, msg::Answer::No}))
            return Odmowa{16, Box{}, kolczykPole, false};
    }
    // The wider search is called last, after the cheap conditions: kind "1", a herd not on
    // recovery, the given active code, and a tag that is new or changed.
    if (k.badaj == QLatin1String("1") && k.naUzdrowieniu != QLatin1String("T") && k.kodAktywny == QLatin1String("1415") &&
        (k.dodawanie || kolczyk != k.staryNrKolczyka)) {
        const QString gdzie = rokZnajdz();
        if (!gdzie.isEmpty())
            return Odmowa{17,
                          Box{QStringLiteral("OSTRZEŻENIE"),
                              QStringLiteral("Nr kolczyka: ") + d.nrKolczyka + QStringLiteral(" już istnieje ") + gdzie +
                                  QStringLiteral("!\rPopraw!"),
                              Icon::Warning},
                          kolczykPole, false};
    }
    // An edit that keeps its sample number must skip this query, or it would find the animal's own
    // row and refuse it. The number is compared as an integer, not as typed text.
    if (zmiana && program.first(QStringLiteral("SELECT 1 FROM Badanie WHERE Partia = ? AND NrProbki = ?"),
                                {k.partiaG, *wspolne::NaCalkowita16(d.nrProbki)}))
        return Odmowa{18,
                      Box{Kontrola,
                          QStringLiteral("Nr próbki: ") + d.nrProbki.trimmed() +
                              QStringLiteral(" w edytowanej partii już istnieje! Popraw!"),
                          Icon::Warning},
                      QStringLiteral("TextNrProbki"), false};
    return std::nullopt;
}

// Updates the reading stored under this herd seat and sample number, or inserts one when there is
// none. The kind chooses the table; a kind without a table writes nothing.
void ZapiszOdczyt(const sql::Database& program, const QString& badaj, qint64 partiaG, int nrProbki, const Odczyt& o) {
    const QString tabela = TabelaOdczytow(badaj);
    if (tabela.isEmpty()) return;
    QVariantMap w;
    for (const PoleOdczytu& p : PolaLiczbowe) {
        if (p.porownawcze && !porownawcze(badaj)) continue;
        if (const auto v = LiczbaWpisana(o.*(p.pole), Gramatyka::ZWykladnikiem)) w.insert(QString::fromLatin1(p.kolumna), *v);
    }
    for (const PoleTekstu& p : PolaTekstowe) {
        if (p.porownawcze && !porownawcze(badaj)) continue;
        w.insert(QString::fromLatin1(p.kolumna), o.*(p.pole));
    }
    // ZapiszZwierze calls this inside its own transaction, so the two nest. Lookup and write stay
    // together, which keeps the choice between update and insert valid.
    program.transaction([&] {
        // Should several rows share the key, the one with the lowest id is updated. WczytajOdczyt
        // sorts the same way and so shows the row that was written.
        const auto r = program.first(QStringLiteral("SELECT %1 FROM %2 WHERE Partia = ? AND NrProbki = ? ORDER BY %3")
                                         .arg(program.idSelect(), sql::Database::q(tabela), program.id()),
                                     {partiaG, nrProbki});
        if (r) {
            program.update(tabela, r->value(sql::Wiersz).toLongLong(), w);
        } else {
            // The key columns are added for a new row only; an update found its row by them and
            // leaves them alone.
            w.insert(QStringLiteral("Partia"), partiaG);
            w.insert(QStringLiteral("NrProbki"), nrProbki);
            program.insert(tabela, w);
        }
    });
}

// Returns the id of the animal's row, new or edited. The sample number must have passed
// SprawdzZwierze, because its conversion is dereferenced without a test. With `edytowany` set, the
// row is corrected in place and keeps its herd seat; otherwise a row is added under `partiaG`.
qint64 ZapiszZwierze(const sql::Database& program, const DaneZwierzecia& d, qint64 partiaG,
                     std::optional<qint64> edytowany, const QString& badaj, const Odczyt& o) {
    const int nrProbki = *wspolne::NaCalkowita16(d.nrProbki);
    QVariantMap w{{QStringLiteral("NrProbki"), nrProbki},       {QStringLiteral("Uwagi"), d.uwagi},
                  {QStringLiteral("NrKolczyka"), d.nrKolczyka}, {QStringLiteral("Gatunek"), d.gatunek},
                  {QStringLiteral("Rasa"), d.rasa},             {QStringLiteral("Plec"), d.plec},
                  {QStringLiteral("Masc"), d.masc},             {QStringLiteral("WiekTyp"), d.wiekTyp},
                  {QStringLiteral("Ciaza"), d.ciaza},
                  {QStringLiteral("DataUr"), dataTekst(DataPola(d.dataUr).value_or(QDate()))}};
    WpiszWiek(w, d.wiek);
    qint64 id = -1;
    // Animal and reading form one unit: if storing the reading fails, the animal's change is
    // rolled back with it.
    program.transaction([&] {
        if (edytowany) {
            sql::ZapiszPoprawke(program, QStringLiteral("Badanie"), *edytowany, w);
            id = *edytowany;
        } else {
            w.insert(QStringLiteral("Partia"), partiaG);
            id = program.insert(QStringLiteral("Badanie"), w);
        }
        ZapiszOdczyt(program, badaj, partiaG, nrProbki, o);
    });
    return id;
}

// No value means that the kind has no table or that no row is stored. A row with blank
// measurements still comes back, as a reading with empty fields.
std::optional<Odczyt> WczytajOdczyt(const sql::Database& program, const QString& badaj, qint64 partiaG, int nrProbki) {
    const QString tabela = TabelaOdczytow(badaj);
    if (tabela.isEmpty()) return std::nullopt;
    const auto r = program.first(QStringLiteral("SELECT * FROM %1 WHERE Partia = ? AND NrProbki = ? ORDER BY %2")
                                     .arg(sql::Database::q(tabela), program.id()),
                                 {partiaG, nrProbki});
    if (!r) return std::nullopt;
    Odczyt o;
    for (const PoleOdczytu& p : PolaLiczbowe) {
        if (p.porownawcze && !porownawcze(badaj)) continue;
        const QVariant v = r->value(QString::fromLatin1(p.kolumna));
        // NULL becomes an empty text, which keeps a measurement not yet taken apart from a stored
        // zero.
        o.*(p.pole) = v.isNull() || !v.isValid() ? QString() : liczbaSingle(v.toDouble());
    }
    for (const PoleTekstu& p : PolaTekstowe) {
        if (p.porownawcze && !porownawcze(badaj)) continue;
        o.*(p.pole) = r->text(QString::fromLatin1(p.kolumna));
    }
    return o;
}

// The animal goes by its row id, its reading by herd seat and sample number, so the caller must
// pass the number under which the reading is stored. Only the table of the given kind is cleared;
// without one, just the animal is deleted. The shared transaction prevents a half-done removal.
void UsunZwierze(const sql::Database& program, qint64 id, qint64 partiaG, int nrProbki, const QString& badaj) {
    program.transaction([&] {
        if (const QString t = TabelaOdczytow(badaj); !t.isEmpty())
            program.exec(QStringLiteral("DELETE FROM %1 WHERE Partia = ? AND NrProbki = ?").arg(sql::Database::q(t)),
                         {partiaG, nrProbki});
        program.exec(QStringLiteral("DELETE FROM Badanie WHERE %1 = ?").arg(program.id()), {id});
    });
}

// Gives a warning for a positive or doubtful result of kind "1" or "2", and nothing for other
// results or kinds. For kind "1" the text also calls for the comparative test.
std::optional<Odmowa> OstrzezenieWyniku(const QString& badaj, const QString& wynik) {
    QString w;
    if (wynik == Dodatni) w = QStringLiteral("dodatni");
    else if (wynik == Watpliwy) w = QStringLiteral("wątpliwy");
    else return std::nullopt;
    QString tekst;
    if (badaj == QLatin1String("1"))
        tekst = QStringLiteral("Uwaga! Wynik ") + w + QStringLiteral(" w badaniu podstawowym!\rNależy wykonać badanie porównawcze!");
    else if (badaj == QLatin1String("2"))
        tekst = QStringLiteral("Uwaga! Wynik ") + w + QStringLiteral(" w badaniu porównawczym!");
    else
        return std::nullopt;
    // Number 0 lies outside the 1 to 18 used by the entry checks, so this warning cannot be taken
    // for one of them.
    return OdmowaOstrzezenie(0, tekst);
}

}  // namespace tavrel::gruzlica
