// The file side of the ASF farm batch window: the order file with its count check and
// mail, the readers of batch headers, order files and the laboratory's result files, and
// the laboratory-system XML export. The rules and file formats it calls live beside it
// (wymiana_asf14.h) and in programmes/common and core/exchange; this part only reads the
// window's controls, calls them and shows what they answer.
#include "core/exchange/plik.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "programmes/asf/FormPartiaASF14Pliki.h"

#include "programmes/asf/FormPartiaASF14.h"
#include "programmes/asf/wymiana_asf14.h"
#include "programmes/common/farms/naglowek_partii.h"
#include "programmes/common/partie.h"
#include "programmes/common/farms/plik_fermowy.h"
#include "programmes/common/farms/ramka_partii_fermowej.h"
#include "programmes/common/strona_plikowa.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormPartiaASF14.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavrel::asf {

class StronaPlikowaAsf14 {
public:
    explicit StronaPlikowaAsf14(FormPartiaASF14& okno) : o(okno), ui(*okno.ui) {}

    void podlacz() {
        QObject::connect(ui.ComMail, &QPushButton::clicked, &o, [this] { ComMail(); });
        QObject::connect(ui.ComWczytPart, &QPushButton::clicked, &o, [this] { ComWczytPart(); });
        QObject::connect(ui.ComPlik, &QPushButton::clicked, &o, [this] { ComPlik(); });
        QObject::connect(ui.ComWczytWynik, &QPushButton::clicked, &o, [this] { ComWczytWynik(); });
        QObject::connect(ui.ComCelabT, &QPushButton::clicked, &o, [this] { ComCelabT(); });
        ui.ComCelabT->setToolTip(QStringLiteral("Eksport do pliku w formacie Celab Teren"));
    }

    wspolne::OknoWymiany oknoWymiany() const { return {&o, o.DataPartia, o.DataPartiaG, ui.DBGridPartiaG}; }

    // ------------------------------------------------------------ order file out

    // The declared sample count against the samples entered (a count that is no whole
    // number from 0 to 32767 differs), then the file and the mail.
    void ComMail() {
        wspolne::PlikPartiiDoWyslania p;
        p.nazwa = [](const sql::Row& partia, const QDate& robocza) {
            return NazwaPlikuPartiiAsf14(partia.text(QStringLiteral("Powiat")), robocza,
                                         partia.text(QStringLiteral("Partia")), WersjaPliku());
        };
        p.linie = [](const sql::Row& partia, const QList<qint64>& siedziby) {
            return LiniePlikuPartiiAsf14(g().BazaProgramu, partia, siedziby);
        };
        p.temat = TematPlikuPartiiAsf14;
        p.kolumnaAdresu = QStringLiteral("MailLabASF");
        p.laboratorium = QStringLiteral("ASF");
        wspolne::SprawdzZapiszIWyslijPlikPartii(oknoWymiany(), o.dataRobocza(), p);
    }

    // ------------------------------------------------------------ order files in

    std::function<void(bool)> klawisze() {
        return [this](bool w) { o.Klawisze(w, false); };
    }
    wspolne::AutoWczytanie wczytanie() { return {&o.TrybWczytania, &sciezkaTag}; }


    // A new batch opened from the header line of an order file: another district informs,
    // another month (not year) closes the frame again.
    void ComWczytPart() {
        wspolne::WczytajNaglowekPartii({&o, ZnacznikPartiiAsf14, &UkladNaglowkaAsf14(), wspolne::PolaNaglowkaFermy(&o, ui), ui.TextPowiat,
                                        ui.TextDataPobr, ui.CheckWczyt, ui.CheckNast, o.kodAktywny(), o.dataRobocza(),
                                        [this] { o.nowaPartia(); }, [this] { o.anulujPartie(); }, &o.TrybWczytania,
                                        &sciezkaTag});
    }

    // The farms and samples of an order file into the selected batch, which has none yet.
    void ComPlik() {
        wspolne::ImportDoPartii p{ui.LabPartia, ui.TextNrPartiiG, ui.FrameCzekaj, klawisze(), wczytanie(),
                                  &UkladDuplikatowAsf14(),
                                  [](const QStringList& linie, qint64 partia) {
                                      return WczytajPlikPartiiAsf14(g().BazaProgramu, linie, partia);
                                  },
                                  [this](qint64 partiaG) { o.PokazSiedzibe(partiaG); }};
        wspolne::WczytajPlikDoPartii(oknoWymiany(), p);
    }

    // ------------------------------------------------------------ results in

    // The laboratory's PCR and ELISA results into the samples (the header import's file while
    // its automatic load is pending); every batch the file wrote is then examined and
    // flagged. A refusal or an error writes nothing; a file whose data end (an empty line)
    // before any header gives the format warning.
    void ComWczytWynik() {
        wspolne::WynikiDoPartii w;
        w.klawisze = klawisze();
        w.ramkaCzekaj = ui.FrameCzekaj;
        w.trybWczytania = &o.TrybWczytania;
        w.plik = [this] { return wspolne::PlikImportu(&o, wczytanie()); };
        w.naglowek = ZnajdzNaglowekWynikowAsf14;
        w.uklad = &UkladWynikowAsf14();
        w.pokaz = [this] {
            ZaznaczWiersz(ui.DBGridPartia);
            o.OdswiezStada();
        };
        w.czyKomplet = [](qint64 p) { return KompletWynikowAsf14(g().BazaProgramu, p); };
        w.zmiany = ZmianyPartiiPoWynikachAsf14;
        w.wolnaLinia = true;
        wspolne::WczytajWynikiDoPartii(oknoWymiany(), o.kodAktywny(), o.dataRobocza(), w);
    }

    // ------------------------------------------------------------ laboratory-system XML

    void ComCelabT() { wspolne::EksportujCelabPartii(oknoWymiany(), o.dataRobocza(), GrupaCelabAsf14); }

private:
    QString sciezkaTag;  // the file the header import read, for the automatic load
    FormPartiaASF14& o;
    Ui::FormPartiaASF14& ui;
};

void PodlaczWymianePlikowAsf14() {
    wspolne::UstawStronePlikowa<StronaPlikowaAsf14, FormPartiaASF14>();
}

}  // namespace tavrel::asf
