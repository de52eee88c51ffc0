/*
 * Fills the material lists of a farm batch frame, refuses a laboratory date from before the
 * working month, and brings the window to the saved batch.
 */
#include "programmes/common/ramka_partii_fermowej.h"

#include "core/siatka.h"
#include "platform/messages.h"

#include <QTableView>

namespace tavrel::wspolne {

// Items added to an emptied list can make its first entry current, so the choice is dropped after
// filling; the leading blank entry lets a chosen material be taken back.
void ListaMaterialu(QComboBox* c, const QStringList& pozycje) {
    c->clear();
    if (!pozycje.isEmpty()) c->addItems(QStringList{QString()} + pozycje);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

void DataDoLaboratorium(QLineEdit* pole, const QPoint& gdzie, const QDate& robocza) {
    const QDate d = WybierzDateDoPola(pole, gdzie);
    if (!d.isValid()) return;
    const QString yyyymm = QStringLiteral("yyyyMM");
    // Year and month compare as text: "202402" is refused in working month "202403", while any day
    // of March passes.
    if (d.toString(yyyymm) < robocza.toString(yyyymm)) {
        PokazInfo(QStringLiteral("Data wysłania do laboratorium: ") + pole->text() +
                      QStringLiteral(" jest nieprawidłowa!\nWybierz ponownie!"),
                  QStringLiteral("INFORMACJA"));
        pole->clear();
    }
}

void PokazZapisanaPartie(const PoZapisiePartii& p, qint64 id, QString& trybRamki, QString& trybWczytania) {
    if (p.nastepna->isChecked()) {
        PowiazPartieNa(p.partie, id);
        p.odswiezStada();
        p.otworzProbki();
        PowiazPartieNa(p.partie, id);
        ZaznaczWiersz(p.siatka);
    } else if (trybRamki != QLatin1String("Popraw")) {
        PowiazPartieNa(p.partie, id);
        p.odswiezStada();
    } else {
        p.partie->odswiezBiezacy();
    }
    trybRamki.clear();
    // With the box unticked the marker stays set.
    if (trybWczytania == QLatin1String("WczytAuto") && p.wczyt->isChecked()) {
        p.plik();
        trybWczytania.clear();
    }
}

}  // namespace tavrel::wspolne
