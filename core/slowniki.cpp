/*
 * Gives names to month numbers and voivodeship codes, builds the version part of a file name, and
 * helps with dictionary tables: a hint when one is empty and the adding of a missing value.
 * Opening the register of establishments goes through a stored callback, which has to be set
 * before WybierzZaklad can do more than show a box. That callback is the only state kept here
 * between calls.
 */
#include "core/slowniki.h"

#include "platform/errors.h"
#include "core/globals.h"
#include "core/tekst.h"
#include "platform/desktop/okna/messages.h"
#include "platform/liczby.h"
#include "platform/nazwy_miesiecy.h"

#include <cmath>

namespace tavrel {

namespace {

struct Wojewodztwo {
    const char* kod;
    const char* nazwa;
};
// Codes are compared as text, leading zero included: "02" is found, "2" gives an empty name.
constexpr Wojewodztwo Wojewodztwa[] = {
    {"02", "Dolnośląskie"},   {"04", "Kujawsko-pomorskie"}, {"06", "Lubelskie"},
    {"08", "Lubuskie"},       {"10", "Łódzkie"},            {"12", "Małopolskie"},
    {"14", "Mazowieckie"},    {"16", "Opolskie"},           {"18", "Podkarpackie"},
    {"20", "Podlaskie"},      {"22", "Pomorskie"},          {"24", "Śląskie"},
    {"26", "Świętokrzyskie"}, {"28", "Warmińsko-mazurskie"}, {"30", "Wielkopolskie"},
    {"32", "Zachodniopomorskie"},
};

// Returns a reference to one static function object, so the setter and WybierzZaklad work on the
// same callback. It is created on first use and starts empty.
std::function<void(const QString&)>& otwieranieZakladow() {
    static std::function<void(const QString&)> f;
    return f;
}

}  // namespace

QString NazwaMiesiaca(const QString& miesiac) {
    const auto liczba = LiczbaWpisana(miesiac, Gramatyka::ZWykladnikiem);
    if (!liczba) throw BladTypu();
    // Fractions are cut down before the range test: 12.9 counts as 12, while 0.5 becomes 0 and
    // gets the box. Testing before the conversion to int keeps huge numbers out of the cast.
    const double n = std::floor(*liczba);
    if (n < 1 || n > 12) {
        PokazInfo(QStringLiteral("Nieprawidłowa data!"), QStringLiteral("INFORMACJA"));
        return QString();
    }
    return MiesiacSlownie(int(n));
}

QString NazwaWojewodztwa(const QString& kod) {
    for (const auto& w : Wojewodztwa)
        if (kod == QLatin1String(w.kod)) return QString::fromUtf8(w.nazwa);
    return QString();
}

QString UsunPierwszyZnak(const QString& tekst, const QString& znak) {
    if (!tekst.isEmpty() && tekst.left(1) == znak) return tekst.mid(1);
    return tekst;
}

QString WersjaPliku(const QString& etykietaWersji) {
    // Seven characters is the length of "Wersja ", so "Wersja 1.2" gives "__wersja1_2". A label
    // with another prefix would be cut in the wrong place.
    return QStringLiteral("__wersja") + ZamienZnak(etykietaWersji.mid(7), QStringLiteral("."), QStringLiteral("_"));
}

QString WersjaPliku() {
    // Without a main window there is no label to read; the substitute text starts with the same
    // seven characters because it goes through the same cut.
    return WersjaPliku(g().OknoGlowne ? EtykietaGlowna(QStringLiteral("LabelVer")) : QStringLiteral("Wersja " TAVREL_VERSION));
}

QString GdzieUzupelnic(const sql::Database& baza, const QString& tabela, const QString& pozycja,
                       const QString& gatunek) {
    try {
        const QString z = QStringLiteral("SELECT 1 FROM %1").arg(sql::Database::q(tabela));
        const bool sa =
            gatunek.isEmpty()
                ? baza.first(z).has_value()
                : baza.first(z + QStringLiteral(" WHERE IDGatunek IN (SELECT IDGatunek FROM GATUNEK WHERE NazGatunek = ?)"),
                             {gatunek})
                      .has_value();
        if (sa) return {};
    } catch (const Blad&) {
        // When the table cannot be read, nothing is known about its being empty, so no hint is
        // given.
        return {};
    }
    return QStringLiteral("\nLista jest pusta: uzupełnij ją w menu Definicje -> ") + pozycja + QStringLiteral("!");
}

void SprDodajWartosc(const sql::Database& baza, const QString& tabela, const QString& kolumnaId,
                     const QString& kolumnaWartosci, const QString& wartosc) {
    using sql::Database;
    try {
        const auto jest = baza.first(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                                         .arg(Database::q(tabela), Database::q(kolumnaWartosci)),
                                     {wartosc});
        if (jest) return;
        const QVariant najwyzszy = baza.scalar(
            QStringLiteral("SELECT MAX(%1) FROM %2").arg(Database::q(kolumnaId), Database::q(tabela)));
        // An empty table starts at 1; otherwise gaps are not filled, so ids 1, 2 and 5 lead to 6.
        const qint64 nowy = najwyzszy.isNull() ? 1 : najwyzszy.toLongLong() + 1;
        // The highest id accepted is 32767. The throw lands in the catch below, so the user sees a
        // box and the caller gets no exception.
        if (nowy > 32767) throw BladPrzepelnienia();
        baza.insert(tabela, {{kolumnaId, nowy}, {kolumnaWartosci, wartosc}});
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Procedura SprDodajWartość. Tabela: ") + tabela);
    }
}

void WybierzZaklad(const QString& tryb) {
    const auto& otworz = otwieranieZakladow();
    // Calling an empty std::function would throw std::bad_function_call, hence the test first.
    if (!otworz) {
        PokazInfo(QStringLiteral("Rejestr zakładów (klientów) nie jest jeszcze dostępny."),
                  QStringLiteral("INFORMACJA"));
        return;
    }
    otworz(tryb);
}

void UstawOtwieranieRejestruZakladow(std::function<void(const QString& tryb)> otworz) {
    // A later call replaces the earlier callback, and an empty one brings back the box in
    // WybierzZaklad.
    otwieranieZakladow() = std::move(otworz);
}

}  // namespace tavrel
