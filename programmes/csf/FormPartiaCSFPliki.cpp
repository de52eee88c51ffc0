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
#include "programmes/common/pliki_partii_swin.h"
#include "programmes/common/strona_plikowa.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/common/OknoPartiiSwin.h"
#include "programmes/csf/wymiana_csf.h"
#include "programmes/common/OknoPartiiSwinKontrolki.h"

namespace tavrel::csf {

class StronaPlikowaCsf {
public:
    explicit StronaPlikowaCsf(wspolne::OknoPartiiSwin& okno) : o(okno), ui(okno.kontrolki()) {}

    void podlacz() {
        QObject::connect(ui.ComMail, &QPushButton::clicked, &o, [this] { ComMail(); });
        QObject::connect(ui.ComWczytPart, &QPushButton::clicked, &o, [this] { ComWczytPart(); });
        QObject::connect(ui.ComPlik, &QPushButton::clicked, &o, [this] { ComPlik(); });
        QObject::connect(ui.ComWczytWynik, &QPushButton::clicked, &o, [this] { ComWczytWynik(); });
    }

    wspolne::OknoWymiany oknoWymiany() const { return wspolne::OknoWymianySwin(o); }
    std::function<void(bool)> klawisze() { return wspolne::KlawiszeImportuSwin(o); }
    wspolne::AutoWczytanie wczytanie() { return wspolne::WczytanieSwin(o); }

    static const wspolne::PlikiPartiiSwin& pliki() {
        static const wspolne::PlikiPartiiSwin p = [] {
            wspolne::PlikiPartiiSwin w;
            w.wysylka.nazwa = [](const sql::Row& partia, const QDate& robocza) {
                return NazwaPlikuPartiiCsf(partia.text(QStringLiteral("Powiat")), robocza,
                                           partia.text(QStringLiteral("Partia")), WersjaPliku());
            };
            w.wysylka.linie = [](const sql::Row& partia, const QList<qint64>& siedziby) {
                return LiniePlikuPartiiCsf(g().BazaProgramu, partia, siedziby);
            };
            w.wysylka.temat = TematPlikuPartiiCsf;
            w.wysylka.kolumnaAdresu = QStringLiteral("MailLabCSF");
            w.wysylka.laboratorium = QStringLiteral("CSF");
            w.wysylka.pakowany = false;
            w.duplikaty = &UkladDuplikatowCsf();
            w.czytaj = [](const QStringList& linie, qint64 partia) {
                return WczytajPlikPartiiCsf(g().BazaProgramu, linie, partia);
            };
            return w;
        }();
        return p;
    }

    void ComMail() { wspolne::WyslijPlikPartiiSwin(o, pliki()); }

    // A new batch opened from the header line of an order file.
    void ComWczytPart() { wspolne::WczytajNaglowekPartiiSwin(o, ZnacznikPartiiCsf, 13); }

    // The herd seats and samples of an order file into the selected batch, which has none
    // yet: the bar codes the month holds under the same herd number asked about first.
    void ComPlik() { wspolne::WczytajPlikPartiiSwin(o, pliki()); }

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
            const qint64 wybrana = o.zrodloPartii()->pusty() ? 0 : o.zrodloPartii()->pole(QStringLiteral("Partia")).toLongLong();
            const QList<qint64> partie =
                WczytajWynikiCsf(g().BazaProgramu, linie, o.kodAktywny(), o.dataRobocza(), wybrana, QDate::currentDate());
            przebieg.ukryjCzekanie();
            if (partie.isEmpty()) return;
            wspolne::PowiazPartieNa(o.zrodloPartii(), o.zrodloPartii()->pusty() ? -1 : o.zrodloPartii()->id());
            o.OdswiezStada();
        } catch (const Blad& b) {
            o.TrybWczytania.clear();
            przebieg.ukryjCzekanie();
            wymiana::PokazBladImportu(b, true);
        }
    }

private:
    wspolne::OknoPartiiSwin& o;
    Ui::OknoPartiiSwin& ui;
};

void PodlaczPlikiCsf(wspolne::OknoPartiiSwin& okno) { wspolne::DolaczStrone<StronaPlikowaCsf>(okno); }

}  // namespace tavrel::csf
