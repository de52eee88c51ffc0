/*
 * Checks what the batch frame holds and stores it as a row of Partia. The texts pass through
 * SprawdzPartieWlosien first, which needs only the client register (`stale`), and then through
 * ZapiszPartieWlosien, which turns the same texts into columns of the month's database
 * (`program`). The write does not repeat the first ten checks, so it has to follow them: a date it
 * cannot read would simply be stored as null. No box is opened here; a refusal goes back to the
 * caller with its text and the name of the field concerned.
 */
#include "programmes/trichinella/partia_wlosien.h"
#include "platform/data_wpisana.h"
#include "platform/sql/poprawki.h"

#include "platform/errors.h"
#include "platform/liczby.h"
#include "programmes/common/partie.h"
#include "programmes/common/wartosci_pol.h"

namespace tavrel::wlosnie {


// The whole row is fetched because OpisKlienta builds its text from several of its columns. The
// number is matched exactly as given, so a caller holding typed text trims it first, as
// SprawdzPartieWlosien does.
std::optional<sql::Row> ZnajdzKlienta(const sql::Database& stale, const QString& wni) {
    return stale.first(QStringLiteral("SELECT * FROM ZAKLAD WHERE IdRzezni = ?"), {wni});
}

// With the locality, a client reads for example "Ubojnia, Zalesie Polna 3, 00-000 Miasto, tel.:
// 123"; without it, the street follows the name directly.
QString OpisKlienta(const sql::Row& r, bool zMiejscowoscia) {
    auto t = [&](const char* k) { return r.text(QString::fromLatin1(k)); };
    QString s = t("Nazwa") + QStringLiteral(", ");
    if (zMiejscowoscia) s += t("Miejscowosc") + u' ';
    return s + t("Ulica") + QStringLiteral(", ") + t("KodPocztowy") + u' ' + t("Miasto") + QStringLiteral(", tel.: ") +
           t("Telefon");
}

QString BrakKlientaWlosien(const QString& wni) {
    return QStringLiteral("Brak klienta o numerze: ") + wni +
           QStringLiteral(" w kartotece klientów.\n"
                          "Otworzę teraz kartotekę klientów: dodaj w niej klienta przyciskiem „Dodaj”, zapisz go "
                          "przyciskiem „Zapisz”, a następnie wstaw do partii przyciskiem „Pobierz”.\n"
                          "Dane wpisane w partii pozostaną bez zmian.");
}

const QString PustyRejestrKlientow = QStringLiteral(
    "Brak danych o zakładzie. Uzupełnij dane o zakładach!\n"
    "Zakład dodasz w menu Definicje → Zakład przyciskiem „Dodaj”.");

// The order decides which message the user sees when several things are wrong, and later checks
// lean on earlier ones.
std::optional<Odmowa> SprawdzPartieWlosien(const DanePartiiWlosien& d, const sql::Database& stale) {
    const QString nr = d.nr.trimmed();
    if (nr.isEmpty()) return OdmowaZwykla(1, QStringLiteral("Wprowadź numer partii!"), QStringLiteral("TextNrPartii"));
    // An empty register is told apart before the client is looked up; otherwise each number would
    // be reported as one unknown client and the user would not learn that the register has no rows
    // at all.
    if (!stale.first(QStringLiteral("SELECT 1 FROM ZAKLAD")))
        return OdmowaZwykla(2, PustyRejestrKlientow);
    const QString wni = d.zaklad.trimmed();
    // This refusal is built by hand because it offers Ok and Cancel, with Ok as its answer, while
    // the other checks use the helpers for plain messages.
    if (!ZnajdzKlienta(stale, wni))
        return Odmowa{3,
                      {QStringLiteral("Uwaga!"),
                       QStringLiteral("W bazie danych brak zdefiniowanego zakładu: ") + wni +
                           QStringLiteral(".\nDopisz zakład (menu Definicje->Zakład) a następnie Zapisz lub Wczytaj plik "
                                          "ponownie!"),
                       msg::Icon::Warning, msg::Buttons::OkCancel, msg::Answer::Ok},
                      QStringLiteral("TextZaklad"),
                      true};
    // Only the form of the number is judged here, not its range: 40000 passes this check and is
    // stopped by ZapiszPartieWlosien, whose column takes 16-bit numbers.
    if (!wspolne::CzyLiczba(nr, Gramatyka::ZWykladnikiem))
        return OdmowaZwykla(4, QStringLiteral("Nieprawidłowy numer partii. Popraw!"), QStringLiteral("TextNrPartii"));
    if (d.zaklad.isEmpty())
        return OdmowaZwykla(5, QStringLiteral("Wprowadź poprawny numer zakładu!"), QStringLiteral("TextZaklad"));
    // One check number covers two cases: an empty box asks for a date, a filled one that DataPola
    // cannot read asks for the format to be corrected. Past this point both dates are readable,
    // which is what dataLubNull counts on.
    const auto data = [](int numer, const QString& tekst, const QString& jaka, const QString& pole) -> std::optional<Odmowa> {
        if (tekst.trimmed().isEmpty()) return OdmowaInformacja(numer, QStringLiteral("Wybierz datę ") + jaka + u'!', pole);
        if (!DataPola(tekst.trimmed()))
            return OdmowaInformacja(numer, QStringLiteral("Popraw datę ") + jaka + QStringLiteral(" do formatu dd.mm.rrrr"),
                                    pole);
        return std::nullopt;
    };
    if (auto o = data(6, d.dataUboju, QStringLiteral("uboju"), QStringLiteral("TextDataUboju"))) return o;
    if (auto o = data(7, d.dataPobr, QStringLiteral("pobrania"), QStringLiteral("TextDataPobr"))) return o;
    if (d.kodPiw.isEmpty())
        return OdmowaZwykla(8, QStringLiteral("Wprowadź 4-cyfrowy kod powiatu!"), QStringLiteral("TextKodPiw"));
    if (d.miejscowosc.isEmpty())
        return OdmowaZwykla(9, QStringLiteral("Wprowadź miejscowość pobrania!"), QStringLiteral("TextMiejscowoscPobr"));
    if (d.lekarz.isEmpty())
        return OdmowaZwykla(10, QStringLiteral("Wybierz lekarza pobierającego próbki!"), QStringLiteral("ComboLekarz"));
    return std::nullopt;
}

// The shared batch check gets this laboratory's refusal number, 11, and its closing advice. The
// answer holds only as long as nobody else inserts, so ZapiszPartieWlosien asks inside its
// transaction.
std::optional<Odmowa> PartiaWlosienIstnieje(const sql::Database& program, int nr) {
    return wspolne::PartiaIstnieje(program, nr, 11, QStringLiteral("Popraw nr partii!"));
}

namespace {

// The null carries the date type, so the column gets a typed empty value instead of text that is
// not a date.
QVariant dataLubNull(const QString& t) {
    const auto d = DataPola(t.trimmed());
    return d ? QVariant(*d) : QVariant(QMetaType(QMetaType::QDate));
}

}  // namespace

WynikPartiiWlosien ZapiszPartieWlosien(const sql::Database& program, const DanePartiiWlosien& d,
                                       std::optional<qint64> edytowany) {
    // The batch number is left out of these columns on purpose: an edit writes them as they are
    // and so cannot renumber the batch; only a new row gets "Partia" added below.
    QVariantMap w{{QStringLiteral("WNI"), d.zaklad.trimmed()},
                  {QStringLiteral("TypWNI"), d.typWNI},
                  {QStringLiteral("DataUboju"), dataLubNull(d.dataUboju)},
                  {QStringLiteral("DataPobr"), dataLubNull(d.dataPobr)},
                  {QStringLiteral("GodzPobr"), d.godzPobr},
                  {QStringLiteral("NrTac"), d.nrTac},
                  {QStringLiteral("IlProbek"), d.iloscProbek},
                  {QStringLiteral("MiejscowoscPobr"), d.miejscowosc},
                  {QStringLiteral("KodPIW"), d.kodPiw},
                  {QStringLiteral("Lekarz"), d.lekarz},
                  {QStringLiteral("Uwagi"), d.uwagi}};
    WynikPartiiWlosien wynik;
    if (edytowany) {
        sql::ZapiszPoprawke(program, QStringLiteral("Partia"), *edytowany, w);
        wynik.id = *edytowany;
        // The number reported after an edit is read from the box, not from the stored row, and is
        // 0 when the text is not a whole number.
        wynik.nr = CalkowitaWpisana(d.nr, Gramatyka::CalaZeZnakiem).value_or(0);
        return wynik;
    }
    const auto nr = wspolne::NaCalkowita16(d.nr.trimmed());
    // Thrown before the transaction opens, so a number beyond 16 bits leaves the database
    // untouched.
    if (!nr) throw BladPrzepelnienia();
    program.transaction([&] {
        // The check and the insert share one transaction, so no other workstation can take the
        // number between them. On a refusal the lambda returns before inserting: `id` stays -1 and
        // `wolny` holds the number to propose. A caller must therefore look at `odmowa` before it
        // uses `id`.
        if ((wynik.odmowa = PartiaWlosienIstnieje(program, *nr))) {
            wynik.wolny = wspolne::ProponowanyNrPartii(program);
            return;
        }
        w.insert(QStringLiteral("Partia"), *nr);
        wynik.id = program.insert(QStringLiteral("Partia"), w);
        wynik.nr = *nr;
    });
    return wynik;
}

}  // namespace tavrel::wlosnie
