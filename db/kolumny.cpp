/*
 * Rebuilds or adds single columns in an existing database and converts the stored values on the
 * way. A probe runs a harmless query and reads the error number: a missing column is added and its
 * one-time migration run in the same transaction, while a missing table is looked up in a short
 * list of creators. Changing a column goes through the temporary column TabelaTMP, because the new
 * definition has to end up under the old name; values cross over by plain SQL between text types
 * and through KonwertujWartosc otherwise. The two paths meet in the PartiaG.Wlasciciel migration,
 * which calls ZmienDlugPola inside the probe's transaction.
 */
#include "db/kolumny.h"

#include "core/wiek.h"
#include "db/instalacja.h"
#include "db/maszyneria.h"
#include "db/tabele_sond.h"
#include "db/utrata_do_okna.h"
#include "db/widok_komunikatow.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"

#include <QDateTime>
#include <cmath>

namespace tavrel::db {

namespace {

const QString Tmp = QStringLiteral("TabelaTMP");

Blad bladKonwersji(const QVariant& v) {
    return Blad(nr::KonwersjaTypu, QStringLiteral("Błąd konwersji typu danych: '%1'.").arg(v.toString()));
}

// Tells by the type held, not by the content: the text "5" gives false here and is parsed later by
// liczba, while a Bool counts as a number.
bool jestLiczba(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool: return true;
    default: return false;
    }
}

// Callers turn blank text into Null before coming here, so what fails to parse is a real
// conversion error. The throw ends the whole column change, since KonwertujWartosc runs inside its
// transaction.
double liczba(const QVariant& v) {
    if (jestLiczba(v)) return v.toDouble();
    // a text column's value, as a person typed it (older files kept the point or the comma)
    const auto d = LiczbaWpisana(v.toString(), Gramatyka::ZWykladnikiemIKropka);
    if (!d) throw bladKonwersji(v);
    return *d;
}

// Drops the temporary column an earlier interrupted change left, or keeps its values
// under a free name.
void uprzatnijTmp(const sql::Database& baza, const QString& tabela) {
    const auto tmp = Pole(baza, tabela, Tmp);
    if (!tmp) return;
    const int pelne =
        baza.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NOT NULL").arg(N(tabela), N(tmp->name))).toInt();
    // The count covers non-null values, so a leftover with rows but nothing in them is still
    // dropped. The name tmp->name is used instead of Tmp because Pole ignores letter case and the
    // stored spelling may differ.
    if (pelne == 0) {
        baza.dropColumn(tabela, tmp->name);
        return;
    }
    // Tries numbers upwards until a name is free: with TabelaTMP1 already taken, the leftover
    // becomes TabelaTMP2. Either way the name TabelaTMP is free when this function returns.
    for (int i = 1;; ++i) {
        const QString nazwa = Tmp + QString::number(i);
        if (!Pole(baza, tabela, nazwa)) {
            baza.renameColumn(tabela, tmp->name, nazwa);
            return;
        }
    }
}

}  // namespace

// Null leaves before any type is looked at. Blank text turns into Null for the number, Boolean and
// date types, but Text and Memo keep it, so an empty string survives a change between text types.
QVariant KonwertujWartosc(const QVariant& v, sql::Typ typ) {
    if (v.isNull()) return QVariant();
    // A numeric value is never blank, so a stored 0 stays 0 and does not become Null.
    const bool pusty = !jestLiczba(v) && v.toString().trimmed().isEmpty();
    switch (typ) {
    case sql::Typ::Text:
    case sql::Typ::Memo:
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is written as 0.3
            // and not 0.30000000000000004. The point then becomes a comma, so 2.5 is stored as
            // "2,5", a form liczba can read back.
            QString s = QString::number(v.toDouble(), 'g', 15);
            s.replace('.', ',');
            return s;
        }
        return v.toString();
    case sql::Typ::Byte:
    case sql::Typ::Integer:
    case sql::Typ::Long:
        if (pusty) return QVariant();
        // Two failures end in the same error: liczba throws for text that is no number, and an
        // empty result of calkowita falls through to the throw below.
        if (const auto n = calkowita(liczba(v))) return QVariant(*n);
        throw bladKonwersji(v);
    case sql::Typ::Currency:
    case sql::Typ::Single:
    case sql::Typ::Double:
        if (pusty) return QVariant();
        return QVariant(liczba(v));
    case sql::Typ::Boolean: {
        if (pusty) return QVariant();
        if (jestLiczba(v)) return QVariant(v.toDouble() != 0);
        // Trimming and upper-casing first lets " tak " match "TAK". Text that is none of the six
        // words has to read as a number, so "0" gives false, "1" gives true and "abc" raises the
        // conversion error.
        const QString s = v.toString().trimmed().toUpper();
        if (s == QLatin1String("T") || s == QLatin1String("TAK") || s == QLatin1String("TRUE")) return true;
        if (s == QLatin1String("N") || s == QLatin1String("NIE") || s == QLatin1String("FALSE")) return false;
        return QVariant(liczba(v) != 0);
    }
    case sql::Typ::Date: {
        if (pusty) return QVariant();
        // Values that already are dates pass unchanged, which keeps the time of a QDateTime.
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) return v;
        const QString s = v.toString().trimmed();
        // a stored date's ISO form (a date alone stays a date, one with its time a moment), else
        // the program's own (its day and month also of one digit)
        if (const QDateTime c = ChwilaIso(s); c.isValid()) return s.size() == 10 ? QVariant(c.date()) : QVariant(c);
        if (const auto d = CzytajDate(s)) return *d;
        throw bladKonwersji(v);
    }
    case sql::Typ::LongBinary: return v;
    }
    return v;
}

// The order is fixed: free the temporary name, fill TabelaTMP with converted values, drop the old
// column, add it again under its own name, copy back, drop TabelaTMP. An exception at any of these
// steps leaves through the transaction, so a half-built column does not remain.
bool ZmienDlugPola(const sql::Database& baza, const QString& nazwaTabeli, const QString& nazPole, sql::Typ typ,
                   bool zerDlDozw, int rozmiar) {
    try {
        const QString tabela = NazwaTabeli(baza, nazwaTabeli);
        const auto pole = Pole(baza, tabela, nazPole);
        if (!pole)
            throw Blad(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1").arg(nazPole));
        // Single is settled by type because its callers may pass a size of 0, while RozmiarPola
        // reports 4 for it. Without this line an already converted column would be rebuilt at each
        // call.
        if (typ == sql::Typ::Single && pole->type == sql::Typ::Single) return true;
        if (RozmiarPola(*pole) == rozmiar) return true;

        // Takes the spelling stored in the file, not the caller's, so a change of type does not
        // also change the letter case of the name.
        const sql::Column nowa{pole->name, typ, typ == sql::Typ::Single ? 0 : rozmiar, zerDlDozw};
        baza.transaction([&] {
            // Has to come before the addColumn below, which needs the name TabelaTMP to be unused.
            uprzatnijTmp(baza, tabela);
            baza.addColumn(tabela, {Tmp, typ, nowa.size, zerDlDozw});
            const auto tekst = [](sql::Typ t) { return t == sql::Typ::Text || t == sql::Typ::Memo; };
            if (tekst(typ) && tekst(pole->type)) {
                // Text into text keeps every value as it is: one statement for the table.
                baza.exec(QStringLiteral("UPDATE %1 SET %2 = %3").arg(N(tabela), N(Tmp), N(pole->name)));
            } else {
                // Row identifiers are read together with the values, identifier first, so each
                // converted value can be written back to exactly its own row; the tables have no
                // key to do this with.
                const auto wiersze =
                    baza.select(QStringLiteral("SELECT %3 AS r, %1 AS v FROM %2").arg(N(pole->name), N(tabela), baza.id()));
                for (const sql::Row& w : wiersze)
                    baza.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(N(tabela), N(Tmp), baza.id()),
                              {KonwertujWartosc(w.value(1), typ), w.value(0)});
            }
            // The old column must go before the new one is added, as both have the same name. From
            // here until the copy back, TabelaTMP is the sole holder of the values.
            baza.dropColumn(tabela, pole->name);
            baza.addColumn(tabela, nowa);
            // No conversion is needed now: both columns were declared with the same type and size.
            baza.exec(QStringLiteral("UPDATE %1 SET %2 = %3").arg(N(tabela), N(nowa.name), N(Tmp)));
            baza.dropColumn(tabela, Tmp);
        });
        return true;
    } catch (const Blad& b) {
        // These two numbers give false without a message. The remaining errors are either raised
        // on to the window that tells them or shown here.
        if (b.numer == 1 || b.numer == nr::BrakKolumny) return false;
        if (UtrataDoOkna::przekazuje(b)) throw;
        powiedz::blad(biezacyBlad(), QStringLiteral("ZmienDlugPola-") + NumerIOpis(b));
        return false;
    }
}

namespace {

// A table that later versions introduced, created when a probe finds it missing. The
// programme databases add their own rows here as they come (vaccine, ASF farm and
// wild-boar registers, Salmonella henhouses).
struct NowaTabela {
    QString tabela;
    QStringList kolumny;  // the probed columns that create it; empty: any
    // Gets the open handle as well as the path: the table creators in the list work by path, while
    // the default row of Rachunek is written through the handle.
    std::function<void(const sql::Database& baza, const QString& sciezka)> utworz;
};

const QList<NowaTabela>& noweTabele() {
    static const QList<NowaTabela> lista{
        {QStringLiteral("Gospodarstwo"), {},
         [](const sql::Database&, const QString& s) { CreateTableGospodarstwo(s, QStringLiteral("Gospodarstwo")); }},
        {QStringLiteral("Rachunek"), {},
         [](const sql::Database& b, const QString& s) {
             // The table has to exist before its default row can be written.
             CreateTableRachunek(s, QStringLiteral("Rachunek"));
             DomyslnyWierszRachunku(b);
         }},
        {QStringLiteral("PartiaG"), {QStringLiteral("IlAmpulekB"), QStringLiteral("PartiaG")},
         [](const sql::Database&, const QString& s) { CreateTablePartiaGGr(s, QStringLiteral("PartiaG")); }},
    };
    return lista;
}

// The first row of a table (tables have no key: the first row is the first stored).
QString pierwszyWiersz(const sql::Database& baza, const QString& tabela) {
    // The fragment is complete in itself and is appended to an UPDATE. In an empty table min()
    // gives NULL, the comparison matches nothing and no row is changed.
    return QStringLiteral(" WHERE %2 = (SELECT min(%2) FROM %1)").arg(N(tabela), baza.id());
}

// Serology months of the older layout kept the owner with each sample: a herd seat gets
// the owner of its first sample that has one; then five columns get their present forms.
void wlascicielDoGospodarstw(const sql::Database& baza) {
    // The owner is copied only where the older Badanie still has that column; the column changes
    // below are tried in either case.
    if (Pole(baza, QStringLiteral("Badanie"), QStringLiteral("Wlasciciel"))) {
        const QString probka = QStringLiteral("FROM Badanie b WHERE b.PartiaG = PartiaG.PartiaG AND length(b.Wlasciciel) > 0");
        // The same sample condition is used twice on purpose. EXISTS limits the update to seats
        // that have a sample with an owner; without it the subquery would give NULL for the others
        // and overwrite what they hold.
        baza.exec(QStringLiteral("UPDATE PartiaG SET Wlasciciel = (SELECT b.Wlasciciel %1 ORDER BY b.%2 LIMIT 1) "
                                 "WHERE EXISTS (SELECT 1 %1)")
                      .arg(probka, baza.id()));
    }
    ZmienDlugPola(baza, QStringLiteral("PartiaG"), QStringLiteral("NRGOSPOD"), sql::Typ::Text, true, 13);
    ZmienDlugPola(baza, QStringLiteral("Badanie"), QStringLiteral("Rasa"), sql::Typ::Text, true, 12);
    ZmienDlugPola(baza, QStringLiteral("Badanie"), QStringLiteral("Masc"), sql::Typ::Text, true, 21);
    // An age kept as text keeps its text beside its number ("9,10" is not "9,1").
    const auto wiek = Pole(baza, QStringLiteral("Badanie"), QStringLiteral("Wiek"));
    // Must run before Wiek becomes Single below, because afterwards "9,10" is just 9.1 and its
    // text cannot be recovered. Blank texts and those longer than the target column are left out.
    if (wiek && wiek->type == sql::Typ::Text && Pole(baza, QStringLiteral("Badanie"), KolumnaTekstuWieku))
        baza.exec(QStringLiteral("UPDATE Badanie SET %1 = TRIM(Wiek) WHERE length(TRIM(Wiek)) BETWEEN 1 AND %2")
                      .arg(N(KolumnaTekstuWieku))
                      .arg(DlugoscTekstuWieku));
    // The 0 is not a length: for Single the size is ignored, and a Wiek that already is Single is
    // left alone.
    ZmienDlugPola(baza, QStringLiteral("Badanie"), QStringLiteral("Wiek"), sql::Typ::Single, false, 0);
    ZmienDlugPola(baza, QStringLiteral("Badanie"), QStringLiteral("Ciaza"), sql::Typ::Text, true, 3);
}

// Runs after the column was added and inside the same transaction. Names are compared exactly,
// apart from the OPERATORZY table; a pair without a branch needs no data and passes through
// untouched.
void migracja(const sql::Database& baza, const QString& tabela, const QString& kolumna) {
    auto jest = [&](const char* t, const char* k) { return tabela == QLatin1String(t) && kolumna == QLatin1String(k); };
    auto ustawPierwszy = [&](const QString& wartosc) {
        // An empty default writes nothing, so the new column keeps the state it was added in.
        if (wartosc.isEmpty()) return;
        baza.exec(QStringLiteral("UPDATE %1 SET %2 = ?").arg(N(tabela), N(kolumna)) + pierwszyWiersz(baza, tabela), {wartosc});
    };
    if (jest("PartiaG", "Wlasciciel")) {
        wlascicielDoGospodarstw(baza);
    } else if (jest("Podatnik", "Uzytkownik")) {
        ustawPierwszy(QStringLiteral("LEKARZ"));
    } else if (jest("Choroba", "Wynik")) {
        // The result depends on the code of each disease, so it is worked out row by row and
        // written by row identifier.
        const auto choroby = baza.select(QStringLiteral("SELECT %1 AS r, KodChoroba FROM Choroba WHERE Wynik IS NULL").arg(baza.id()));
        for (const sql::Row& c : choroby)
            baza.exec(QStringLiteral("UPDATE Choroba SET Wynik = ? WHERE %1 = ?").arg(baza.id()),
                      {KolWynik(c.text(QStringLiteral("KodChoroba"))), c.value(0)});
    } else if (jest("Podatnik", "DrukSzerokiAuj")) {
        ustawPierwszy(QStringLiteral("T"));
    } else if (jest("StalyMonitoring", "BadanieNrX")) {
        baza.exec(QStringLiteral("UPDATE StalyMonitoring SET BadanieNrX = '1' WHERE BadanieNrX IS NULL"));
    } else if (tabela.toUpper() == QLatin1String("OPERATORZY") && kolumna.startsWith(QLatin1String("Upr"))) {
        baza.exec(QStringLiteral("UPDATE %1 SET %2 = 'T'").arg(N(tabela), N(kolumna)));
    } else if (jest("Podatnik", "MailLabASF")) {
        ustawPierwszy(DomyslnyMailLabASF());
    } else if (jest("Podatnik", "MailLabAIV")) {
        ustawPierwszy(DomyslnyMailLabAIV());
    }
}

}  // namespace

// The count is thrown away; what matters is whether the statement raises an error. The compared
// literal suits the column's type so that the comparison itself does not fail.
void SondaKolumny(const sql::Database& baza, const QString& tabela, const QString& kolumna, sql::Typ typ) {
    QString warunek;
    switch (typ) {
    case sql::Typ::Byte:
    case sql::Typ::Integer:
    case sql::Typ::Long:
    case sql::Typ::Single: warunek = QStringLiteral(" = 0"); break;
    case sql::Typ::Date: warunek = QStringLiteral(" = '1111-11-11'"); break;
    default: warunek = QStringLiteral(" = '0'"); break;
    }
    // The column is named with its table: a column missing from a table of the same name
    // must be missing, not read as the table's whole row (as the server would).
    baza.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %1.%2").arg(N(tabela), N(kolumna)) + warunek);
}

// A column that is not Text passes at any length. For Text, a width of 13 passes for 13 and raises
// for 21; a Text column without a stated size counts as 255. A missing table is raised from within
// Pole.
void SondaSzerokosci(const sql::Database& baza, const QString& tabela, const QString& kolumna, int dlugosc) {
    const auto pole = Pole(baza, tabela, kolumna);
    if (!pole)
        throw Blad(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1").arg(kolumna));
    if (pole->type == sql::Typ::Text && RozmiarPola(*pole) < dlugosc)
        throw Blad(nr::ZaDlugi,
                   QStringLiteral("Pole jest za małe, aby przyjąć dane, które próbujesz dodać (%1).").arg(pole->name));
}

Sprawdzenie SprBrakKol(const sql::Database& baza, const QString& tabela, const QString& nazBrakKol, sql::Typ typ,
                       bool zerDlDozw, int rozmiar) {
    // The number is carried out of the try block so that the repair runs outside it: errors while
    // adding or creating then reach the caller and are not shown as a failed probe.
    int numer = 0;
    try {
        SondaKolumny(baza, tabela, nazBrakKol, typ);
        return Sprawdzenie::Jest;
    } catch (const Blad& b) {
        numer = b.numer;
        if (numer != nr::BrakKolumny && numer != nr::BrakTabeli) {
            if (UtrataDoOkna::przekazuje(b)) throw;
            powiedz::blad(biezacyBlad(), QStringLiteral("SprBrakKol"));
            return Sprawdzenie::Blad;
        }
    }
    if (numer == nr::BrakTabeli) {
        for (const NowaTabela& n : noweTabele()) {
            // An entry with a column list answers just for those columns: probing
            // PartiaG.IlAmpulekB creates the missing table, but probing PartiaG.Wlasciciel on a
            // missing PartiaG ends as Pominieta.
            if (n.tabela != tabela || (!n.kolumny.isEmpty() && !n.kolumny.contains(nazBrakKol))) continue;
            n.utworz(baza, baza.path());
            return Sprawdzenie::TabelaUtworzona;
        }
        return Sprawdzenie::Pominieta;
    }
    baza.transaction([&] {
        // The column has to exist before migracja fills it. The table is addressed by its stored
        // spelling here, while migracja receives the caller's.
        baza.addColumn(NazwaTabeli(baza, tabela), {nazBrakKol, typ, rozmiar, zerDlDozw});
        migracja(baza, tabela, nazBrakKol);
    });
    return Sprawdzenie::Dodana;
}

}  // namespace tavrel::db
