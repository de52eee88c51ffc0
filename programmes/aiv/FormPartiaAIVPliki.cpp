// The file side of the avian influenza batch window: the order file with its count check
// and its mail, the batch header import, the order-file import with its bar-code pre-scan
// and the laboratory's PCR result file. The rules and formats it calls live in
// wymiana_aiv.h, programmes/common and core/exchange; this part only reads the window's
// controls, calls them and shows what they answer.
#include "programmes/aiv/FormPartiaAIVPliki.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "programmes/aiv/FormPartiaAIV.h"
#include "programmes/aiv/wymiana_aiv.h"
#include "programmes/common/farms/naglowek_partii.h"
#include "programmes/common/farms/ramka_partii_fermowej.h"
#include "programmes/common/strona_plikowa.h"
#include "programmes/common/wyniki_w_probkach.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormPartiaAIV.h"

namespace tavrel::aiv {

class StronaPlikowaAiv {
public:
    explicit StronaPlikowaAiv(FormPartiaAIV& okno) : o(okno), ui(*okno.ui) {}

    void podlacz() {
        QObject::connect(ui.ComMail, &QPushButton::clicked, &o, [this] { ComMail(); });
        QObject::connect(ui.ComWczytWynik, &QPushButton::clicked, &o, [this] { ComWczytWynik(); });
        QObject::connect(ui.ComWczytPart, &QPushButton::clicked, &o, [this] { ComWczytPart(); });
        QObject::connect(ui.ComPlik, &QPushButton::clicked, &o, [this] { ComPlik(); });
    }

    wspolne::OknoWymiany oknoWymiany() const { return {&o, o.DataPartia, o.DataPartiaG, ui.DBGridPartiaG}; }
    std::function<void(bool)> klawisze() {
        return [this](bool w) { o.Klawisze(w, false); };
    }

    // ------------------------------------------------------------ order file out

    // The declared sample count against the samples entered, then the order file and its
    // mail to the laboratory's address of the institution record.
    void ComMail() {
        wspolne::PlikPartiiDoWyslania p;
        p.nazwa = [](const sql::Row& partia, const QDate& robocza) {
            return NazwaPlikuPartiiAiv(partia.text(QStringLiteral("Powiat")), robocza, partia.text(QStringLiteral("Partia")),
                                       WersjaPliku());
        };
        p.linie = [](const sql::Row& partia, const QList<qint64>& siedziby) {
            return LiniePlikuPartiiAiv(g().BazaProgramu, partia, siedziby);
        };
        p.temat = TematPlikuPartiiAiv;
        p.kolumnaAdresu = QStringLiteral("MailLabAIV");
        p.laboratorium = QStringLiteral("AIV");
        wspolne::SprawdzZapiszIWyslijPlikPartii(oknoWymiany(), o.dataRobocza(), p);
    }

    // ------------------------------------------------------------ order files in

    // The header of an order file into a new batch; saving it may read the rest. The PIW's
    // sample number (field 28) is not taken: the new batch's own box stays empty.
    void ComWczytPart() {
        wspolne::WczytajNaglowekPartii({&o, ZnacznikPartiiAiv, &UkladNaglowkaAiv(), wspolne::PolaNaglowkaFermy(&o, ui),
                                        ui.TextPowiat, ui.TextDataPobr, ui.CheckWczyt, ui.CheckNast, o.kodAktywny(),
                                        o.dataRobocza(), [this] { o.nowaPartia(); }, [this] { o.anulujPartie(); },
                                        &o.TrybWczytania, &plikNaglowka});
    }

    // The farms and samples of an order file into the selected batch, which has none yet:
    // the bar codes the month holds under the same herd number asked about first.
    void ComPlik() {
        wspolne::ImportDoPartii p{ui.LabPartia, ui.TextNrPartiiG, ui.FrameCzekaj, klawisze(), {&o.TrybWczytania, &plikNaglowka},
                                  &UkladDuplikatowAiv(),
                                  [](const QStringList& linie, qint64 partia) {
                                      return WczytajPlikPartiiAiv(g().BazaProgramu, linie, partia);
                                  },
                                  [this](qint64 partiaG) { o.PokazSiedzibe(partiaG); }};
        wspolne::WczytajPlikDoPartii(oknoWymiany(), p);
    }

    // ------------------------------------------------------------ results in

    // The laboratory's PCR results into the samples. The button always asks for its file (a
    // pending automatic load is for the order file, not this one, and is dropped when the
    // choice is cancelled); a file whose herd numbers are all unknown ends without a message.
    void ComWczytWynik() {
        wspolne::WynikiDoPartii w;
        w.klawisze = klawisze();
        w.ramkaCzekaj = ui.FrameCzekaj;
        w.trybWczytania = &o.TrybWczytania;
        w.plik = [this] {
            const auto plik = wspolne::WybierzPlikImportu(&o);
            if (!plik) o.TrybWczytania.clear();
            return plik;
        };
        w.naglowek = ZnajdzNaglowekWynikowAiv;
        w.uklad = &UkladWynikowAiv();
        w.cichoBezNaglowka = true;
        w.pokaz = [this] {
            ZaznaczWiersz(ui.DBGridPartia);
            o.OdswiezStada();
        };
        w.czyKomplet = [](qint64 p) { return KompletWynikowAiv(g().BazaProgramu, p); };
        w.zmiany = [](bool komplet, const wspolne::NaglowekWynikowPartii& n, bool woj24, const std::optional<QDate>& nowaData) {
            return ZmianyPartiiPoWynikachAiv(komplet, NaglowekWynikowAiv{n}, woj24, nowaData);
        };
        wspolne::WczytajWynikiDoPartii(oknoWymiany(), o.kodAktywny(), o.dataRobocza(), w);
    }

private:
    QString plikNaglowka;  // the order file the header import read, for the automatic load
    FormPartiaAIV& o;
    Ui::FormPartiaAIV& ui;
};

void PodlaczWymianePlikowAiv() { wspolne::UstawStronePlikowa<StronaPlikowaAiv, FormPartiaAIV>(); }

}  // namespace tavrel::aiv
