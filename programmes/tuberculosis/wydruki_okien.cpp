// The print choices of the two tuberculosis windows: what their print frames' buttons run.
// The staging and the choice of template and title are the rules of wydruk_gr.h.
#include "core/globals.h"
#include "core/wydruk.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/tuberculosis/FormBadanieGr.h"
#include "programmes/tuberculosis/FormPartiaGr.h"
#include "programmes/tuberculosis/wydruk_gr.h"
#include "ui_FormBadanieGr.h"
#include "ui_FormPartiaGr.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "platform/liczby.h"

#include <QApplication>
#include <functional>

namespace tavrel::gruzlica {

namespace {

// The hourglass while a print is prepared and started.
struct Klepsydra {
    Klepsydra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Klepsydra() { QApplication::restoreOverrideCursor(); }
};

bool brakZwierzat(const wspolne::ZrodloDanych* dataBad) {
    if (!dataBad->pusty()) return false;
    msg::ask({QStringLiteral("DRUKOWANIE"), QStringLiteral("Brak danych do wydruku!"), msg::Icon::Warning});
    return true;
}

// The examination card of batch `partia` printed from a window: whatever the outcome its
// print frame is hidden and `klawisze` gives its buttons back (with true after an error of
// the preparation).
void KartaBadania(QWidget* okno, QWidget* ramka, std::optional<qint64> partia, const std::function<void(bool)>& klawisze) {
    bool gotowa = false;
    try {
        gotowa = PrzygotujKarteBad(g().BazaProgramu, g().BazaRobot, partia);
    } catch (const Blad&) {
        klawisze(true);
        ramka->hide();
        PokazBlad(wspolne::Powiadom);
        return;
    }
    klawisze(false);
    ramka->hide();
    if (!gotowa) return;
    try {
        UruchomWydruk(RaportKarty(), okno);
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

}  // namespace

// ------------------------------------------------------------------ batch window

void FormPartiaGr::drukujArkusz(const QString& tylkoWynik) {
    Klawisze(true, false);
    try {
        const qint64 partia = DataPartia->pole(QStringLiteral("Partia")).toLongLong();
        const QString badaj = DataPartia->tekst(QStringLiteral("Badaj"));
        const QString uzdr = DataPartia->tekst(QStringLiteral("NaUzdrowieniu"));
        bool gotowy = false;
        {
            Klepsydra k;
            gotowy = PrzygotujArkusz(g().BazaProgramu, g().BazaRobot, partia, tylkoWynik);
        }
        // A staging that failed has said why; no sheet is printed from half the data.
        if (!gotowy) {
            ui->FrameSpr->hide();
            return;
        }
        UruchomWydruk(RaportArkusza(badaj, uzdr, kodAktywny(), tylkoWynik, partia), this);
        drukuj();
    } catch (const Blad&) {
        Klawisze(true, false);
        ui->FrameSpr->hide();
        PokazBlad(wspolne::Powiadom);
    }
}

void FormPartiaGr::drukujKarte() {
    // The batch window leaves its date label disabled after the card.
    KartaBadania(this, ui->FrameSpr,
                 DataPartia->pusty() ? std::nullopt : std::optional<qint64>(DataPartia->pole(QStringLiteral("Partia")).toLongLong()),
                 [this](bool blad) { Klawisze(true, blad); });
}

// ------------------------------------------------------------------ sample window

void FormBadanieGr::drukujKarte() {
    if (DataBad->pusty()) {
        PokazInfo(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("INFORMACJA"));
        return;
    }
    KartaBadania(this, ui->FrameSpr, CalkowitaWpisana(ui->LabPartia->text(), Gramatyka::Przecinkowa).value_or(0), [this](bool) { Klawisze(true, true); });
}

void FormBadanieGr::drukujSprawozdanie() {
    if (brakZwierzat(DataBad)) return;
    Klawisze(false, false);
    try {
        const qint64 partia = CalkowitaWpisana(ui->LabPartia->text(), Gramatyka::Przecinkowa).value_or(0);
        bool gotowe = false;
        {
            Klepsydra k;
            gotowe = PrzygotujSprawozdanie(g().BazaProgramu, g().BazaRobot, g().BazaStale, partia, partiaG(),
                                           DataBad->tekst(QStringLiteral("Uwagi")));
        }
        ui->FrameSpr->hide();
        if (gotowe) UruchomWydruk(RaportSprawozdania(partia), this);
    } catch (const Blad&) {
        ui->FrameSpr->hide();
        PokazBlad(wspolne::Powiadom);
    }
    Klawisze(true, true);
}

}  // namespace tavrel::gruzlica
