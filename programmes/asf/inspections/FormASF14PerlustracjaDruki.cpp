// The record window's printouts and its controls window: the inspection's statement with
// its PDF's path, the movement's print frame with the cover letter, and the opening of the
// controls of the current inspection.
#include "core/globals.h"
#include "core/wydruk.h"
#include "platform/errors.h"
#include "core/exchange/przebieg.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/asf/inspections/FormASF14Perlustracja.h"
#include "programmes/asf/inspections/FormASF14PerlustracjaKontrola.h"
#include "programmes/asf/inspections/druki_asf14.h"
#include "programmes/common/plik_pdf.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormASF14Perlustracja.h"

#include <QHBoxLayout>
#include <QStyle>

namespace tavrel::asf {

namespace {

using wspolne::CR;

// A picture button of the statement's PDF box.
QPushButton* przyciskPliku(QWidget* ramka, const char* nazwa, QStyle::StandardPixmap obraz, const QString& podpowiedz) {
    // These buttons are not in the ui form, so they are reached by the returned pointer or by
    // object name. The frame must already have a layout, and as the parent it destroys the button.
    // The accessible name repeats the tooltip because the button shows only a picture.
    auto* b = new QPushButton(ramka);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setIcon(ramka->style()->standardIcon(obraz));
    b->setToolTip(podpowiedz);
    b->setAccessibleName(podpowiedz);
    ramka->layout()->addWidget(b);
    return b;
}

// The work table filled under the hourglass; the preview that follows is not.
report::Report naKlepsydrze(const std::function<report::Report()>& przygotuj) {
    // k lives until the function returns, so the hourglass is gone before the caller opens the
    // preview. An exception from przygotuj ends it too.
    wymiana::Klepsydra k;
    return przygotuj();
}

// Answers true when there is nothing to print, with the warning already shown. Callers return on
// true, and only after false do they dereference biezacy().
bool brakDanych(const wspolne::ZrodloDanych* z) {
    if (!z->pusty()) return false;
    PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
    return true;
}

}  // namespace

// Called from the constructor before its loop over the push buttons, so the two made here also
// lose their default role.
void FormASF14Perlustracja::podlaczDrukiIKontrole() {
    if (rodzaj_.oswiadczenie) {
        QPushButton* wybierz =
            przyciskPliku(ui->FrameOswiadczenie, "ComPlikOswiadczenie", QStyle::SP_DirOpenIcon, QStringLiteral("Wybierz plik"));
        QPushButton* otworz = przyciskPliku(ui->FrameOswiadczenie, "ComOtworzPlikOswiadczenie",
                                            QStyle::SP_FileDialogContentsView, QStringLiteral("Podgląd pliku"));
        connect(wybierz, &QPushButton::clicked, this, [this] { wspolne::WybierzPlikPdf(this, ui->TextPlikOswiadczenie); });
        connect(otworz, &QPushButton::clicked, this, [this] { wspolne::OtworzPlikPdf(ui->TextPlikOswiadczenie); });
    }
    connect(ui->ComOswiadczenie, &QPushButton::clicked, this, &FormASF14Perlustracja::oswiadczenie);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormASF14Perlustracja::drukuj);
    connect(ui->ComDrukujPismo, &QPushButton::clicked, this, &FormASF14Perlustracja::drukujPismo);
    connect(ui->ComKontrola, &QPushButton::clicked, this, &FormASF14Perlustracja::kontrola);
}

void FormASF14Perlustracja::oswiadczenie() {
    if (brakDanych(DataProbka)) return;
    try {
        // The report is built as an argument, so it is complete before UruchomWydruk starts; an
        // error in building it opens no preview.
        UruchomWydruk(naKlepsydrze([&] { return PrzygotujOswiadczenie(g().BazaRobot, *DataProbka->biezacy()); }), this);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Drukowanie"));
        Klawisze(true);
    }
}

// One button both opens and closes the print frame. Klawisze(false) locks ComDrukuj with the rest,
// so it is enabled again at once; otherwise it could not close the frame it opened.
void FormASF14Perlustracja::drukuj() {
    if (brakDanych(DataProbka)) return;
    if (wspolne::PrzelaczRamke(ui->FrameDrukuj)) {
        Klawisze(false);
        ui->ComDrukuj->setEnabled(true);
    } else {
        Klawisze(true);
    }
}

void FormASF14Perlustracja::drukujPismo() {
    if (brakDanych(DataProbka)) return;
    try {
        UruchomWydruk(naKlepsydrze([&] {
                          return PrzygotujPismoPrzewodnie(g().BazaRobot, g().BazaProgramu, *DataProbka->biezacy(),
                                                          EtykietaGlowna(QStringLiteral("LabelKodPiw")));
                      }),
                      this);
        // The frame is open at this point, so the toggle in drukuj() closes it and frees the
        // buttons.
        drukuj();
    } catch (const Blad&) {
        // The print frame stays open for another try.
        PokazBlad(QStringLiteral("Drukowanie"));
        Klawisze(true);
    }
}

void FormASF14Perlustracja::kontrola() {
    const auto r = DataProbka->biezacy();
    if (!r) return;
    // zapisz stores "Tak" or empty text in this column, so empty means that no control was
    // declared for the inspection, and the controls window is not opened.
    if (r->text(QStringLiteral("Kontrola")).isEmpty()) {
        PokazInfo(QStringLiteral("Brak zadeklarowanej kontroli!") + CR + QStringLiteral("Kliknij przycisk Popraw i zaznacz kontrola!"),
                  QStringLiteral("INFORMACJA"));
        return;
    }
    // The window may be one kept from an earlier inspection, so przygotuj must give it this record
    // before exec() shows it.
    FormASF14PerlustracjaKontrola* okno = FormASF14PerlustracjaKontrola::instancja(this);
    okno->przygotuj(g().BazaProgramu, *r);
    okno->exec();
}

}  // namespace tavrel::asf
