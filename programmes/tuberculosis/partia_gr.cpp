/*
 * Checks, stores and deletes tuberculin batches and their herd seats. A save runs in two steps: a
 * Sprawdz function returns the first refusal without writing, then the matching Zapisz function
 * writes the row. Rows are linked by number: a herd seat carries its batch's number in Partia,
 * while animals and readings carry the herd seat's PartiaG in a column that is also called Partia.
 * Deletes and multi-step writes rely on that link and run inside a transaction. The ampoule count
 * is worked out from the animals stored for the herd seat.
 */
#include "programmes/tuberculosis/partia_gr.h"
#include "platform/sql/poprawki.h"

#include "core/tekst.h"
#include "platform/data_wpisana.h"
#include "platform/liczby.h"
#include "programmes/common/wartosci_pol.h"
#include "programmes/common/tytuly_komunikatow.h"

namespace tavrel::gruzlica {

using msg::Box;
using msg::Icon;
using wspolne::CzyLiczba;
using wspolne::NaCalkowita16;

namespace {

Odmowa zwykla(int numer, const QString& tekst, const QString& pole = {}, bool zaznacz = false) {
    return {numer, Box{QString(), tekst, Icon::None}, pole, zaznacz};
}
Odmowa informacja(int numer, const QString& tekst, const QString& pole) {
    return {numer, Box{wspolne::Informacja, tekst, Icon::Information}, pole, false};
}

// A date box's text as a date: the program's format or the same with another separator.
std::optional<QDate> data(const QString& tekst) { return DataPola(tekst); }

struct PoleDaty {
    const QString DanePartiiGr::*tekst;
    const char* pole;
    const char* nazwa;
    const char* kolumna;
};
// One table drives both the date check and the save, so a date added here is validated and stored
// alike. The entries are member pointers, read with d.*(p.tekst); the check reports the first bad
// box in this order.
const PoleDaty DatyPartii[] = {
    {&DanePartiiGr::dataBadania, "TextDataBadania", "Data badania", "DataBadania"},
    {&DanePartiiGr::dataOdczytu, "TextDataOdczytu", "Data odczytu", "DataOdczytu"},
    {&DanePartiiGr::dataWaznB, "TextDataWaznTB", "Data ważności tuberkuliny bydlęcej", "DataWaznTB"},
    {&DanePartiiGr::dataWaznA, "TextDataWaznTA", "Data ważności tuberkuliny ptasiej", "DataWaznTA"}};

// The ampoules typed, by the rule that checked them; 0 for a text that is none.
double ampulki(const QString& t) { return LiczbaWpisana(t, Gramatyka::ZWykladnikiem).value_or(0.0); }

}  // namespace

QString NazwaBadania(const QString& badaj) {
    if (badaj == QLatin1String("1")) return QStringLiteral("POJEDYNCZE");
    if (badaj == QLatin1String("2")) return QStringLiteral("PORÓWNAWCZE");
    if (badaj == QLatin1String("3")) return QStringLiteral("ZAOSTRZONE");
    return {};
}

QString TabelaOdczytow(const QString& badaj) {
    if (badaj == QLatin1String("1") || badaj == QLatin1String("2") || badaj == QLatin1String("3"))
        return QStringLiteral("Klucz") + badaj;
    return {};
}

QString TytulBadania(const QString& badaj) {
    if (badaj == QLatin1String("1")) return QStringLiteral("GRUŹLICA - BADANIE POJEDYNCZE");
    if (badaj == QLatin1String("2")) return QStringLiteral("GRUŹLICA - BADANIE PORÓWNAWCZE");
    if (badaj == QLatin1String("3")) return QStringLiteral("GRUŹLICA - BADANIE PORÓWNAWCZE ZAOSTRZONE");
    return {};
}

QString NiedozwolonyZnakPartiiGr(const DanePartiiGr& d) {
    const std::pair<const QString*, const char*> pola[] = {
        {&d.iloscProbek, "Ilość próbek"}, {&d.powiat, "Kod powiatu"},     {&d.lecznica, "Lecznica"},
        {&d.lekarz, "Lekarz"},            {&d.seriaB, "Seria testu B"},   {&d.seriaA, "Seria testu A"},
        {&d.uwagi, "Uwaga"}};
    QString etykieta;
    // There is no break, so a later field replaces an earlier one: with "|" in both Lekarz and
    // Uwaga, the label returned is "Uwaga".
    for (const auto& [tekst, nazwa] : pola)
        if (tekst->contains(u'|')) etykieta = QString::fromUtf8(nazwa);
    return etykieta;
}

Box PytanieZmianyBadania(const QString& stare, const QString& nowe) {
    return Box{QStringLiteral("Wysyłanie!"),
               QStringLiteral("Zmieniono badanie z ") + NazwaBadania(stare) + QStringLiteral(" na ") + NazwaBadania(nowe) +
                   QStringLiteral("\rCzy na pewno usunąć dane dotyczące poprzedniego badania?"),
               Icon::Question, msg::Buttons::YesNo, msg::Answer::No};
}

// Stops at the first refusal, so the order of the tests decides which message the operator sees.
// Nothing is written here. The question about the test kind comes before the date and number
// tests, so a Yes can still be followed by a refusal.
std::optional<Odmowa> SprawdzPartieGr(const DanePartiiGr& d, bool dodawanie, const QString& poprzednie,
                                      const sql::Database& program, const sql::Database& stale,
                                      const std::function<bool(const msg::Box&)>& potwierdz) {
    if (const QString etykieta = NiedozwolonyZnakPartiiGr(d); !etykieta.isEmpty())
        return Odmowa{1, wspolne::OstrzezenieZnakuPartii(etykieta), {}, false};
    // The count column holds seven characters.
    if (!d.iloscProbek.isEmpty() && (!CzyLiczba(d.iloscProbek, Gramatyka::ZWykladnikiem) || d.iloscProbek.size() > 7))
        return zwykla(2, QStringLiteral("Nieprawidłowa ilość próbek. Popraw!"), QStringLiteral("TextIloscProbek"));
    // The conditions short-circuit: potwierdz is called only for an edited batch with a known
    // previous kind that differs from the chosen one. The empty Box in the refusal leaves nothing
    // to show after a No.
    if (!dodawanie && !poprzednie.isEmpty() && d.badaj != poprzednie && !potwierdz(PytanieZmianyBadania(poprzednie, d.badaj)))
        return Odmowa{3, Box{}, {}, false};
    if (d.dataBadania.isEmpty())
        return informacja(4, QStringLiteral("Wybierz datę badania!"), QStringLiteral("ComDataBadania"));
    if (d.nr.isEmpty()) return zwykla(5, QStringLiteral("Wprowadź numer partii!"), QStringLiteral("TextNrPartii"));
    // An empty PIW table gets its own message, because with no districts at all the lookup below
    // would blame the typed code.
    if (!stale.first(QStringLiteral("SELECT 1 FROM PIW")))
        return zwykla(6, QStringLiteral("Brak danych. Uzupełnij informacje o powiatach!"));
    if (!stale.first(QStringLiteral("SELECT 1 FROM PIW WHERE IDPIW = ?"), {d.powiat.trimmed()}))
        return zwykla(7,
                      d.powiat.trimmed().isEmpty()
                          ? QStringLiteral("Wprowadź kod powiatu!")
                          : QStringLiteral("Brak zdefiniowanego powiatu/klienta o numerze ") + d.powiat.trimmed(),
                      QStringLiteral("TextPowiat"), true);
    // The number is a 16-bit whole number: one beyond its range is no number of a batch.
    if (!CzyLiczba(d.nr, Gramatyka::ZWykladnikiem) || !NaCalkowita16(d.nr))
        return zwykla(8, QStringLiteral("Nieprawidłowy numer partii. Popraw!"), QStringLiteral("TextNrPartii"));
    if (d.powiat.isEmpty()) return zwykla(9, QStringLiteral("Wprowadź poprawny numer powiatu!"), QStringLiteral("TextPowiat"));
    // An edited batch keeps its number, so only a new one is looked up. Dereferencing
    // NaCalkowita16 relies on refusal 8 having already turned away any text without a 16-bit
    // value.
    if (dodawanie)
        if (auto o = wspolne::PartiaIstnieje(program, *NaCalkowita16(d.nr), 16)) {
            o->numer = 10;
            return o;
        }
    // A date box holding no date is named before anything is written.
    for (const PoleDaty& p : DatyPartii) {
        const QString& t = d.*(p.tekst);
        // Empty boxes pass here; an empty test date has already been refused with number 4, and
        // the other three dates may stay blank.
        if (t.isEmpty() || data(t)) continue;
        return zwykla(11, KomunikatZlejDaty(QString::fromUtf8(p.nazwa), t), QString::fromLatin1(p.pole), true);
    }
    return std::nullopt;
}

// The column values are gathered before the transaction opens, so a text that is no date throws
// while the database is still untouched. An edit then updates the row, and a new batch is inserted
// once its number has been tested again.
wspolne::WynikZapisu ZapiszPartieGr(const sql::Database& program, const DanePartiiGr& d,
                                    std::optional<qint64> edytowany, const QString& usunOdczyty) {
    QVariantMap w;
    w.insert(QStringLiteral("IlProbek"), d.iloscProbek);
    w.insert(QStringLiteral("Badaj"), d.badaj);
    w.insert(QStringLiteral("LECZNICA"), d.lecznica);
    w.insert(QStringLiteral("LEKARZ"), d.lekarz);
    w.insert(QStringLiteral("Uwagi"), d.uwagi);
    w.insert(QStringLiteral("SeriaTestB"), d.seriaB);
    w.insert(QStringLiteral("SeriaTestA"), d.seriaA);
    w.insert(QStringLiteral("NaUzdrowieniu"), d.naUzdrowieniu ? QStringLiteral("T") : QStringLiteral("N"));
    // An empty date box leaves the stored date (a new row has none).
    for (const PoleDaty& p : DatyPartii) {
        const QString& t = d.*(p.tekst);
        if (t.isEmpty()) continue;
        const auto dt = data(t);
        if (!dt) throw Blad(nr::KonwersjaTypu, KomunikatZlejDaty(QString::fromUtf8(p.nazwa), t));
        w.insert(QString::fromLatin1(p.kolumna), *dt);
    }

    wspolne::WynikZapisu wynik;
    program.transaction([&] {
        if (edytowany) {
            if (!usunOdczyty.isEmpty()) {
                // The batch number is read from the stored row by its id, because herd seats refer
                // to the batch by number and the edited row's id alone would not find them.
                const QVariant partia =
                    program.scalar(QStringLiteral("SELECT Partia FROM Partia WHERE %1 = ?").arg(program.id()), {*edytowany});
                // The subquery goes from batch number to herd seat numbers, since the reading
                // table's Partia holds PartiaG. Comparing it directly with the batch number would
                // delete readings of unrelated herd seats.
                program.exec(QStringLiteral("DELETE FROM %1 WHERE Partia IN (SELECT PartiaG FROM PartiaG WHERE Partia = ?)")
                                 .arg(sql::Database::q(usunOdczyty)),
                             {partia});
            }
            sql::ZapiszPoprawke(program, QStringLiteral("Partia"), *edytowany, w);
            wynik.id = *edytowany;
            return;
        }
        const auto numer = NaCalkowita16(d.nr);
        if (!numer) throw BladPrzepelnienia();
        // Two users can both pass SprawdzPartieGr with number 12; the second one finds it taken
        // here. The lambda then returns without inserting, and the caller must look at odmowa
        // before it uses the id.
        wynik.odmowa = wspolne::PartiaIstnieje(program, *numer, 16);
        if (wynik.odmowa) {
            wynik.odmowa->numer = 10;
            return;
        }
        // Number and district join the map only on this path, which is what keeps them unchanged
        // when a batch is edited.
        w.insert(QStringLiteral("Partia"), *numer);
        w.insert(QStringLiteral("POWIAT"), d.powiat.trimmed());
        wynik.id = program.insert(QStringLiteral("Partia"), w);
    });
    return wynik;
}

// ------------------------------------------------------------------ herd seats

std::optional<Odmowa> SprawdzSiedzibeGr(const DaneSiedzibyGr& d, const QString& kodAktywny) {
    const std::pair<const QString*, const char*> pola[] = {{&d.nrGospod, "Nr siedziby stada"},
                                                           {&d.wlasciciel, "Właściciel"},
                                                           {&d.miejscowosc, "Miejscowość"},
                                                           {&d.nrPosesja, "Ulica/Nr posesji"},
                                                           {&d.uwagi, "Uwagi"}};
    QString pole;
    for (const auto& [tekst, nazwa] : pola)
        if (tekst->contains(u'|')) pole = QString::fromUtf8(nazwa);
    if (!pole.isEmpty()) return Odmowa{1, wspolne::OstrzezenieZnakuSiedziby(pole, QStringLiteral("|")), {}, false};
    // The herd number, its "02" form, the owner and the locality as the serology frame has them.
    wspolne::DaneSiedziby s;
    s.nrGospod = d.nrGospod;
    s.wlasciciel = d.wlasciciel;
    s.miejscowosc = d.miejscowosc;
    // DaneSiedzibyGr has no status, so a dash is handed to the shared check in its place.
    s.status = QStringLiteral("-");
    if (auto o = wspolne::SprawdzSiedzibe(s, kodAktywny)) return o;
    const QString przecinek = QStringLiteral("\rCzęści dziesiętne rozdzielamy przecinkiem np. 1,5\rPopraw!");
    struct Ampulki {
        const QString& tekst;
        const char* nazwa;
        const char* pole;
        bool wymagane;
    };
    // The used counts are required and the disposal counts optional. The boxes are tested in this
    // order, and the first bad one ends the check.
    for (const Ampulki& a : {Ampulki{d.ampB, "Bovi", "TextIlAmpulekB", true}, Ampulki{d.ampA, "Avi", "TextIlAmpulekA", true},
                             Ampulki{d.ampBU, "Bovi (utylizacja)", "TextIlAmpulekBU", false},
                             Ampulki{d.ampAU, "Avi (utylizacja)", "TextIlAmpulekAU", false}}) {
        const QString nazwa = QString::fromUtf8(a.nazwa);
        if (a.tekst.isEmpty()) {
            if (!a.wymagane) continue;
            return informacja(a.nazwa[0] == 'B' ? 6 : 7, QStringLiteral("Wpisz ilość ampułek ") + nazwa + u'!',
                              QString::fromLatin1(a.pole));
        }
        // The number comes from the box: Bovi gives 6, Avi 7, and either disposal box 8. wymagane
        // is tested before the first letter because "Bovi (utylizacja)" also begins with B.
        if (!CzyLiczba(a.tekst, Gramatyka::ZWykladnikiem))
            return informacja(a.wymagane ? (a.nazwa[0] == 'B' ? 6 : 7) : 8,
                              QStringLiteral("W polu ilość ampułek ") + nazwa + QStringLiteral(" wpisz cyfrę!") + przecinek,
                              QString::fromLatin1(a.pole));
    }
    return std::nullopt;
}

wspolne::WynikSiedziby ZapiszSiedzibeGr(const sql::Database& program, const DaneSiedzibyGr& d, qint64 partia,
                                        qint64 proponowany, std::optional<qint64> edytowany, bool sprawdzPartie) {
    // A blank disposal count becomes 0 before any parsing; filled texts go through the same
    // conversion as the used ampoules.
    auto ilosc = [](const QString& t) { return t.trimmed().isEmpty() ? 0.0 : ampulki(t); };
    const QVariantMap w{{QStringLiteral("NrGospod"), d.nrGospod.trimmed()},
                        {QStringLiteral("Wlasciciel"), d.wlasciciel.trimmed()},
                        {QStringLiteral("MiejscowoscPobr"), d.miejscowosc.trimmed()},
                        {QStringLiteral("NrPosesja"), d.nrPosesja.trimmed()},
                        {QStringLiteral("Uwagi"), d.uwagi.trimmed()},
                        {QStringLiteral("MiejscowoscPobr1"), d.miejscowosc1.trimmed()},
                        {QStringLiteral("NrPosesja1"), d.nrPosesja1.trimmed()},
                        {QStringLiteral("IlAmpulekB"), ampulki(d.ampB)},
                        {QStringLiteral("IlAmpulekA"), ampulki(d.ampA)},
                        {QStringLiteral("IlAmpulekBU"), ilosc(d.ampBU)},
                        {QStringLiteral("IlAmpulekAU"), ilosc(d.ampAU)}};
    // With sprawdzPartie false an empty duplicate test is passed, so the herd number is not
    // compared with the batch's other herd seats through TestTejSamejPartii.
    return wspolne::ZapiszSiedzibe(program, w, partia, proponowany, edytowany,
                                   sprawdzPartie ? wspolne::TestTejSamejPartii(program, d.nrGospod) : wspolne::TestDuplikatu{});
}

void DopiszDoRejestruGr(const sql::Database& stale, const DaneSiedzibyGr& d) {
    wspolne::DaneSiedziby s;
    s.nrGospod = d.nrGospod;
    s.wlasciciel = d.wlasciciel;
    s.miejscowosc = d.miejscowosc;
    s.nrPosesja = d.nrPosesja;
    wspolne::DopiszDoRejestru(stale, s, false);
}

// Needs both keys of the same herd seat: partiaG finds its animals and readings, id finds its own
// row. All three reading tables are cleared without asking for the batch's kind, and the herd seat
// goes last, after everything that refers to it.
void UsunSiedzibeGr(const sql::Database& program, qint64 id, qint64 partiaG) {
    program.transaction([&] {
        for (const char* t : {"Klucz1", "Klucz2", "Klucz3"})
            program.exec(QStringLiteral("DELETE FROM %1 WHERE Partia = ?").arg(QString::fromLatin1(t)), {partiaG});
        program.exec(QStringLiteral("DELETE FROM Badanie WHERE Partia = ?"), {partiaG});
        program.exec(QStringLiteral("DELETE FROM PartiaG WHERE %1 = ?").arg(program.id()), {id});
    });
}

void UsunPartieGr(const sql::Database& program, qint64 id) {
    program.exec(QStringLiteral("DELETE FROM Partia WHERE %1 = ?").arg(program.id()), {id});
}

// For example, 20 animals give 1 ampoule and 37 give 1,85, within the precision of a double.
double AmpulkiAutomatycznie(int zwierzat) { return zwierzat * 0.05; }

void PrzeliczAmpulki(const sql::Database& program, qint64 partiaG, bool bydleca, bool ptasia) {
    // With neither box chosen the SET list would be empty and the UPDATE invalid.
    if (!bydleca && !ptasia) return;
    program.transaction([&] {
        // Counted in the same transaction as the write, so the stored ampoules match the animals
        // present at that moment; a herd seat without animals gets 0.
        const int n = program.scalar(QStringLiteral("SELECT count(*) FROM Badanie WHERE Partia = ?"), {partiaG}).toInt();
        QString set;
        QVariantList p;
        if (bydleca) set += QStringLiteral("IlAmpulekB = ?"), p << AmpulkiAutomatycznie(n);
        // The values are appended in the order of their placeholders. With both flags and 37
        // animals the list is 1,85, 1,85 and then partiaG, which the WHERE clause takes last.
        if (ptasia) set += QString(set.isEmpty() ? "" : ", ") + QStringLiteral("IlAmpulekA = ?"), p << AmpulkiAutomatycznie(n);
        p << partiaG;
        program.exec(QStringLiteral("UPDATE PartiaG SET %1 WHERE PartiaG = ?").arg(set), p);
    });
}

}  // namespace tavrel::gruzlica
