#include "platform/dateformat.h"

#include <QLocale>
#include <QSettings>
#include <mutex>
#include <optional>

namespace tavrel {
namespace {

const QString Klucz = QStringLiteral("format/data");
// The program's own format: the setting's default and what the login makes it.
const QString FormatProgramu = QStringLiteral("dd.MM.yyyy");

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
    return f.isEmpty() ? FormatProgramu : f;
}

bool FormatWlasny(const QString& format) { return format.compare(FormatProgramu, Qt::CaseInsensitive) == 0; }

bool PiszeJakFormatWlasny(const QString& format) {
    const QDate dzis = QDate::currentDate();
    return polski().toString(dzis, format) == polski().toString(dzis, FormatProgramu);
}

void UstawFormatWlasny() { UstawFormatDaty(FormatProgramu); }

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
    if (tekst.size() == 10 && format == FormatProgramu && tekst[2] == u'.' && tekst[5] == u'.') {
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

}  // namespace tavrel
