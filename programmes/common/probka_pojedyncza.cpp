/*
 * Moves a sample's values between the controls of a frame, a stored row and the laboratory's file
 * line, each time by walking the same list of fields. PoleNiezgodne belongs before OdczytajRamke
 * in a save, because the reading turns an unreadable date into Null without a word and throws for
 * a bad 32-bit number. The three file functions order the fields alike, so a value, its heading
 * and its column share one index. Nothing is kept between calls.
 */
#include "programmes/common/probka_pojedyncza.h"

#include "db/naglowki.h"
#include "dictionaries/pola_kolumn.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "platform/errors.h"
#include "programmes/common/import_wynikow.h"
#include "programmes/common/wartosci_pol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace tavrel::wspolne {

namespace {

// The empty name is answered here because findChild given no name matches any child, so a field
// without a control would be handed an unrelated widget. The search goes down through nested
// children too.
QWidget* znajdz(const QWidget* ramka, const QString& nazwa) {
    return nazwa.isEmpty() ? nullptr : ramka->findChild<QWidget*>(nazwa);
}

// The range of a 32-bit column, used both by the check and by the reading so that they accept the
// same numbers.
constexpr qint64 MinDlugi = -2147483648LL;
constexpr qint64 MaxDlugi = 2147483647LL;

}  // namespace

// Sets only the reading and the rule: the file position stays 0 and the caption empty until the
// caller fills them in. A date comes out as DataLubNull and may stay empty; a required one needs
// Data set afterwards.
PolePojedynczej PoleKolumny(const sql::Column& k, const QString& kontrolka) {
    PolePojedynczej p{k.name, kontrolka};
    switch (k.type) {
    case sql::Typ::Date:
        p.odczyt = OdczytPola::DataLubNull;
        p.regula = RegulaPola::Data;
        break;
    case sql::Typ::Integer:
        p.odczyt = OdczytPola::LiczbaLubNull;
        p.regula = RegulaPola::Calkowita;
        break;
    case sql::Typ::Long:
        p.odczyt = OdczytPola::Dlugi;
        p.regula = RegulaPola::Calkowita;
        break;
    default: p.odczyt = OdczytPola::JakWpisany; break;
    }
    return p;
}

// A null pointer or a control of another kind gives an empty text, since each cast then fails.
QString TekstKontrolki(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        // An hour box shows its mask's template while it is empty: its text then is "".
        if (!e->inputMask().isEmpty() && !e->hasAcceptableInput() && e->text().remove(u':').trimmed().isEmpty())
            return QString();
        return e->text();
    }
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
    if (const auto* k = qobject_cast<const QCheckBox*>(w)) return k->isChecked() ? QStringLiteral("TAK") : QString();
    return {};
}

void UstawTekstKontrolki(QWidget* w, const QString& tekst) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(tekst);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // findText matches the whole text, letter case included.
        const int i = c->findText(tekst);
        if (i >= 0 && !tekst.isEmpty()) {
            c->setCurrentIndex(i);
        } else {
            // The index is cleared first because changing it rewrites the edit line; the other way
            // round the typed text would be lost. A list that cannot be edited shows nothing for a
            // text it does not hold.
            c->setCurrentIndex(-1);
            if (c->isEditable()) c->setEditText(tekst);
        }
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(tekst);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setPlainText(tekst);
    } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
        k->setChecked(tekst == QLatin1String("TAK"));
    }
}

// The field's rule, not the type of the value, decides that a date is formatted; a Null becomes an
// empty box.
QString TekstDoKontrolki(const QVariant& v, const PolePojedynczej& p) {
    if (!v.isValid() || v.isNull()) return {};
    if (p.regula == RegulaPola::Data) return dataTekst(v.toDate());
    return v.toString();
}

QVariantMap OdczytajRamke(const QList<PolePojedynczej>& pola, const QWidget* ramka) {
    QVariantMap m;
    for (const PolePojedynczej& p : pola) {
        if (p.odczyt == OdczytPola::Pomijany) continue;
        const QWidget* w = znajdz(ramka, p.kontrolka);
        // A field without a control is left out of the map altogether, which differs from a Null:
        // a column that is absent here is not among the values to write.
        if (!w) continue;
        const QString t = TekstKontrolki(w);
        QVariant v;
        switch (p.odczyt) {
        case OdczytPola::Przyciety: v = t.trimmed(); break;
        case OdczytPola::JakWpisany: v = t; break;
        case OdczytPola::BezSrednikow: v = QString(t).replace(u';', u','); break;
        // The rule splits this case: a Calkowita field is converted to a number, any other keeps
        // its trimmed text.
        case OdczytPola::LiczbaLubNull:
            if (t.isEmpty()) v = QVariant();
            else if (p.regula == RegulaPola::Calkowita) v = Calkowita16(t.trimmed());
            else v = t.trimmed();
            break;
        // A text that is no date ends as Null here, the same as an empty box; PoleNiezgodne is
        // what tells the two apart.
        case OdczytPola::DataLubNull: {
            const QDate d = DataPola(t).value_or(QDate());
            v = d.isValid() ? QVariant(d) : QVariant();
            break;
        }
        // Read just as DataLubNull is. The difference lies in PoleNiezgodne, which refuses this
        // one when it is empty.
        case OdczytPola::Data: {
            const QDate d = DataPola(t).value_or(QDate());
            v = d.isValid() ? QVariant(d) : QVariant();
            break;
        }
        case OdczytPola::Tak: v = t == QLatin1String("TAK") ? QVariant(QStringLiteral("TAK")) : QVariant(); break;
        case OdczytPola::Maska:
            if (const auto* e = qobject_cast<const QLineEdit*>(w)) v = TekstJakMaska(e);
            else v = t;
            break;
        case OdczytPola::Dlugi:
            if (t.trimmed().isEmpty()) {
                v = QVariant();
            } else if (const auto n = CalkowitaWZakresie(t, MinDlugi, MaxDlugi)) {
                v = *n;
            } else {
                // The text has already failed the range test, so this only picks the error: "abc"
                // is no number and raises BladTypu, while 3000000000 is a number above 2147483647
                // and raises BladPrzepelnienia.
                if (!LiczbaWpisana(t.trimmed(), Gramatyka::ZWykladnikiem)) throw BladTypu();
                throw BladPrzepelnienia();
            }
            break;
        // Skipped at the top of the loop; the case is here to complete the switch.
        case OdczytPola::Pomijany: break;
        }
        // Nulls are inserted too, so emptying a box clears its column. If two fields name one
        // column, the later one wins.
        m.insert(p.kolumna, v);
    }
    return m;
}

// Fields read as Pomijany are filled as well, although OdczytajRamke will not read them back.
void WypelnijRamke(const QList<PolePojedynczej>& pola, QWidget* ramka, const sql::Row& r) {
    for (const PolePojedynczej& p : pola)
        if (QWidget* w = znajdz(ramka, p.kontrolka)) UstawTekstKontrolki(w, TekstDoKontrolki(r.value(p.kolumna), p));
}

// An empty text also unticks a check box and leaves a combo box with no item selected.
void WyczyscRamke(const QList<PolePojedynczej>& pola, QWidget* ramka) {
    for (const PolePojedynczej& p : pola)
        if (QWidget* w = znajdz(ramka, p.kontrolka)) UstawTekstKontrolki(w, QString());
}

// The pointer returned leads into `pola`, so the caller's list must outlive it and stay unchanged;
// a temporary list will not do.
const PolePojedynczej* PoleNiezgodne(const QList<PolePojedynczej>& pola, const QWidget* ramka) {
    for (const PolePojedynczej& p : pola) {
        const QWidget* w = znajdz(ramka, p.kontrolka);
        if (!w) continue;
        const QString t = TekstKontrolki(w).trimmed();
        // A date the save reads as one (Data) is required; any other field may stay empty.
        if (t.isEmpty() && p.odczyt == OdczytPola::Data) return &p;
        if (t.isEmpty()) continue;
        // Stays true for the readings that take any text. A value of 40000 fails in a 16-bit field
        // and passes in a Dlugi one.
        bool dobre = true;
        if (p.odczyt == OdczytPola::Data || p.odczyt == OdczytPola::DataLubNull)
            dobre = DataPola(t).has_value();
        else if (p.odczyt == OdczytPola::LiczbaLubNull && p.regula == RegulaPola::Calkowita)
            dobre = CalkowitaWZakresie(t, -32768, 32767).has_value();
        else if (p.odczyt == OdczytPola::Dlugi)
            dobre = CalkowitaWZakresie(t, MinDlugi, MaxDlugi).has_value();
        if (!dobre) return &p;
    }
    return nullptr;
}

Odmowa OdmowaPolaNiezgodnego(const PolePojedynczej& p, const QWidget* ramka) {
    const bool data = p.odczyt == OdczytPola::Data || p.odczyt == OdczytPola::DataLubNull;
    // An empty box can only mean a missing required date, as PoleNiezgodne reports no other empty
    // field. Without `ramka` the box cannot be looked at and the wording for a wrong value is
    // used.
    if (const QWidget* w = ramka ? znajdz(ramka, p.kontrolka) : nullptr; w && TekstKontrolki(w).trimmed().isEmpty())
        return OdmowaInformacja(0, QStringLiteral("Pole '") + p.podpis + QStringLiteral("' nie może być puste! Wpisz datę."), p.kontrolka);
    return OdmowaInformacja(0,
                            QStringLiteral("Pole '") + p.podpis +
                                (data ? QStringLiteral("' nie zawiera prawidłowej daty! Popraw!")
                                      : QStringLiteral("' nie zawiera prawidłowej liczby całkowitej! Popraw!")),
                            p.kontrolka);
}

void OgraniczDlugosci(const QList<PolePojedynczej>& pola, QWidget* ramka, const sql::Table& tabela) {
    QList<slowniki::PoleKolumny> pary;
    for (const PolePojedynczej& p : pola)
        if (!p.kontrolka.isEmpty()) pary.append({p.kontrolka, p.kolumna});
    for (const slowniki::PoleKolumnyTekstu& t : slowniki::PolaKolumnTekstu(ramka, tabela, pary)) {
        QString podpis;
        // The way back from the control to its field goes by object name; if several fields share
        // a control, the last caption is taken.
        for (const PolePojedynczej& p : pola)
            if (p.kontrolka == t.pole->objectName()) podpis = p.podpis;
        UstawDlugoscKolumny(t.pole, t.szerokosc, podpis);
    }
}

// The first field of the column decides, even when its control is not found in the frame.
QWidget* KontrolkaPola(const QList<PolePojedynczej>& pola, const QWidget* ramka, const QString& kolumna) {
    for (const PolePojedynczej& p : pola)
        if (p.kolumna == kolumna) return znajdz(ramka, p.kontrolka);
    return nullptr;
}

namespace {

// The fields written to the file, by their positions.
QList<const PolePojedynczej*> polaWPliku(const QList<PolePojedynczej>& pola) {
    // Holds pointers into the caller's list, so the result must not outlive it.
    QList<const PolePojedynczej*> wPliku;
    for (const PolePojedynczej& p : pola)
        if (p.wPliku > 0) wPliku << &p;
    // Positions need only be distinct, not consecutive: 1, 2 and 5 give three neighbouring fields.
    // Two equal positions would come out in no fixed order.
    std::sort(wPliku.begin(), wPliku.end(), [](auto* a, auto* b) { return a->wPliku < b->wPliku; });
    return wPliku;
}

}  // namespace

wymiana::OpisLinii OpisPlikuPojedynczej(const QList<PolePojedynczej>& pola, const QString& probka) {
    wymiana::OpisLinii opis{probka, {}};
    for (const PolePojedynczej* p : polaWPliku(pola))
        opis.pola << (p->podpis.isEmpty() ? db::NaglowekPola(p->kolumna) : p->podpis);
    return opis;
}

QStringList PolaPlikuPojedynczej(const QList<PolePojedynczej>& pola, const sql::Row& r) {
    QStringList l;
    for (const PolePojedynczej* p : polaWPliku(pola)) {
        // The layout rule makes the text first and the field's replacement works on that. With
        // CrNaSpacje, "a", CR, LF, "b" becomes "a", a blank, LF, "b".
        QString t = TekstWedlugUkladu(r, PoleUkladu{p->kolumna, p->regula});
        switch (p->zamiana) {
        case ZamianaWPliku::Brak: break;
        case ZamianaWPliku::Przyciety: t = t.trimmed(); break;
        case ZamianaWPliku::CrNaSpacje: t.replace(u'\r', u' '); break;
        case ZamianaWPliku::CrNaPrzecinek: t.replace(u'\r', u','); break;
        case ZamianaWPliku::SrednikNaPrzecinek: t.replace(u';', u','); break;
        }
        l << wymiana::WartoscPola(t, wymiana::PodzialWartosci::TylkoCr);
    }
    return l;
}

// `wartosci` must come from PolaPlikuPojedynczej with the same `pola`, because a value is matched
// to its column by index alone.
std::optional<wymiana::NiedozwolonySeparator> SeparatorPojedynczej(const QList<PolePojedynczej>& pola,
                                                                   const QStringList& wartosci, const QString& probka) {
    QList<const PolePojedynczej*> wPliku;
    for (const PolePojedynczej& p : pola)
        if (p.wPliku > 0) wPliku << &p;
    std::sort(wPliku.begin(), wPliku.end(), [](auto* a, auto* b) { return a->wPliku < b->wPliku; });
    // Stops at the shorter list, so a line with fewer values than fields is not read past its end.
    for (int i = 0; i < wartosci.size() && i < wPliku.size(); ++i)
        if (wartosci[i].contains(wymiana::Separator))
            return wymiana::NiedozwolonySeparator{wartosci[i], wymiana::Separator,
                                                  probka + QStringLiteral(", pole ") + wPliku[i]->kolumna};
    return std::nullopt;
}

}  // namespace tavrel::wspolne
