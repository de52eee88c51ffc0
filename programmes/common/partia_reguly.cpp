/*
 * Checks a batch as typed and writes it to the database. SprawdzPartie returns the first refusal
 * and writes nothing; ZapiszPartie then builds the column map and updates the edited row or
 * inserts a new one. Both read dates and numbers through the same helpers, so a value that passed
 * the check also converts in the write. The test for an existing number is made in both, since
 * another workstation may save between them.
 */
#include "programmes/common/partia_reguly.h"
#include "platform/sql/poprawki.h"
#include "platform/sql/zapis_po_sprawdzeniu.h"

#include "core/slowniki.h"
#include "core/tekst.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/common/wartosci_pol.h"


namespace tavrel::wspolne {

// The code must match exactly, with no trimming.
bool KolektorDozwolony(const QString& kodPiw) {
    static const QStringList kody{"3001", "3002", "3005", "3006", "3007", "3008", "3009", "3010", "3011", "3013",
                                  "3014", "3015", "3016", "3018", "3019", "3020", "3021", "3022", "3023", "3024",
                                  "3025", "3026", "3029", "3030", "3031", "3064", "1603", "1609", "1661"};
    return kody.contains(kodPiw);
}

using msg::Box;
using msg::Icon;

namespace {

// The program's plain box and a date typed in a box.
Odmowa zwykla(int numer, const QString& tekst, const QString& pole = {}) { return OdmowaZwykla(numer, tekst, pole); }
std::optional<QDate> dataPola(const QString& tekst) { return DataPola(tekst); }

// For dates SprawdzPartie has already let through; a text that is no date raises an error naming
// the column instead of being stored as an empty date.
QDate dataZPola(const QString& tekst, const QString& kolumna) {
    if (const auto d = dataPola(tekst)) return *d;
    throw Blad(nr::KonwersjaTypu, QStringLiteral("Błąd konwersji typu danych (%1): \"%2\" nie jest datą.").arg(kolumna, tekst));
}

// An unticked box is stored as NULL, not as "N".
QVariant tn(bool zaznaczone) { return zaznaczone ? QVariant(QStringLiteral("T")) : QVariant(); }

}  // namespace

QString NiedozwolonyZnakPartii(const DanePartii& d) {
    return wspolne::ZnakWPartii(d.iloscProbek, d.oznaczenie, d.powiat, d.lecznica, d.lekarz, d.kodKraju, d.tkanka,
                                d.uwagi);
}

Box OstrzezenieZnakuPartii(const QString& etykieta) { return wspolne::OstrzezenieZnaku(etykieta); }

// The refusal numbers name the cases and do not give their order: 18 and 19 are tested before 12,
// and 17 before 16. The first one met is returned, so moving a test changes which message the user
// sees.
std::optional<Odmowa> SprawdzPartie(const DanePartii& d, const QString& kodAktywny, bool dodawanie,
                                    const sql::Database& program, const sql::Database& stale) {
    const QString woj = Wojewodztwo(kodAktywny);
    if (auto o = wspolne::InnyPowiat(d.powiat, kodAktywny)) return o;
    if (const QString etykieta = NiedozwolonyZnakPartii(d); !etykieta.isEmpty())
        return Odmowa{2, OstrzezenieZnakuPartii(etykieta), {}, false};
    if (!d.iloscProbek.isEmpty() && !CzyLiczba(d.iloscProbek, Gramatyka::ZWykladnikiem))
        return zwykla(3, QStringLiteral("Nieprawidłowa ilość próbek. Popraw!"), QStringLiteral("TextIloscProbek"));
    if (d.nr.isEmpty()) return zwykla(4, QStringLiteral("Wprowadź numer partii!"), QStringLiteral("TextNrPartii"));
    // Asked before the single district, so an empty table sends the user to fill it in rather than
    // to correct one code.
    if (!stale.first(QStringLiteral("SELECT 1 FROM PIW")))
        return zwykla(5, QStringLiteral("Brak danych. Uzupełnij informacje o powiatach w menu Definicje -> PIW!"));
    // Compared trimmed, as ZapiszPartie stores it.
    if (!stale.first(QStringLiteral("SELECT 1 FROM PIW WHERE IDPIW = ?"), {d.powiat.trimmed()})) {
        Odmowa o = zwykla(6,
                          d.powiat.trimmed().isEmpty()
                              ? QStringLiteral("Wprowadź kod powiatu!")
                              : QStringLiteral("Brak zdefiniowanego powiatu o numerze ") + d.powiat.trimmed() +
                                    QStringLiteral("\nDopisz powiat w menu Definicje -> PIW i spróbuj ponownie!"),
                          QStringLiteral("TextPowiat"));
        o.zaznacz = true;
        return o;
    }
    // Tests only the form of the number, for edits too; its 16-bit range is tested further down,
    // when adding.
    if (!CzyLiczba(d.nr, Gramatyka::ZWykladnikiem)) return zwykla(7, QStringLiteral("Nieprawidłowy numer partii. Popraw!"), QStringLiteral("TextNrPartii"));
    if (d.powiat.isEmpty()) return zwykla(8, QStringLiteral("Wprowadź poprawny numer powiatu!"), QStringLiteral("TextPowiat"));
    const QString dopisz = QStringLiteral("\nDane o lecznicy/lekarzu należy uzupełnić w menu Definicje -> Lekarz");
    if (woj == QLatin1String("02") && d.lecznica.isEmpty())
        return OdmowaOstrzezenie(9, QStringLiteral("Wybierz lecznicę!") + dopisz, QStringLiteral("ComboLecznica"));
    if (woj == QLatin1String("02") && d.lekarz.isEmpty())
        return OdmowaOstrzezenie(10, QStringLiteral("Wybierz lekarza!") + dopisz, QStringLiteral("ComboLekarz"));
    if (d.tkanka.isEmpty())
        return zwykla(11, QStringLiteral("Wybierz rodzaj materiału!") + GdzieUzupelnic(stale, QStringLiteral("TKANKA"), QStringLiteral("Rodzaj materiału")),
                      QStringLiteral("ComboTkanka"));
    // A date box holding no date is named, with the cursor put there, before anything is written.
    struct PoleDaty {
        int numer;
        // A reference into `d`, which outlives the loop, so the texts are not copied.
        const QString& tekst;
        const char* pole;
        const char* nazwa;
    };
    for (const PoleDaty& p : {PoleDaty{18, d.dataPobr, "TextDataPobr", "Data pobrania"},
                              PoleDaty{19, d.dataWyniki, "TextDataWyniki", "Data wprowadzenia wyników"}}) {
        // An empty date passes here for both boxes; whether the results' date may be empty depends
        // on `wyniki` below.
        if (p.tekst.isEmpty() || dataPola(p.tekst)) continue;
        Odmowa o = zwykla(p.numer, KomunikatZlejDaty(QString::fromUtf8(p.nazwa), p.tekst), QString::fromLatin1(p.pole));
        o.zaznacz = true;
        return o;
    }
    // A text that is no date was refused above as 19, so what is caught here is the empty date.
    if (d.wyniki && !dataPola(d.dataWyniki))
        return Odmowa{12,
                      Box{Informacja,
                          QStringLiteral("Przy zaznaczeniu fiszki 'Wszystkie próbki w partii mają przypisane wyniki'\n") +
                              QStringLiteral("wybierz datę przypisania wyników!"),
                          Icon::Information},
                      QStringLiteral("ComDataWyniki"), false};
    if (d.naUzdrowieniu && d.poPoronieniu)
        return OdmowaOstrzezenie(13, QStringLiteral("Nie można zaznaczyć jednocześnie badania na uzdrowieniu i badania po poronieniu!\nPopraw!"));
    if (d.wyjasniajace && d.poPoronieniu)
        return OdmowaOstrzezenie(14, QStringLiteral("Nie można zaznaczyć jednocześnie badania wyjaśniającego i po poronieniu!\nPopraw!"));
    if (woj == QLatin1String("30") && d.probkePobrano.isEmpty())
        return OdmowaOstrzezenie(15, QStringLiteral("Wybierz wartość dla pola: Próbkę pobrano!"), QStringLiteral("ComboProbkePobrano"));
    // An edit stops here: ZapiszPartie does not write the number of an existing batch, so neither
    // its range nor a duplicate matters.
    if (!dodawanie) return std::nullopt;
    // The number is stored as a 16-bit whole number: one outside its range is refused here
    // rather than failing in the write.
    const auto numer = NaCalkowita16(d.nr);
    if (!numer)
        return zwykla(17, QStringLiteral("Numer partii musi być liczbą od -32768 do 32767. Popraw!"),
                      QStringLiteral("TextNrPartii"));
    return PartiaIstnieje(program, *numer, 16);
}

// With `edytowany` set, that row is updated and its id returned; without it a row is inserted. For
// a new batch the result carries either the new id or a refusal, so the caller must look at
// `odmowa` first.
WynikZapisu ZapiszPartie(const sql::Database& program, const DanePartii& d, const QString& kodAktywny,
                         std::optional<qint64> edytowany) {
    QVariantMap w;
    w.insert(QStringLiteral("IlProbek"), d.iloscProbek);
    w.insert(QStringLiteral("Oznaczenie"), d.oznaczenie);
    w.insert(QStringLiteral("LECZNICA"), d.lecznica);
    w.insert(QStringLiteral("LEKARZ"), d.lekarz);
    w.insert(QStringLiteral("KODKRAJ"), d.kodKraju);
    w.insert(QStringLiteral("NazTkanka"), d.tkanka);
    // An empty sampling date leaves the stored one (a new row has none).
    if (!d.dataPobr.isEmpty()) w.insert(QStringLiteral("DataPobr"), dataZPola(d.dataPobr, QStringLiteral("DataPobr")));
    // This column holds "T" or "N", unlike the three after it, which hold "T" or NULL; a query for
    // the unticked ones has to allow for that.
    w.insert(QStringLiteral("NaUzdrowieniu"), d.naUzdrowieniu ? QStringLiteral("T") : QStringLiteral("N"));
    w.insert(QStringLiteral("PoPoronieniu"), tn(d.poPoronieniu));
    w.insert(QStringLiteral("Wyjasniajace"), tn(d.wyjasniajace));
    w.insert(QStringLiteral("Wyniki"), tn(d.wyniki));
    // Unlike the sampling date, an emptied results' date is written as NULL and so clears the
    // stored one.
    w.insert(QStringLiteral("DataWyniki"),
             d.dataWyniki.isEmpty() ? QVariant() : QVariant(dataZPola(d.dataWyniki, QStringLiteral("DataWyniki"))));
    // Elsewhere the two columns stay out of the map, so an edit does not overwrite what they hold.
    if (Wojewodztwo(kodAktywny) == QLatin1String("30")) {
        w.insert(QStringLiteral("CelBadania"), d.celBadania);
        w.insert(QStringLiteral("ProbkePobrano"), d.probkePobrano);
    }
    w.insert(QStringLiteral("Plik1"), d.plik1);
    w.insert(QStringLiteral("Plik2"), d.plik2);
    w.insert(QStringLiteral("Uwagi"), d.uwagi);

    WynikZapisu wynik;
    if (edytowany) {
        // Returns before the number and the district join the map, so an edit never changes
        // either.
        sql::ZapiszPoprawke(program, QStringLiteral("Partia"), *edytowany, w);
        wynik.id = *edytowany;
        return wynik;
    }
    const auto numer = NaCalkowita16(d.nr);
    // Guards the reads of `*numer` below if a caller comes here without SprawdzPartie.
    if (!numer) throw BladPrzepelnienia();
    w.insert(QStringLiteral("Partia"), *numer);
    w.insert(QStringLiteral("POWIAT"), d.powiat.trimmed());
    // The test and the insert hold the file for this workstation alone (BEGIN IMMEDIATE):
    // another workstation's batch of the same number is either seen here or waits. A number
    // another workstation's save has just taken is refused without a turn behind the saves.
    sql::zapiszPoSprawdzeniu(
        program, [&] { return !(wynik.odmowa = PartiaIstnieje(program, *numer, 16)); },
        [&] {
            // Repeated under the lock, because the first test ran before it and its answer may be
            // out of date. `wynik` is captured by reference, so this answer replaces the earlier
            // one, and the insert happens only when there is no refusal.
            wynik.odmowa = PartiaIstnieje(program, *numer, 16);
            if (!wynik.odmowa) wynik.id = program.insert(QStringLiteral("Partia"), w);
        });
    return wynik;
}

Lecznica RozbijLecznice(const QString& tekst) {
    Lecznica l;
    // Tested on the text as given; `z` below always contains the separator.
    l.zMyslnikiem = tekst.contains(MyslnikLecznicy);
    // The added separator ends the first field even in a text without one, so the whole text then
    // becomes the name.
    const QString z = tekst + MyslnikLecznicy;
    l.nazwa = PobierzPole(z, 0, MyslnikLecznicy).trimmed();
    // Only the second field is taken as the town; whatever follows a further separator is dropped.
    l.miasto = l.zMyslnikiem ? PobierzPole(z, 1, MyslnikLecznicy).trimmed() : QString();
    return l;
}

}  // namespace tavrel::wspolne
