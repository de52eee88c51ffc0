/*
 * Wires a sample window's controls to shared behaviour and moves sample data between the list, the
 * frame's boxes and a series of entries. UstawOknoProbek installs an event filter and signal
 * connections, which call back into the window through CzynnosciOknaProbek. After a save,
 * PoZapisieProbki chooses between closing the frame, opening the next row for editing and handing
 * over to NastepnaWSerii. The functions keep no state of their own: the current row lives in the
 * ZrodloDanych, while the adding flag and the sort order are the caller's variables, changed by
 * reference.
 */
#include "programmes/common/okno_probek.h"

#include "core/wiek.h"
#include "core/globals.h"
#include "platform/liczby.h"
#include "platform/desktop/geometria/etykieta_zawijana.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/klawisze_ramek.h"
#include "programmes/common/opcje_okna.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/sortowanie_kolumn.h"
#include "programmes/common/numeracja.h"
#include "programmes/common/partie.h"
#include "programmes/common/probki.h"
#include "programmes/common/wartosci_pol.h"
#include "programmes/common/zrodlo_danych.h"

#include "core/siatka.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/desktop/klawisze/nastepne_pole.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextCursor>

namespace tavrel::wspolne {

namespace {

// The events of a sample window and its controls that every pig programme handles alike.
class ZdarzeniaOknaProbek : public QObject {
public:
    // The window is the QObject parent, so Qt deletes the filter together with it. Both structs
    // are copied, so the caller's may be temporaries.
    ZdarzeniaOknaProbek(const OknoProbek& o, const CzynnosciOknaProbek& c, RamkiPodListami* ramki)
        : QObject(o.okno), o_(o), c_(c), ramki_(ramki) {
        // The table and its viewport are both watched: key presses arrive at the table, mouse
        // events over the cells at the viewport.
        for (QObject* w : {static_cast<QObject*>(o.okno), static_cast<QObject*>(o.uwagi),
                           static_cast<QObject*>(o.siatka), static_cast<QObject*>(o.siatka->viewport())})
            w->installEventFilter(this);
        // Without tracking, Qt sends MouseMove only while a button is held; with it, merely
        // passing the pointer over the list reaches the filter.
        o.siatka->viewport()->setMouseTracking(true);
    }

protected:
    // Every path returns false, so each event still reaches its own handler; the filter adds
    // effects and swallows nothing.
    bool eventFilter(QObject* w, QEvent* e) override {
        const QEvent::Type typ = e->type();
        if (w == o_.okno) {
            if (typ == QEvent::WindowActivate) {
                c_.aktywacja();
            } else if (typ == QEvent::Show) {
                // The set-up runs before the layout, so the frames are laid out on the window as
                // the set-up left it. Showing a window can also activate it, so one opening may
                // call `aktywacja` more than once.
                c_.aktywacja();
                ramki_->uloz();
            } else if (typ == QEvent::Resize) {
                ramki_->uloz();
            }
            // The filter sees Close before the dialog does, so the cancel runs while the window is
            // still open. isHidden asks for the frame's own hidden flag, not whether it can be
            // seen on the screen at the moment.
            if (typ == QEvent::Close && !o_.ramka->isHidden()) c_.anuluj();
            return false;
        }
        // The event's kind first: a list being destroyed still sends events, and is then no
        // scroll area to ask for its viewport.
        if ((typ == QEvent::KeyPress || typ == QEvent::MouseButtonPress || typ == QEvent::MouseMove) &&
            (w == o_.siatka || w == o_.siatka->viewport()))
            o_.siatka->lower();
        return false;
    }

private:
    // Copies of plain pointers: the controls are not owned here.
    OknoProbek o_;
    CzynnosciOknaProbek c_;
    RamkiPodListami* ramki_;
};

}  // namespace

// Call it once for a window: each call adds another event filter and another set of connections,
// so a hint or an event would be handled twice.
RamkiPodListami* UstawOknoProbek(const OknoProbek& o, const QString& nazwa, const CzynnosciOknaProbek& c) {
    UstawOknoPartii(o.okno, nazwa);
    // Only the buttons that exist now are found; one created later keeps its own default setting.
    for (QPushButton* b : o.okno->findChildren<QPushButton*>()) {
        // Push buttons in a QDialog are auto-default from the start, and Enter in a line edit
        // would press one of them.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    ZachowajEnter({o.kod});
    // Enter in the bar code: on to the next field for a new sample, else the save in the
    // automatic bar-code mode, else the focus on "Zapisz"
    EnterPola(o.kod, [o, c] {
        // The state is asked for at each press, not when the window is set up. A new sample is
        // tested first, so the tick of `autoKod` has no say while adding. `o` and `c` are captured
        // by value because this runs long after the function has returned.
        if (c.nowa()) NastepnePole();
        else if (o.autoKod->isChecked()) c.zapisz();
        else o.zapisz->setFocus();
    });
    PilnujUwag(o.uwagi, {o.enterWUwagach});
    auto* ramki = new RamkiPodListami(o.okno, {o.ramka});
    PilnujZmian({o.ramka});
    new ZdarzeniaOknaProbek(o, c, ramki);
    // `activated` comes only from the user's choice, so resetting the index below does not run
    // this again. The hint's text is copied first, since the reset loses it.
    QObject::connect(o.podpowiedzi, &QComboBox::activated, o.okno, [o] {
        o.uwagi->setPlainText(o.podpowiedzi->currentText());
        o.podpowiedzi->setCurrentIndex(-1);
        o.podpowiedzi->setEditText(QString());
        o.uwagi->setFocus();
        o.uwagi->moveCursor(QTextCursor::End);
    });
    // `toggled` also fires when code changes the box, so OtworzNowaProbke, on clearing a ticked
    // `autoKod`, clears `nastepna` through here too.
    QObject::connect(o.autoKod, &QCheckBox::toggled, o.okno, [o](bool z) {
        o.nastepna->setChecked(z);
        if (z) o.kod->setFocus();
    });
    return ramki;
}

void PokazNaglowekProbek(const NaglowekProbek& n, const ZrodloDanych& partie, const ZrodloDanych& siedziby) {
    // The office's name and address, of any length, break into lines within the header
    // rather than take the window wider than the screen (its end cut or scrolled to); the
    // header's spare width goes to them first; squeezed, the header grows a line rather than
    // cut them.
    n.zaklad->setSizePolicy(QSizePolicy::Expanding, n.zaklad->sizePolicy().verticalPolicy());
    const QString powiat = partie.tekst(QStringLiteral("Powiat"));
    // When no inspectorate has this code, the label keeps the text it had. Otherwise the text
    // takes the form " - name, postcode town, street".
    if (const auto r = g().BazaStale.first(QStringLiteral("SELECT * FROM PIW WHERE IDPIW = ?"), {powiat}))
        n.zaklad->setText(QStringLiteral(" - ") + r->text(QStringLiteral("Nazwa")) + QStringLiteral(", ") +
                          r->text(QStringLiteral("KodPocztowy")) + u' ' + r->text(QStringLiteral("Miasto")) +
                          QStringLiteral(", ") + r->text(QStringLiteral("Ulica")));
    WysokoscWszystkichWierszy(n.zaklad);
    n.partia->setText(partie.tekst(QStringLiteral("Partia")));
    n.partiaG->setText(siedziby.tekst(QStringLiteral("PartiaG")));
    n.gosp->setText(QStringLiteral("Siedziba stada: ") + siedziby.tekst(QStringLiteral("NrGospod")) + u'-' +
                    siedziby.tekst(QStringLiteral("MiejscowoscPobr")));
    n.kod->setText(powiat);
    n.data->setText(TekstWartosci(partie.pole(QStringLiteral("DataPobr")), sql::Typ::Date));
}

void ZaznaczWszystkieOpcje(const OpcjeNastepnej& o, bool dodawanie, bool z) {
    // During an edit `nastepna` means going on to the next row, and OpcjeEdycji may just have
    // ticked it; the guard keeps this box from clearing it.
    if (!dodawanie) return;
    if (z) {
        // setChecked works on disabled boxes too, so the copies are ticked whatever their state;
        // enabling them is the work of NastepnaProbka.
        for (QCheckBox* c : {o.nastepna, o.wiek, o.kolczyk, o.kod}) c->setChecked(true);
        return;
    }
    o.nastepna->setChecked(false);
    for (QCheckBox* c : {o.wiek, o.kolczyk, o.kod}) {
        c->setChecked(false);
        c->setEnabled(false);
    }
}

void NastepnaProbka(const OpcjeNastepnej& o, bool dodawanie, bool z) {
    if (!dodawanie) return;
    for (QCheckBox* c : {o.wiek, o.kolczyk, o.kod}) {
        // Ticking leaves the copies' own ticks alone; only clearing resets them, so no disabled
        // copy stays ticked to be used later.
        if (!z) c->setChecked(false);
        c->setEnabled(z);
    }
}

// Works from `zapisana`, not from the boxes, because `dodaj` may change those. The steps before
// `dodaj` stand even when it refuses: the bar code is then already counted on or emptied.
void NastepnaWSerii(const OpcjeNastepnej& o, const PolaSerii& p, const ZapisanaProbka& zapisana,
                    const std::function<bool()>& dodaj) {
    // Precondition: both numbers of the saved sample are 16-bit whole numbers, as the optionals
    // are read without a test.
    const int nrStado = *NaCalkowita16(zapisana.nrStado);
    const int nrProbki = *NaCalkowita16(zapisana.nrProbki);
    if (o.kod->isChecked()) {
        if (const auto nastepny = NastepnyKodKreskowy(zapisana.kod)) p.kod->setText(*nastepny);
        else msg::ask(KodNieNumeryczny());
    } else {
        p.kod->clear();
    }
    if (!dodaj()) return;
    // The copies come after `dodaj`, so they replace whatever it put in these boxes.
    if (o.wiek->isChecked()) p.wiek->setText(zapisana.wiek);
    if (o.kolczyk->isChecked()) p.kolczyk->setText(zapisana.kolczyk);
    // The sum is made in int and then narrowed: 41 gives 42, while 32767 gives 32768, which does
    // not fit, so the optional is empty.
    const auto stado = NaCalkowita16(QString::number(nrStado + 1));
    const auto probka = NaCalkowita16(QString::number(nrProbki + 1));
    // Both numbers are tested before either is written, so an overflow never leaves one box
    // counted on and the other not.
    if (!stado || !probka) throw BladPrzepelnienia();
    p.nrStado->setText(QString::number(*stado));
    p.nrProbki->setText(QString::number(*probka));
    p.kod->setFocus();
}

void WczytajProbke(const PolaProbki& p, const ZrodloDanych& probki) {
    auto t = [&probki](const char* n) { return TekstDoPola(probki.pole(QString::fromLatin1(n))); };
    p.nrStado->setText(t("NrStado"));
    p.nrProbki->setText(t("NrProbki"));
    p.kod->setText(t("KodKreskowy"));
    p.nrInd->setText(t("NrIndywidualny"));
    p.uwagi->setPlainText(t("Uwagi"));
    p.kolczyk->setText(t("NrKolczyka"));
    // setEditText shows a stored value even when the list has no such item; it needs an editable
    // combo box.
    p.gatunek->setEditText(t("Gatunek"));
    p.plec->setEditText(t("Plec"));
    // The age is the one box filled from two columns, its value and its text, and TekstWieku makes
    // the shown text of them.
    p.wiek->setText(TekstWieku(probki.pole(QStringLiteral("Wiek")), probki.pole(KolumnaTekstuWieku)));
    p.wiekTyp->setEditText(t("WiekTyp"));
}

// The values are matched by position with the members of ZapisanaProbka, all of them QString, so a
// swapped pair would compile and mix up the series.
ZapisanaProbka ZapisanaZ(const ProbkaSwini& p) { return {p.nrStado, p.nrProbki, p.kodKreskowy, p.wiek, p.nrKolczyka}; }

void UtworzKodKreskowy(QLineEdit* kod, qint64 partia, qint64 partiaG, bool maProbki, bool odNajwyzszej) {
    // The database is read inside the other overload's try block, so an error in the query is
    // reported there and not thrown to the caller.
    UtworzKodKreskowy(kod, [=] {
        return PoprzedniKodKreskowy(g().BazaProgramu, partia, partiaG, maProbki, odNajwyzszej);
    });
}

void UtworzKodKreskowy(QLineEdit* kod, const std::function<QString()>& poprzedni) {
    try {
        // A previous code that cannot be counted on leaves the box as it was.
        if (const auto k = NastepnyKodKreskowy(poprzedni())) kod->setText(*k);
        else msg::ask(KodNieNumeryczny());
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

void BadanieZlecone(bool z, QCheckBox* zlecone, QWidget* ramka, QComboBox* wynik) {
    KolorCheck(zlecone, z, QColor(255, 0, 0));
    ramka->setEnabled(z);
    // The result is emptied only on giving up; ticking the test again does not bring it back.
    if (!z) WyczyscPola({wynik});
}

// Only asks: the caller does the emptying, and any answer but Yes counts as no.
bool WyczyscicWyniki() {
    const msg::Box pytanie{QStringLiteral("Kontrola poprawności!"),
                           QStringLiteral("Włączono opcję: Próbka nie kwalifikuje się do badania!\rCzy wyczyścić pola z "
                                          "wynikami badań?"),
                           msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No};
    return msg::ask(pytanie) == msg::Answer::Yes;
}

// The counterpart of WczytajProbke, over the same ten boxes. Nothing is trimmed or converted here,
// and the sample's other members stay as they were.
void CzytajProbke(const PolaProbki& p, ProbkaSwini& probka) {
    probka.nrStado = p.nrStado->text();
    probka.nrProbki = p.nrProbki->text();
    probka.kodKreskowy = p.kod->text();
    probka.nrKolczyka = p.kolczyk->text();
    probka.nrInd = p.nrInd->text();
    probka.gatunek = p.gatunek->currentText();
    probka.plec = p.plec->currentText();
    probka.wiek = p.wiek->text();
    probka.wiekTyp = p.wiekTyp->currentText();
    probka.uwagi = p.uwagi->toPlainText();
}

void UsunProbke(ZrodloDanych& probki, const QString& tabela) {
    if (probki.pusty()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć próbkę?"), QStringLiteral("USUWANIE!"))) return;
    try {
        // Names cannot be bound as parameters, so the table, quoted by q, and the key column go
        // into the text, while the row's id is bound.
        g().BazaProgramu.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(sql::Database::q(tabela), g().BazaProgramu.id()),
                              {probki.id()});
        probki.odswiez();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

void PoZapisieProbki(ZrodloDanych& probki, const OpcjeNastepnej& o, const PolaSerii& p,
                     const ZapisanaProbka& zapisana, bool& nowa, const std::function<void()>& zamknij,
                     const std::function<void()>& popraw, const std::function<bool()>& dodaj) {
    if (!nowa) {
        // A series of edits goes down the list in its order; its end closes the frame on
        // the last row saved.
        const int nastepny = probki.pozycja() + 1;
        // With five rows, saving the row at position 3 opens position 4; saving position 4 gives
        // 5, which is not below the count, and the frame closes.
        if (o.nastepna->isChecked() && nastepny < probki.ile()) {
            // The list moves first, so that `popraw` finds the next row as the current one.
            probki.ustawPozycje(nastepny);
            popraw();
            return;
        }
        return zamknij();
    }
    if (!o.nastepna->isChecked()) {
        // Cleared before `zamknij`, so whatever that call runs already sees the adding ended. In a
        // series the flag stays true.
        nowa = false;
        return zamknij();
    }
    NastepnaWSerii(o, p, zapisana, dodaj);
}

void SortujProbki(const ZrodloDanych& probki, QString& sortowanie, int kolumna,
                  const std::function<void(const QString&)>& powiaz) {
    if (kolumna < 0 || kolumna >= probki.kolumny().size()) return;
    // Kept for a failed binding: without it the next click would count on from an order the list
    // never took.
    const QString poprzednie = sortowanie;
    sortowanie = NastepneSortowanie(sortowanie, probki.kolumny()[kolumna].pole);
    try {
        powiaz(sortowanie);
    } catch (const Blad&) {
        sortowanie = poprzednie;
        PokazBlad(QStringLiteral("Sortowanie"));
    }
}

void OtworzNowaProbke(QGroupBox* ramka, QCheckBox* wszystkie, QCheckBox* autoKod) {
    // Hiding a box does not clear it. In a window set up by UstawOknoProbek, clearing a ticked one
    // clears `nastepna` too, so tick that after this call, not before.
    autoKod->setChecked(false);
    autoKod->hide();
    wszystkie->setEnabled(true);
    PokazRamke(ramka, QStringLiteral("NOWA PRÓBKA"));
}

void OpcjeEdycji(const OpcjeNastepnej& o, QCheckBox* wszystkie, QCheckBox* autoKod) {
    autoKod->show();
    // Set here directly, because the connection between the two boxes acts only when `autoKod`
    // changes, not when it is already ticked. A clear `autoKod` leaves `nastepna` as it was.
    if (autoKod->isChecked()) o.nastepna->setChecked(true);
    for (QCheckBox* c : {o.kod, o.wiek, o.kolczyk, wszystkie}) c->setChecked(false);
    wszystkie->setEnabled(false);
}

void RegulyOtwarciaProbek(QWidget* utworzKod, QLineEdit* kolczyk, QLineEdit* nrInd, const QList<QComboBox*>& wyniki) {
    const QString woj = Wojewodztwo(KodAktywny());
    if (woj == QLatin1String("12")) utworzKod->show();
    const int dlugosc = woj == QLatin1String("16") ? 17 : 14;
    // QLineEdit applies the limit to text set by code as well as to typing, so it must be in place
    // before the boxes are filled.
    kolczyk->setMaxLength(dlugosc);
    nrInd->setMaxLength(dlugosc);
    const bool operator_ = g().OperatorRodzaj.trimmed().toUpper() == QLatin1String("OPERATOR");
    // Set both ways on each call, so the boxes become usable again if the kind of operator has
    // changed.
    for (QComboBox* w : wyniki) w->setEnabled(!operator_);
}

}  // namespace tavrel::wspolne
