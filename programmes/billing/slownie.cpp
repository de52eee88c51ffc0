/*
 * Turns an amount into the Polish words printed on a bill. SlownieRachunku reads the typed total,
 * has Slownie word the whole złoty and adds the grosze as digits. Slownie cuts the number into
 * groups of three digits and passes each group that is not zero to TRIADA, which returns the words
 * and the ending for the unit name.
 */
#include "programmes/billing/slownie.h"

#include "platform/kwoty.h"

#include <limits>

namespace tavrel::rozliczenia {

namespace {
// Each word brings its own leading blank, so words are joined without separators and an empty
// entry for 0 leaves no gap.
const char* const setki[] = {"", " sto", " dwieście", " trzysta", " czterysta",
                             " pięćset", " sześćset", " siedemset", " osiemset", " dziewięćset"};
// The entry for 1 is empty because 10 to 19 come from `nastki`.
const char* const dziesiatki[] = {"", "", " dwadzieścia", " trzydzieści", " czterdzieści",
                                  " pięćdziesiąt", " sześćdziesiąt", " siedemdziesiąt", " osiemdziesiąt", " dziewięćdziesiąt"};
const char* const jednosci[] = {"", " jeden", " dwa", " trzy", " cztery", " pięć", " sześć", " siedem", " osiem", " dziewięć"};
const char* const nastki[] = {" dziesięć",   " jedenaście",   " dwanaście",   " trzynaście",   " czternaście",
                              " piętnaście", " szesnaście",   " siedemnaście", " osiemnaście", " dziewiętnaście"};
}  // namespace

// `n` must lie between 0 and 999, as its digits index the word tables directly.
void TRIADA(int n, QString& tx, QString& kon) {
    if (n == 0) {
        tx = kon = QStringLiteral(" ");
        return;
    }
    // For 215 this gives 21, then d = 1, s = 2 and j = 5: " dwieście piętnaście" with the ending
    // "ów".
    const int setkiIDziesiatki = n / 10;
    const int d = setkiIDziesiatki % 10;
    const int s = setkiIDziesiatki / 10;
    const int j = n - 10 * setkiIDziesiatki;
    tx = QString::fromUtf8(setki[s]);
    if (d == 1) {
        tx += QString::fromUtf8(nastki[j]);
    } else {
        tx += QString::fromUtf8(dziesiatki[d]);
        tx += QString::fromUtf8(jednosci[j]);
    }
    // The whole number is tested, not the last digit: 1 takes no ending, while 21 and 101 take
    // "ów". Testing d == 1 keeps 12 to 14 from the "y" that 22 to 24 get.
    if (n == 1) kon = QStringLiteral(" ");
    else if (d == 1 || j > 4 || j < 2) kon = QStringLiteral("ów");
    else kon = QStringLiteral("y");
}

std::optional<QString> Slownie(Kwota wzkwt) {
    const bool ujemna = wzkwt < Kwota();
    qint64 zlote = wzkwt.calkowite();
    if (zlote < 0) zlote = -zlote;
    if (zlote > std::numeric_limits<qint32>::max()) return std::nullopt;
    // 1 234 567 splits into mln 1, tys 234 and jedn 567. The limit above keeps `mld` at 2 or less,
    // so it needs no remainder.
    const int jedn = int(zlote % 1000);
    const int tys = int(zlote / 1000 % 1000);
    const int mln = int(zlote / 1000000 % 1000);
    const int mld = int(zlote / 1000000000);
    QString tx, kon;
    QString slowa = QStringLiteral(" ");
    if (mld > 0) {
        TRIADA(mld, tx, kon);
        slowa = tx + QStringLiteral(" miliard") + kon;
    }
    if (mln > 0) {
        TRIADA(mln, tx, kon);
        slowa += tx + QStringLiteral(" milion") + kon;
    }
    if (tys > 0) {
        TRIADA(tys, tx, kon);
        // The ending is translated, as thousands change their stem: 1 gives "tysiąc", 2 "tysiące",
        // 5 "tysięcy".
        slowa += tx + QStringLiteral(" tysi") +
                 (kon == QLatin1String(" ") ? QStringLiteral("ąc") : kon == QLatin1String("y") ? QStringLiteral("ące") : QStringLiteral("ęcy"));
    }
    if (jedn > 0) {
        TRIADA(jedn, tx, kon);
        slowa += tx;
    }
    // Strips the leading blanks; nothing is left when all groups were zero, and that becomes
    // "ZERO".
    qsizetype i = 0;
    while (i < slowa.size() && slowa[i] == u' ') ++i;
    slowa = slowa.mid(i);
    if (slowa.isEmpty()) return QStringLiteral("ZERO");
    return ujemna ? QStringLiteral("- ") + slowa : slowa;
}

std::optional<QString> SlownieRachunku(const QString& razem) {
    // two places, either sign, any whole part the words may hold
    const auto v = WartoscWpisana(razem, MiaraKwoty{2, 10, 0, true});
    if (!v) return std::nullopt;
    const Kwota kwota = Kwota::zSurowej(*v);
    const auto slowa = Slownie(kwota);
    if (!slowa) return std::nullopt;
    // The raw value counts ten-thousandths: "12,5" is 125000, divided by 100 it is 1250, and the
    // remainder is 50. The sign goes first, since the remainder of a negative number is negative.
    const qint64 grosze = (*v < 0 ? -*v : *v) / 100 % 100;
    return *slowa + QStringLiteral("  %1/100  PLN").arg(grosze, 2, 10, QLatin1Char('0'));
}

}  // namespace tavrel::rozliczenia
