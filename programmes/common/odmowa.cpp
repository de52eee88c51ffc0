/*
 * Turns a failed check of a frame's fields into an Odmowa or a message box. The checks find the
 * offending field, and the builders pack a number, a box and the field's name into one value.
 * Nothing is displayed here; that is left to the caller.
 */
#include "programmes/common/odmowa.h"

#include "platform/dateformat.h"
#include "platform/dlugosc_pola.h"

#include <QWidget>

#include <cmath>

namespace tavrel::wspolne {

bool CzyLiczba(const QString& tekst) { return liczbaZTekstu(tekst).has_value(); }

std::optional<int> NaCalkowita16(const QString& tekst) {
    const auto r = calkowitaZTekstu(tekst);
    // The range is tested before the cast, so the int holds exactly the number read.
    if (!r || !W16Bitach(double(*r))) return std::nullopt;
    return int(*r);
}

// The last match wins: if the second and fourth fields both hold the sign, the fourth's label is
// returned. No match gives an empty string.
QString PodpisZeZnakiem(const QList<PodpisTekst>& pola, const QString& znak) {
    // Either line-break character stands for both, so asking for \n also finds a field holding
    // only \r.
    const bool lamanie = znak == QLatin1String("\n") || znak == QLatin1String("\r");
    QString podpis;
    for (const auto& [nazwa, tekst] : pola) {
        const bool ma = lamanie ? (tekst.contains(u'\n') || tekst.contains(u'\r')) : tekst.contains(znak);
        if (ma) podpis = nazwa;
    }
    return podpis;
}

// The field is passed on by its object name, so it needs one to get the focus; the closing true
// has its text selected too.
std::optional<Odmowa> OdmowaDlugosci(const QWidget* ramka) {
    const auto z = SprawdzDlugosciPol(ramka);
    if (!z) return std::nullopt;
    return Odmowa{0, msg::Box{QStringLiteral("INFORMACJA"), z->tekst, msg::Icon::Information}, z->pole->objectName(), true};
}

Odmowa OdmowaZwykla(int numer, const QString& tekst, const QString& pole) {
    return {numer, msg::Box{QString(), tekst, msg::Icon::None}, pole, false};
}
Odmowa OdmowaOstrzezenie(int numer, const QString& tekst, const QString& pole) {
    return {numer, msg::Box{QStringLiteral("OSTRZEŻENIE"), tekst, msg::Icon::Warning}, pole, false};
}
Odmowa OdmowaInformacja(int numer, const QString& tekst, const QString& pole) {
    return {numer, msg::Box{QStringLiteral("INFORMACJA"), tekst, msg::Icon::Information}, pole, false};
}

msg::Box OstrzezenieZnaku(const QString& podpis) {
    return msg::Box{QStringLiteral("OSTRZEŻENIE"),
                    QStringLiteral("W polu ") + podpis + QStringLiteral(", znajduje się niedozwolony znak: |\n") +
                        QStringLiteral("Usuń znak | i zapisz ponownie!"),
                    msg::Icon::Warning};
}

}  // namespace tavrel::wspolne
