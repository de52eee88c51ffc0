/*
 * Turns the filter choices of a window into SQL conditions with ? placeholders, kept apart for
 * batch, herd seat and sample, and builds the heading text that names those choices. ZbudujWarunki
 * and ZbudujWarunkiSwin go through the choices in a fixed order and add each one through Dodaj, so
 * condition, values and heading grow together. Dolacz then attaches a finished filter to a
 * statement and passes its values on. Placeholders are matched by position, so values must be
 * appended in the order their conditions appear in the statement.
 */
#include "programmes/summaries/warunki.h"

#include "platform/errors.h"
#include "platform/liczby.h"

namespace tavrel::zestawienia {

using sql::Database;

// The condition must hold as many ? as wartosci has values. Conditions are joined by AND without
// brackets, so one that contains OR must bring its own.
void Dodaj(Filtr& f, const QString& warunek, const QVariantList& wartosci) {
    f.warunek = f.warunek.isEmpty() ? warunek : f.warunek + QStringLiteral(" AND ") + warunek;
    f.parametry += wartosci;
}

// The fragment begins with AND and so must follow an existing condition. For a statement with
// several filters, call this in the order in which the fragments stand there, because each call
// appends its values to the end of parametry.
QString Dolacz(const Filtr& f, QVariantList& parametry) {
    if (f.warunek.isEmpty()) return {};
    parametry += f.parametry;
    return QStringLiteral(" AND (") + f.warunek + u')';
}

std::optional<int> CalkowitaFiltru(const QString& tekst) { return CalkowitaWpisana32(tekst, Gramatyka::CalaZeZnakiem); }

bool RokHistorii(const QString& tekst) { return tekst.size() == 4 && CalkowitaFiltru(tekst); }

namespace {

QString rowne(const char* pole) { return Database::q(QString::fromLatin1(pole)) + QStringLiteral(" = ?"); }

// The district: a number unless the active code begins with 0.
void dodajPowiat(Warunki& w, const Filtry& f) {
    if (f.powiat.trimmed().isEmpty()) return;
    QVariant wartosc = f.powiat;
    // A number would lose a leading zero, so under such an active code the district stays text.
    // Otherwise "1204" is bound as the integer 1204, and text that is no whole number throws
    // before w is changed.
    if (!f.kodAktywny.startsWith(u'0')) {
        const auto liczba = CalkowitaFiltru(f.powiat);
        if (!liczba) throw BladTypu();
        wartosc = *liczba;
    }
    Dodaj(w.partia, rowne("Powiat"), {wartosc});
    w.opis += QStringLiteral(", POWIAT: ") + f.powiat;
}

// The species, locality and herd number, those the window shows.
void dodajGatunekMiejsceStado(Warunki& w, const Filtry& f) {
    // A field that is not set adds neither a condition nor heading text, and "wszystkie" means the
    // same for species and locality.
    if (f.gatunek && f.gatunek->trimmed() != QLatin1String("wszystkie")) {
        Dodaj(w.probka, rowne("Gatunek"), {*f.gatunek});
        w.opis += QStringLiteral(", GATUNEK: ") + *f.gatunek;
    }
    if (f.miejscowosc && !f.miejscowosc->trimmed().isEmpty() && f.miejscowosc->trimmed() != QLatin1String("wszystkie")) {
        Dodaj(w.siedziba, rowne("MiejscowoscPobr"), {*f.miejscowosc});
        w.opis += QStringLiteral(", MIEJSCOWOŚĆ: ") + *f.miejscowosc;
    }
    if (f.nrGospod && !f.nrGospod->trimmed().isEmpty()) {
        Dodaj(w.siedziba, rowne("NrGospod"), {*f.nrGospod});
        w.opis += QStringLiteral(", NR SIEDZIBY STADA: ") + *f.nrGospod;
    }
}

bool wszystkie(const QString& t) { return t.trimmed() == QLatin1String("wszystkie"); }

}  // namespace

Warunki ZbudujWarunkiSwin(const FiltrySwin& fs) {
    Warunki w;
    dodajPowiat(w, fs.f);
    static const QList<std::pair<QString, QString>> rundy{
        {QStringLiteral("1"), QStringLiteral(", PRÓBKOBRANIE PIERWSZE")},
        {QStringLiteral("2"), QStringLiteral(", PRÓBKOBRANIE DRUGIE")},
        {QStringLiteral("3"), QStringLiteral(", PRÓBKOBRANIE TRZECIE")},
        {QStringLiteral("M"), QStringLiteral(", MONITORING")},
        {QStringLiteral("U1"), QStringLiteral(", UZDRAWIAJĄCE (U1)")},
        {QStringLiteral("U2"), QStringLiteral(", UZDRAWIAJĄCE (U2)")}};
    // The list in slowaRund, when set, replaces the default one and so decides both which codes
    // filter and what the heading says. A round that is not in the list in use adds nothing.
    for (const auto& [kod, opis] : fs.slowaRund ? *fs.slowaRund : rundy) {
        if (fs.runda != kod) continue;
        Dodaj(w.partia, rowne("BadanieNr"), {kod});
        w.opis += opis;
        // The monitoring number narrows round "M" alone. With the default words, "M" and number
        // "2" give BadanieNr = ? AND BadanieNrX = ? with the values "M" and "2", and the heading
        // ", MONITORING NR 2".
        if (kod == QLatin1String("M") && !fs.nrMonitoringu.trimmed().isEmpty()) {
            Dodaj(w.partia, rowne("BadanieNrX"), {fs.nrMonitoringu.trimmed()});
            w.opis += QStringLiteral(" NR ") + fs.nrMonitoringu.trimmed();
        }
    }
    dodajGatunekMiejsceStado(w, fs.f);
    if (!wszystkie(fs.rodzaj)) {
        // Both sides are cut to eight characters, so "o pełnym cyklu produkcji" is compared as "o
        // pełnym" and longer endings may differ.
        Dodaj(w.siedziba, QStringLiteral("substr(%1, 1, 8) = ?").arg(Database::q(QStringLiteral("Rodzaj"))), {fs.rodzaj.left(8)});
        w.opis += QStringLiteral(", RODZAJ STADA: ") + fs.rodzaj;
    }
    if (!wszystkie(fs.status)) {
        const QString st = Database::q(QStringLiteral("Status"));
        // This choice also takes herd seats without a status. NULL needs its own test because =
        // never matches it, and the brackets keep the OR from swallowing the conditions joined to
        // it.
        if (fs.status == QLatin1String("status nieznany"))
            Dodaj(w.siedziba, QStringLiteral("(%1 = ? OR %1 = ? OR %1 IS NULL)").arg(st), {fs.status, QString(QLatin1String(""))});
        else
            Dodaj(w.siedziba, st + QStringLiteral(" = ?"), {fs.status});
        w.opis += QStringLiteral(", STATUS STADA: ") + fs.status;
    }
    if (!wszystkie(fs.platne)) {
        const QString pl = Database::q(QStringLiteral("Platne"));
        // A NULL in Platne counts as unpaid, so "niepłatne" accepts NULL beside "N", while
        // "płatne" asks for "T".
        if (fs.platne == QStringLiteral("płatne")) Dodaj(w.partia, pl + QStringLiteral(" = ?"), {QStringLiteral("T")});
        else if (fs.platne == QStringLiteral("niepłatne"))
            Dodaj(w.partia, QStringLiteral("(%1 IS NULL OR %1 = ?)").arg(pl), {QStringLiteral("N")});
        w.opis += QStringLiteral(", BADANIA: ") + fs.platne;
    }
    if (fs.f.naUzdrowieniu) {
        Dodaj(w.partia, rowne("NaUzdrowieniu"), {QStringLiteral("T")});
        w.opis += QStringLiteral(", BADANIE NA UZDROWIENIU");
    }
    if (fs.plan != FiltrySwin::Plan::Wszystkie) {
        const QString pp = Database::q(QStringLiteral("PozaPlanem"));
        if (fs.plan == FiltrySwin::Plan::Zgodne) {
            // A sample with NULL in PozaPlanem belongs to the plan, hence the separate test for
            // it.
            Dodaj(w.probka, QStringLiteral("(%1 IS NULL OR %1 = ?)").arg(pp), {QString(QLatin1String(""))});
            w.opis += QStringLiteral(", SZTUKI ZGODNE Z PLANEM");
        } else {
            Dodaj(w.probka, pp + QStringLiteral(" = ?"), {QStringLiteral("T")});
            w.opis += QStringLiteral(", SZTUKI POZA PLANEM");
        }
    }
    return w;
}

Warunki ZbudujWarunki(const Filtry& f) {
    Warunki w;
    const QString T = QStringLiteral("T");
    dodajPowiat(w, f);
    const struct {
        bool ustawiony;
        const char* pole;
        const char* opis;
    } flagi[] = {{f.naUzdrowieniu, "NaUzdrowieniu", ", BADANIE NA UZDROWIENIU"},
                 {f.poPoronieniu, "PoPoronieniu", ", BADANIE PO PORONIENIU"},
                 {f.wyjasniajace, "Wyjasniajace", ", BADANIE WYJAŚNIAJĄCE"},
                 {f.czystopis, "Czystopis", ", CZYSTOPIS"}};
    // A flag that is set demands "T" in its column; one that is not set adds no test, so batches
    // with and without the mark both stay.
    for (const auto& fl : flagi) {
        if (!fl.ustawiony) continue;
        Dodaj(w.partia, rowne(fl.pole), {T});
        w.flagiPartii << QString::fromLatin1(fl.pole);
        w.opis += QString::fromUtf8(fl.opis);
    }
    if (f.stan == Filtry::Stan::Nadajace) {
        Dodaj(w.probka, Database::q(QStringLiteral("NieBadaj")) + QStringLiteral(" <> ?"), {T});
        w.opis += QStringLiteral(", NADAJĄCE SIĘ DO BADANIA");
    } else if (f.stan == Filtry::Stan::NieNadajace) {
        Dodaj(w.probka, rowne("NieBadaj"), {T});
        w.opis += QStringLiteral(", NIE NADAJĄCE SIĘ DO BADANIA");
    }
    static const QMap<QString, QString> rodzaje{{QStringLiteral("1"), QStringLiteral(", BADANIE POJEDYNCZE")},
                                               {QStringLiteral("2"), QStringLiteral(", BADANIE PORÓWNAWCZE")},
                                               {QStringLiteral("3"), QStringLiteral(", BADANIE ZAOSTRZONE")}};
    // A code outside the map means no choice of test kind: no condition and no heading text.
    if (rodzaje.contains(f.rodzajBadania)) {
        Dodaj(w.partia, rowne("Badaj"), {f.rodzajBadania});
        w.opis += rodzaje.value(f.rodzajBadania);
    }
    dodajGatunekMiejsceStado(w, f);
    return w;
}

const QStringList& TestySerologii() {
    static const QStringList t{QStringLiteral("EBB"), QStringLiteral("Br"),  QStringLiteral("NZK"),
                               QStringLiteral("ZSt"), QStringLiteral("Nos"), QStringLiteral("Q"),
                               QStringLiteral("IBRIPV"), QStringLiteral("Par"), QStringLiteral("BrOK")};
    return t;
}

QString TestSerologii(const QString& kod) {
    // The result is the spelling of the list, not the one passed in, because DodajWarunekBadania
    // makes a column name of it: " ebb " gives "EBB" and so BadajEBB. A code that is not listed
    // throws and never becomes part of a statement.
    for (const QString& t : TestySerologii())
        if (t.compare(kod.trimmed(), Qt::CaseInsensitive) == 0) return t;
    throw Blad(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: %1").arg(kod));
}

void DodajWarunekBadania(Warunki& w, const QString& kodBadania) {
    Dodaj(w.probka, Database::q(QStringLiteral("Badaj") + TestSerologii(kodBadania)) + QStringLiteral(" = ?"),
          {QStringLiteral("T")});
}

QString WarunekOkresu(const QString& kolumna, const QDate& od, const QDate& do_, QVariantList& parametry) {
    // The upper bound is the day after do_ with a strict <, so times within the last day still
    // count: 1 to 31 March becomes >= 1 March and < 1 April. The two values are appended at once,
    // so call this when the statement has reached the place of the condition.
    parametry << od << do_.addDays(1);
    return Database::q(kolumna) + QStringLiteral(" >= ? AND ") + Database::q(kolumna) + QStringLiteral(" < ?");
}

}  // namespace tavrel::zestawienia
