#include "platform/dateformat.h"

#include <QSettings>
#include <charconv>
#include <cmath>
#include <mutex>
#include <optional>

namespace tavrel {
namespace {

const QString Klucz = QStringLiteral("format/data");

bool bezUstawienUzytkownika() { return qEnvironmentVariable("TAVREL_TESTING") == QLatin1String("1"); }

// Under tests: the format kept in memory (empty: never set).
QString& wPamieci() {
    static QString f;
    return f;
}

// The stored format as this program last read or wrote it: dates are read many times a row
// in an import, and each reading of the settings file costs a file lock.
struct Zapamietany {
    std::mutex m;
    std::optional<QString> f;
};
Zapamietany& zapamietany() {
    static Zapamietany z;
    return z;
}

QString zapisany() {
    if (bezUstawienUzytkownika()) return wPamieci();
    Zapamietany& z = zapamietany();
    std::lock_guard<std::mutex> l(z.m);
    if (!z.f) {
        QSettings s(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
        z.f = s.value(Klucz).toString();
    }
    return *z.f;
}

void zapisz(const QString& format) {
    if (bezUstawienUzytkownika()) {
        wPamieci() = format;
        return;
    }
    Zapamietany& z = zapamietany();
    std::lock_guard<std::mutex> l(z.m);
    QSettings s(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
    s.setValue(Klucz, format);
    s.sync();
    z.f = format;
}

QLocale polski() { return QLocale(QLocale::Polish, QLocale::Poland); }

}  // namespace

QString PodajFormatDaty() {
    const QString f = zapisany();
    return f.isEmpty() ? DomyslnyFormatDaty : f;
}

void UstawFormatDaty(const QString& format) {
    if (format.isEmpty()) return;
    if (PodajFormatDaty().compare(format, Qt::CaseInsensitive) == 0) return;
    zapisz(format);
}

void resetFormatDaty() { wPamieci().clear(); }

QString dataTekst(const QDate& d) {
    if (!d.isValid()) return {};
    return polski().toString(d, PodajFormatDaty());
}

QDateTime ChwilaZWartosci(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
    const QString t = v.toString().trimmed();
    QDateTime d = ChwilaIso(t);
    if (!d.isValid()) d = QDate::fromString(t.left(10), Qt::ISODate).startOfDay();
    return d;
}

// Qt's ISO form takes the milliseconds or none, and a blank for the "T": the one pattern
// covers every moment the program and the engines write.
QDateTime ChwilaIso(const QString& tekst) { return QDateTime::fromString(tekst, Qt::ISODate); }

QDate DataZWartosci(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QString dataTekstWartosci(const QVariant& v) {
    const QDate d = DataZWartosci(v);
    return d.isValid() ? dataTekst(d) : v.toString();
}

std::optional<QDate> CzytajDate(const QString& surowy) {
    const QString tekst = surowy.trimmed();
    const QString format = PodajFormatDaty();
    // The usual case read directly (an import reads thousands): two-digit day and month
    // and a four-digit year in the default format. Anything else, an impossible date
    // included, goes the general way.
    if (tekst.size() == 10 && format == DomyslnyFormatDaty && tekst[2] == u'.' && tekst[5] == u'.') {
        const auto cyfry = [&](int od, int ile) {
            int n = 0;
            for (int i = od; i < od + ile; ++i) {
                const char16_t c = tekst[i].unicode();
                if (c < u'0' || c > u'9') return -1;
                n = n * 10 + (c - u'0');
            }
            return n;
        };
        const int d = cyfry(0, 2), m = cyfry(3, 2), r = cyfry(6, 4);
        if (d >= 0 && m >= 0 && r >= 0) {
            const QDate data(r, m, d);
            if (data.isValid()) return data;
        }
    }
    QDate d = QDate::fromString(tekst, format);
    if (!d.isValid()) {
        QString luzny = format;
        luzny.replace(QLatin1String("dd"), QLatin1String("d")).replace(QLatin1String("MM"), QLatin1String("M"));
        d = QDate::fromString(tekst, luzny);
    }
    if (!d.isValid()) return std::nullopt;
    return d;
}

QLocale liczby() {
    QLocale l = polski();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

std::optional<double> liczbaZTekstu(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = liczby().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<qint64> calkowita(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    double r = std::floor(v);
    const double reszta = v - r;
    if (reszta > 0.5 || (reszta == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    // 2^63 is exact in a double; every double below it converts.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) return std::nullopt;
    return qint64(r);
}

std::optional<qint64> calkowitaZTekstu(const QString& text) {
    const auto v = liczbaZTekstu(text);
    return v ? calkowita(*v) : std::nullopt;
}

QString liczbaSingle(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, float(v), std::chars_format::fixed);
    if (r.ec != std::errc()) return liczby().toString(v);
    QString s = QString::fromLatin1(buf, int(r.ptr - buf));
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    s.replace(u'.', liczby().decimalPoint());
    return s;
}

}  // namespace tavrel
