// What the one-level batch windows' "&Plik/Mail" shares once the declared count has been
// checked: a batch without samples refused, the order file written where the operator
// chooses (proposed in the working day's folder), a value holding "|" refusing the file,
// the question whether to mail it now, the laboratory's address or the placeholder with
// its box, and the mail. Each programme gives its file's name, lines, address and subject.
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tavrel::wspolne {

class ZrodloDanych;

struct WysylkaPartii {
    QString nazwa;       // the proposed file name, no extension
    QString adres;       // the laboratory's address, trimmed (empty: the placeholder)
    QString ramkaAdresu;  // how the user window names the address's frame ("badania włośnia")
    QString temat;
};
// Errors go to the exchange error box; the current sample stays current.
void ZapiszIWyslijPartie(QWidget* okno, ZrodloDanych* partie, ZrodloDanych* probki, const QDate& robocza,
                         const std::function<WysylkaPartii(const sql::Row&)>& opis,
                         const std::function<std::optional<wymiana::NiedozwolonySeparator>(const QString&, const sql::Row&)>&
                             zapisz);

}  // namespace tavrel::wspolne
