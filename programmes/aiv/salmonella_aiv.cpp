/*
 * Looks a farm up by its WNI in the Salmonella registers of one year and turns the row into
 * address fields cut to fixed lengths. The registers are tried one after another and the first hit
 * ends the search.
 */
#include "programmes/aiv/salmonella_aiv.h"

#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "platform/sql/database.h"
#include "platform/errors.h"

#include <QDate>

namespace tavrel::aiv {

QStringList RodzajeSalmonelli() {
    return {QStringLiteral("KB"), QStringLiteral("KH"), QStringLiteral("KN"), QStringLiteral("IH"), QStringLiteral("IR")};
}

// The order of RodzajeSalmonelli decides which row wins: a farm in both KB and IR is taken from
// KB.
std::optional<FermaSalmonelli> SzukajWSalmonelli(const QString& wni, int rok, const QString& kodPiw) {
    const db::Okres okres{QDate(rok, 1, 1), kodPiw, QString()};
    for (const QString& rodzaj : RodzajeSalmonelli()) {
        const QString sciezka = db::programy::SciezkaSalmonella(QStringLiteral("RaportSalmonella") + rodzaj, okres);
        // A register that does not exist counts as holding no farm, and the search goes on.
        if (!db::PlikIstnieje(sciezka)) continue;
        std::optional<sql::Row> r;
        try {
            const sql::Database plik = db::OtworzBaze(sciezka, true);
            r = plik.first(QStringLiteral("SELECT * FROM Ferma WHERE WNI = ?"), {wni});
        } catch (const Blad& b) {
            // An error ends the whole search instead of passing for "not found"; the number is
            // kept and the path added, so the message tells which register failed.
            throw Blad(b.numer, QStringLiteral("Nie można odczytać rejestru Salmonella: ") + sciezka + u'\n' + b.opis);
        }
        if (!r) continue;
        auto t = [&](const char* k) { return r->text(QString::fromLatin1(k)); };
        // The farm's own column comes first and the general one fills in when it is empty: with
        // FermaUlica empty and Ulica "Polna 5", both nrPosesja and nrPosesja1 become "Polna 5".
        auto alboInaczej = [&](const char* a, const char* b) { return t(a).isEmpty() ? t(b) : t(a); };
        FermaSalmonelli f;
        f.wlasciciel = (t("Nazwisko").trimmed() + u' ' + t("Imie").trimmed()).left(30);
        f.gmina = alboInaczej("FermaGmina", "Gmina").left(50);
        f.miejscowosc = alboInaczej("FermaMiejscowosc", "Miejscowosc").left(30);
        f.nrPosesja = alboInaczej("FermaUlica", "Ulica").trimmed().left(20);
        f.miejscowosc1 = t("Miejscowosc").left(30);
        f.nrPosesja1 = t("Ulica").trimmed().left(20);
        return f;
    }
    return std::nullopt;
}

QString KomunikatBrakuWSalmonelli(const QString& wni) {
    return QStringLiteral("W module Salmonella brak stada o numerze: ") + wni + QStringLiteral("\nPrzełączam na ogólną ewidencję!");
}

}  // namespace tavrel::aiv
