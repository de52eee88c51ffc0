// The ASF zones of a farm batch (its StrefaProgramu): four zones, each known by its current
// name (the one the batch window's list offers) and by the earlier name batches entered
// before may still hold, with the label the detail and history reports print and the short
// label of the collective reports. The batch window's list and the summaries read this one
// table.
#pragma once
#include <QList>
#include <QString>

namespace tavrel::asf {

struct StrefaAsf {
    int nr;              // 1 to 3 the restricted zones I to III, 4 the free area
    QString wczesniejsza;
    QString obecna;
    QString etykieta;
    QString krotka;
};
// Zones 1 to 4, in that order.
const QList<StrefaAsf>& StrefyAsf();
// The zone of a stored zone text, compared whole with letter case (either name): 1 to 4, or
// 0 for any other text, the empty one included.
int NrStrefy(const QString& tekst);

}  // namespace tavrel::asf
