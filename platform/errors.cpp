/*
 * Turns failures into the program's error object and its text. One function sorts the exception in
 * flight by its type, another joins a number to its description, and the last maps an engine's
 * code to a disk error or to nothing. They share no state.
 */
#include "platform/errors.h"

namespace tavrel {

Blad biezacyBlad() {
    auto e = std::current_exception();
    if (!e) return {};
    try {
        // Rethrowing lets the catch clauses recover the type. Blad must be caught before
        // std::exception, its base, or its own number would be replaced by Inny.
        std::rethrow_exception(e);
    } catch (const Blad& b) {
        return b;
    } catch (const std::exception& x) {
        return Blad(nr::Inny, QString::fromUtf8(x.what()));
    } catch (...) {
        return Blad(nr::Inny, QStringLiteral("Nieznany błąd"));
    }
}

QString NumerIOpis(const Blad& b, QStringView miedzy) {
    if (nr::laczeUtracone(b.numer) || b.numer == nr::BrakPolaczenia) return b.opis;
    return QString::number(b.numer) + miedzy.toString() + b.opis;
}

std::optional<Blad> BladPelnegoDysku(const QString& kod, const QString& baza) {
    // The space travels with the name, so an empty `baza` leaves no gap before the colon.
    const QString ktora = baza.isEmpty() ? QString() : QStringLiteral(" %1").arg(baza);
    const auto blad = [&](const QString& dlaczego) {
        return Blad(nr::BrakMiejsca, QStringLiteral("Nie można zapisać zmian w bazie danych%1: %2. Zwolnij miejsce "
                                                    "na dysku i spróbuj ponownie; nic z tej zmiany nie zostało zapisane.")
                                         .arg(ktora, dlaczego));
    };
    if (kod.size() == 5) {  // the server's SQLSTATE
        if (kod == QLatin1String("53100")) return blad(QStringLiteral("brak miejsca na dysku serwera"));
        if (kod == QLatin1String("53000") || kod == QLatin1String("53200") || kod == QLatin1String("53400"))
            return blad(QStringLiteral("serwer nie ma wolnych zasobów (miejsca lub pamięci)"));
        if (kod == QLatin1String("58030")) return blad(QStringLiteral("błąd odczytu lub zapisu dysku serwera"));
        return std::nullopt;
    }
    bool liczba = false;
    const int n = kod.toInt(&liczba);
    if (!liczba) return std::nullopt;
    // The primary code is the low byte of SQLite's extended codes; of the I/O errors the
    // reads (SQLITE_IOERR_READ, _SHORT_READ) are no failed write.
    constexpr int Full = 13, IoErr = 10, IoErrRead = 266, IoErrShortRead = 522;
    if ((n & 0xff) == Full) return blad(QStringLiteral("brak miejsca na dysku"));
    // 778 has the low byte 10 (3 * 256 + 10) and is reported, while 266 has the same low byte but
    // is a read, so it yields nothing.
    if ((n & 0xff) == IoErr && n != IoErrRead && n != IoErrShortRead)
        return blad(QStringLiteral("błąd odczytu lub zapisu dysku (brak miejsca albo uszkodzony dysk)"));
    return std::nullopt;
}

}  // namespace tavrel
