/*
 * Holds the behaviour the batch windows share: a list of batches, the list of herd seats under the
 * current batch, and the frames that edit and search them. A row change in the batch source runs
 * the window's own handler, which can rebind the seats by the batch number; a flag or a signal
 * blocker mutes it while the batch list itself is being rebound. The functions keep no state of
 * their own. They work on the widgets and sources passed in, on the databases in g(), and on the
 * global KodWywolania, which carries a code from one step to the next.
 */
#include "programmes/common/okno_partii.h"

#include "core/FormKalendarz1.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/tekst.h"
#include "db/maszyneria.h"
#include "dictionaries/wybor.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/zrodlo_danych.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace tavrel::wspolne {

// ------------------------------------------------------------------ the window itself

void UstawOknoPartii(QDialog* okno, const QString& nazwa) {
    okno->setWindowFlags(okno->windowFlags() | Qt::WindowMinMaxButtonsHint);
    okno->setSizeGripEnabled(true);
    // The lookups find the window under this name when they write a pick into its boxes.
    slowniki::RejestrWyboru::zarejestruj(nazwa, okno);
}

QString KodAktywny() { return EtykietaGlowna(QStringLiteral("LabelKodPiw")); }

// Three sources in order: the date the main window shows, the global working date, and today's
// date. The later ones count only when the earlier text cannot be read or the date is not valid.
QDate DataRobocza() {
    if (const auto d = CzytajDate(EtykietaGlowna(QStringLiteral("LabelData")).trimmed())) return *d;
    return g().DataRobocza.isValid() ? g().DataRobocza : QDate::currentDate();
}

// Ties the sources to their grids and their signals to the window's handlers. The window is the
// context object of each connection, so they end with it. The flag is passed as a pointer and read
// at each signal, so it must live as long as the window does.
void PolaczSiatki(QDialog* okno, const SiatkiPartii& s, const bool* wstrzymaj, std::function<void()> naPartie,
                  std::function<void()> naSiedzibe, std::function<void(bool, int)> sortuj) {
    s.partie->ustawSiatke(s.siatkaPartii);
    s.siedziby->ustawSiatke(s.siatkaSiedzib);
    QObject::connect(s.partie, &ZrodloDanych::wierszZmieniony, okno, [wstrzymaj, naPartie = std::move(naPartie)] {
        if (!*wstrzymaj) naPartie();
    });
    QObject::connect(s.siedziby, &ZrodloDanych::wierszZmieniony, okno, std::move(naSiedzibe));
    // sortuj is copied into both header handlers, which tell the grids apart by its first
    // argument: true for batches, false for seats.
    QObject::connect(s.siatkaPartii->horizontalHeader(), &QHeaderView::sectionClicked, okno,
                     [sortuj](int k) { sortuj(true, k); });
    QObject::connect(s.siatkaSiedzib->horizontalHeader(), &QHeaderView::sectionClicked, okno,
                     [sortuj](int k) { sortuj(false, k); });
    // In a QDialog, Enter presses an auto-default button; with both properties off it stays free
    // for moving between fields. Only buttons that exist by now are reached, so the window must be
    // built before this call.
    for (QPushButton* b : okno->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

void PowiazPartie(ZrodloDanych* partie, const QString& porzadek) {
    partie->powiaz(g().BazaProgramu, QStringLiteral("Partia"), {}, {}, porzadek);
}

void PowiazSiedziby(ZrodloDanych* siedziby, const QVariant& partia, const QString& porzadek) {
    siedziby->powiaz(g().BazaProgramu, QStringLiteral("PartiaG"), QStringLiteral("Partia = ?"), {partia}, porzadek);
}

// Rebinds only the list whose header was clicked. The seats are sorted only under a current batch,
// since their binding needs its number.
void PowiazPosortowane(const SiatkiPartii& s, bool siatkaPartii, const QString& porzadek) {
    try {
        if (siatkaPartii) PowiazPartie(s.partie, porzadek);
        else if (!s.partie->pusty()) PowiazSiedziby(s.siedziby, s.partie->pole(QStringLiteral("Partia")), porzadek);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Sortowanie"));
    }
}

// Fills both lists when the window opens. The flag keeps the batch handler quiet while the source
// is bound, and pokazSiedziby is then called once by hand. With no batches the seats are bound to
// "Partia = 0", which gives an empty list as long as no batch bears the number 0. The flag is
// lowered after the catch, so a Blad does not leave the handler muted.
void OtworzListy(const SiatkiPartii& s, bool* wstrzymaj, const std::function<void()>& pokazSiedziby) {
    *wstrzymaj = true;
    try {
        PowiazPartie(s.partie);
        if (s.partie->pusty())
            s.siedziby->powiaz(g().BazaProgramu, QStringLiteral("PartiaG"), QStringLiteral("Partia = 0"));
        else
            pokazSiedziby();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
    *wstrzymaj = false;
}

// Rebinds the batches and goes to the row with the given id. Signals are blocked for the rebinding
// only, so the seats are not loaded for a passing row; the blocker ends with its block, and the
// move below can signal again.
void PowiazPartieNa(ZrodloDanych* partie, qint64 id) {
    {
        const QSignalBlocker cisza(partie);
        PowiazPartie(partie);
    }
    partie->ustawPozycje(partie->znajdzId(id));
}

// Brings the label, the seat list and both selections in line with the current batch row, and
// returns the batch number so the caller need not read it again.
QVariant PokazSiedzibyBiezacej(const SiatkiPartii& s, QLabel* labPartia) {
    const QVariant nr = s.partie->pole(QStringLiteral("Partia"));
    labPartia->setText(nr.toString());
    ZaznaczWiersz(s.siatkaPartii);
    PowiazSiedziby(s.siedziby, nr);
    ZaznaczWiersz(s.siatkaSiedzib);
    return nr;
}

// Shows a search hit in both lists: first the batch, then its seats, and only then the seat, which
// can be found only once its batch's seats are bound.
void PokazTrafienie(const SiatkiPartii& s, QLabel* podpis, qint64 partia, qint64 partiaG) {
    const int i = s.partie->znajdz(QStringLiteral("Partia"), partia);
    if (i >= 0) s.partie->ustawPozycje(i);
    ZaznaczWiersz(s.siatkaPartii);
    // Bound by the number of the hit and not by the current row, so the seats are the right ones
    // even when the batch list does not hold that batch.
    PowiazSiedziby(s.siedziby, partia);
    podpis->setText(QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA ") + QString::number(partia));
    const int j = s.siedziby->znajdz(QStringLiteral("PartiaG"), partiaG);
    if (j >= 0) s.siedziby->ustawPozycje(j);
    ZaznaczWiersz(s.siatkaSiedzib);
}

// Makes each seat current in turn and calls usun on it. The ids are gathered first because usun
// may shorten the list: with ids 5, 7 and 9, once 5 is gone 7 stands at index 0, and a plain index
// loop would go on to 9.
void DlaKazdejSiedziby(ZrodloDanych* siedziby, const std::function<void()>& usun) {
    QList<qint64> id;
    for (int i = 0; i < siedziby->ile(); ++i) id << siedziby->wiersz(i).value(sql::Wiersz).toLongLong();
    for (qint64 n : id) {
        const int i = siedziby->znajdzId(n);
        // A row that went away together with an earlier one is passed over.
        if (i < 0) continue;
        siedziby->ustawPozycje(i);
        usun();
    }
}

// Asks the database and not the seat list, so the answer does not depend on what that list is
// bound to at the moment.
bool PartiaMaSiedziby(ZrodloDanych* partie) {
    return g().BazaProgramu
        .first(QStringLiteral("SELECT 1 FROM PartiaG WHERE Partia = ?"), {partie->pole(QStringLiteral("Partia"))})
        .has_value();
}

// Refreshes the batches after a deletion. While some remain, the seats and label are left alone
// here; after the last one both are emptied, as no current batch is left to fill them.
void PoUsunieciuPartii(const SiatkiPartii& s, QLabel* labPartia) {
    s.partie->odswiez();
    if (!s.partie->pusty()) return;
    s.siedziby->powiaz(g().BazaProgramu, QStringLiteral("PartiaG"), QStringLiteral("Partia = 0"));
    labPartia->clear();
}

// ------------------------------------------------------------------ frames and controls

QMenu* MenuRamkiPartii(QDialog* okno, const std::function<void()>& powiat, const std::function<void()>& lekarz) {
    auto* menu = new QMenu(okno);
    menu->setObjectName(QStringLiteral("menu1"));
    QAction* menPIW = menu->addAction(QStringLiteral("Wstaw kod powiatu"));
    menPIW->setObjectName(QStringLiteral("menPIW"));
    QAction* menLecznica = menu->addAction(QStringLiteral("Dopisz lecznicę/lekarza"));
    menLecznica->setObjectName(QStringLiteral("menLecznica"));
    menu->addSeparator()->setObjectName(QStringLiteral("k"));
    // "Ukryj" gets no handler here: picking it closes the menu, as picking any entry does.
    menu->addAction(QStringLiteral("Ukryj"))->setObjectName(QStringLiteral("menUkryj"));
    QObject::connect(menPIW, &QAction::triggered, okno, powiat);
    QObject::connect(menLecznica, &QAction::triggered, okno, lekarz);
    return menu;
}

// raise() puts the frame above sibling widgets that occupy the same place in the window.
void PokazRamke(QWidget* ramka) {
    ramka->show();
    ramka->raise();
}

void PokazRamke(QGroupBox* ramka, const QString& tytul) {
    ramka->setTitle(tytul);
    PokazRamke(ramka);
}

bool PrzelaczRamke(QWidget* ramka) {
    // isHidden() tells whether the frame itself was hidden; isVisible() would also be false while
    // the parent window is not shown. The result says whether the frame is now open.
    if (!ramka->isHidden()) {
        ramka->hide();
        return false;
    }
    PokazRamke(ramka);
    return true;
}

// The box comes first and the focus after it. An empty text skips the box, and an empty or unknown
// field name leaves the focus where it was. The text is selected only in a line edit.
void PokazOdmowe(QWidget* okno, const Odmowa& o) {
    if (!o.okno.text.isEmpty()) msg::ask(o.okno);
    if (o.pole.isEmpty()) return;
    if (auto* w = okno->findChild<QWidget*>(o.pole)) {
        w->setFocus();
        if (o.zaznacz)
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    }
}

// Sets the box from the PARAM3 value stored under the key. A key without a row gets one with
// false, so that the next call finds it.
void UstawCheck(QCheckBox* check, const QString& klucz) {
    try {
        const auto wiersze = g().BazaStale.select(QStringLiteral("SELECT PARAM3 FROM PARAMETRY WHERE KLUCZ = ?"), {klucz});
        if (wiersze.size() == 1) {
            check->setEnabled(true);
            check->setChecked(wiersze[0].value(0).toBool());
        } else {
            g().BazaStale.insert(QStringLiteral("PARAMETRY"), {{QStringLiteral("KLUCZ"), klucz}, {QStringLiteral("PARAM3"), false}});
            check->setChecked(false);
        }
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

// Both palette roles are set because styles differ in which one they use to draw a caption.
// Unticked goes back to black, whatever colour was given.
void KolorCheck(QWidget* c, bool zaznaczony, const QColor& kolor) {
    QPalette p = c->palette();
    const QColor k = zaznaczony ? kolor : QColor(Qt::black);
    p.setColor(QPalette::WindowText, k);
    p.setColor(QPalette::ButtonText, k);
    c->setPalette(p);
}

// Cancels the first visible frame in the order given, so a frame lying on top must be listed
// before those under it. Escape is accepted even when no frame is open; otherwise the dialog would
// close on it.
bool EscapeAnulujeRamke(QKeyEvent* e, std::initializer_list<std::pair<QWidget*, std::function<void()>>> ramki) {
    if (e->key() != Qt::Key_Escape) return false;
    for (const auto& [ramka, anuluj] : ramki)
        if (ramka->isVisible()) {
            anuluj();
            break;
        }
    e->accept();
    return true;
}

// Meant for an event filter, where true stops the event. In the notes box Enter is swallowed, so
// it adds no line; on the dalej widget it moves to the next field. Key_Enter is the keypad's key
// and Key_Return the main one.
bool EnterWUwagach(QObject* o, QEvent* e, QObject* uwagi, QObject* dalej) {
    if (e->type() != QEvent::KeyPress || (o != uwagi && o != dalej)) return false;
    const int klawisz = static_cast<QKeyEvent*>(e)->key();
    if (klawisz != Qt::Key_Return && klawisz != Qt::Key_Enter) return false;
    if (o == dalej) NastepnePole();
    return true;
}

// Tells a real departure from a field from a focus lost because another window became active or a
// menu popped up, so that checks on leaving do not run in those two cases.
bool WyjscieWOknie(QEvent* e) {
    if (e->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason powod = static_cast<QFocusEvent*>(e)->reason();
    return powod != Qt::ActiveWindowFocusReason && powod != Qt::PopupFocusReason;
}

// ------------------------------------------------------------------ the batch frame

QString TekstDoPola(const QVariant& v) { return !v.isValid() || v.isNull() ? QString() : v.toString(); }

QString WczytajPartie(const PolaPartii& p, const ZrodloDanych& partie, const QString& separator) {
    auto pole = [&partie](const char* n) { return TekstDoPola(partie.pole(QString::fromLatin1(n))); };
    p.nr->setText(pole("Partia"));
    p.powiat->setText(pole("Powiat"));
    p.iloscProbek->setText(pole("IlProbek"));
    // The list is filled before the text is set, since a combo box that is not editable can select
    // only an entry it already has. The stored text is returned as read, whatever the box then
    // shows.
    WypelnijLecznice(p.lecznica, separator);
    const QString lecznica = pole("Lecznica");
    p.lecznica->setCurrentText(lecznica);
    return lecznica;
}

void WypelnijLecznice(QComboBox* lecznice, const QString& separator) {
    WypelnijComboUnikalne(lecznice, g().BazaStale, QStringLiteral("Lekarz"), QStringLiteral("Nazwa"), QStringLiteral("Miasto"),
                          QStringLiteral("Ulica"), separator);
}

// Lists the doctors of the clinic matched by both name and town, each as first name, space,
// surname, in the order of first names.
void WypelnijLekarzy(QComboBox* lekarze, const QString& nazwa, const QString& miasto) {
    try {
        const auto wiersze = g().BazaStale.select(
            QStringLiteral("SELECT Imie, Nazwisko FROM Lekarz WHERE Nazwa = ? AND Miasto = ? ORDER BY Imie"), {nazwa, miasto});
        if (wiersze.isEmpty()) return;
        lekarze->clear();
        for (const sql::Row& r : wiersze)
            lekarze->addItem(r.text(QStringLiteral("Imie")) + u' ' + r.text(QStringLiteral("Nazwisko")));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Nie mogę wypełnić Combo: ") + lekarze->currentText());
    }
}

void WybierzLecznice(QLabel* labNazwa, QLabel* labMiasto, QComboBox* lekarze, const QString& nazwa,
                     const QString& miasto) {
    labNazwa->setText(nazwa);
    labMiasto->setText(miasto);
    // The first doctor is proposed only after the list has been loaded for the clinic; an empty
    // list leaves the box with no text.
    WypelnijLekarzy(lekarze, nazwa, miasto);
    lekarze->setCurrentText(lekarze->count() > 0 ? lekarze->itemText(0) : QString());
}

// The calendar is one shared instance, so it is moved into place before each showing. The field's
// text is its starting date, and the date it returns is written back to the field in the program's
// format.
QDate WybierzDateDoPola(QLineEdit* pole, const QPoint& gdzie) {
    FormKalendarz1::instancja()->move(gdzie);
    QString tekst = pole->text();
    const QDate d = PokazKalendarz1(tekst, QString());
    pole->setText(dataTekst(d));
    return d;
}

// Year and month are compared together: with 15 March 2024 as the working date, 1 March 2024
// passes, while 15 March 2023 and 1 April 2024 do not.
bool WMiesiacuRoboczym(const QDate& d, const QLabel* labData) {
    const QDate robocza = CzytajDate(labData->text().trimmed()).value_or(QDate());
    return d.toString(QStringLiteral("yyyyMM")) == robocza.toString(QStringLiteral("yyyyMM"));
}

// ------------------------------------------------------------------ the herd-seat frame

void PolaczKopieAdresu(QObject* kontekst, const PolaSiedziby& p) {
    // Ticking copies both parts of the address at once, and the two connections below keep the
    // copy in step while the box stays ticked. Unticking leaves the copied text in place. The
    // struct is captured by value, so it may be a temporary, but the widgets it points to must
    // outlive the connections.
    QObject::connect(p.wstaw, &QCheckBox::toggled, kontekst, [p](bool z) {
        if (!z) return;
        p.miejscowosc1->setText(p.miejscowosc->text());
        p.nrPosesja1->setText(p.nrPosesja->text());
    });
    QObject::connect(p.miejscowosc, &QLineEdit::textChanged, kontekst, [p](const QString& t) {
        if (p.wstaw->isChecked()) p.miejscowosc1->setText(t);
    });
    QObject::connect(p.nrPosesja, &QLineEdit::textChanged, kontekst, [p](const QString& t) {
        if (p.wstaw->isChecked()) p.nrPosesja1->setText(t);
    });
}

void WyczyscSiedzibe(const PolaSiedziby& p) {
    for (QLineEdit* e : {p.nrGospod, p.wlasciciel, p.miejscowosc, p.miejscowosc1, p.nrPosesja, p.nrPosesja1}) e->clear();
    p.uwagi->clear();
}

void WczytajSiedzibe(const PolaSiedziby& p, const ZrodloDanych& siedziby) {
    auto pole = [&siedziby](const char* n) { return TekstDoPola(siedziby.pole(QString::fromLatin1(n))); };
    p.nrGospod->setText(pole("NrGospod"));
    p.wlasciciel->setText(pole("Wlasciciel"));
    p.miejscowosc->setText(pole("MiejscowoscPobr"));
    p.nrPosesja->setText(pole("NrPosesja"));
    // The second address is written after the first: with the copying box ticked, setting the
    // first has just overwritten these two fields, and the stored values must have the last word.
    p.miejscowosc1->setText(pole("MiejscowoscPobr1"));
    p.nrPosesja1->setText(pole("NrPosesja1"));
    p.uwagi->setPlainText(pole("Uwagi"));
}

// Writes the first address only; the second follows through PolaczKopieAdresu when its box is
// ticked.
void WpiszSiedzibe(const PolaSiedziby& p, const QString& nrGospod, const QString& wlasciciel,
                   const QString& miejscowosc, const QString& nrPosesja) {
    p.nrGospod->setText(nrGospod);
    p.wlasciciel->setText(wlasciciel);
    p.miejscowosc->setText(miejscowosc);
    p.nrPosesja->setText(nrPosesja);
}

// Looks the seat up by its number, and moves to the notes only on a hit; otherwise the focus
// stays. An empty number does nothing and leaves the code "Popraw" standing.
void SzukajNumeruSiedziby(const PolaSiedziby& p, const std::function<bool(const QString&)>& znajdz) {
    const QString nr = p.nrGospod->text();
    if (nr.isEmpty()) return;
    // "Popraw" works once: it skips one lookup, so the fields just loaded for correction are not
    // overwritten, and is cleared so that the next number is searched as usual.
    if (g().KodWywolania == QLatin1String("Popraw")) {
        g().KodWywolania.clear();
        return;
    }
    try {
        if (!znajdz(nr)) return;
        p.uwagi->setFocus();
    } catch (const Blad&) {
        const Blad b = biezacyBlad();
        PokazInfo(QStringLiteral("Błąd pobierania danych o siedzibie stada z modułu gruźlicy! ") + QString::number(b.numer) + b.opis,
                  QStringLiteral("POBIERANIE DANYCH"));
    }
}

void FokusPoPobraniu(const PolaSiedziby& p) {
    if (!p.wlasciciel->text().isEmpty()) p.uwagi->setFocus();
    else p.wlasciciel->setFocus();
}

// Searches the given table through SzukajSiedziby, with zWiersza turning its row into the common
// form. A miss changes no field. The code "Popraw" skips one search, as in SzukajNumeruSiedziby.
void SzukajNrGospod(const PolaSiedzibySwin& p, const QString& tabela, ZnalezionaSiedziba (*zWiersza)(const sql::Row&)) {
    const QString nr = p.nrGospod->text();
    if (nr.isEmpty()) return;
    if (g().KodWywolania == QLatin1String("Popraw")) {
        g().KodWywolania.clear();
        return;
    }
    try {
        const auto s = SzukajSiedziby(g().BazaStale, nr, KodAktywny(), DataRobocza(), tabela, zWiersza);
        if (!s) return;
        {
            // Writing the number back is no departure from its box.
            const QSignalBlocker cisza(p.nrGospod);
            p.nrGospod->setText(s->nrGospod);
        }
        p.wlasciciel->setText(s->wlasciciel);
        p.gmina->setText(s->gmina);
        p.miejscowosc->setText(s->miejscowosc);
        p.nrPosesja->setText(s->nrPosesja);
        p.dalej->setFocus();
    } catch (const Blad& b) {
        msg::ask({QStringLiteral("POBIERANIE DANYCH"),
                  QStringLiteral("Błąd pobierania danych o siedzibie stada! ") + QString::number(b.numer) + b.opis,
                  msg::Icon::Information});
    }
}

// Opens the plan or the register as a lookup and then puts the focus on the owner if still empty,
// or else on the next field. A monitoring code replaces the usual one only when the year's
// monitoring file holds at least one row: 12 rows give kodMonitoringu, while 0 rows or no file
// show the box and keep kod.
void PobierzSiedzibe(const PolaSiedzibySwin& p, bool zPlanu, const QString& kod, const QString& kodMonitoringu,
                     const QString& tabela, const std::function<void()>& plan) {
    QString k = kod;
    if (!kodMonitoringu.isEmpty()) {
        qint64 ile = 0;
        try {
            const QString plik = db::SciezkaRoku(QStringLiteral("StadoM"), KodAktywny(), DataRobocza().year());
            // The file is looked for first, so a year without a monitoring plan counts as 0 rows.
            if (db::PlikIstnieje(plik))
                ile = db::OtworzBaze(plik).scalar(QStringLiteral("SELECT count(*) FROM ") + sql::Database::q(tabela)).toLongLong();
        } catch (const Blad&) {
            ile = 0;  // an unreadable monitoring plan is an empty one
        }
        if (ile > 0) k = kodMonitoringu;
        else
            PokazInfo(QStringLiteral("Brak siedzib stad w oddzielnym planie na monitoring ChA.\nPrzełączam na ogólny plan badań!"),
                      QStringLiteral("INFORMACJA"));
    }
    // Both globals are set before the lookup opens, so that it finds them in place.
    g().KodWywolania = k;
    g().InicjujOkno = true;
    // A caller that has no plan to open may pass an empty function; the register is then shown
    // even with zPlanu set.
    if (zPlanu && plan) plan();
    else slowniki::WybierzSiedzibeStada(k);
    (p.wlasciciel->text().isEmpty() ? static_cast<QWidget*>(p.wlasciciel) : p.dalej)->setFocus();
}

// ------------------------------------------------------------------ the search frame

void WyczyscSzukanie(const PolaSzukania& p) {
    p.nrGosp->clear();
    p.wlasciciel->clear();
    p.kolczyk->clear();
    p.data->clear();
    p.nrGosp->setFocus();
}

KryteriaSzukania CzytajKryteria(const PolaSzukania& p) {
    KryteriaSzukania k;
    k.nrGosp = p.nrGosp->text();
    k.wlasciciel = p.wlasciciel->text();
    k.nrKolczyka = p.kolczyk->text();
    k.data = p.data->text();
    return k;
}

// Picking a date clears the ear-tag field, so the two are not searched together by accident. The
// calendar starts at the date already in the field, or at the window's own date when that is
// empty.
void DataSzukania(QWidget* okno, const PolaSzukania& p, const QLabel* labData) {
    p.kolczyk->clear();
    FormKalendarz1* k = FormKalendarz1::instancja();
    const QRect r = okno->frameGeometry();
    // Centres the calendar on the window: with the window at x = 100 and 800 wide and a calendar
    // 300 wide, x is 100 + 500 / 2 = 350.
    k->move(r.x() + (r.width() - k->width()) / 2, r.y() + (r.height() - k->height()) / 2);
    QString tekst = p.data->text().isEmpty() ? labData->text() : p.data->text();
    p.data->setText(dataTekst(PokazKalendarz1(tekst, QString())));
}

}  // namespace tavrel::wspolne
