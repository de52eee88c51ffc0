/*
 * Refills a material box and checks a dispatch date picked into its field against the working
 * month.
 */
#include "programmes/common/farms/ramka_partii_fermowej.h"

#include "platform/desktop/okna/messages.h"

namespace tavrel::wspolne {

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
    // The yyyyMM texts have equal length, so they sort by month: 202402 is refused for 202403,
    // while any day of 202403 passes.
    if (d.toString(yyyymm) < robocza.toString(yyyymm)) {
        PokazInfo(QStringLiteral("Data wysłania do laboratorium: ") + pole->text() +
                      QStringLiteral(" jest nieprawidłowa!\nWybierz ponownie!"),
                  QStringLiteral("INFORMACJA"));
        pole->clear();
    }
}

}  // namespace tavrel::wspolne
