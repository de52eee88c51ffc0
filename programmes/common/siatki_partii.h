// The batch window's two lists: the batches of the working month in the upper grid and the
// herd seats (or, in a one-level window, the samples) of the current batch in the lower one,
// bound, sorted, followed and deleted from alike in every programme's batch window; the
// window's own set-up and the one loaded window of a kind. Plain functions over the
// controls the window passes.
#pragma once
#include <QDate>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QPlainTextEdit;
class QPoint;
class QTableView;
class QWidget;

namespace tavrel::wspolne {

class ZrodloDanych;
class RamkiPodListami;

// The one loaded window of a kind (null when none is loaded).
template <class Okno>
QPointer<Okno>& ZaladowaneOkno() {
    static QPointer<Okno> okno;
    return okno;
}

// The window's loaded instance, loaded now (over the main window) when it is not.
template <class Okno>
Okno* InstancjaOkna();

// A batch window's own set-up: resizable with its minimise and maximise buttons, and
// registered under `nazwa` with the registers' lookups that write into it, its frames' boxes
// bound to their columns (slowniki::RamkiKolumn).
void UstawOknoPartii(QDialog* okno, const QString& nazwa);
// The active district's code and the working date of the main window (today when it shows
// none and the program holds none).
QString KodAktywny();
QDate DataRobocza();

// Whether the point of the window lies on its background: on no control, or only on the
// page a window too small for its content scrolls.
bool TloOkna(const QWidget* okno, const QPoint& p);

// The grids bound to their sources, the batch grid's row change following with the herd
// seats (`naPartie`, not called while `wstrzymaj` says so), the herd-seat grid's with
// `naSiedzibe`, a header click sorting (true: the batch grid, and the column); Enter in a
// box never presses a button of the window.
// The one-level windows (`bezSiedzib`) keep no herd seats: their lower grid shows the
// samples (Badanie) of the current batch, bound by Partia and ordered by NrProbki, and the
// functions below that bind, show or empty "the herd seats" do so with those samples.
struct SiatkiPartii {
    ZrodloDanych* partie;
    ZrodloDanych* siedziby;
    QTableView* siatkaPartii;
    QTableView* siatkaSiedzib;
    bool bezSiedzib = false;
};
void PolaczSiatki(QDialog* okno, const SiatkiPartii& s, const bool* wstrzymaj, std::function<void()> naPartie,
                  std::function<void()> naSiedzibe, std::function<void(bool, int)> sortuj);

// The lists of an opening: the batches newest first and, with none, no herd seat; else
// `pokazSiedziby` shows the first batch's herd seats (the batch grid's own row change held
// off by `wstrzymaj` meanwhile). An error is said under "Powiadom programistę!".
void OtworzListy(const SiatkiPartii& s, bool* wstrzymaj, const std::function<void()>& pokazSiedziby);

// The month's batches in the order given (the newest first unless asked otherwise).
void PowiazPartie(ZrodloDanych* partie, const QString& porzadek = QStringLiteral("Partia DESC"));
// The herd seats of the batch numbered `partia`.
void PowiazSiedziby(ZrodloDanych* siedziby, const QVariant& partia, const QString& porzadek = {});
// A grid's list bound again in the order `porzadek` (the batches, or the herd seats of the
// current batch: none bound while there is no batch); a failure is said.
void PowiazPosortowane(const SiatkiPartii& s, bool siatkaPartii, const QString& porzadek);
// A click on column `kolumna` of a grid (true: the batch grid): the window's one sort
// memory `sortowanie` takes the next order (NastepneSortowanie) and that grid's list is
// bound in it; a column beyond the list's, or the herd seats with no batch, do nothing.
void SortujListe(const SiatkiPartii& s, QString& sortowanie, bool siatkaPartii, int kolumna);
// The batches bound again without following, the one of identity `id` current.
void PowiazPartieNa(ZrodloDanych* partie, qint64 id);
// The current batch's number into `labPartia`, both grids' rows marked and the herd seats
// of that batch bound; the batch's number.
QVariant PokazSiedzibyBiezacej(const SiatkiPartii& s, QLabel* labPartia);
// The search's hit: its batch and herd seat current in the grids (the herd seats of that
// batch bound, the caption set to `podpis` + the batch's number).
void PokazTrafienie(const SiatkiPartii& s, QLabel* podpis, qint64 partia, qint64 partiaG);
// Each herd seat of the current batch once (the rows read first, as `usun` changes them),
// current when `usun` is called.
void DlaKazdejSiedziby(ZrodloDanych* siedziby, const std::function<void()>& usun);
// Whether the current batch still has a herd seat (then it stays).
bool PartiaMaSiedziby(ZrodloDanych* partie);
// The one-level variant: the samples of the batch numbered `partia`, by NrProbki unless
// ordered otherwise; whether the current batch still has a sample (then it stays); the
// lower grid's caption "PRÓBKI NALEŻĄCE DO PARTII NR: N               ILOŚĆ POZYCJI: M".
void PowiazProbkiPartii(ZrodloDanych* probki, const QVariant& partia, const QString& porzadek = {});
bool PartiaMaProbki(ZrodloDanych* partie);
QString NaglowekProbekPartii(const QString& partia, int ile);
// A one-level window's opening without its showing: the information line emptied, the
// working date and district taken from the main window when the opener wrote none, the
// batches bound (newest first) with the first batch's samples.
void OtworzOknoPartii(QLabel* labiNFO, QLabel* labData, QLabel* labelKodPiw, const SiatkiPartii& s, bool* wstrzymaj,
                      const std::function<void()>& naPartie);
// The working date of a window's date label (the program's when the label holds none).
QDate DataOkna(const QLabel* labData);
// The batch row change of a one-level window: its number into `labPartia`, its samples
// bound and the lower grid's caption set (none bound without a batch); an error is said
// under "Powiadom programistę!".
void NaPartiiJednopoziomowej(const SiatkiPartii& s, QLabel* labPartia, QLabel* podpis);
// The lower grid's caption for the current batch and its count of samples (left as it is
// without a batch).
void UstawPodpisProbek(QLabel* podpis, const ZrodloDanych* partie, const ZrodloDanych* probki);
// The one-level windows' sample and batch deletion: the current sample of `probki` after
// its question ("USUWANIE!", No the default), the samples read again and `naglowek` run (a
// deletion the database refuses is said under "Powiadom programistę!"); the current batch
// after its question through its samples, each offered by `usunProbke`, the batch row
// going when none is kept and the lists read again.
void UsunProbkePartii(ZrodloDanych* partie, ZrodloDanych* probki, const std::function<void()>& naglowek);
void UsunPartieZProbkami(const SiatkiPartii& s, QLabel* labPartia, const std::function<void()>& usunProbke);
// After a sample was saved: with " Następna próbka" ticked a new sample goes on to the next
// new one (`nowa`) and an edited one to the next row (`edycja`); otherwise, or past the
// last row, the frame closes (`zamknij`), an edit unticking the box.
void DalejPoProbce(bool nowaProbka, QCheckBox* nastepna, ZrodloDanych* probki, const std::function<void()>& nowa,
                   const std::function<void()>& edycja, const std::function<void()>& zamknij);
// A remark hint chosen: it replaces the remarks, the hint box is emptied, the caret ends up
// at the end of the remarks.
void WstawPodpowiedz(QComboBox* podpowiedzi, QPlainTextEdit* uwagi);
// A one-level window's frames laid out: the entry frames under the lists, the waiting
// frame centred, the print choice beside "D&rukuj" (UlozWyborWydruku).
void UlozOknoPartii(QWidget* okno, RamkiPodListami* ramki, QWidget* czekaj, QWidget* wynik, QWidget* drukuj);
// After the current batch was deleted: the batches read again; none left, no herd seats
// and no current batch number.
void PoUsunieciuPartii(const SiatkiPartii& s, QLabel* labPartia);
// Whether the current herd seat of `siedziby` may go: asked ("USUWANIE!") with its herd
// number, as a herd seat with samples or, without them, as one of the current batch of
// `partie`.
bool PotwierdzUsuniecieSiedziby(const ZrodloDanych& partie, const ZrodloDanych& siedziby);
// "&Usuń" of the herd seats: the current herd seat with its samples after the question
// (PotwierdzUsuniecieSiedziby), the list read again; with `partia` (the identity of the
// batch being deleted) the batch row goes too when this was its last herd seat. Whether
// the batch row went; an error is said ("Powiadom programistę!") and keeps everything.
bool UsunBiezacaSiedzibe(const SiatkiPartii& s, std::optional<qint64> partia = std::nullopt);
// "&Usuń" of the batches: asked first ("Czy na pewno usunąć zaznaczoną partię?", "USUWANIE!");
// then each herd seat once by `usunSiedzibe` (given the batch's identity; one kept keeps the
// batch), the batch row itself when it has no herd seat; once it went the lists are read
// again and `odswiez` runs. An error is said ("Usuwanie partii"). With `jednaZostawia` a
// batch of exactly one herd seat keeps its row when that herd seat goes (a further "&Usuń"
// takes the empty batch).
void UsunBiezacaPartie(const SiatkiPartii& s, QLabel* labPartia, const std::function<bool(qint64)>& usunSiedzibe,
                       const std::function<void()>& odswiez, bool jednaZostawia = false);
// "&Mapa": the current herd seat's address in the active district's voivodeship opened in
// the map service (nothing without a herd seat).
void PokazNaMapie(const ZrodloDanych& siedziby);

// The grids of a window's form by the names the batch windows share (DBGridPartia,
// DBGridPartiaG).
template <class Ui>
SiatkiPartii SiatkiZ(const Ui& ui, ZrodloDanych* partie, ZrodloDanych* siedziby) {
    return {partie, siedziby, ui.DBGridPartia, ui.DBGridPartiaG};
}

}  // namespace tavrel::wspolne

#include "core/globals.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"

template <class Okno>
Okno* tavrel::wspolne::InstancjaOkna() {
    if (!ZaladowaneOkno<Okno>()) NoweOkno<Okno>(g().OknoGlowne);
    return ZaladowaneOkno<Okno>();
}
