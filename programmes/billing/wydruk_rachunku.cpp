/*
 * Copies a bill frame into the one-row table that is printed from. PrzygotujWydrukRachunku empties
 * the table first, collects the columns in a map and inserts the row as its last step, so an error
 * on the way leaves no half-filled bill. The window's own wording comes in through OpisWydruku,
 * the issuer's lines from the remembered settings.
 */
#include "programmes/billing/wydruk_rachunku.h"

#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "programmes/billing/kwota.h"
#include "programmes/billing/kwoty_rachunku.h"
#include "programmes/billing/ustawienia_rachunku.h"
#include "platform/liczby.h"


namespace tavrel::rozliczenia {

const OpisWydruku& OpisWydrukuSGr() {
    static const OpisWydruku o{QStringLiteral("Badanie bydła"),
                               [](const QString& rodzaj, qint64 z1, qint64 z2) {
                                   if (rodzaj == QLatin1String("L1")) return QStringLiteral("Badanie na gruźlicę");
                                   // L2L3 covers two tasks: numbers 0 and 5 give leukosis, while 3
                                   // and 5 or 0 and 0 give brucellosis.
                                   if (rodzaj == QLatin1String("L2L3"))
                                       return z2 > 0 && z1 == 0 ? QStringLiteral("Badanie na białaczkę")
                                                                : QStringLiteral("Badanie na brucelozę");
                                   return QString();
                               },
                               true};
    return o;
}

QString SzablonRachunku(const QString& rodzaj) {
    return rodzaj == QLatin1String("MiejsL1") || rodzaj == QLatin1String("MiejsL2L3") ? QStringLiteral("RachunekL123Miejs")
                                                                                        : QStringLiteral("RachunekL123");
}

namespace {
// A task number of the wording rule: a blank is 0, anything but a whole number an error.
qint64 liczbaZadan(const QString& t) {
    if (t.trimmed().isEmpty()) return 0;
    const auto n = CalkowitaWpisana(t, Gramatyka::Przecinkowa);
    if (!n) throw Blad(nr::NiezgodnoscTypow, QStringLiteral("Liczba zadań \"%1\" nie jest liczbą całkowitą.").arg(t));
    return *n;
}
}  // namespace

bool OproznijTabeleWydruku(const sql::Database& robot, const QString& tabela) {
    robot.exec(QStringLiteral("DELETE FROM ") + sql::Database::q(tabela));
    // Counted again after the delete, because a row left behind would be a second bill in a table
    // meant to hold one.
    if (robot.scalar(QStringLiteral("SELECT count(*) FROM ") + sql::Database::q(tabela)).toInt() > 0) {
        PokazInfo(QStringLiteral("Przygotowanie danych do wydruku nie powiodło się.\rJedna z baz danych jest zablokowana! \r"
                                 "Zamknij a następnie uruchom program i spróbuj ponownie!"),
                  QStringLiteral("INFORMACJA"));
        return false;
    }
    return true;
}

bool PrzygotujWydrukRachunku(const sql::Database& robot, const sql::Database& stale, const RamkaRachunku& r,
                             const OpisWydruku& opis) {
    if (!OproznijTabeleWydruku(robot, QStringLiteral("Rachunek"))) return false;
    auto t = [&](const char* pole) { return r.tekst(QString::fromLatin1(pole)); };
    const QString rodzaj = t("RodzajRachunku");
    // These go in as typed, empty text included; only the hours pass through GodzinaDoDruku.
    QVariantMap v{{QStringLiteral("BadanieGatunek"), opis.badanieGatunek},
                  {QStringLiteral("DniaM"), t("TextDniaM")},
                  {QStringLiteral("DniaData"), t("TextDniaData")},
                  {QStringLiteral("SymbolZ1"), t("TextSymbolZ1")},
                  {QStringLiteral("LiczbaZ1"), t("TextLiczbaZ1")},
                  {QStringLiteral("RachNr"), t("TextRachNr")},
                  {QStringLiteral("W"), t("TextW")},
                  {QStringLiteral("WykonaneDnia"), t("TextWykonaneDnia")},
                  {QStringLiteral("GodzOd"), GodzinaDoDruku(t("MaskEdBoxGodzOd"))},
                  {QStringLiteral("GodzDo"), GodzinaDoDruku(t("MaskEdBoxGodzDo"))},
                  {QStringLiteral("Wlasciciel"), t("TextWlasciciel")},
                  {QStringLiteral("Sztuk"), t("TextSztuk")},
                  {QStringLiteral("1szt"), t("Text1szt")},
                  {QStringLiteral("2szt"), t("Text2szt")},
                  {QStringLiteral("6szt"), t("Text6szt")},
                  {QStringLiteral("Slownie"), t("TextSlownie")},
                  {QStringLiteral("Uwagi"), t("TextUwagi")},
                  {QStringLiteral("L123"), rodzaj}};
    // Without a second task both columns stay out of the row instead of being stored as empty
    // text.
    if (opis.zadanieDrugie) {
        v.insert(QStringLiteral("SymbolZ2"), t("TextSymbolZ2"));
        v.insert(QStringLiteral("LiczbaZ2"), t("TextLiczbaZ2"));
    }
    // Amounts go in only when their box holds a number, in the money format.
    auto liczba = [&](const QString& kolumna, const QString& pole) {
        // A box without a number leaves its column out of the map, so the insert gives that column
        // no value.
        if (r.kwotaPola(pole)) v.insert(kolumna, KwotaNaWydruku(r.tekst(pole)));
    };
    // Column Kwota1 is read from box TextKwota1, and so on: the prefix is the whole mapping, so a
    // new name here needs a box named to match.
    for (const char* k : {"Kwota1", "Kwota2", "Kwota6", "RazemUslugi", "Razem", "RazemZuzyte"})
        liczba(QString::fromLatin1(k), QStringLiteral("Text") + QString::fromLatin1(k));
    // The total decides for all three travel columns: without a number in TextRazemDojazd,
    // kilometres and rate are left out too, even if filled in. Those that CzyKolumnaKwoty counts
    // as amounts get the money format, the others go as text.
    if (r.kwotaPola(QStringLiteral("TextRazemDojazd")))
        for (const char* k : {"RazemDojazd", "DojazdKm", "DojazdStawka"})
            v.insert(QString::fromLatin1(k), CzyKolumnaKwoty(QString::fromLatin1(k)) ? KwotaNaWydruku(r.tekst(QStringLiteral("Text") + QString::fromLatin1(k)))
                                                                                    : r.tekst(QStringLiteral("Text") + QString::fromLatin1(k)));
    if (opis.badanieNa) {
        // Only for L2L3 are the task numbers parsed; for L1 a LiczbaZ1 like "abc" goes in as text
        // and raises nothing. For L2L3 it raises Blad, with the table already emptied and no row
        // inserted.
        const bool potrzebne = rodzaj == QLatin1String("L2L3");
        const qint64 z1 = potrzebne ? liczbaZadan(t("TextLiczbaZ1")) : 0;
        const qint64 z2 = potrzebne ? liczbaZadan(t("TextLiczbaZ2")) : 0;
        v.insert(QStringLiteral("BadanieNa"), opis.badanieNa(rodzaj, z1, z2));
    }
    for (int i = 1; i <= 3; ++i) {
        v.insert(QStringLiteral("NazZuzLek%1").arg(i), r.tekst(QStringLiteral("TextNazZuzLek%1").arg(i)));
        v.insert(QStringLiteral("IlZuzLek%1").arg(i), r.tekst(QStringLiteral("TextIlZuzLek%1").arg(i)));
        v.insert(QStringLiteral("CenaZuzLek%1").arg(i), r.tekst(QStringLiteral("TextCenaZuzLek%1").arg(i)));
        liczba(QStringLiteral("WartZuzLek%1").arg(i), QStringLiteral("TextWartZuzLek%1").arg(i));
    }
    // With no settings row the columns W1 to W7 are left out; W above is a different column,
    // filled from the frame.
    if (const auto u = WczytajUstawieniaRachunku(stale))
        for (int i = 0; i < 7; ++i) v.insert(QStringLiteral("W%1").arg(i + 1), u->linie.value(i));
    robot.insert(QStringLiteral("Rachunek"), v);
    return true;
}

}  // namespace tavrel::rozliczenia
