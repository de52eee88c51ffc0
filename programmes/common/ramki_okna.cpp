/*
 * Moves texts between the current database rows and the boxes of the batch, herd-seat and search
 * frames, and handles the picks made in them. A load takes values from the row source, turns
 * missing ones into empty texts and writes them to the boxes; the practice and vet lists come from
 * the register in g().BazaStale instead. Setting a box also fires its change signals, so once
 * PolaczKopieAdresu or PolaczSzukanie has joined the boxes, the order in which they are written
 * matters. Date picks share one calendar instance, and an invalid date from it means that nothing
 * is to be written.
 */
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramka_wyboru.h"

#include "core/FormKalendarz1.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/tekst.h"
#include "dictionaries/wybor.h"
#include "platform/desktop/okna/desktop.h"
#include "programmes/common/partie.h"
#include "programmes/common/siedziby.h"
#include "programmes/common/stopka_ramki.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/klawisze/zmiany_ramek.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/zrodlo_danych.h"

#include <QAbstractButton>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <limits>
#include <optional>

namespace tavrel::wspolne {

// ------------------------------------------------------------------ the batch frame

QString TekstDoPola(const QVariant& v) { return !v.isValid() || v.isNull() ? QString() : v.toString(); }

// The list is filled before the practice is written, since filling may change the current text and
// a closed list can only select an entry it already has. The stored text is returned rather than
// the box's, so the caller gets it even when the list lacks that practice.
QString WczytajPartie(const PolaPartii& p, const ZrodloDanych& partie, const QString& separator) {
    auto pole = [&partie](const char* n) { return TekstDoPola(partie.pole(QString::fromLatin1(n))); };
    p.nr->setText(pole("Partia"));
    p.powiat->setText(pole("Powiat"));
    p.iloscProbek->setText(pole("IlProbek"));
    WypelnijLecznice(p.lecznica, separator);
    const QString lecznica = pole("Lecznica");
    p.lecznica->setCurrentText(lecznica);
    return lecznica;
}

void NoweLecznice(QComboBox* lecznice, QComboBox* lekarze, const QString& separator) {
    lecznice->clear();
    lecznice->setCurrentText(QString());
    lekarze->clear();
    lekarze->setCurrentText(QString());
    WypelnijLecznice(lecznice, separator);
    // Emptied again after the filling, because the first entry added to an empty list can become
    // the current one.
    lecznice->setCurrentText(QString());
}

void WypelnijLecznice(QComboBox* lecznice, const QString& separator) {
    WypelnijComboUnikalne(lecznice, g().BazaStale, QStringLiteral("Lekarz"), QStringLiteral("Nazwa"), QStringLiteral("Miasto"),
                          QStringLiteral("Ulica"), separator);
    ListaNaNoweWpisy(lecznice);
}

// The rows are read before the list is cleared, so a failed query leaves the old entries too. The
// error ends here in a message and the caller carries on.
void WypelnijLekarzy(QComboBox* lekarze, const QString& nazwa, const QString& miasto) {
    try {
        const auto wiersze = g().BazaStale.select(
            QStringLiteral("SELECT Imie, Nazwisko FROM Lekarz WHERE Nazwa = ? AND Miasto = ? ORDER BY Imie"), {nazwa, miasto});
        if (wiersze.isEmpty()) return;
        lekarze->clear();
        for (const sql::Row& r : wiersze)
            lekarze->addItem(r.text(QStringLiteral("Imie")) + u' ' + r.text(QStringLiteral("Nazwisko")));
        // (a list filled as its clinic is picked, after its frame showed it empty, asks for its
        // longest vet now)
        ListaNaNoweWpisy(lekarze);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Nie mogę wypełnić Combo: ") + lekarze->currentText());
    }
}

void WybierzLecznice(QLabel* labNazwa, QLabel* labMiasto, QComboBox* lekarze, const QString& nazwa,
                     const QString& miasto) {
    labNazwa->setText(nazwa);
    labMiasto->setText(miasto);
    WypelnijLekarzy(lekarze, nazwa, miasto);
    lekarze->setCurrentText(lekarze->count() > 0 ? lekarze->itemText(0) : QString());
}

// Returns an invalid date and leaves the box alone when no date was picked; callers test isValid
// before judging the month.
QDate WybierzDateDoPola(QLineEdit* pole, const QPoint& gdzie) {
    FormKalendarz1::instancja()->move(gdzie);
    QString tekst = pole->text();
    const QDate d = PokazKalendarz1(tekst, QString());
    if (d.isValid()) pole->setText(dataTekst(d));
    return d;
}

bool WMiesiacuRoboczym(const QDate& d, const QLabel* labData) {
    // A label that holds no readable date gives an invalid date, whose text is empty, so no valid
    // date matches it. Otherwise 1 and 31 March 2024 both give "202403" and agree, while March
    // 2023 does not.
    const QDate robocza = DataPola(labData->text()).value_or(QDate());
    return d.toString(QStringLiteral("yyyyMM")) == robocza.toString(QStringLiteral("yyyyMM"));
}

void DataPobraniaWMiesiacu(QLineEdit* pole, const QPoint& gdzie, const QLabel* labData) {
    const QDate d = WybierzDateDoPola(pole, gdzie);
    if (!d.isValid()) return;
    if (!WMiesiacuRoboczym(d, labData)) {
        // WybierzDateDoPola has already written the date into the box and the message quotes it
        // from there, so the box is emptied only afterwards.
        PokazInfo(QStringLiteral("Wybrany rok i miesiąc: ") + pole->text() +
                      QStringLiteral(" są niezgodne z datą ustawioną w programie!\n") +
                      QStringLiteral("Wybierz datę ponownie w ramach aktualnie ustawionego m-ca!"),
                  QStringLiteral("INFORMACJA"));
        pole->clear();
    }
}

void PodpowiedzDoUwag(QComboBox* podpowiedzi, QPlainTextEdit* uwagi) {
    uwagi->setPlainText(podpowiedzi->currentText());
    // The hint is copied first, as this drops it. With no entry current, picking the same hint
    // again counts as a change.
    podpowiedzi->setCurrentIndex(-1);
    podpowiedzi->setEditText(QString());
    uwagi->setFocus();
    uwagi->moveCursor(QTextCursor::End);
}

// ------------------------------------------------------------------ the herd-seat frame

void PolaczKopieAdresu(QObject* kontekst, const PolaSiedziby& p) {
    // Ticking copies the address at once, and the two connections below keep the copy in step
    // while the tick stays on. Unticking leaves the second address as it last stood, free to be
    // edited. The connections end with `kontekst`.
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

// The `wstaw` tick is not touched, so copying goes on for the next address if it was on.
void WyczyscSiedzibe(const PolaSiedziby& p) {
    for (QLineEdit* e : {p.nrGospod, p.wlasciciel, p.miejscowosc, p.miejscowosc1, p.nrPosesja, p.nrPosesja1}) e->clear();
    p.uwagi->clear();
}

void WczytajSiedzibe(const PolaSiedziby& p, const ZrodloDanych& siedziby) {
    auto pole = [&siedziby](const char* n) { return TekstDoPola(siedziby.pole(QString::fromLatin1(n))); };
    p.nrGospod->setText(pole("NrGospod"));
    p.wlasciciel->setText(pole("Wlasciciel"));
    // The first address goes in before the second: with `wstaw` on, writing it also overwrites the
    // second boxes. For a row with house numbers 5 and 7, the second box briefly shows 5 and then
    // gets its stored 7; the reverse order would leave 5 in both.
    p.miejscowosc->setText(pole("MiejscowoscPobr"));
    p.nrPosesja->setText(pole("NrPosesja"));
    p.miejscowosc1->setText(pole("MiejscowoscPobr1"));
    p.nrPosesja1->setText(pole("NrPosesja1"));
    p.uwagi->setPlainText(pole("Uwagi"));
}

// The control's real type decides how it is emptied; a null pointer or a control of another type
// is passed over.
void WyczyscPola(std::initializer_list<QWidget*> pola) {
    for (QWidget* k : pola) {
        if (auto* e = qobject_cast<QLineEdit*>(k)) e->clear();
        else if (auto* t = qobject_cast<QPlainTextEdit*>(k)) t->clear();
        else if (auto* c = qobject_cast<QComboBox*>(k)) {
            // Both calls are needed: an editable list may hold typed text with no entry current,
            // which dropping the index would not remove, and setEditText does nothing on a closed
            // list.
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
    }
}

// With `puste` the row is not read at all, so there need not be a current one. Controls of types
// other than the three tested are skipped.
void WczytajPola(const QList<PoleSiedziby>& pola, const ZrodloDanych& siedziby, bool puste) {
    for (const PoleSiedziby& p : pola) {
        const QString tekst = puste ? QString() : siedziby.tekst(QString::fromLatin1(p.kolumna));
        if (auto* e = qobject_cast<QLineEdit*>(p.kontrolka)) e->setText(tekst);
        else if (auto* t = qobject_cast<QPlainTextEdit*>(p.kontrolka)) t->setPlainText(tekst);
        else if (auto* c = qobject_cast<QComboBox*>(p.kontrolka)) c->setCurrentText(tekst);
    }
}

// ------------------------------------------------------------------ the search frame

void WyczyscSzukanie(const PolaSzukania& p) {
    // Each clear may fire the joined boxes' signals, but with an empty text, which their handlers
    // ignore, so this order is free. The focus goes to the herd number, ready for a new search.
    p.nrGosp->clear();
    p.wlasciciel->clear();
    p.kolczyk->clear();
    p.data->clear();
    p.nrGosp->setFocus();
}

// The texts are taken as they stand, neither trimmed nor checked; an unused criterion arrives as
// an empty text.
KryteriaSzukania CzytajKryteria(const PolaSzukania& p) {
    KryteriaSzukania k;
    k.nrGosp = p.nrGosp->text();
    k.wlasciciel = p.wlasciciel->text();
    k.nrKolczyka = p.kolczyk->text();
    k.data = p.data->text();
    return k;
}

void PolaczSzukanie(QDialog* okno, const PolaSzukania& p, QAbstractButton* przyciskDaty, const QLabel* labData) {
    QObject::connect(przyciskDaty, &QAbstractButton::clicked, okno, [okno, p, labData] { DataSzukania(okno, p, labData); });
    // Only a non-empty text acts. A tag "12" typed over an owner clears the owner, and the owner's
    // handler then sees an empty text and leaves "12" in place.
    QObject::connect(p.kolczyk, &QLineEdit::textChanged, okno, [p](const QString& t) {
        if (t.isEmpty()) return;
        p.nrGosp->clear();
        p.wlasciciel->clear();
        p.data->clear();
    });
    for (QLineEdit* e : {p.nrGosp, p.wlasciciel})
        QObject::connect(e, &QLineEdit::textChanged, okno, [p](const QString& t) {
            if (!t.isEmpty()) p.kolczyk->clear();
        });
}

// A label has no change signal, so the ear tag is emptied here rather than by a connection, and
// this happens before the calendar opens, even if no date is then picked.
void DataSzukania(QWidget* okno, const PolaSzukania& p, const QLabel* labData) {
    p.kolczyk->clear();
    FormKalendarz1* k = FormKalendarz1::instancja();
    const QRect r = okno->frameGeometry();
    // Half the difference in size centres the calendar: a window at x 100, 800 wide, puts a
    // calendar 300 wide at 350.
    k->move(r.x() + (r.width() - k->width()) / 2, r.y() + (r.height() - k->height()) / 2);
    QString tekst = p.data->text().isEmpty() ? labData->text() : p.data->text();
    // Without a valid pick the label keeps the date it had.
    if (const QDate d = PokazKalendarz1(tekst, QString()); d.isValid()) p.data->setText(dataTekst(d));
}

}  // namespace tavrel::wspolne
