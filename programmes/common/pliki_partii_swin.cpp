/*
 * Ties the pig batch window to the shared sending and reading of batch files.
 * PodlaczPlikiPartiiSwin connects the two buttons, and each click builds its view of the window
 * afresh from the small adapters above. What differs between programmes arrives in
 * PlikiPartiiSwin.
 */
#include "programmes/common/pliki_partii_swin.h"

#include "core/exchange/komunikaty.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "programmes/common/OknoPartiiSwin.h"
#include "programmes/common/OknoPartiiSwinKontrolki.h"
#include "programmes/common/kontrola_wymiany.h"
#include "programmes/common/zrodlo_danych.h"

namespace tavrel::wspolne {

OknoWymiany OknoWymianySwin(OknoPartiiSwin& o) {
    return {&o, o.zrodloPartii(), o.zrodloSiedzib(), o.kontrolki().DBGridPartiaG};
}

std::function<void(bool)> KlawiszeImportuSwin(OknoPartiiSwin& o) {
    return [&o](bool w) { o.Klawisze(w, false); };
}

// Pointers to the window's own fields, so they must not be used after it is gone.
AutoWczytanie WczytanieSwin(OknoPartiiSwin& o) { return {&o.TrybWczytania, &o.SciezkaNaglowka}; }

// The declared sample count against the samples entered (a count that is no whole number
// from 0 to 32767 differs), then the file and the mail.
void WyslijPlikPartiiSwin(OknoPartiiSwin& o, const PlikiPartiiSwin& p) {
    // Without herd seats the count check is skipped, yet the export below still runs.
    if (!o.zrodloSiedzib()->pusty()) {
        try {
            o.zrodloSiedzib()->ustawPozycje(0);
            if (SprawdzIloscProbek(*o.zrodloPartii(), g().BazaProgramu, QStringLiteral("Uzupełnij przed wysłaniem pliku!"),
                                   true) != IloscProbek::Dalej)
                return;
        } catch (const Blad& b) {
            // Catches errors of the positioning and the count check only; the export runs outside
            // this try.
            return wymiana::PokazBladEksportu(b);
        }
    }
    ZapiszIWyslijPlikPartii(OknoWymianySwin(o), o.dataRobocza(), p.wysylka);
}

void WczytajPlikPartiiSwin(OknoPartiiSwin& o, const PlikiPartiiSwin& p) {
    Ui::OknoPartiiSwin& ui = o.kontrolki();
    ImportDoPartii d{ui.LabPartia, ui.TextNrPartiiG, ui.FrameCzekaj, KlawiszeImportuSwin(o), WczytanieSwin(o),
                     p.duplikaty, p.czytaj, [&o](qint64 partiaG) {
                         // The refresh comes before the search, so that a herd seat just read in
                         // can be found; a negative index leaves the position as it is.
                         o.OdswiezStada();
                         if (const int i = o.zrodloSiedzib()->znajdz(QStringLiteral("PartiaG"), partiaG); i >= 0) {
                             o.zrodloSiedzib()->ustawPozycje(i);
                             ZaznaczWiersz(o.kontrolki().DBGridPartiaG);
                         }
                     }};
    WczytajPlikDoPartii(OknoWymianySwin(o), d);
}

void PodlaczPlikiPartiiSwin(OknoPartiiSwin& o, PlikiPartiiSwin p) {
    Ui::OknoPartiiSwin& ui = o.kontrolki();
    // The handlers copy p, which ends with this call, and take the window as context, so they are
    // disconnected when it is destroyed. A second call would make each click run twice.
    QObject::connect(ui.ComMail, &QPushButton::clicked, &o, [&o, p] { WyslijPlikPartiiSwin(o, p); });
    QObject::connect(ui.ComPlik, &QPushButton::clicked, &o, [&o, p] { WczytajPlikPartiiSwin(o, p); });
}

}  // namespace tavrel::wspolne
