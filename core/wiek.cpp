#include "core/wiek.h"

#include "platform/errors.h"
#include "core/tekst.h"
#include "platform/data_wpisana.h"
#include "platform/desktop/okna/messages.h"

#include <QComboBox>
#include <QLineEdit>

namespace tavrel {

namespace {

// Sundays after `od` up to and including `do_` (calendar weeks beginning on Sunday).
qint64 niedzieleMiedzy(const QDate& od, const QDate& do_) {
    // Julian day 0 was a Monday, so jd + 1 is a multiple of 7 exactly on Sundays.
    auto numerTygodnia = [](const QDate& d) {
        const qint64 jd = d.toJulianDay() + 1;
        return jd >= 0 ? jd / 7 : (jd - 6) / 7;
    };
    return numerTygodnia(do_) - numerTygodnia(od);
}

QString tekst(const QWidget* okno, const char* nazwa) {
    if (auto* e = okno->findChild<QLineEdit*>(QLatin1String(nazwa))) return e->text();
    if (auto* c = okno->findChild<QComboBox*>(QLatin1String(nazwa))) return c->currentText();
    return QString();
}

void ustawTekst(QWidget* okno, const char* nazwa, const QString& wartosc) {
    if (auto* e = okno->findChild<QLineEdit*>(QLatin1String(nazwa))) {
        e->setText(wartosc);
        return;
    }
    if (auto* c = okno->findChild<QComboBox*>(QLatin1String(nazwa))) {
        const int i = c->findText(wartosc, Qt::MatchExactly);
        if (i >= 0) {
            c->setCurrentIndex(i);
        } else if (c->isEditable()) {
            c->setEditText(wartosc);
        } else {
            c->addItem(wartosc);
            c->setCurrentIndex(c->count() - 1);
        }
    }
}

}  // namespace

std::optional<Wiek> ObliczWiek(const QDate& urodzenie, const QDate& badanie) {
    if (urodzenie >= badanie) return std::nullopt;
    int miesiace = 12 * (badanie.year() - urodzenie.year()) + badanie.month() - urodzenie.month();
    if (urodzenie.day() > badanie.day()) --miesiace;
    const qint64 tygodnie = niedzieleMiedzy(urodzenie, badanie);
    const int roznicaDni = urodzenie.day() - badanie.day();

    if (miesiace >= 24) {
        const int lata = miesiace / 12, reszta = miesiace - 12 * lata;
        return Wiek{reszta > 0 ? QStringLiteral("%1,%2").arg(lata).arg(reszta) : QString::number(lata),
                    QStringLiteral("lat")};
    }
    if (miesiace >= 2) {
        const bool pol = roznicaDni >= 1 && roznicaDni <= 14;
        return Wiek{QString::number(miesiace) + (pol ? QStringLiteral(",5") : QString()), QStringLiteral("m-c")};
    }
    // Under 8 weeks, and also the few days between the eighth Sunday and the second
    // completed month, which would otherwise keep an age left from an earlier date.
    return Wiek{QString::number(tygodnie), QStringLiteral("tyg")};
}

void LiczWiek(QWidget* okno, const QString& dataBadania) {
    const QString tekstUr = tekst(okno, "TextDataUr");
    if (tekstUr.size() != 10) return;
    const auto urodzenie = DataPola(tekstUr);
    if (!urodzenie) return;
    const auto badanie = DataPola(dataBadania);
    if (!badanie) throw BladTypu();

    const auto wiek = ObliczWiek(*urodzenie, *badanie);
    if (!wiek) {
        PokazOstrzezenie(QStringLiteral("Data urodzenia musi być mniejsza od aktualnie ustawionej daty "
                                        "badania/pobrania!\nPopraw!"),
                         QStringLiteral("OSTRZEŻENIE"));
        ustawTekst(okno, "TextWiek", QString());
        return;
    }
    ustawTekst(okno, "TextWiek", wiek->liczba);
    ustawTekst(okno, "ComboWiek", wiek->jednostka);
}

}  // namespace tavrel
