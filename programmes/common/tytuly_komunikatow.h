// The words the kit's messages share: the titles of their boxes and the line break their
// texts are written with ("\r", as the boxes break a line).
#pragma once
#include <QString>

namespace tavrel::wspolne {

inline const QString Informacja = QStringLiteral("INFORMACJA");
inline const QString Ostrzezenie = QStringLiteral("OSTRZEŻENIE");
// The title of a box telling of an error the clerk cannot mend.
inline const QString Powiadom = QStringLiteral("Powiadom programistę!");
inline const QString CR = QStringLiteral("\r");

}  // namespace tavrel::wspolne
