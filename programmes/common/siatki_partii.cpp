/*
 * Runs the two linked lists of a batch window: batches above and, below, the herd seats or samples
 * of the current batch. Choosing a batch row calls the window's handler, which rebinds the lower
 * list to that batch number. The lists read the shared programme database, and the window's
 * `wstrzymaj` flag holds the batch handler back while the lists are being opened. Deletions go
 * through the current row of each list and are followed by a refresh, so the order of moving,
 * deleting and refreshing matters. Handlers of user actions show database errors in a box, while
 * the small binding helpers let them pass to their caller.
 */
#include "programmes/common/siatki_partii.h"
#include "programmes/common/ramka_wyboru.h"

#include "core/globals.h"
#include "core/pickers.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "dictionaries/pola_kolumn.h"
#include "dictionaries/wybor.h"
#include "platform/data_wpisana.h"
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/sortowanie_kolumn.h"
#include "programmes/common/partie.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/siedziby.h"
#include "programmes/common/zrodlo_danych.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace tavrel::wspolne {

void UstawOknoPartii(QDialog* okno, const QString& nazwa) {
    okno->setWindowFlags(okno->windowFlags() | Qt::WindowMinMaxButtonsHint);
    okno->setSizeGripEnabled(true);
    slowniki::RejestrWyboru::zarejestruj(nazwa, okno);
    // Its frames' boxes hold what their columns hold.
    slowniki::PowiazRamkiOkna(okno, nazwa);
}

QString KodAktywny() { return EtykietaGlowna(QStringLiteral("LabelKodPiw")); }

// The date shown in the main window comes first, then the global working date if it is valid, and
// at last today's date, so the result is a usable date even when the label is empty or unreadable.
QDate DataRobocza() {
    if (const auto d = DataPola(EtykietaGlowna(QStringLiteral("LabelData")).trimmed())) return *d;
    return g().DataRobocza.isValid() ? g().DataRobocza : QDate::currentDate();
}

void PolaczSiatki(QDialog* okno, const SiatkiPartii& s, const bool* wstrzymaj, std::function<void()> naPartie,
                  std::function<void()> naSiedzibe, std::function<void(bool, int)> sortuj) {
    s.partie->ustawSiatke(s.siatkaPartii);
    s.siedziby->ustawSiatke(s.siatkaSiedzib);
    // The flag is read through its pointer at each signal, not when connecting, so it must live as
    // long as the connection. Only the batch handler obeys it; the lower list's handler runs
    // regardless.
    QObject::connect(s.partie, &ZrodloDanych::wierszZmieniony, okno, [wstrzymaj, naPartie = std::move(naPartie)] {
        if (!*wstrzymaj) naPartie();
    });
    QObject::connect(s.siedziby, &ZrodloDanych::wierszZmieniony, okno, std::move(naSiedzibe));
    QObject::connect(s.siatkaPartii->horizontalHeader(), &QHeaderView::sectionClicked, okno,
                     [sortuj](int k) { sortuj(true, k); });
    QObject::connect(s.siatkaSiedzib->horizontalHeader(), &QHeaderView::sectionClicked, okno,
                     [sortuj](int k) { sortuj(false, k); });
    // A QDialog lets Enter press an auto-default button. The loop reaches just the buttons that
    // exist now, so the window's controls must be built before this call.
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

void PowiazProbkiPartii(ZrodloDanych* probki, const QVariant& partia, const QString& porzadek) {
    probki->powiaz(g().BazaProgramu, QStringLiteral("Badanie"), QStringLiteral("Partia = ?"), {partia},
                   porzadek.isEmpty() ? QStringLiteral("NrProbki") : porzadek);
}

namespace {
// The lower grid of a window: herd seats, or the samples of a one-level window.
void powiazNizsza(const SiatkiPartii& s, const QVariant& partia, const QString& porzadek = {}) {
    if (s.bezSiedzib) PowiazProbkiPartii(s.siedziby, partia, porzadek);
    else PowiazSiedziby(s.siedziby, partia, porzadek);
}
// The lower grid bound to nothing (no batch).
void nizszaPusta(const SiatkiPartii& s) {
    // The filter asks for batch number 0, so the grid keeps its table and columns but shows no
    // rows as long as no stored row carries that number.
    s.siedziby->powiaz(g().BazaProgramu, s.bezSiedzib ? QStringLiteral("Badanie") : QStringLiteral("PartiaG"),
                       QStringLiteral("Partia = 0"));
}
}  // namespace

void PowiazPosortowane(const SiatkiPartii& s, bool siatkaPartii, const QString& porzadek) {
    try {
        // The lower list is rebound with the current batch's number, because binding replaces the
        // filter together with the order. With no batch there is no number to filter by, and
        // nothing happens.
        if (siatkaPartii) PowiazPartie(s.partie, porzadek);
        else if (!s.partie->pusty()) powiazNizsza(s, s.partie->pole(QStringLiteral("Partia")), porzadek);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Sortowanie"));
    }
}

// Climbs from the deepest child under the point up to the window. A click on the bare page passes
// the page, the viewport and the scroll area and gives true; a label or a box on that page ends
// the climb with false. Where no child lies under the point, childAt gives null and the answer is
// true.
bool TloOkna(const QWidget* okno, const QPoint& p) {
    const QWidget* w = okno->childAt(p);
    while (w && w != okno) {
        // The scrolled page and its scroll area (and its viewport) are no controls.
        if (w->objectName() != QLatin1String("StronaOkna") && !qobject_cast<const QScrollArea*>(w) &&
            !qobject_cast<const QScrollArea*>(w->parentWidget()))
            return false;
        w = w->parentWidget();
    }
    return true;
}

void SortujListe(const SiatkiPartii& s, QString& sortowanie, bool siatkaPartii, int kolumna) {
    ZrodloDanych* zrodlo = siatkaPartii ? s.partie : s.siedziby;
    if (kolumna < 0 || kolumna >= zrodlo->kolumny().size()) return;
    // With no batch there is no herd-seat list to order.
    if (!siatkaPartii && s.partie->pusty()) return;
    // The new order is stored in the caller's variable, since the next click is worked out from
    // it.
    sortowanie = NastepneSortowanie(sortowanie, zrodlo->kolumny()[kolumna].pole);
    PowiazPosortowane(s, siatkaPartii, sortowanie);
}

// Tells whether the batch itself went together with the herd seat. False therefore also covers an
// empty list, a refused question and a failed delete, and does not mean that the seat is still
// there.
bool UsunBiezacaSiedzibe(const SiatkiPartii& s, std::optional<qint64> partia) {
    ZrodloDanych* siedziby = s.siedziby;
    if (siedziby->pusty()) return false;
    try {
        if (!PotwierdzUsuniecieSiedziby(*s.partie, *siedziby)) return false;
        // The seat's number is taken from the current row before the refresh below, which may put
        // another row in its place.
        const qint64 partiaG = siedziby->pole(QStringLiteral("PartiaG")).toLongLong();
        const bool partiaUsunieta = UsunSiedzibe(g().BazaProgramu, siedziby->id(), partiaG, partia);
        siedziby->odswiez();
        return partiaUsunieta;
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
        return false;
    }
}

void UsunBiezacaPartie(const SiatkiPartii& s, QLabel* labPartia, const std::function<bool(qint64)>& usunSiedzibe,
                       const std::function<void()>& odswiez, bool jednaZostawia) {
    if (s.partie->pusty()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć zaznaczoną partię?"), QStringLiteral("USUWANIE!"))) return;
    try {
        bool usunieta = false;
        // Counted before the loop, because the deletions change the number of rows. With
        // `jednaZostawia` and exactly one seat at the start, the step that deletes the batch
        // directly is left out.
        const bool jedna = jednaZostawia && s.siedziby->ile() == 1;
        // The deletion stands on the left of `||` so that it runs for each seat. The other way
        // round, the first true would stop the remaining seats from being deleted.
        DlaKazdejSiedziby(s.siedziby, [&] { usunieta = usunSiedzibe(s.partie->id()) || usunieta; });
        // Reached with no deletion of the batch reported, for instance when it had no seats and
        // the loop did nothing. The table is asked again, so a seat that was kept also keeps its
        // batch.
        if (!usunieta && !jedna && !PartiaMaSiedziby(s.partie))
            usunieta = UsunPartie(g().BazaProgramu, s.partie->id(), s.partie->pole(QStringLiteral("Partia")).toLongLong());
        if (usunieta) {
            PoUsunieciuPartii(s, labPartia);
            odswiez();
        }
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Usuwanie partii"));
    }
}

void OtworzListy(const SiatkiPartii& s, bool* wstrzymaj, const std::function<void()>& pokazSiedziby) {
    *wstrzymaj = true;
    try {
        // The flag is up by now, so a row change signalled while binding does not run the batch
        // handler; the lower list is filled once, by the explicit call below.
        PowiazPartie(s.partie);
        if (s.partie->pusty())
            nizszaPusta(s);
        else
            pokazSiedziby();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
    *wstrzymaj = false;
}

void PowiazPartieNa(ZrodloDanych* partie, qint64 id) {
    {
        // Signals are blocked for the binding alone. The blocker ends before the position is set,
        // so a signal from the move to the wanted row still reaches the window.
        const QSignalBlocker cisza(partie);
        PowiazPartie(partie);
    }
    partie->ustawPozycje(partie->znajdzId(id));
}

// Needs a current batch, for it makes no check for an empty list. The number is read once and used
// for the label, the filter of the lower list and the result, so the three agree.
QVariant PokazSiedzibyBiezacej(const SiatkiPartii& s, QLabel* labPartia) {
    const QVariant nr = s.partie->pole(QStringLiteral("Partia"));
    labPartia->setText(nr.toString());
    ZaznaczWiersz(s.siatkaPartii);
    powiazNizsza(s, nr);
    ZaznaczWiersz(s.siatkaSiedzib);
    return nr;
}

// Binds the lower list itself instead of relying on the batch handler, which the flag may be
// holding back. The list must be bound to the batch before the seat is sought in it. A batch or
// seat that is not found leaves the position where it was.
void PokazTrafienie(const SiatkiPartii& s, QLabel* podpis, qint64 partia, qint64 partiaG) {
    const int i = s.partie->znajdz(QStringLiteral("Partia"), partia);
    if (i >= 0) s.partie->ustawPozycje(i);
    ZaznaczWiersz(s.siatkaPartii);
    PowiazSiedziby(s.siedziby, partia);
    podpis->setText(QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA ") + QString::number(partia));
    const int j = s.siedziby->znajdz(QStringLiteral("PartiaG"), partiaG);
    if (j >= 0) s.siedziby->ustawPozycje(j);
    ZaznaczWiersz(s.siatkaSiedzib);
}

void DlaKazdejSiedziby(ZrodloDanych* siedziby, const std::function<void()>& usun) {
    QList<qint64> id;
    // The identities are gathered first, because a deletion refreshes the list and shifts its
    // rows. With rows 5, 6, 7, deleting the one at index 0 moves 6 into its place, and a plain
    // loop going on to index 1 would meet 7 and miss 6.
    for (int i = 0; i < siedziby->ile(); ++i) id << siedziby->wiersz(i).value(sql::Wiersz).toLongLong();
    for (qint64 n : id) {
        const int i = siedziby->znajdzId(n);
        // A row may have gone in the meantime, and its turn is skipped. Otherwise it is made
        // current first, since `usun` gets no argument and works on the current row.
        if (i < 0) continue;
        siedziby->ustawPozycje(i);
        usun();
    }
}

bool PartiaMaProbki(ZrodloDanych* partie) {
    return g().BazaProgramu
        .first(QStringLiteral("SELECT 1 FROM Badanie WHERE Partia = ?"), {partie->pole(QStringLiteral("Partia"))})
        .has_value();
}

QString NaglowekProbekPartii(const QString& partia, int ile) {
    return QStringLiteral("PRÓBKI NALEŻĄCE DO PARTII NR: ") + partia + QStringLiteral("               ILOŚĆ POZYCJI: ") +
           QString::number(ile);
}

void OtworzOknoPartii(QLabel* labiNFO, QLabel* labData, QLabel* labelKodPiw, const SiatkiPartii& s, bool* wstrzymaj,
                      const std::function<void()>& naPartie) {
    labiNFO->clear();
    // A date or district already put into the labels is kept; only empty ones take the main
    // window's values. This comes before the lists are opened, so the batch handler finds the
    // labels filled.
    if (labData->text().isEmpty()) labData->setText(EtykietaGlowna(QStringLiteral("LabelData")));
    if (labelKodPiw->text().isEmpty()) labelKodPiw->setText(KodAktywny());
    OtworzListy(s, wstrzymaj, naPartie);
}

QDate DataOkna(const QLabel* labData) {
    // The window's own date goes before the working date, so a window opened for another day keeps
    // to it.
    if (const auto d = DataPola(labData->text())) return *d;
    return DataRobocza();
}

void UstawPodpisProbek(QLabel* podpis, const ZrodloDanych* partie, const ZrodloDanych* probki) {
    if (partie->pusty()) return;
    podpis->setText(NaglowekProbekPartii(partie->tekst(QStringLiteral("Partia")), probki->ile()));
}

// Meant for a window whose lists have `bezSiedzib` set, because only then does
// PokazSiedzibyBiezacej bind samples. The heading comes last, as it counts the rows just bound.
void NaPartiiJednopoziomowej(const SiatkiPartii& s, QLabel* labPartia, QLabel* podpis) {
    try {
        if (s.partie->pusty()) return PowiazProbkiPartii(s.siedziby, 0);
        PokazSiedzibyBiezacej(s, labPartia);
        UstawPodpisProbek(podpis, s.partie, s.siedziby);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

void UsunProbkePartii(ZrodloDanych* partie, ZrodloDanych* probki, const std::function<void()>& naglowek) {
    if (probki->pusty()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć próbkę nr: ") + probki->tekst(QStringLiteral("NrProbki")) +
                     QStringLiteral(" z partii: ") + partie->tekst(QStringLiteral("Partia")),
                 QStringLiteral("USUWANIE!")))
        return;
    const QString powiadom = QStringLiteral("Powiadom programistę!");
    try {
        // The row is deleted by its identity, not by the sample number shown in the question, so
        // another row with the same number stays.
        g().BazaProgramu.exec(QStringLiteral("DELETE FROM Badanie WHERE ") + g().BazaProgramu.id() + QStringLiteral(" = ?"),
                              {probki->id()});
    } catch (const Blad&) {
        PokazBlad(powiadom);
    }
    // A separate block, so that the list is read again even after a failed delete and shows what
    // the table really holds.
    try {
        probki->odswiez();
        naglowek();
    } catch (const Blad&) {
        PokazBlad(powiadom);
    }
}

void UsunPartieZProbkami(const SiatkiPartii& s, QLabel* labPartia, const std::function<void()>& usunProbke) {
    if (s.partie->pusty()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć zaznaczoną partię?"), QStringLiteral("USUWANIE!"))) return;
    try {
        DlaKazdejSiedziby(s.siedziby, usunProbke);
        // A sample that was kept, for example by answering No in UsunProbkePartii, keeps its
        // batch. Of three samples with one refused, two are gone and the batch remains with the
        // third.
        if (PartiaMaProbki(s.partie)) return;
        g().BazaProgramu.exec(QStringLiteral("DELETE FROM Partia WHERE Partia = ?"), {s.partie->pole(QStringLiteral("Partia"))});
        PoUsunieciuPartii(s, labPartia);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
        // The lists are refreshed after an error as well, since part of the work may be done. A
        // second error here is dropped, because the user has already been shown the first.
        try {
            PoUsunieciuPartii(s, labPartia);
        } catch (const Blad&) {
        }
    }
}

void DalejPoProbce(bool nowaProbka, QCheckBox* nastepna, ZrodloDanych* probki, const std::function<void()>& nowa,
                   const std::function<void()>& edycja, const std::function<void()>& zamknij) {
    if (nowaProbka) {
        if (nastepna->isChecked()) nowa();
        else zamknij();
        return;
    }
    // Positions count from 0, so with three samples the step is made from 0 and 1, while at 2 the
    // test 3 < 3 fails and the frame closes. The move comes before `edycja`, which is given no row
    // of its own.
    if (nastepna->isChecked() && probki->pozycja() + 1 < probki->ile()) {
        probki->ustawPozycje(probki->pozycja() + 1);
        edycja();
        return;
    }
    nastepna->setChecked(false);
    zamknij();
}

void WstawPodpowiedz(QComboBox* podpowiedzi, QPlainTextEdit* uwagi) {
    // Replaces the whole remarks text. The hint must be read before the choice is cleared, and the
    // caret is moved afterwards because setPlainText leaves it at the start.
    uwagi->setPlainText(podpowiedzi->currentText());
    podpowiedzi->setCurrentIndex(-1);
    uwagi->setFocus();
    uwagi->moveCursor(QTextCursor::End);
}

void UlozOknoPartii(QWidget* okno, RamkiPodListami* ramki, QWidget* czekaj, QWidget* wynik, QWidget* drukuj) {
    if (okno->width() <= 0 || okno->height() <= 0) return;
    ramki->uloz();
    // The waiting panel takes its preferred size, but no more than the window's, and is centred:
    // 300 by 100 in a window of 800 by 600 lands at 250, 250.
    const QSize s = czekaj->sizeHint().boundedTo(okno->size());
    czekaj->resize(s);
    czekaj->move(std::max(0, (okno->width() - s.width()) / 2), std::max(0, (okno->height() - s.height()) / 2));
    UlozWyborWydruku(wynik, drukuj);
}

bool PartiaMaSiedziby(ZrodloDanych* partie) {
    return g().BazaProgramu
        .first(QStringLiteral("SELECT 1 FROM PartiaG WHERE Partia = ?"), {partie->pole(QStringLiteral("Partia"))})
        .has_value();
}

// While batches remain, only their list is read again. When the last one is gone there is no batch
// for the lower list and the label to follow, so both are emptied here.
void PoUsunieciuPartii(const SiatkiPartii& s, QLabel* labPartia) {
    s.partie->odswiez();
    if (!s.partie->pusty()) return;
    nizszaPusta(s);
    labPartia->clear();
}

bool PotwierdzUsuniecieSiedziby(const ZrodloDanych& partie, const ZrodloDanych& siedziby) {
    const qint64 partiaG = siedziby.pole(QStringLiteral("PartiaG")).toLongLong();
    const QString nr = siedziby.tekst(QStringLiteral("NrGospod"));
    // Samples are sought in the table by the seat's number, so the stronger question appears even
    // when no sample is on screen. Nothing is deleted here.
    const bool zProbkami =
        g().BazaProgramu.first(QStringLiteral("SELECT 1 FROM Badanie WHERE PartiaG = ?"), {partiaG}).has_value();
    const QString pytanie =
        zProbkami ? QStringLiteral("Gospodarstwo: ") + nr +
                        QStringLiteral(" posiada przypisane próbki!\nCzy na pewno usunąć partię wraz z próbkami?")
                  : QStringLiteral("Czy na pewno usunąć gospodarstwo: ") + nr + QStringLiteral(" z partii: ") +
                        partie.tekst(QStringLiteral("Partia"));
    return Pytanie(pytanie, QStringLiteral("USUWANIE!"));
}

void PokazNaMapie(const ZrodloDanych& siedziby) {
    if (siedziby.pusty()) return;
    const QString adres = AdresMapy(NazwaWojewodztwa(Wojewodztwo(KodAktywny())),
                                    siedziby.tekst(QStringLiteral("MiejscowoscPobr")),
                                    siedziby.tekst(QStringLiteral("NrPosesja")));
    // Tolerant parsing lets Qt encode blanks and similar characters that place and street names
    // bring into the address.
    desktop::openUrl(QUrl(adres, QUrl::TolerantMode));
}

}  // namespace tavrel::wspolne
