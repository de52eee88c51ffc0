/*
 * Reads the name from a fixed table and derives the capitals from that same entry.
 */
#include "platform/nazwy_miesiecy.h"

namespace tavrel {

QString MiesiacSlownie(int miesiac) {
    static const char* const nazwy[] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień",    "Maj",      "Czerwiec",
                                        "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
    // Guards the index: month 1 reads entry 0, month 12 entry 11.
    if (miesiac < 1 || miesiac > 12) return {};
    return QString::fromUtf8(nazwy[miesiac - 1]);
}

QString MiesiacWielkimi(int miesiac) { return MiesiacSlownie(miesiac).toUpper(); }

}  // namespace tavrel
