// The file side of the classical swine fever batch window: the order file with its count
// check and its mail (never packed), the batch header import, the order-file import with
// its bar-code pre-scan and the laboratory's result file. The rules and formats it calls
// live in wymiana_csf.h, programmes/common and core/exchange; this part only reads the
// window's controls, calls them and shows what they answer.
#include "programmes/csf/FormPartiaCSFPliki.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "programmes/common/kontrola_wymiany.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/strona_plikowa.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/csf/FormPartiaCSF.h"
#include "programmes/csf/wymiana_csf.h"
#include "ui_FormPartiaCSF.h"

namespace tavrel::csf {

class StronaPlikowaCsf {
public:
    explicit StronaPlikowaCsf(FormPartiaCSF& okno) : o(okno), ui(*okno.ui) {}

    void podlacz() {
        QObject::connect(ui.ComMail, &QPushButton::clicked, &o, [this] { ComMail(); });
        QObject::connect(ui.ComWczytPart, &QPushButton::clicked, &o, [this] { ComWczytPart(); });
        QObject::connect(ui.ComPlik, &QPushButton::clicked, &o, [this] { ComPlik(); });
        QObject::connect(ui.ComWczytWynik, &QPushButton::clicked, &o, [this] { ComWczytWynik(); });
    }

    wspolne::OknoWymiany oknoWymiany() const { return {&o, o.DataPartia, o.DataPartiaG, ui.DBGridPartiaG}; }
    std::function<void(bool)> klawisze() {
        return [this](bool w) { o.Klawisze(w, false); };
    }
    wspolne::AutoWczytanie wczytanie() { return {&o.TrybWczytania, &sciezkaTag}; }

    // The declared sample count against the samples entered (a count that is no whole
    // number from 0 to 32767 differs), then the file and the mail, never packed.
    void ComMail() {
        wspolne::PlikPartiiDoWyslania p;
        p.nazwa = [](const sql::Row& partia, const QDate& robocza) {
            return NazwaPlikuPartiiCsf(partia.text(QStringLiteral("Powiat")), robocza, partia.text(QStringLiteral("Partia")),
                                       WersjaPliku());
        };
        p.linie = [](const sql::Row& partia, const QList<qint64>& siedziby) {
            return LiniePlikuPartiiCsf(g().BazaProgramu, partia, siedziby);
        };
        p.temat = TematPlikuPartiiCsf;
        p.kolumnaAdresu = QStringLiteral("MailLabCSF");
        p.laboratorium = QStringLiteral("CSF");
        p.pakowany = false;
        wspolne::SprawdzZapiszIWyslijPlikPartii(oknoWymiany(), o.dataRobocza(), p);
    }

    // A new batch opened from the header line of an order file: another district informs,
    // another month (not year) closes the frame again; a header of an older version says
    // so and keeps the new batch's values for what it lacks.
    void ComWczytPart() {
        try {
            const auto plik = wspolne::WybierzPlikImportu(&o);
            if (!plik) return;
            const QStringList linie = wymiana::CzytajLinie(*plik);
            const int i = NaglowekPlikuCsf(linie);
            if (i < 0) return wymiana::PokazZlyFormat();
            sciezkaTag = *plik;
            const NaglowekPartiiCsf n = CzytajNaglowekPartiiCsf(linie[i]);
            o.nowaPartia();
            ui.TextPowiat->setText(n.powiat);
            ui.TextIloscProbek->setText(n.iloscProbek);
            ui.ComboLecznica->setEditText(n.lecznica);
            ui.ComboLekarz->setEditText(n.lekarz);
            ui.ComboKodKraju->setEditText(n.kodKraju);
            ui.ComboTkanka->setEditText(n.tkanka);
            ui.TextDataPobr->setText(n.dataPobr);
            if (n.powiat != o.kodAktywny()) wspolne::PokazPowiatNaglowka(n.powiat);
            const auto data = CzytajDate(n.dataPobr.trimmed());
            if (!data || !wymiana::TenSamMiesiac(*data, o.dataRobocza())) {
                if (!data) throw BladTypu();
                wymiana::PokazInnyMiesiac(data->toString(QStringLiteral("MM")));
                o.anulujPartie();
                return;
            }
            ui.TextUwagi->setPlainText(n.uwagi);
            if (n.naUzdrowieniu) ui.CheckNaUzdr->setChecked(*n.naUzdrowieniu);
            if (n.oznaczenie) ui.ComboOznaczenie->setEditText(*n.oznaczenie);
            if (n.platne) ui.CheckPlatne->setChecked(*n.platne);
            if (n.zwierzeta) ui.ComboCSF->setEditText(*n.zwierzeta);
            if (n.staraWersja) msg::ask(StaraWersjaNaglowkaCsf());
            if (ui.CheckWczyt->isChecked()) o.TrybWczytania = QStringLiteral("WczytAuto");
        } catch (const Blad& b) {
            wymiana::PokazBladImportu(b);
        }
    }

    // The herd seats and samples of an order file into the selected batch, which has none
    // yet: the bar codes the month holds under the same herd number asked about first.
    void ComPlik() {
        wspolne::ImportDoPartii p{ui.LabPartia, ui.TextNrPartiiG, ui.FrameCzekaj, klawisze(), wczytanie(),
                                  &UkladDuplikatowCsf(),
                                  [](const QStringList& linie, qint64 partia) {
                                      return WczytajPlikPartiiCsf(g().BazaProgramu, linie, partia);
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

    // The laboratory's results into the samples: one transaction per file; every batch the
    // file wrote is completed or loses its flag, and the lists are read again.
    void ComWczytWynik() {
        wymiana::PrzebiegImportu przebieg(klawisze(), ui.FrameCzekaj);
        try {
            const auto plik = wspolne::PlikImportu(&o, wczytanie());
            o.TrybWczytania.clear();
            if (!plik) return;
            const QStringList linie = wymiana::CzytajLinie(*plik);
            przebieg.pokazCzekanie();
            const qint64 wybrana = o.DataPartia->pusty() ? 0 : o.DataPartia->pole(QStringLiteral("Partia")).toLongLong();
            const QList<qint64> partie =
                WczytajWynikiCsf(g().BazaProgramu, linie, o.kodAktywny(), o.dataRobocza(), wybrana, QDate::currentDate());
            przebieg.ukryjCzekanie();
            if (partie.isEmpty()) return;
            wspolne::PowiazPartieNa(o.DataPartia, o.DataPartia->pusty() ? -1 : o.DataPartia->id());
            o.OdswiezStada();
        } catch (const Blad& b) {
            o.TrybWczytania.clear();
            przebieg.ukryjCzekanie();
            wymiana::PokazBladImportu(b, true);
        }
    }

private:
    QString sciezkaTag;  // the file the header import read, for the automatic load
    FormPartiaCSF& o;
    Ui::FormPartiaCSF& ui;
};

void PodlaczPlikiCsf(FormPartiaCSF& okno) { wspolne::DolaczStrone<StronaPlikowaCsf>(okno); }

}  // namespace tavrel::csf
