#include "platform/data_wpisana.h"

#include "platform/dateformat.h"

#include <QStringList>
#include <algorithm>

namespace tavrel {

namespace {

bool cyfra(QChar c) { return c >= u'0' && c <= u'9'; }


// The separator the format writes between its parts ("." of dd.MM.yyyy).
QChar separatorFormatu(const QString& format) {
    for (const QChar c : format)
        if (!c.isLetter() && c != u'\'') return c;
    return u'.';
}

// The digits typed without separators laid out in the format ("10062026": "10.06.2026"): each
// part of the day and month takes two digits, the year as many as the format writes; nothing
// when the count of digits is not the format's.
QString zSeparatorami(const QString& liczby, const QString& format) {
    QString wynik;
    qsizetype i = 0;
    for (qsizetype f = 0; f < format.size();) {
        const QChar z = format[f];
        qsizetype n = 1;
        while (f + n < format.size() && format[f + n] == z) ++n;
        f += n;
        if (z != u'd' && z != u'M' && z != u'y') {
            wynik += QString(n, z);
            continue;
        }
        if (n > 2 && z != u'y') return {};  // names of days or months are not typed as digits
        const qsizetype ile = z == u'y' ? n : 2;
        if (i + ile > liczby.size()) return {};
        wynik += liczby.mid(i, ile);
        i += ile;
    }
    return i == liczby.size() ? wynik : QString();
}

// The text with another separator than the format's ("10-06-2026", "10/06/2026") written
// with the format's: the first sign that is no digit, letter, blank or mask blank stands
// for the separator wherever it stands.
QString separatorFormatuWTekscie(const QString& tekst, QChar separator) {
    const auto inny = std::find_if(tekst.begin(), tekst.end(), [](QChar c) {
        return !cyfra(c) && !c.isLetter() && !c.isSpace() && c != u'_';
    });
    if (inny == tekst.end() || *inny == separator) return tekst;
    QString t = tekst;
    t.replace(*inny, separator);
    return t;
}

// Why the part of a date typed so far cannot be one (its day or month does not exist); empty
// for a date, the beginning of one, or a text the rule does not read (a format other than
// "dd.MM.yyyy").
QString niemozliwaCzesc(const QString& tekst) {
    if (!FormatWlasny(PodajFormatDaty())) return {};
    const QStringList czesci = tekst.split(u'.');
    if (czesci.size() > 3) return {};
    const QString dzien = CyfryCzesciDaty(czesci.value(0)), miesiac = CyfryCzesciDaty(czesci.value(1)), rok = CyfryCzesciDaty(czesci.value(2));
    const int d = dzien.toInt(), m = miesiac.toInt();
    if (dzien.size() == 2 && (d < 1 || d > 31))
        return QStringLiteral("Nie ma dnia %1: dni miesiąca są od 01 do 31.").arg(dzien);
    if (miesiac.size() == 2 && (m < 1 || m > 12))
        return QStringLiteral("Nie ma miesiąca %1: miesiące są od 01 do 12.").arg(miesiac);
    if (dzien.size() != 2 || miesiac.size() != 2) return {};
    // 2000 is a leap year: the longest month of that number
    const int najwiecej = QDate(2000, m, 1).daysInMonth();
    if (d > najwiecej)
        return QStringLiteral("Nie ma dnia %1.%2: ten miesiąc ma najwyżej %3 dni.").arg(dzien, miesiac).arg(najwiecej);
    // (there is no year 0000: that is no date, not a 29th of February)
    if (rok.size() == 4 && rok.toInt() > 0 && !QDate(rok.toInt(), m, d).isValid())
        return QStringLiteral("Nie ma dnia %1.%2.%3: rok %3 nie jest przestępny, luty ma 28 dni.").arg(dzien, miesiac, rok);
    return {};
}

}  // namespace

QString CyfryCzesciDaty(const QString& czesc) {
    QString c;
    for (const QChar z : czesc)
        if (cyfra(z)) c += z;
    return c;
}

QChar SeparatorDaty() { return separatorFormatu(PodajFormatDaty()); }

QString FormatDatyDlaUrzednika() {
    return PodajFormatDaty().toLower().replace(QLatin1Char('y'), QLatin1Char('r'));
}

DataWpisana CzytajDateWpisana(const QString& tekst) {
    const QString format = PodajFormatDaty();
    QString t = tekst.trimmed();
    if (t.isEmpty())
        return {QDate(), QStringLiteral("Nie wpisano daty. Wpisz datę w postaci %1, z kropkami lub bez.").arg(FormatDatyDlaUrzednika())};
    if (std::all_of(t.begin(), t.end(), cyfra)) {
        if (const QString z = zSeparatorami(t, format); !z.isEmpty()) t = z;
    } else {
        t = separatorFormatuWTekscie(t, SeparatorDaty());
    }
    if (const auto d = CzytajDate(t)) {
        if (WZakresieDatProgramu(*d)) return {*d, QString()};
        return {QDate(), QStringLiteral("Data %1 leży poza datami programu: od %2 do %3.")
                             .arg(t, PierwszaDataProgramu().toString(format), OstatniaDataProgramu().toString(format))};
    }
    if (const QString powod = niemozliwaCzesc(t); !powod.isEmpty()) return {QDate(), powod, true};
    return {QDate(), QStringLiteral("To nie jest data: %1. Wpisz datę w postaci %2, z kropkami lub bez.")
                         .arg(t, FormatDatyDlaUrzednika())};
}

std::optional<QDate> DataPola(const QString& tekst) {
    const DataWpisana d = CzytajDateWpisana(tekst);
    if (!d.data.isValid()) return std::nullopt;
    return d.data;
}

}  // namespace tavrel
