/*
 * Reads settlement lines into the cost tables and deletes a district's rows from them. Reading
 * finds the header, takes the district from it, then walks the following lines with the current
 * table as its state: a table line changes it, a row line is converted field by field by wartosc
 * and written as an update or, failing that, an insert. The walk runs in one transaction, while
 * deletion treats each table separately. TabelaKosztow supplies the layout when a table has to be
 * created, so its column names must match those in PolaWiersza.
 */
#include "exports/sprawozdania/rozliczenie.h"

#include "core/exchange/linie.h"
#include "platform/errors.h"
#include "platform/liczby.h"

namespace tavrel::sprawozdania {

namespace {

const QString Naglowek = QStringLiteral("ROZLICZENIEKSIEGOWE;PIW;");
const QString Tabela = QStringLiteral("[TABELA]");

// Tekst is taken unchanged, Kwota may be empty and then becomes Null, and Kod must be a 32-bit
// whole number.
enum class Rodzaj { Tekst, Kwota, Kod };
// nazwa serves both as the key in the row's value map and as the column name in the SQL.
struct Pole {
    const char* nazwa;
    Rodzaj rodzaj;
};
// The row line's fields in their order.
const Pole PolaWiersza[] = {{"KodChoroba", Rodzaj::Tekst},     {"Koszty", Rodzaj::Tekst},
                            {"NazwaParagraf", Rodzaj::Tekst},  {"JM", Rodzaj::Tekst},
                            {"IloscJednostek", Rodzaj::Kwota}, {"KosztJedBrutto", Rodzaj::Kwota},
                            {"KosztCalBrutto", Rodzaj::Kwota}, {"KodParagraf", Rodzaj::Kod},
                            {"KosztCalNetto", Rodzaj::Kwota},  {"Zobowiazania", Rodzaj::Kwota},
                            {"Uwagi", Rodzaj::Tekst}};
// Must equal the length of PolaWiersza, which is indexed up to this number.
constexpr int IlePol = 11;

// A field's value: the number of a file whose fields the database took as they stood, a sign
// and the decimal comma or point (no exponent); a paragraph's code whole within 32 bits.
QVariant wartosc(const QString& tekst, Rodzaj r) {
    if (r == Rodzaj::Tekst) return tekst;
    // An empty paragraph code is refused because it is part of the row's key: in SQL a Null never
    // equals anything, so the update would miss and each reading would add the row again.
    if (tekst.isEmpty()) {
        if (r == Rodzaj::Kod) throw BladTypu();
        return QVariant();
    }
    const auto v = LiczbaWpisana(tekst, Gramatyka::ZeZnakiemIKropka);
    if (!v) throw BladTypu();
    // The text has already passed as a number, so a refusal here is reported as overflow:
    // 3000000000 is a number but does not fit 32 bits.
    if (r == Rodzaj::Kod) {
        const auto k = CalkowitaWpisana32(tekst, Gramatyka::CalaZeZnakiem);
        if (!k) throw BladPrzepelnienia();
        return qint32(*k);
    }
    return *v;
}

}  // namespace

// KodPIW is four characters wide, the length cut from the header. Finansowanie has no field in the
// row line, so reading a file never sets it and an overwrite leaves it as it was.
sql::Table TabelaKosztow(const QString& nazwa) {
    using sql::Typ;
    auto tekst = [](const char* n, int rozmiar) { return sql::Column{QString::fromLatin1(n), Typ::Text, rozmiar, true}; };
    auto kwota = [](const char* n) { return sql::Column{QString::fromLatin1(n), Typ::Double, 0, true}; };
    return {nazwa,
            {tekst("KodPIW", 4), tekst("KodChoroba", 50), tekst("Koszty", 255), tekst("NazwaParagraf", 255),
             tekst("JM", 50), kwota("IloscJednostek"), kwota("KosztJedBrutto"), kwota("KosztCalBrutto"),
             sql::Column{QStringLiteral("KodParagraf"), Typ::Long, 0, true}, kwota("KosztCalNetto"), kwota("Zobowiazania"),
             tekst("Uwagi", 255), tekst("Finansowanie", 255)}};
}

std::optional<QString> WczytajRozliczenie(const sql::Database& baza, const QStringList& linie) {
    int naglowek = -1;
    // The search stops at the first match; a header line repeated further down gets no special
    // treatment and is read as a row.
    for (int i = 0; i < linie.size() && naglowek < 0; ++i)
        if (linie[i].trimmed().startsWith(Naglowek)) naglowek = i;
    if (naglowek < 0) return std::nullopt;
    // The prefix is 24 characters long, so the code is taken from positions 24 to 27 of the
    // trimmed line, counted from 0.
    const QString kodPiw = linie[naglowek].trimmed().mid(Naglowek.size(), 4);
    baza.transaction([&] {
        QString tabela;
        for (int i = naglowek + 1; i < linie.size(); ++i) {
            const QString linia = linie[i].trimmed();
            if (linia.isEmpty()) continue;
            const QStringList pola = linia.split(wymiana::Separator);
            // Errors count lines from 1, so the index is moved by one.
            const int nr = i + 1;
            if (linia.startsWith(Tabela)) {
                // the name stands between the first and the second "|"
                if (pola.size() < 3) throw wymiana::BladWiersza(Blad(nr::ZleWywolanie, QStringLiteral("Brak nazwy tabeli")), nr, 2);
                // Spaces and letter case are evened out first, so " koszty " selects KOSZTY. Only
                // names in TabeleKosztow pass, which keeps other tables from being created or
                // written by a file.
                const QString nazwa = pola[1].trimmed().toUpper();
                if (!TabeleKosztow.contains(nazwa))
                    throw wymiana::BladWiersza(Blad(nr::BrakTabeli, QStringLiteral("Nieznana tabela: ") + pola[1]), nr, 2);
                tabela = nazwa;
                if (!baza.hasTable(tabela)) baza.createTable(TabelaKosztow(tabela));
                continue;
            }
            if (tabela.isEmpty())
                throw wymiana::BladWiersza(Blad(nr::ZleWywolanie, QStringLiteral("Wiersz przed wierszem [TABELA]")), nr);
            // eleven fields, each closed by "|"
            if (pola.size() < IlePol + 1)
                throw wymiana::BladWiersza(Blad(nr::ZleWywolanie, QStringLiteral("Za mało pól")), nr, int(pola.size()));
            QVariantMap w{{QStringLiteral("KodPIW"), kodPiw}};
            for (int p = 0; p < IlePol; ++p)
                w.insert(QString::fromLatin1(PolaWiersza[p].nazwa),
                         wymiana::WPolu(nr, p + 1, [&] { return wartosc(pola[p], PolaWiersza[p].rodzaj); }));
            const QString t = sql::Database::q(tabela);
            const QVariantList klucz{kodPiw, w.value(QStringLiteral("KodParagraf")), w.value(QStringLiteral("NazwaParagraf")),
                                     w.value(QStringLiteral("KodChoroba"))};
            QStringList ustaw;
            QVariantList wartosci;
            // Column names and values are gathered in one pass over the map, so the marks and the
            // bound values keep the same order.
            for (auto it = w.cbegin(); it != w.cend(); ++it) {
                ustaw << sql::Database::q(it.key()) + QStringLiteral(" = ?");
                wartosci << it.value();
            }
            // The twelve SET values must be bound before the four key values, in the order the
            // marks appear; klucz follows the order of the WHERE clause.
            const int zmienione = baza.exec(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + ustaw.join(u',') +
                                                QStringLiteral(" WHERE KodPIW = ? AND KodParagraf = ? AND NazwaParagraf = ? "
                                                               "AND KodChoroba = ?"),
                                            wartosci + klucz);
            // No changed row means the key is new. A key repeated within the file therefore
            // overwrites its earlier row, and the last one stands.
            if (zmienione == 0) baza.insert(tabela, w);
        }
    });
    return kodPiw;
}

void UsunDanePIW(const sql::Database& baza, const QString& kodPiw,
                 const std::function<void(const QString& tytul)>& blad) {
    // There is no common transaction, so rows already deleted from earlier tables stay deleted
    // when a later table fails.
    for (const QString& t : TabeleKosztow) {
        try {
            baza.exec(QStringLiteral("DELETE FROM ") + sql::Database::q(t) + QStringLiteral(" WHERE KodPIW = ?"), {kodPiw});
        } catch (const Blad&) {
            blad(QStringLiteral("Usuwanie ") + t + QStringLiteral(" Where KodPIW = '") + kodPiw + u'\'');
        }
    }
}

}  // namespace tavrel::sprawozdania
