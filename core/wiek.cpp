#include "core/wiek.h"

#include "platform/errors.h"
#include "platform/data_wpisana.h"
#include "platform/liczby.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/wartosc_pochodna.h"

#include <QComboBox>
#include <QLabel>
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

QString tekstKontrolki(const QWidget* okno, const char* nazwa) {
    if (auto* e = okno->findChild<QLineEdit*>(QLatin1String(nazwa))) return e->text();
    if (auto* c = okno->findChild<QComboBox*>(QLatin1String(nazwa))) return c->currentText();
    if (auto* l = okno->findChild<QLabel*>(QLatin1String(nazwa))) return l->text();
    return QString();
}

void ustawKontrolke(QWidget* okno, const char* nazwa, const QString& wartosc) {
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

// The age formed into the window's boxes from its birth date up to `dataBadania`.
void formujWiek(QWidget* okno, const QString& dataBadania) {
    const QString tekstUr = tekstKontrolki(okno, "TextDataUr");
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
        ustawKontrolke(okno, "TextWiek", QString());
        return;
    }
    ustawKontrolke(okno, "TextWiek", wiek->liczba);
    ustawKontrolke(okno, "ComboWiek", wiek->jednostka);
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

QString TekstWieku(const QVariant& wiek, const QVariant& tekst) {
    if (wiek.isNull() || !wiek.isValid()) return QString();
    // An age column of text (an older layout) holds the age as it stands.
    if (wiek.typeId() == QMetaType::QString) return wiek.toString();
    bool ok = false;
    const double liczba = wiek.toDouble(&ok);
    if (!ok) return QString();
    if (!tekst.isNull() && tekst.isValid()) {
        const QString t = tekst.toString().trimmed();
        // The text stands for the number only while both are the same Single: a program
        // that changed the number alone is read by its number.
        if (const auto z = LiczbaWpisana(t, Gramatyka::ZWykladnikiem); z && float(*z) == float(liczba)) return t;
    }
    return liczbaSingle(liczba);
}

QString TekstWieku(const sql::Row& r) {
    static const QString wiek = QStringLiteral("Wiek");
    if (!r.has(wiek)) return QString();
    return TekstWieku(r.value(wiek), r.has(KolumnaTekstuWieku) ? r.value(KolumnaTekstuWieku) : QVariant());
}

void KopiujWiek(QVariantMap& w, const sql::Row& r) {
    static const QString wiek = QStringLiteral("Wiek");
    if (!r.has(wiek)) return;
    const QVariant v = r.value(wiek);
    w.remove(KolumnaTekstuWieku);
    if (v.isNull() || !v.isValid()) return;
    w.insert(wiek, v);
    if (v.typeId() == QMetaType::QString) return;
    if (const QString t = TekstWieku(r); !t.isEmpty() && t.size() <= DlugoscTekstuWieku) w.insert(KolumnaTekstuWieku, t);
}

bool WpiszWiek(QVariantMap& wartosci, const QString& tekst) {
    const QString t = tekst.trimmed();
    const auto liczba = LiczbaWpisana(t, Gramatyka::ZWykladnikiem);
    if (!liczba) return false;
    wartosci.insert(QStringLiteral("Wiek"), *liczba);
    wartosci.insert(KolumnaTekstuWieku, t.size() <= DlugoscTekstuWieku ? QVariant(t) : QVariant(QMetaType::fromType<QString>()));
    return true;
}

void WiekPoDacie(QWidget* okno, const std::optional<QString>& nowaData) {
    auto* data = okno->findChild<QLineEdit*>(QStringLiteral("TextDataUr"));
    if (!data) return;
    auto* wiek = okno->findChild<QWidget*>(QStringLiteral("TextWiek"));
    // Asked before a new date goes in: the date the age was last formed from or put there with.
    bool formuj = !wiek || ZrodlaZmienione(wiek, {data});
    if (nowaData) {
        formuj = formuj || *nowaData != data->text();
        data->setText(*nowaData);
    }
    if (!formuj) return;
    try {
        formujWiek(okno, tekstKontrolki(okno, "LabData"));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

}  // namespace tavrel
