// The file side of the bluetongue batch window: the order file with its count check and
// its mail (packed when the option says so), the batch header import, the order-file
// import with its ear-tag pre-scan, the collector file's header and contents and the
// laboratory's result file. The rules and formats
// it calls live in wymiana_btv.h, programmes/common and core/exchange; this part only reads
// the window's controls, calls them and shows what they answer.
#include "programmes/bluetongue/FormPartiaBTVPliki.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "db/maszyneria.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/bluetongue/FormPartiaBTV.h"
#include "programmes/bluetongue/partia_btv.h"
#include "programmes/bluetongue/wymiana_btv.h"
#include "programmes/common/kontrola_wymiany.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/partie.h"
#include "programmes/common/strona_plikowa.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormPartiaBTV.h"
#include "platform/liczby.h"

#include <QRadioButton>

namespace tavrel::bluetongue {

namespace {
const QString FiltrTekstu = QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt");
}  // namespace

class StronaPlikowaBtv {
public:
    explicit StronaPlikowaBtv(FormPartiaBTV& okno) : o(okno), ui(*okno.ui) {}

    void podlacz() {
        QObject::connect(ui.ComMail, &QPushButton::clicked, &o, [this] { ComMail(); });
        QObject::connect(ui.ComWczytPart, &QPushButton::clicked, &o, [this] { ComWczytPart(); });
        QObject::connect(ui.ComPlik, &QPushButton::clicked, &o, [this] { ComPlik(); });
        QObject::connect(ui.ComWczytWynik, &QPushButton::clicked, &o, [this] { ComWczytWynik(); });
        QObject::connect(ui.ComWczytKolektor, &QPushButton::clicked, &o, [this] { ComWczytKolektor(); });
        QObject::connect(ui.ComPlikKolektor, &QPushButton::clicked, &o, [this] { ComPlikKolektor(); });
    }

    wspolne::OknoWymiany oknoWymiany() const { return {&o, o.DataPartia, o.DataPartiaG, ui.DBGridPartiaG}; }
    std::function<void(bool)> klawisze() {
        return [this](bool w) { o.Klawisze(w, false); };
    }
    wspolne::AutoWczytanie wczytanie() { return {&o.TrybWczytania, &sciezkaTag}; }

    // ------------------------------------------------------------ order file out

    // The declared sample count against the samples entered (a count that is no whole
    // number from 0 to 32767 differs), then the file and the mail.
    void ComMail() {
        wspolne::PlikPartiiDoWyslania p;
        p.nazwa = [](const sql::Row& partia, const QDate& robocza) {
            return NazwaPlikuPartiiBtv(partia.text(QStringLiteral("Powiat")), robocza, partia.text(QStringLiteral("Partia")),
                                       WersjaPliku());
        };
        p.linie = [](const sql::Row& partia, const QList<qint64>& siedziby) {
            return LiniePlikuPartiiBtv(g().BazaProgramu, partia, siedziby);
        };
        p.temat = TematPlikuPartiiBtv;
        p.kolumnaAdresu = QStringLiteral("MailLabBTV");
        p.laboratorium = QStringLiteral("BTV");
        wspolne::SprawdzZapiszIWyslijPlikPartii(oknoWymiany(), o.dataRobocza(), p);
    }

    // ------------------------------------------------------------ order files in

    // A new batch opened from the header line of an order file: another district informs,
    // another month (not year) closes the frame again; a header of an older version says
    // so and keeps the new batch's values for what it lacks. Nothing is written.
    void ComWczytPart() {
        nowaPartiaZNaglowka([this] { return wspolne::WybierzPlikImportu(&o); }, NaglowekPlikuBtv,
                            [this](const QString& l) { wypelnijNaglowek(l); });
    }

    // A new batch opened ("&Dodaj") from the header line of the file the operator picks
    // (remembered for the automatic load) and filled by `wypelnij`; no header: the format
    // warning and no frame; an error keeps the frame with what was filled before it.
    void nowaPartiaZNaglowka(const std::function<std::optional<QString>()>& wybierz, int (*naglowek)(const QStringList&),
                             const std::function<void(const QString&)>& wypelnij) {
        try {
            const auto plik = wybierz();
            if (!plik) return;
            const QStringList linie = wymiana::CzytajLinie(*plik);
            sciezkaTag = *plik;
            const int i = naglowek(linie);
            if (i < 0) return wymiana::PokazZlyFormat();
            o.nowaPartia();
            wypelnij(linie[i].trimmed());
        } catch (const Blad& b) {
            wymiana::PokazBladImportu(b);
        }
    }

    void wypelnijNaglowek(const QString& linia) {
        // The fields up to the sampling date are put in before a failing one is met.
        const QString l = linia.trimmed();
        const qsizetype separatory = l.count(wymiana::Separator);
        const std::pair<int, std::function<void(const QString&)>> pierwsze[] = {
            {1, [this](const QString& v) { ui.TextPowiat->setText(v); }},
            {2, [this](const QString& v) { ui.TextIloscProbek->setText(v); }},
            {3, [this](const QString& v) { ui.ComboLecznica->setEditText(v); }},
            {4, [this](const QString& v) { ui.ComboLekarz->setEditText(v); }},
            {5, [this](const QString& v) { ui.ComboKodKraju->setEditText(v); }},
            {6, [this](const QString& v) { ui.ComboTkanka->setEditText(v); }},
            {7, [this](const QString& v) { ui.TextDataPobr->setText(v); }}};
        for (const auto& [pole, wpisz] : pierwsze) {
            if (pole >= separatory) throw BladWywolania();
            wpisz(wymiana::Pole(l, pole));
        }
        const NaglowekPartiiBtv n = CzytajNaglowekPartiiBtv(l);
        if (n.powiat != o.kodAktywny()) wspolne::PokazPowiatNaglowka(n.powiat);
        const auto data = CzytajDate(n.dataPobr.trimmed());
        if (!data) throw BladTypu();
        if (!wymiana::TenSamMiesiac(*data, o.dataRobocza())) {
            wymiana::PokazInnyMiesiac(data->toString(QStringLiteral("MM")));
            o.anulujPartie();
            return;
        }
        ui.TextUwagi->setPlainText(n.uwagi);
        o.ustawUzdrowienie(n.naUzdrowieniu.value_or(false));
        if (n.badanieNr)
            for (const ProbkobranieBtv& p : ProbkobraniaBtv)
                if (*n.badanieNr == QLatin1String(p.kod)) Kontrolka<QRadioButton>(&o, QString::fromLatin1(p.opcja))->setChecked(true);
        if (n.oznaczenie) ui.ComboOznaczenie->setEditText(*n.oznaczenie);
        const bool w30 = wspolne::Wojewodztwo(o.kodAktywny()) == QLatin1String("30");
        if (w30) {
            if (n.celBadania) ui.ComboCelBadania->setEditText(*n.celBadania);
            if (n.probkePobrano) ui.ComboProbkePobrano->setEditText(*n.probkePobrano);
        }
        if (!n.oznaczenie || (w30 && !n.probkePobrano))
            PokazInfo(QStringLiteral("Przysłany plik został stworzony w starszej, nieaktualnej wersji programu!\n"
                                     "Nie została wczytana informacja o badaniu na uzdrowienie!\n"
                                     "Poinformuj PIW oraz informatyka DAD aby zaktualizowano wersję do najnowszej!"),
                      QStringLiteral("INFORMACJA"));
        uzbrojWczytanie(QStringLiteral("WczytAuto"));
    }

    // With "Wczytuj automatycznie ..." the save of the new batch reads the rest of the file
    // (`tryb` names which import); its samples come from the file, so the sample window is
    // not opened.
    void uzbrojWczytanie(const QString& tryb) {
        if (!ui.CheckWczyt->isChecked()) return;
        o.TrybWczytania = tryb;
        ui.CheckNast->setChecked(false);
        ui.CheckNast->setEnabled(false);
    }

    // The herd-seat list read again with the given herd seat current.
    void pokazSiedzibe(qint64 partiaG) {
        o.DataPartiaG->odswiez();
        if (const int i = o.DataPartiaG->znajdz(QStringLiteral("PartiaG"), partiaG); i >= 0) {
            o.DataPartiaG->ustawPozycje(i);
            ZaznaczWiersz(ui.DBGridPartiaG);
        }
        o.UstawNaglowekStad();
    }

    // The herd seats and samples of an order file into the selected batch, which has none
    // yet: the ear tags the month holds under the same herd number asked about first.
    void ComPlik() {
        wspolne::ImportDoPartii p{ui.LabPartia, ui.TextNrPartiiG, ui.FrameCzekaj, klawisze(), wczytanie(),
                                  &UkladDuplikatowBtv(),
                                  [](const QStringList& linie, qint64 partia) {
                                      return WczytajPlikPartiiBtv(g().BazaProgramu, linie, partia);
                                  },
                                  [this](qint64 partiaG) { pokazSiedzibe(partiaG); }};
        wspolne::WczytajPlikDoPartii(oknoWymiany(), p);
    }

    // ------------------------------------------------------------ collector files

    std::optional<QString> wybierzKolektor() {
        return wymiana::WybierzOdczyt(&o, {QStringLiteral("All Files (*.*)|*.*|Tekst (*.BTV)|*.BTV"), 2});
    }

    // A new batch opened from a collector file's header line: district, practice and
    // veterinarian by the veterinarian's number, stage, sampling date; another district
    // informs, another month (not year) closes the frame again. Nothing is written.
    void ComWczytKolektor() {
        nowaPartiaZNaglowka([this] { return wybierzKolektor(); }, NaglowekKolektoraBtv,
                            [this](const QString& l) { wypelnijNaglowekKolektora(l); });
    }

    void wypelnijNaglowekKolektora(const QString& l) {
        // The line is read as it stands: a field no separator closes fails.
        const qsizetype separatory = l.count(wymiana::Separator);
        const auto pole = [&](int n) {
            if (n >= separatory) throw BladWywolania();
            return wymiana::Pole(l, n);
        };
        ui.TextPowiat->setText(pole(1));
        if (const auto lekarz = wspolne::LekarzZKolektora(g().BazaStale, pole(2))) {
            ui.ComboLecznica->setEditText(lekarz->lecznica);
            ui.ComboLekarz->setEditText(lekarz->lekarz);
        }
        const QString etap = EtapKolektoraBtv(pole(4));
        for (const ProbkobranieBtv& p : ProbkobraniaBtv)
            if (etap == QLatin1String(p.kod)) Kontrolka<QRadioButton>(&o, QString::fromLatin1(p.opcja))->setChecked(true);
        ui.TextDataPobr->setText(pole(3));
        if (ui.TextPowiat->text() != o.kodAktywny()) wspolne::PokazPowiatNaglowka(ui.TextPowiat->text());
        const auto data = DataPola(ui.TextDataPobr->text());
        if (!data) throw BladTypu();
        if (!wymiana::TenSamMiesiac(*data, o.dataRobocza())) {
            wymiana::PokazInnyMiesiac(data->toString(QStringLiteral("MM")));
            o.anulujPartie();
            return;
        }
        uzbrojWczytanie(QStringLiteral("WczytAutoKolektor"));
    }

    // The herd seats and samples of a collector file into the selected batch, which has
    // none yet (the file's header is not compared with it): one transaction, the year's
    // herd register read once; the notices met are shown afterwards. The file is the
    // header import's while its automatic load is pending.
    void ComPlikKolektor() {
        if (!wspolne::PartiaDoWczytania(*o.DataPartia, *o.DataPartiaG, ui.LabPartia)) return;
        wymiana::PrzebiegImportu przebieg(klawisze(), ui.FrameCzekaj);
        try {
            const auto plik =
                o.TrybWczytania == QLatin1String("WczytAutoKolektor") ? std::optional<QString>(sciezkaTag) : wybierzKolektor();
            if (!plik) return;
            const QStringList linie = wymiana::CzytajLinie(*plik);
            przebieg.pokazCzekanie();
            const wspolne::BiezacaPartia partia{
                CalkowitaWpisana(ui.LabPartia->text(), Gramatyka::Przecinkowa).value_or(0),
                CzytajDate(wymiana::TekstPola(*o.DataPartia->biezacy(), QStringLiteral("DataPobr"))).value_or(QDate())};
            const QString kod = o.kodAktywny();
            const WczytanyKolektorBtv w =
                WczytajKolektorBtv(g().BazaProgramu, g().BazaStale,
                                   db::SciezkaRoku(QStringLiteral("Stado"), kod, o.dataRobocza().year()), linie, partia);
            if (w.zapis.partiaG >= 0) {
                const QString id = QString::number(w.zapis.partiaG);
                ui.TextNrPartiiG->setText(id);
                ui.LabPartiaG->setText(id);
                pokazSiedzibe(w.zapis.partiaG);
            }
            przebieg.ukryjCzekanie();
            for (const msg::Box& b : w.plan.komunikaty) msg::ask(b);
            if (!w.plan.przeczytane) wymiana::PokazZlyFormat();
        } catch (const Blad& b) {
            o.TrybWczytania.clear();
            przebieg.ukryjCzekanie();
            wymiana::PokazBladImportu(b, true);
        }
    }

    // ------------------------------------------------------------ results in

    // The laboratory's results into the samples (always from a file the operator picks):
    // one transaction per file; every batch the file wrote is completed or loses its flag.
    // The list then stands on the last batch completed, or on its first batch.
    void ComWczytWynik() {
        if (o.DataPartia->pusty()) return;
        wymiana::PrzebiegImportu przebieg(klawisze(), ui.FrameCzekaj);
        try {
            const auto plik = wymiana::WybierzOdczyt(&o, {FiltrTekstu, 2});
            if (!plik) return;
            const QStringList linie = wymiana::CzytajLinie(*plik);
            przebieg.pokazCzekanie();
            const QList<OznaczonaPartia> partie = WczytajWynikiBtv(g().BazaProgramu, linie, o.kodAktywny(), o.dataRobocza());
            przebieg.ukryjCzekanie();
            if (partie.isEmpty()) return;
            std::optional<qint64> pelna;
            for (const OznaczonaPartia& p : partie)
                if (p.komplet) pelna = p.partia;
            wspolne::PowiazPartie(o.DataPartia);
            if (pelna) o.DataPartia->ustawPozycje(o.DataPartia->znajdz(QStringLiteral("Partia"), *pelna));
            ZaznaczWiersz(ui.DBGridPartia);
            o.naPartii();
        } catch (const Blad& b) {
            przebieg.ukryjCzekanie();
            wymiana::PokazBladImportu(b, true);
        }
    }

private:
    QString sciezkaTag;  // the file the header import read, for the automatic load
    FormPartiaBTV& o;
    Ui::FormPartiaBTV& ui;
};

void PodlaczWymianePlikowBtv() { wspolne::UstawStronePlikowa<StronaPlikowaBtv, FormPartiaBTV>(); }

}  // namespace tavrel::bluetongue
