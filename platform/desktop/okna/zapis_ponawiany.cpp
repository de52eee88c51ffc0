#include "platform/desktop/okna/zapis_ponawiany.h"

#include "platform/desktop/okna/akt_przycisku.h"

#include "platform/sql/akt.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/podpis_pola.h"
#include "platform/desktop/pola/wybor_opcji.h"
#include "platform/desktop/klawisze/zmiany_ramek.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>
#include <optional>

namespace tavrel {

namespace {

// The box of the open windows named after `kolumna` (TextMailDAD for MailDAD), in the
// active window first, one shown before one hidden; or the one shown of the active window
// alone (a box of another frame of it, hidden, is none the clerk reads there).
QWidget* poleKolumnyOdmowy(const QString& kolumna, bool tylkoAktywne = false) {
    QList<QWidget*> okna;
    if (QWidget* w = QApplication::activeWindow()) okna << w;
    if (QWidget* f = QApplication::focusWidget(); f && !tylkoAktywne) okna << f->window();
    if (!tylkoAktywne)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) okna << w;
    QWidget* ukryte = nullptr;
    for (QWidget* okno : okna)
        for (QWidget* w : okno->findChildren<QWidget*>())
            if (KolumnaZNazwyPola(w->objectName()).compare(kolumna, Qt::CaseInsensitive) == 0) {
                if (w->isVisible()) return w;
                if (!ukryte) ukryte = w;
            }
    return tylkoAktywne ? nullptr : ukryte;
}

// The box of the window saving (the active one) that shows the text `wpisane` the save
// writes, when exactly one does: a line or list box holding it, or a checked option whose
// caption it is (its frame then stands for the column). A column the window shows under
// another name (Ulica in the box captioned "Adres") is so found by what the clerk typed.
const QWidget* poleZWartosciaOdmowy(const QVariant& wpisane) {
    const QString t = wpisane.toString().trimmed();
    QWidget* okno = QApplication::activeWindow();
    if (t.isEmpty() || !okno) return nullptr;
    const QWidget* znalezione = nullptr;
    int ile = 0;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        QString pokazane;
        const QWidget* pole = w;
        if (auto* e = qobject_cast<QLineEdit*>(w)) pokazane = e->text();
        else if (auto* c = qobject_cast<QComboBox*>(w)) pokazane = c->currentText();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) pokazane = p->toPlainText();
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable() && b->isChecked() && b->autoExclusive()) {
            pokazane = b->text().remove(u'&');
            pole = qobject_cast<QGroupBox*>(b->parentWidget());
        }
        if (!pole || pokazane.trimmed() != t) continue;
        // a combo box's own line edit is the combo box
        if (qobject_cast<QComboBox*>(w->parentWidget()) && qobject_cast<QLineEdit*>(w)) continue;
        znalezione = pole;
        ++ile;
    }
    return ile == 1 ? znalezione : nullptr;
}

// A frame's title as the clerk reads it, without its accelerator mark and closing colon.
QString tytulRamkiOdmowy(const QGroupBox* g) {
    QString t = g->title();
    t.remove(u'&');
    t = t.trimmed();
    if (t.endsWith(u':')) t.chop(1);
    return t.trimmed();
}

// The place of the box `pole` where the clerk reads its window: its own, or its first
// control's (a frame of options, a list's box), in the window's Tab order, which the windows
// keep in reading order (klawisze/kolejnosc_ramki.h); -1 for a box Tab does not reach.
int miejsceCzytania(const QWidget* pole) {
    if (!pole) return -1;
    const QWidget* okno = pole->window();
    int i = 0;
    for (const QWidget* w = okno->nextInFocusChain(); w && w != okno; w = w->nextInFocusChain(), ++i)
        if (w == pole || pole->isAncestorOf(w)) return i;
    return -1;
}

// A column told by the box `pole`: its caption (a frame's title), a tick box's values as
// ticked or not, a frame of option buttons' values by each option's caption, the box and its
// place in the window's reading order; none when the box has no caption.
std::optional<sql::OpisKolumny> opisPola(const QWidget* pole) {
    if (!pole) return std::nullopt;
    if (const auto* ramka = qobject_cast<const QGroupBox*>(pole)) {
        const QString t = tytulRamkiOdmowy(ramka);
        if (t.isEmpty()) return std::nullopt;
        sql::OpisKolumny o{t, NaglowekSekcji(ramka), false, false, {}, ramka, miejsceCzytania(ramka)};
        if (RamkaOpcji(ramka))
            o.opcja = [r = QPointer<const QGroupBox>(ramka)](const QString& v) { return r ? TekstOpcji(r, v) : QString(); };
        return o;
    }
    const QString p = PodpisWOknie(pole);
    if (p.isEmpty()) return std::nullopt;
    const auto* przycisk = qobject_cast<const QAbstractButton*>(pole);
    return sql::OpisKolumny{p, NaglowekSekcji(pole), false, przycisk && przycisk->isCheckable(), {}, pole, miejsceCzytania(pole)};
}

// How the clerk knows a column of a refused row: by the caption of the box the window shows
// it in (the window's own box for it, else a box of the window saving named after it, else
// its one box that shows what was typed, else the list's caption, else a box of another
// open window named after it), never by the column's name. A column its list captions
// empty (a password's code) is not shown.
class PolaOdmowy : public sql::WidokOdmowyPoprawki {
public:
    sql::OpisKolumny kolumna(const sql::OdmowaWiersza& w, const QString& kolumna, const QVariant& wpisane) const override {
        const QString k = kolumna.toLower();
        const auto lista = w.podpisy.constFind(k);
        if (lista != w.podpisy.constEnd() && lista->isEmpty()) return {{}, {}, true, false, {}};
        if (auto p = opisPola(qobject_cast<const QWidget*>(w.pola.value(k).data()))) return *p;
        if (auto p = opisPola(poleKolumnyOdmowy(kolumna, true))) return *p;
        if (auto p = opisPola(poleZWartosciaOdmowy(wpisane))) return *p;
        // The list's caption: the box named after the column, in any open window, stands where
        // the clerk reads it (its section's heading tells two alike apart).
        if (lista != w.podpisy.constEnd()) {
            const QWidget* pole = poleKolumnyOdmowy(kolumna);
            return {*lista, NaglowekSekcji(pole), false, false, {}, pole, miejsceCzytania(pole)};
        }
        if (auto p = opisPola(poleKolumnyOdmowy(kolumna))) return *p;
        return {kolumna, {}, false, false, {}};
    }
};

const QString PytanieNadpisania =
    QStringLiteral("\n\nCzy zapisać wpisane tutaj wartości w miejsce zapisanych?\n"
                   "Tak: wpisane wartości zastąpią zapisane.\n"
                   "Nie: nic nie zostanie zapisane, wpisane wartości zostają w ramce do ponownego zapisu.");

// The title of the refusal's box: that of the window saving, else "ZAPIS".
QString tytulOknaOdmowy(const QWidget* okno) {
    const QWidget* w = okno ? okno->window() : QApplication::activeWindow();
    const QString t = w ? w->windowTitle().trimmed() : QString();
    return t.isEmpty() ? QStringLiteral("ZAPIS") : t;
}

// The box of a save within an act given up on the server (`b` its failure), titled as the
// refusal's.
void pokazPorzuconyZapis(const Blad& b, const QWidget* okno) { PokazBlad(b, tytulOknaOdmowy(okno)); }

// The refusal's box: whether the clerk chose to save over the stored values.
bool zapytajOdmowa(const sql::OdmowaPoprawki& o, const QWidget* okno) {
    const QString tytul = tytulOknaOdmowy(okno);
    if (o.usuniety()) {
        msg::ask({tytul, TekstOdmowyPoprawki(o), msg::Icon::Warning});
        return false;
    }
    const msg::Answer a = msg::ask({tytul, TekstOdmowyPoprawki(o), msg::Icon::Warning, msg::Buttons::YesNo, msg::Answer::No});
    sql::PokazanoOdmowe(o);
    return a == msg::Answer::Yes;
}

}  // namespace

QString TekstOdmowyPoprawki(const sql::OdmowaPoprawki& o) {
    const QString t = sql::OpisOdmowyPoprawki(o);
    return o.usuniety() ? t : t + PytanieNadpisania;
}

bool ZapisPonawiany(const std::function<void()>& zapis, const QWidget* okno) {
    const quint64 przed = sql::ZapisanePoprawki();
    // A frame's save writes what the clerk typed: a lost link met anywhere in it keeps it.
    const sql::RodzajCzynnosci czynnosc(sql::Czynnosc::Zapis);
    // Pressed in an act already given up on the server (the press left a box whose look-up
    // was): it checks and sends nothing, and its box is the act's one, naming the save.
    if (sql::aktPorzucony()) {
        pokazPorzuconyZapis(sql::bladPorzuconegoAktu(), okno);
        return false;
    }
    for (;;) {
        std::optional<sql::OdmowaPoprawki> odmowa;
        try {
            const sql::PrzechwytOdmowy przechwyt;
            const auto koniec = qScopeGuard([&] { odmowa = przechwyt.odmowa(); });
            zapis();
        } catch (const Blad& b) {
            // A refusal the save left to its caller is answered here all the same.
            if (!b.pokazujeWywolujacy) throw;
        }
        if (!odmowa) {
            // What the frame holds is stored: dropping it now drops nothing typed.
            if (okno && sql::ZapisanePoprawki() != przed) ZapisanoZmiany(okno);
            return true;
        }
        if (!zapytajOdmowa(*odmowa, okno)) return false;
    }
}

void PolaczZapis(QAbstractButton* przycisk, QObject* kontekst, std::function<void()> zapis) {
    // A look-up its press sets off, leaving a box, is part of the save: given up, the save's box.
    NazywaAkt(przycisk, sql::Czynnosc::Zapis,
              [p = QPointer<QAbstractButton>(przycisk)](const Blad& b) { pokazPorzuconyZapis(b, p); });
    QObject::connect(przycisk, &QAbstractButton::clicked, kontekst,
                     [przycisk, zapis = std::move(zapis)] { ZapisPonawiany(zapis, przycisk); });
}

void NazywajPolaOdmow() {
    static const PolaOdmowy widok;
    sql::ustawWidokOdmowyPoprawki(&widok);
}

}  // namespace tavrel
