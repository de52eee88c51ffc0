/*
 * Builds the Polish sentences shown while a call waits on the database server. Two functions fill
 * host, port and database from a Serwer into the first line, an empty host shown as localhost; the
 * third picks the second line by the kind of wait. No state is kept, so each text follows from its
 * arguments alone.
 */
#include "platform/sql/slowa_czekania.h"

#include "platform/sql/serwer.h"

namespace tavrel::sql {

QString tekstLaczenia(const Serwer& s) {
    return QStringLiteral("Łączenie z serwerem bazy danych %1, port %2, baza %3 …")
        .arg(s.host.isEmpty() ? QStringLiteral("localhost") : s.host)
        .arg(s.port)
        .arg(s.baza);
}

QString tekstOczekiwania(const Serwer& s) {
    return QStringLiteral("Oczekiwanie na serwer bazy danych %1, port %2, baza %3 …")
        .arg(s.host.isEmpty() ? QStringLiteral("localhost") : s.host)
        .arg(s.port)
        .arg(s.baza);
}

QString tekstCzekania(Oczekiwanie co, bool zyje, Czynnosc czynnosc) {
    switch (co) {
    case Oczekiwanie::Polaczenie: return QStringLiteral("Trwa łączenie z serwerem.");
    case Oczekiwanie::Zatwierdzenie: return QStringLiteral("Serwer zapisuje zmiany.");
    case Oczekiwanie::Blokada:
    case Oczekiwanie::BlokadaOdczytu:
        // The act is tested before the kind of lock: Szukanie behind BlokadaOdczytu gives
        // "szukanie", while Zapis gives "odczyt" there and "zapis" behind Blokada.
        return QStringLiteral("Baza danych jest zajęta przez inne stanowisko: %1 czeka, aż tamto stanowisko skończy swój "
                              "zapis.")
            .arg(czynnosc == Czynnosc::Szukanie               ? QStringLiteral("szukanie")
                 : czynnosc == Czynnosc::Pobranie             ? QStringLiteral("pobranie danych")
                 : co == Oczekiwanie::BlokadaOdczytu ? QStringLiteral("odczyt")
                                                              : QStringLiteral("zapis"));
    case Oczekiwanie::Polecenie: break;
    }
    // `zyje` changes the text of this wait alone.
    return zyje ? QStringLiteral("Serwer odpowiada, a polecenie wciąż trwa (być może czeka na dane zajęte przez inne "
                                 "stanowisko).")
                : QStringLiteral("Serwer wykonuje polecenie.");
}

}  // namespace tavrel::sql
