// The file side of the ASF farm batch window: the order file with its count check and
// mail, the readers of batch headers, order files and the laboratory's result files, and
// the laboratory-system XML export. The rules and file formats it calls live beside it
// (wymiana_asf14.h) and in programmes/common and core/exchange; this part only reads the
// window's controls, calls them and shows what they answer.
#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "platform/messages.h"
#include "programmes/asf/FormPartiaASF14Pliki.h"

#include "programmes/asf/FormPartiaASF14.h"
#include "programmes/asf/wymiana_asf14.h"
#include "programmes/common/kontrola_wymiany.h"
#include "programmes/common/naglowek_partii.h"
#include "programmes/common/partie.h"
#include "programmes/common/plik_fermowy.h"
#include "programmes/common/ramka_partii_fermowej.h"
#include "programmes/common/strona_plikowa.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormPartiaASF14.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavrel::asf {

namespace {
const QString Informacja = QStringLiteral("INFORMACJA");
}  // namespace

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
        if (!o.DataPartiaG->pusty()) {
            try {
                o.DataPartiaG->ustawPozycje(0);
                if (wspolne::SprawdzIloscProbek(*o.DataPartia, g().BazaProgramu,
                                                QStringLiteral("Uzupełnij przed wysłaniem pliku!"), true) !=
                    wspolne::IloscProbek::Dalej)
                    return;
            } catch (const Blad& b) {
                return wymiana::PokazBladEksportu(b);
            }
        }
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
        wspolne::ZapiszIWyslijPlikPartii(oknoWymiany(), o.dataRobocza(), p);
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
                                  [this](qint64 partiaG) {
                                      o.OdswiezStada();
                                      if (const int i = o.DataPartiaG->znajdz(QStringLiteral("PartiaG"), partiaG); i >= 0) {
                                          o.DataPartiaG->ustawPozycje(i);
                                          ZaznaczWiersz(ui.DBGridPartiaG);
                                      }
                                  }};
        wspolne::WczytajPlikDoPartii(oknoWymiany(), p);
    }

    // ------------------------------------------------------------ results in

    // The laboratory's PCR and ELISA results into the samples; every batch the file wrote
    // is then examined and flagged. A refusal or an error writes nothing.
    void ComWczytWynik() {
        if (o.DataPartia->pusty()) return;
        wymiana::PrzebiegImportu przebieg(klawisze(), ui.FrameCzekaj);
        try {
            const auto plik = wspolne::PlikImportu(&o, wczytanie());
            if (!plik) return;
            const QStringList linie = wymiana::CzytajLinie(*plik);
            const NaglowekWynikowAsf14 n = ZnajdzNaglowekWynikowAsf14(linie);
            if (n.linia < 0) {
                // Also a file whose data end (an empty line) before any header.
                o.TrybWczytania.clear();
                return wymiana::PokazZlyFormat();
            }
            if (!wspolne::NaglowekWynikowPasuje(n.powiat, n.data, o.kodAktywny(), o.dataRobocza()))
                return o.TrybWczytania.clear();
            przebieg.pokazCzekanie();
            const wspolne::WynikiWProbkach w =
                wspolne::WczytajWynikiWProbkach(g().BazaProgramu, linie, n.linia + 1, UkladWynikowAsf14());
            przebieg.ukryjCzekanie();
            for (const QString& u : w.uwagi) PokazInfo(u, Informacja);
            switch (w.koniec) {
            case wspolne::WynikiWProbkach::BrakSiedziby: return wspolne::PokazBrakSiedzibyWynikow();
            case wspolne::WynikiWProbkach::UszkodzonaLinia: return wspolne::PokazUszkodzonaLinieWynikow(w.partia);
            case wspolne::WynikiWProbkach::KoniecDanych: break;
            }
            for (qint64 partia : w.partie) oznaczPartie(partia, n);
        } catch (const Blad& b) {
            o.TrybWczytania.clear();
            przebieg.ukryjCzekanie();
            wymiana::PokazBladImportu(b, true);
        }
    }

    // The batch's results flag, dates and analysis counts after its results were read.
    void oznaczPartie(qint64 partia, const NaglowekWynikowAsf14& n) {
        wspolne::OznaczPartiePoWynikach(
            *o.DataPartia, partia, o.kodAktywny(),
            [this] {
                ZaznaczWiersz(ui.DBGridPartia);
                o.OdswiezStada();
            },
            [](qint64 p) { return KompletWynikowAsf14(g().BazaProgramu, p); },
            [&n](bool komplet, bool woj24, const std::optional<QDate>& nowaData) {
                return ZmianyPartiiPoWynikachAsf14(komplet, n, woj24, nowaData);
            },
            true);
    }

    // ------------------------------------------------------------ laboratory-system XML

    void ComCelabT() { wspolne::EksportujCelabPartii(oknoWymiany(), o.dataRobocza(), GrupaCelabAsf14); }

private:
    QString sciezkaTag;  // the file the header import read, for the automatic load
    FormPartiaASF14& o;
    Ui::FormPartiaASF14& ui;
};

void PodlaczWymianePlikowAsf14() {
    wspolne::UstawStronePlikowa<StronaPlikowaAsf14, FormPartiaASF14>(QStringLiteral("FormPartiaASF14"));
}

}  // namespace tavrel::asf
