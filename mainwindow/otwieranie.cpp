/*
 * Windows and actions are reached by name through two program-wide registries, so a caller needs
 * no knowledge of the window's class. UstawOkno and UstawCzynnosc fill them; OtworzOkno and
 * WykonajCzynnosc look a name up and show a message when its entry is missing or holds an empty
 * function. A request to open a window carries name and text pairs, which WpiszPola can write into
 * the widgets of those names.
 */
#include "mainwindow/otwieranie.h"

#include "dictionaries/okna.h"
#include "platform/desktop/okna/messages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

namespace tavrel::glowne {

namespace {

struct Rejestracja {
    Pokaz pokaz;
    Instancja instancja;
};

// The table is built on the first call, so registration works even from another file's static
// initialiser.
QHash<QString, Rejestracja>& rejestr() {
    static QHash<QString, Rejestracja> r;
    return r;
}

QHash<QString, std::function<void()>>& czynnosci() {
    static QHash<QString, std::function<void()>> c;
    return c;
}

}  // namespace

// The last pair of a name wins: "1" followed by "2" gives "2". An absent name gives an empty text,
// so only ma tells it from a field set to empty.
QString UstawieniaOkna::pole(const QString& nazwa) const {
    QString wynik;
    for (const auto& [n, t] : pola)
        if (n == nazwa) wynik = t;
    return wynik;
}

bool UstawieniaOkna::ma(const QString& nazwa) const {
    for (const auto& p : pola)
        if (p.first == nazwa) return true;
    return false;
}

// A second registration under the same name replaces both functions of the first.
void UstawOkno(const QString& nazwa, Pokaz pokaz, Instancja instancja) {
    rejestr().insert(nazwa, {std::move(pokaz), std::move(instancja)});
}

void WyczyscOkna() {
    rejestr().clear();
    czynnosci().clear();
}

// An entry with only an instance function counts as unavailable here, though ZarejestrowaneOkna
// still lists it.
bool OknoDostepne(const QString& nazwa) {
    const auto it = rejestr().constFind(nazwa);
    return it != rejestr().constEnd() && it->pokaz;
}

QStringList ZarejestrowaneOkna() {
    QStringList n = rejestr().keys();
    // QHash keeps no order of its keys; sorting makes the list repeatable.
    n.sort();
    return n;
}

void OknoNiedostepne(const QString& nazwa) {
    slowniki::PokazNiedostepneOkno(nazwa);
}

void OtworzOkno(const UstawieniaOkna& u) {
    const auto it = rejestr().constFind(u.okno);
    if (it == rejestr().constEnd() || !it->pokaz) {
        OknoNiedostepne(u.okno);
        return;
    }
    const Pokaz pokaz = it->pokaz;  // the registration may change while the window is up
    pokaz(u);
}

void UstawCzynnosc(const QString& nazwa, std::function<void()> czynnosc) {
    czynnosci().insert(nazwa, std::move(czynnosc));
}

bool CzynnoscDostepna(const QString& nazwa) {
    const auto it = czynnosci().constFind(nazwa);
    return it != czynnosci().constEnd() && *it;
}

void WykonajCzynnosc(const QString& nazwa) {
    const auto it = czynnosci().constFind(nazwa);
    if (it == czynnosci().constEnd() || !*it) {
        PokazInfo(QStringLiteral("Ta funkcja nie jest jeszcze dostępna w tej wersji programu."),
                  QStringLiteral("INFORMACJA"));
        return;
    }
    // The copy keeps the function alive if the action replaces or clears its own entry while
    // running.
    const std::function<void()> c = *it;
    c();
}

// Null when the name is unknown or was registered without an instance function; WpiszPola accepts
// that null.
QWidget* InstancjaOkna(const QString& nazwa) {
    const auto it = rejestr().constFind(nazwa);
    if (it == rejestr().constEnd() || !it->instancja) return nullptr;
    const Instancja instancja = it->instancja;
    return instancja();
}

void WpiszPola(QWidget* okno, const UstawieniaOkna& u) {
    if (!okno) return;
    for (const auto& [nazwa, tekst] : u.pola) {
        if (nazwa == QLatin1String("windowTitle")) {
            okno->setWindowTitle(tekst);
            continue;
        }
        QWidget* w = okno->findChild<QWidget*>(nazwa);
        if (!w) continue;
        // Tested before the radio button and check box cases, which are also QAbstractButton:
        // there "hide" would merely count as not "1". On a label "hide" is ordinary text.
        if (tekst == QLatin1String("hide") && qobject_cast<QAbstractButton*>(w)) {
            w->setVisible(false);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(tekst);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(tekst);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // A list that is not editable keeps its selection when no item matches the text.
            if (c->isEditable()) c->setEditText(tekst);
            else c->setCurrentText(tekst);
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            // Selecting an option runs its click handling, as choosing it would.
            if (tekst == QLatin1String("1")) r->click();
            else r->setChecked(false);
        } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
            k->setChecked(tekst == QLatin1String("1"));
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            t->setPlainText(tekst);
        } else if (auto* t2 = qobject_cast<QTextEdit*>(w)) {
            t2->setPlainText(tekst);
        } else if (auto* gb = qobject_cast<QGroupBox*>(w)) {
            gb->setTitle(tekst);
        }
    }
}

}  // namespace tavrel::glowne
