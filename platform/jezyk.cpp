#include "platform/jezyk.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

namespace tavrel {

namespace {

// The texts of Qt's print and file dialogs its Polish translation leaves in English (its
// key names, looked up as a shortcut is read and never shown, are left out).
const QList<TlumaczenieQt>& braki() {
    static const QList<TlumaczenieQt> b{
        {QLatin1String("QPrintSettingsOutput"), QLatin1String("Pages"), QStringLiteral("Strony")},
        {QLatin1String("QPrintSettingsOutput"), QLatin1String("Double Sided Printing"), QStringLiteral("Drukowanie dwustronne")},
        {QLatin1String("QPrintSettingsOutput"), QLatin1String("Off"), QStringLiteral("Wyłączone")},
        {QLatin1String("QPrintSettingsOutput"), QLatin1String("Long side binding"), QStringLiteral("Oprawa wzdłuż dłuższego boku")},
        {QLatin1String("QPrintSettingsOutput"), QLatin1String("Short side binding"), QStringLiteral("Oprawa wzdłuż krótszego boku")},
        {QLatin1String("QPrintSettingsOutput"),
         QLatin1String("Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. ") +
             QLatin1String("E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9."),
         QStringLiteral("Strony lub ich zakresy oddzielone przecinkami; zakres to dwie liczby z łącznikiem między nimi, "
                        "na przykład 3,5-7,9 drukuje strony 3, 5, 6, 7 i 9.")},
        {QLatin1String("QAbstractFileIconProvider"), QLatin1String("Folder"), QStringLiteral("Folder")},
        {QLatin1String("QAbstractFileIconProvider"), QLatin1String("Drive"), QStringLiteral("Napęd")},
    };
    return b;
}

// The program's own translation of those texts, consulted after Qt's.
class BrakiQt : public QTranslator {
public:
    explicit BrakiQt(QObject* rodzic) : QTranslator(rodzic) {
        for (const TlumaczenieQt& t : braki()) teksty_.insert(t.kontekst + u'\n' + t.zrodlo, t.polski);
    }
    QString translate(const char* kontekst, const char* zrodlo, const char*, int) const override {
        if (!kontekst || !zrodlo) return {};
        return teksty_.value(QString::fromUtf8(kontekst) + u'\n' + QString::fromUtf8(zrodlo));
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> teksty_;
};

}  // namespace

QList<TlumaczenieQt> TlumaczeniaBrakujaceQt() { return braki(); }

void PolskiJakoSystemowy() {
    // Qt reads the system locale from these once, as it is first asked for it.
    const char* zmienne[] = {"LC_ALL", "LANGUAGE"};
    QList<std::optional<QByteArray>> byly;
    for (const char* z : zmienne) byly << (qEnvironmentVariableIsSet(z) ? std::optional<QByteArray>(qgetenv(z)) : std::nullopt);
    qputenv("LC_ALL", "pl_PL.UTF-8");
    qputenv("LANGUAGE", "pl_PL");
    (void)QLocale::system();
    for (qsizetype i = 0; i < byly.size(); ++i) {
        if (byly[i]) qputenv(zmienne[i], *byly[i]);
        else qunsetenv(zmienne[i]);
    }
}

bool UstawJezykPolski() {
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    QLocale::setDefault(polski);
    static QTranslator* qt = nullptr;
    static bool wlasne = false;
    if (qt) return true;
    // (installed first: consulted after Qt's, which may come to carry these texts itself)
    if (!wlasne) {
        QCoreApplication::installTranslator(new BrakiQt(QCoreApplication::instance()));
        wlasne = true;
    }
    auto* t = new QTranslator(QCoreApplication::instance());
    // "qt_pl" loads the base module's texts and those of the other installed modules.
    if (!t->load(polski, QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    qt = t;
    return true;
}

}  // namespace tavrel
