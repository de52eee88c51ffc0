/*
 * Builds the Salmonella register as lines of text fields, writes them to a file and offers to send
 * it by mail. EksportujRaport supplies the report's name, filter and writer, while
 * EksportSalmonelli runs the dialogs around them, so another kind of file can use the same course.
 * RaportSalmonelli only reads the database and returns the lines with a description of each for
 * refusals. SprBrakWNI and PierwszyBrakPobrania stand apart from that course: one fills in missing
 * WNI values, the other finds a test without its sampling date or hour. The clock is shared by the
 * whole process and can be set by UstawZegar.
 */
#include "programmes/salmonella/raport.h"

#include "core/exchange/komunikaty.h"
#include "core/globals.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "db/naglowki.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/zrodlo_danych.h"
#include "platform/dateformat.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QSqlRecord>

namespace tavrel::salmonella {

namespace {

// Empty in normal running; Zegar() then gives the system time.
std::optional<QDateTime> zegarTestu;

// The current folder, set back however the export ends.
struct ZachowanyFolder {
    // The folder is taken when the object is created, so it must be declared before anything that
    // may change the current folder. The destructor also runs on an early return or an exception.
    QString folder = QDir::currentPath();
    ~ZachowanyFolder() { QDir::setCurrent(folder); }
};

// How a field is named in a refusal: its heading in the windows, the name only where none
// is declared.
QString nazwaPola(const QString& pole) {
    const QString n = db::NaglowekPola(pole);
    return n.isEmpty() ? pole : n;
}

// One section: its marker, the record's name for a refusal and the rows' fields.
struct Sekcja {
    QString tabela;
    QString kolejnosc;
    // Points to the static lists below, which live as long as the program, so a Sekcja owns
    // nothing here.
    const QStringList* pola;
    QString naglowek;  // how the windows head such a record
};

// Names a row the way a user can find it. Farm 12 gives "FERMA nr 12", its henhouse 3 gives
// "KURNIK nr 3 fermy nr 12", and a flock or a test adds henhouse, flock number and year. For a
// test its own number follows, because one flock may have several.
QString rekord(const QString& naglowek, const sql::Row& r, const QString& tabela) {
    const QString ferma = r.text(QStringLiteral("IdFerma"));
    if (tabela == QLatin1String("Ferma")) return naglowek + QStringLiteral(" nr ") + ferma;
    if (tabela == QLatin1String("Kurnik"))
        return naglowek + QStringLiteral(" nr ") + r.text(QStringLiteral("Kurnik")) + QStringLiteral(" fermy nr ") + ferma;
    QString s = naglowek + QStringLiteral(" fermy nr ") + ferma + QStringLiteral(": kurnik ") + r.text(QStringLiteral("Kurnik")) +
                QStringLiteral(", kolejne stado ") + r.text(QStringLiteral("KolejneStado")) + QStringLiteral(", rok ") +
                r.text(QStringLiteral("Rok"));
    if (tabela == QLatin1String("Badanie")) s += QStringLiteral(", nr badania ") + r.text(QStringLiteral("IdBadanie"));
    return s;
}

}  // namespace

// The order of the names is the order of the fields in the line, so a name added or moved shifts
// the fields after it. Each name must be a column of the table; the empty one at the end writes an
// empty closing field.
const QStringList& PolaRaportuFermy() {
    static const QStringList p{
        "IdFerma", "Klasa", "Podklasa", "WNI", "RodzajStada", "LiniaProdukcyjna", "StadObjetychProgramem",
        "StadDoroslychObjetychProgramem", "PtakowWStadachWDniuWstawienia", "StadWOdchowieObjetychProgramem",
        "PtakowWStadachWOdchowieWDniuWstawienia", "StadNieObjetychProgramem", "PtakowWStadachNieObjetychProgramem",
        "StadZbadanychWRamachBadanWlascicielskich", "StadZbadanychWRamachBadanUrzedowych",
        "StadZbadanychWRamachBadanWlascicielskichIUrzedowych", "Nazwisko", "Imie", "JednorazowaObsadaPowyzej40000Ptakow",
        "ZezwolenieZintegrowane", "Miejscowosc", "Ulica", "KodPocztowy", "Poczta", "Gmina", "NrGeodezyjnyDzialki",
        "FermaMiejscowosc", "FermaUlica", "FermaKodPocztowy", "FermaPoczta", "FermaGmina", "NazwaPodmiotu",
        "GPSszerokosc", "GPSdlugosc", "LiczbaKurnikow", ""};
    return p;
}

const QStringList& PolaRaportuStada() {
    static const QStringList p{
        "IdStado", "IdFerma", "WNI", "Kurnik", "KolejneStado", "Rok", "RodzajStada", "LiniaProdukcyjna",
        "StadoObjeteProgramem", "StadoDoroslychObjetychProgramem", "PtakowWStadzieWDniuWstawienia",
        "StadoWOdchowieObjeteProgramem", "PtakowWStadzieWOdchowieWDniuWstawienia", "StadoNieObjeteProgramem",
        "PtakowWStadzieNieObjetychProgramem", "StadoZbadaneWRamachBadanWlascicielskich",
        "StadoZbadaneWRamachBadanUrzedowych", "StadoZbadaneWRamachBadanWlascicielskichIUrzedowych",
        "DataPlanowanieBadania1", "DataPlanowanieBadania2", "DataPlanowanieBadania3", "DataLikwidacjiStada",
        "DataWstawieniaStada", "WNIRzezni", "HalaProdukcyjna", "PoprzedniNrStada", "PoprzedniKurnik", "PoprzedniRok",
        "SzczepienieEnteritidis", "SzczepienieTyphimurium", "NazwaSzczepionki", ""};
    return p;
}

// The empty name after "Szczep" holds a place in the middle of the line. Without it
// "NrSprawozdaniaBadanSalmonella" and everything behind it would move one field to the left.
const QStringList& PolaRaportuBadania() {
    static const QStringList p{
        "IdBadanie", "IdFerma", "WNI", "Kurnik", "KolejneStado", "Rok", "PoprzedniNrStada", "Nazwisko", "Imie",
        "Miejscowosc", "Ulica", "KodPocztowy", "Poczta", "PtakowWStadzieWDniuWstawienia", "EtapProdukcji",
        "TypUtrzymania", "SzczepienieEnteritidis", "NazwaSzczepionki", "DataOstatniegoSzczepienia", "TypProbki",
        "DataPobrania", "GodzPobrania", "DataDoLab", "GodzDoLab", "DataZakBad", "WiekTyg", "PtakowWStadzieWDniuPobrania",
        "RodzajMaterialu", "Laboratorium", "ProbekPobranychZJednegoStada", "Wynik", "StwierdzonySerotyp", "InnySerotyp",
        "InnyWynik", "PtakowZniszczonychZOdszkodowaniem", "PtakowPoddanychObrobceZOdszkodowaniem",
        "JajZniszczonychZOdszkodowaniem", "JajNaProduktyJajeczneZOdszkodowaniem", "PtakowZniszczonychBezOdszkodowania",
        "PtakowPoddanychObrobceBezOdszkodowania", "JajZniszczonychBezOdszkodowania",
        "JajNaProduktyJajeczneBezOdszkodowania", "TonPaszZniszczonychZOdszkodowaniem",
        "TonPaszPoddanychObrobceZOdszkodowaniem", "DataPobraniaNaSkutecznoscDezynfekcji",
        "DataZakBadNaSkutecznoscDezynfekcji", "WynikBadaniaNaSkutecznoscDezynfekcji",
        "DatyKolejnychProbNaSkutecznoscDezynfekcji", "SzczepienieTyphimurium", "Szczep", "",
        "NrSprawozdaniaBadanSalmonella", "NrRachunkuZaBadaniaSalmonella", "NrSprawozdaniaBadanWodyStadoDodatnie",
        "NrRachunkuZaBadaniaWodyStadoDodatnie", "NrSprawozdaniaBadanPaszyStadoDodatnie",
        "NrRachunkuZaBadaniaPaszyStadoDodatnie", "McPrzeslaniaInformacjiStwierdzenieSerotypu",
        "NrSprawozdaniaBadanSciolkiStadoDodatnie", "NrRachunkuZaBadaniaSciolkiStadoDodatnie", "PoprzedniKurnik",
        "PoprzedniRok", "HalaProdukcyjna"};
    return p;
}

// WNI is taken from the henhouse row itself here; only flocks and tests get it from the farm.
const QStringList& PolaRaportuKurnika() {
    static const QStringList p{"IdKurnik", "IdFerma", "WNI", "Kurnik", "Nazwa", "MaksymalnaObsada"};
    return p;
}

// linie and opisy grow in step: each line appended to one needs an entry in the other, or a
// refusal would name the wrong record. A marker line gets an empty description.
LinieRaportu RaportSalmonelli(const sql::Database& b, const NaglowekRaportu& n) {
    LinieRaportu w;
    // Heads the file and serves as the marker of the farm section as well, which is why the loop
    // below writes no marker for "Ferma".
    w.linie.append({QStringLiteral("[RaportSalmonellaFerma]"), n.kodPiw, QString::number(n.robocza.year()), n.tytul,
                    n.robocza.toString(PodajFormatDaty()), QString(), QString(), QString()});
    w.opisy.append(wymiana::OpisLinii{});
    // "Ferma" has to come first, because its rows fill wniFermy, which the flocks and tests read
    // afterwards.
    const QList<Sekcja> sekcje{
        {QStringLiteral("Ferma"), QStringLiteral("IdFerma"), &PolaRaportuFermy(), QStringLiteral("FERMA")},
        {QStringLiteral("Stado"), QStringLiteral("IdStado"), &PolaRaportuStada(), QStringLiteral("STADO")},
        {QStringLiteral("Badanie"), QStringLiteral("IdBadanie"), &PolaRaportuBadania(), QStringLiteral("BADANIE")},
        {QStringLiteral("Kurnik"), QStringLiteral("IdKurnik"), &PolaRaportuKurnika(), QStringLiteral("KURNIK")}};
    // The farms' WNI by farm number, the first farm of a number as the farm look-up finds it.
    QHash<qint64, QString> wniFermy;
    // One snapshot spans all four tables, so a change made meanwhile cannot leave a flock in the
    // file without the farm it was saved with.
    b.snapshot([&] {
        for (const Sekcja& s : sekcje) {
            // The marker is written before the rows are read, so a table without rows still leaves
            // its marker in the file.
            if (s.tabela != QLatin1String("Ferma")) {
                w.linie.append({QStringLiteral("[RaportSalmonella") + s.tabela + u']', QString(), QString()});
                w.opisy.append(wymiana::OpisLinii{});
            }
            const bool zFermy = s.tabela == QLatin1String("Stado") || s.tabela == QLatin1String("Badanie");
            // Date columns are known by their declared type, not by the value in a row. The names
            // are kept in lower case, so a different spelling in the database still matches.
            QSet<QString> daty;
            for (const sql::Column& c : b.columns(s.tabela))
                if (c.type == sql::Typ::Date) daty.insert(c.name.toLower());
            const QList<sql::Row> wiersze =
                b.select(QStringLiteral("SELECT * FROM ") + s.tabela + QStringLiteral(" ORDER BY ") + s.kolejnosc);
            // Each field's place in the rows and how it is written, found once.
            enum class Rodzaj { Pusty, WniFermy, Data, Wartosc };
            // Pairs the way of writing with the column's index, so the rows are read by position
            // and not searched by name for every field.
            struct Pole {
                Rodzaj rodzaj;
                int indeks;
            };
            QList<Pole> pola;
            // Positions can be taken only from a row's record. Without rows the list stays empty,
            // and the row loop below does not run either.
            if (!wiersze.isEmpty()) {
                const QSqlRecord rek = wiersze.first().record();
                for (const QString& p : *s.pola) {
                    if (p.isEmpty()) {
                        pola.append({Rodzaj::Pusty, -1});
                        continue;
                    }
                    const int i = rek.indexOf(p);
                    if (i < 0) wiersze.first().value(p);  // error 3265 naming the column
                    // The farm's WNI is tested before the date set, so for flocks and tests that
                    // field has its own way whatever type the column has.
                    pola.append({zFermy && p == QLatin1String("WNI") ? Rodzaj::WniFermy
                                 : daty.contains(p.toLower())        ? Rodzaj::Data
                                                                     : Rodzaj::Wartosc,
                                 i});
                }
            }
            // Runs parallel to the section's field list, gaps included, so that a field's index in
            // the line also finds its heading.
            QStringList nazwy;
            for (const QString& p : *s.pola) nazwy << (p.isEmpty() ? QString() : nazwaPola(p));
            const int idFermy = wiersze.isEmpty() ? -1 : wiersze.first().record().indexOf(QStringLiteral("IdFerma"));
            for (const sql::Row& r : wiersze) {
                const QVariant id = r.value(idFermy);
                // Only the first row of a number is kept; later farms with the same number do not
                // replace its WNI.
                if (s.tabela == QLatin1String("Ferma") && !id.isNull() && !wniFermy.contains(id.toLongLong()))
                    wniFermy.insert(id.toLongLong(), r.text(QStringLiteral("WNI")));
                QStringList l;
                l.reserve(pola.size());
                // This n is the field index and hides the report header of the same name inside
                // the loop.
                for (qsizetype n = 0; n < pola.size(); ++n) {
                    const Pole& p = pola[n];
                    QString v;
                    switch (p.rodzaj) {
                    case Rodzaj::Pusty:
                        break;
                    case Rodzaj::WniFermy: {
                        // The row's own WNI is used only when its farm number is Null or unknown.
                        // If farm 7 has WNI A, a flock of farm 7 storing B is written with A,
                        // while a flock of an unlisted farm 9 storing B keeps B. A farm found with
                        // an empty WNI gives an empty field.
                        const auto f = id.isNull() ? wniFermy.cend() : wniFermy.constFind(id.toLongLong());
                        v = f != wniFermy.cend() ? *f : wymiana::TekstWartosci(r.value(p.indeks));
                        break;
                    }
                    case Rodzaj::Data:
                        v = wspolne::TekstWartosci(r.value(p.indeks), sql::Typ::Date);
                        break;
                    case Rodzaj::Wartosc:
                        v = wymiana::TekstWartosci(r.value(p.indeks));
                        break;
                    }
                    // Only the first field containing the separator is remembered, with the record
                    // and field to name in the message. Such a value would split into two fields
                    // in the file; the lines are still built to the end, and the caller decides
                    // not to write them.
                    if (!w.separator && v.contains(wymiana::Separator))
                        w.separator = wymiana::NiedozwolonySeparator{
                            v, wymiana::Separator,
                            rekord(s.naglowek, r, s.tabela) + QStringLiteral(", pole: ") + nazwaPola((*s.pola)[n])};
                    l << v;
                }
                w.linie.append(std::move(l));
                w.opisy.append({rekord(s.naglowek, r, s.tabela), nazwy});
            }
        }
    });
    return w;
}

// The parts are joined by underscores, with wersja put directly behind the date. Only nazwaPiw is
// trimmed; the other parts go in as they are.
QString NazwaRaportu(const NaglowekRaportu& n, const QDate& dzis, const QString& wersja) {
    return n.nazwaPiw.trimmed() + u'_' + n.kodPiw + u'_' + n.tytul + u'_' + dzis.toString(QStringLiteral("yyyy-MM-dd")) +
           wersja;
}

QString TematRaportu(const NaglowekRaportu& n) { return n.nazwaPiw + u'(' + n.kodPiw + QStringLiteral("), ") + n.tytul; }

// Fills an empty or Null WNI in flocks or tests from the farm with the same number; a WNI already
// entered is not changed.
int SprBrakWNI(const sql::Database& b, const QString& tabela) {
    // The table name is joined into the SQL text, since a name cannot be bound as a parameter.
    // Only these two names are let through; another one raises an error before any statement is
    // built.
    if (tabela != QLatin1String("Stado") && tabela != QLatin1String("Badanie"))
        throw Blad(nr::ZleWywolanie, QStringLiteral("Nieznana tabela: ") + tabela);
    // The first farm of the number, as a look-up of the farm by its number finds it.
    const QString farma = QStringLiteral("(SELECT f.WNI FROM Ferma f WHERE f.IdFerma = ") + tabela +
                          QStringLiteral(".IdFerma ORDER BY f.IdFerma LIMIT 1)");
    // Without the EXISTS condition a row whose farm is not found would also be updated, and its
    // empty text would turn into Null.
    return b.exec(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET WNI = ") + farma +
                  QStringLiteral(" WHERE (WNI IS NULL OR WNI = '') AND EXISTS (SELECT 1 FROM Ferma f WHERE f.IdFerma = ") +
                  tabela + QStringLiteral(".IdFerma)"));
}

// Returns the first incomplete test in order of IdBadanie. One test is reported at a time, so
// after a correction the check has to run again to find the next.
std::optional<BrakPobrania> PierwszyBrakPobrania(const sql::Database& b) {
    const auto wiersze = b.select(QStringLiteral(
        "SELECT IdBadanie, IdFerma, Kurnik, KolejneStado, Rok, DataPobrania, GodzPobrania FROM Badanie ORDER BY IdBadanie"));
    for (const sql::Row& r : wiersze) {
        const QVariant d = r.value(QStringLiteral("DataPobrania"));
        // The column may hold a real date or a text; either is accepted as long as it can be read
        // as a date.
        const bool data = DataZWartosci(d).isValid() || CzytajDate(d.toString()).has_value();
        const QString godz = r.text(QStringLiteral("GodzPobrania"));
        QString blad;
        // The date is judged first: a test lacking both is reported for its date only. The text
        // "__:__" is an hour box left blank, so it counts as no hour.
        if (!data)
            blad = QStringLiteral("brak daty pobrania!");
        else if (godz.isEmpty() || godz == QLatin1String("__:__"))
            blad = QStringLiteral("brak godziny pobrania!");
        if (blad.isEmpty()) continue;
        return BrakPobrania{r.value(QStringLiteral("IdBadanie")).toLongLong(), r.value(QStringLiteral("IdFerma")),
                            r.value(QStringLiteral("Kurnik")), r.value(QStringLiteral("KolejneStado")),
                            r.value(QStringLiteral("Rok")), blad};
    }
    return std::nullopt;
}

QString OstrzezenieBrakuPobrania(const BrakPobrania& p) {
    return QStringLiteral("W pozycji kurnik nr: ") + wymiana::TekstWartosci(p.kurnik) + QStringLiteral(", stado nr: ") +
           wymiana::TekstWartosci(p.kolejneStado) + u'\n' + p.blad + QStringLiteral("\nPopraw i wyślij ponownie!");
}

// Gives an empty text in each case without an address: database closed, column absent, no row or a
// blank value.
QString MailRaportSalmonella(const sql::Database& stale) {
    // The column is looked for before the query, because a SELECT naming an absent column would
    // fail.
    if (!stale.isOpen() || !stale.column(QStringLiteral("PODATNIK"), QStringLiteral("MailRaportSalmonella"))) return {};
    const auto r = stale.first(QStringLiteral("SELECT MailRaportSalmonella FROM PODATNIK"));
    return r ? r->text(QStringLiteral("MailRaportSalmonella")).trimmed() : QString();
}

// The message comes first, then AdresatLubZastepczy is called with the empty text too, so sending
// goes on and the user can type the address.
QString AdresatRaportu(const sql::Database& stale) {
    const QString a = MailRaportSalmonella(stale);
    if (a.isEmpty())
        PokazKomunikat(QStringLiteral("Brak adresata wiadomości w bazie danych!\n"
                                      "Wpisz adres email ręcznie przed wysłaniem wiadomości!"));
    return wymiana::AdresatLubZastepczy(a);
}

// The order is: pick the path, write the file, ask, send. Leaving the file dialog or answering no
// ends the run quietly; in the second case the written file stays.
void EksportSalmonelli(QWidget* okno, int wierszyFerm, const NaglowekRaportu& n, const EksportPliku& e) {
    if (wierszyFerm < 1) {
        PokazInfo(QStringLiteral("Brak wyników badań!"), QStringLiteral("EKSPORT"));
        return;
    }
    // Declared outside the try block, so the folder is set back only after the error box in the
    // handler has been closed.
    ZachowanyFolder folder;
    // Held in an optional so that it can be released before the separator message, the question
    // and the error box, and not only when the function ends.
    std::optional<wymiana::Klepsydra> kursor(std::in_place);
    try {
        // The clock is read once, so the day's folder and the date in the file name agree even
        // when the export runs over midnight.
        const QDateTime teraz = Zegar();
        const QString dzien = wymiana::UtworzFolderDnia(teraz.date());
        const auto sciezka = wymiana::WybierzZapis(okno, dzien + e.nazwa(teraz), {e.filtr, 2});
        if (!sciezka) return;
        // A returned value means that the writer refused because of a separator, so nothing is
        // offered for sending.
        if (const auto s = e.zapisz(*sciezka)) {
            kursor.reset();
            return wymiana::PokazNiedozwolonySeparator(*s);
        }
        kursor.reset();
        if (!Pytanie(QStringLiteral("Plik przygotowany do wysłania!\nCzy wysłać teraz?"), QStringLiteral("Wysyłanie!")))
            return;
        // Still inside the try block: a Blad raised while the address is looked up or the mail is
        // sent ends in the same error box as a failed write.
        wymiana::WyslijPlik(*sciezka, false, AdresatRaportu(g().BazaStale), TematRaportu(n), e.tresc);
    } catch (const Blad& b) {
        kursor.reset();
        wymiana::PokazBladEksportu(b);
    }
}

// Passes the report's own parts to the common course. The functions capture by reference, which
// holds because EksportSalmonelli uses them before it returns.
void EksportujRaport(QWidget* okno, int wierszyFerm, const sql::Database& b, const NaglowekRaportu& n) {
    EksportSalmonelli(okno, wierszyFerm, n,
                      {[&](const QDateTime& t) { return NazwaRaportu(n, t.date(), WersjaPliku()); },
                       QStringLiteral("All Files (*.*)|*.*|Plik Excel (*.txt)|*.txt"),
                       [&](const QString& sciezka) -> std::optional<wymiana::NiedozwolonySeparator> {
                           // The whole report is built in memory before the file is written, so a
                           // refusal over a separator leaves no half-written report behind.
                           const LinieRaportu l = RaportSalmonelli(b, n);
                           if (l.separator) return l.separator;
                           wymiana::ZapiszPola(sciezka, l.linie, wymiana::Separator, l.opisy);
                           return std::nullopt;
                       },
                       QStringLiteral(" ")});
}

// A set time is fixed: repeated calls return the same moment until UstawZegar is called again, and
// an empty value there brings the system time back.
QDateTime Zegar() { return zegarTestu.value_or(QDateTime::currentDateTime()); }
void UstawZegar(std::optional<QDateTime> t) { zegarTestu = t; }

}  // namespace tavrel::salmonella
