/*
 * Supplies the fixed choices of the farm batch frame and passes the batch's separator test,
 * refusals and save on to the shared farm code. The save runs neither of the two checks itself, so
 * they have to come before it. No state is held here: each list is built anew on every call.
 */
#include "programmes/asf/partia_asf14.h"

#include "programmes/asf/strefy_asf.h"

namespace tavrel::asf {

// The empty first entry lets the field stay unchosen; the zone, origin and test kind lists start
// the same way.
QStringList ObszaryZagrozenia() { return {QString(), QStringLiteral("Tak"), QStringLiteral("Nie")}; }

QStringList StrefyProgramu() {
    // The current names of the zone table: the free area first, then zones I to III.
    const QList<StrefaAsf>& s = StrefyAsf();
    // The names are picked by index, because the table keeps the free area at index 3, behind the
    // zones. A change in the order or length of StrefyAsf() would shift them.
    return {QString(), s[3].obecna, s[0].obecna, s[1].obecna, s[2].obecna};
}

QStringList PobranoOd() {
    return {QString(),
            QStringLiteral("padłych/śniętych"),
            QStringLiteral("żywych bez objawów choroby"),
            QStringLiteral("żywych z objawami choroby"),
            QStringLiteral("zabitych"),
            QStringLiteral("poddanych ubojowi, w tym ubojowi na użytek własny"),
            QStringLiteral("próbki środowiskowe"),
            QStringLiteral("padłych z podejrzenia"),
            QStringLiteral("żywych z podejrzenia")};
}

// Has no empty first entry, unlike the lists above it, and neither has the list of laboratories.
QStringList WarunkiPrzechowywania() {
    return {QStringLiteral("zamrożone"), QStringLiteral("schłodzone"), QStringLiteral("w temperaturze otoczenia"),
            QStringLiteral("w wodzie")};
}

QStringList RodzajeBadania() {
    return {QString(),
            QStringLiteral("monitoring, w tym badania kontrolne"),
            QStringLiteral("w związku z podejrzeniem choroby"),
            QStringLiteral("w celu wykluczenia choroby"),
            QStringLiteral("w ramach obrotu zwierzętami, w tym handel, wywóz, przywóz"),
            QStringLiteral("kontynuacja badania zwierząt/stada"),
            QStringLiteral("inna przyczyna przeprowadzenia próbkobrania")};
}

QStringList Laboratoria() {
    return {QStringLiteral("PIW PIB Puławy"), QStringLiteral("PIW PIB Zduńska Wola"),
            QStringLiteral("ZHW Warszawa OT Ciechanów"), QStringLiteral("ZHW Warszawa OT Ostrołęka"),
            QStringLiteral("inne (wskazać jakie)")};
}

QString NiedozwolonyZnakPartiiAsf14(const DanePartiiAsf14& d) { return wspolne::ZnakWPartiiFermowej(d); }

std::optional<Odmowa> SprawdzPartieAsf14(const DanePartiiAsf14& d, const QString& kodAktywny,
                                         const sql::Database& stale) {
    // The test of an order is handed over as a function, so that the shared check runs it with
    // this register's argument 11.
    return wspolne::SprawdzPartieFermowa(d, kodAktywny, stale,
                                         [](const wspolne::ZlecenieFermowe& z) { return wspolne::SprawdzZlecenie(z, 11); });
}

WynikPartiiAsf14 ZapiszPartieAsf14(const sql::Database& program, const DanePartiiAsf14& d,
                                   std::optional<qint64> edytowany) {
    return wspolne::ZapiszPartieFermowa(program, d, wspolne::KolumnyPartiiFermowej(d), edytowany);
}

}  // namespace tavrel::asf
