#include "programmes/common/bez_lekarza.h"

#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"

namespace tavrel::wspolne {

namespace {
const QString KluczBezLekarza = QStringLiteral("InfoBezLekarza");
}  // namespace

const QString TekstBezLekarza = QStringLiteral(
    "Partię zapisano bez lekarza weterynarii: na protokole wiersz \"Lekarz weterynarii pobierający próby\" "
    "pozostanie pusty.\nLecznice i lekarzy wprowadza się w menu \"Definicje -> Lekarz\".");

void PrzypomnijOLekarzach(const sql::Database& stale, const QString& lekarz, const QDate& dzis) {
    if (!lekarz.trimmed().isEmpty()) return;
    const QString dzien = dzis.toString(Qt::ISODate);
    bool nalezne = false;
    // Read and marked in one transaction: two workstations saving at once say it once.
    // The batch is saved by then; a reminder that cannot be recorded is simply not given.
    try {
        stale.transaction([&] {
            const auto wiersz = stale.first(
                QStringLiteral("SELECT %1, PARAM1 FROM PARAMETRY WHERE KLUCZ = ?").arg(stale.idSelect()), {KluczBezLekarza});
            if (wiersz && wiersz->text(QStringLiteral("PARAM1")) == dzien) return;
            if (wiersz)
                stale.update(QStringLiteral("PARAMETRY"), wiersz->value(sql::Wiersz).toLongLong(),
                             {{QStringLiteral("PARAM1"), dzien}});
            else
                stale.insert(QStringLiteral("PARAMETRY"),
                             {{QStringLiteral("KLUCZ"), KluczBezLekarza}, {QStringLiteral("PARAM1"), dzien}});
            nalezne = true;
        });
    } catch (const Blad&) {
        return;
    }
    if (nalezne) PokazInfo(TekstBezLekarza, QStringLiteral("INFORMACJA"));
}

}  // namespace tavrel::wspolne
