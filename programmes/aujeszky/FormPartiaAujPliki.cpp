// The file side of the Aujeszky batch window: the order file with its count check and
// mail, the readers of batch headers, order files and the laboratory's result files, the
// laboratory-system XML export and the protocol print. The rules and file formats it
// calls live beside it (plik_partii_auj.h, wyniki_auj.h, ...) and in programmes/common and
// core/exchange; this part only reads the window's controls, calls them and shows what
// they answer.
#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "db/maszyneria.h"
#include "core/robocze.h"
#include "core/wydruk.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "platform/codepage.h"
#include "platform/data_wpisana.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/aujeszky/FormPartiaAujPliki.h"

#include "programmes/aujeszky/FormPartiaAuj.h"
#include "programmes/aujeszky/celab_auj.h"
#include "programmes/aujeszky/partia_auj.h"
#include "programmes/common/ramka_wyboru.h"
#include "programmes/aujeszky/kolektor_auj.h"
#include "programmes/aujeszky/plik_partii_auj.h"
#include "programmes/aujeszky/protokol_auj.h"
#include "programmes/aujeszky/wyniki_auj.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/kontrola_wymiany.h"
#include "programmes/common/strona_plikowa.h"
#include "programmes/common/terminy.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormPartiaAuj.h"
#include "programmes/common/tytuly_komunikatow.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QUrl>

namespace tavrel::aujeszky {

namespace {
// Two name and pattern pairs; the number passed along with the filter picks the entry shown first,
// so 1 lists every file and 2 only *.txt.
const QString FiltrTekstu = QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt");

using wymiana::Klepsydra;

}  // namespace

// The window's file buttons all end in this class. It is a friend of FormPartiaAuj, so it works
// directly on the window's private controls and its import marker, and it keeps only one piece of
// state of its own, the path of the last header file. The rules and formats are called, not held
// here: each method gathers values from the window, passes them to a reader, writer or report and
// shows the answer. ComWczytPart and ComPlik form a pair, joined by the marker and that path.
class StronaPlikowaAuj {
public:
    // Dereferences the window's ui pointer, so the window must have created its controls before
    // this object is built.
    explicit StronaPlikowaAuj(FormPartiaAuj& okno) : o(okno), ui(*okno.ui) {}

    // To be called once per window: a second call would connect every button again and each click
    // would run its handler twice. The lambdas hold this object's address, so it has to live as
    // long as the window can emit clicks; the connections themselves end with the window, their
    // context object.
    void podlacz() {
        QObject::connect(ui.ComMail, &QPushButton::clicked, &o, [this] { ComMail(); });
        QObject::connect(ui.ComWczytPart, &QPushButton::clicked, &o, [this] { ComWczytPart(); });
        QObject::connect(ui.ComPlik, &QPushButton::clicked, &o, [this] { ComPlik(); });
        QObject::connect(ui.ComWczytWynik, &QPushButton::clicked, &o, [this] { ComWczytWynik(); });
        QObject::connect(ui.ComCelabT, &QPushButton::clicked, &o, [this] { ComCelabT(); });
        QObject::connect(ui.ComWczytKolektor, &QPushButton::clicked, &o, [this] { ComWczytKolektor(); });
        QObject::connect(ui.ComDrukuj, &QPushButton::clicked, &o, [this] { ComDrukuj(); });
        // Closing the frame this way does the same as the closing branch of ComDrukuj: the frame
        // is hidden and the keys come back.
        wspolne::ZamykajRamkeWyboru(ui.FrameWynik, ui.ComDrukuj, [this] {
            ui.FrameWynik->hide();
            o.Klawisze(true, true);
        });
        QObject::connect(ui.ComDrAuj, &QPushButton::clicked, &o, [this] { ComDrAuj(); });
        QObject::connect(ui.ComTermin2, &QPushButton::clicked, &o, [this] { SprStadoAuj(wspolne::TerminAuj2()); });
        // The checkbox is read at the click, not at connection time, so the list follows its
        // present state.
        QObject::connect(ui.ComTermin3, &QPushButton::clicked, &o, [this] {
            SprStadoAuj(wspolne::TerminAuj3(ui.CheckTermin3Tuczarnia->isChecked()));
        });
        // The term 3 checkbox must be off for the monitoring list; while it is ticked the click
        // ends with the notice and nothing is searched or printed.
        QObject::connect(ui.ComTerminM, &QPushButton::clicked, &o, [this] {
            if (ui.CheckTermin3Tuczarnia->isChecked())
                return PokazInfo(QStringLiteral("Przed kliknięciem Termin monitoringu, wyłącz: Pokaż tuczarnie w terminie 3 "
                                                "próbkobr."),
                                 wspolne::Informacja);
            SprStadoAuj(wspolne::TerminAujM());
        });
    }

    // ------------------------------------------------------------ order file out

    // The declared sample count against the samples recorded, then the writer.
    void ComMail() {
        // Text that is no 16-bit number cannot be compared: the operator corrects it.
        if (wspolne::IloscProbekPrzedZapisem(oknoWymiany(), QStringLiteral("Uzupełnij przed wysłaniem pliku!"), [] {
                PokazOstrzezenie(QStringLiteral("Nieprawidłowa ilość próbek. Popraw!"), wspolne::Ostrzezenie);
            }))
            ZapiszPlikPartiiAuj();
    }

    // A label that does not parse as a date falls back to the working date, so callers get a date
    // even when the label is empty.
    QDate dataOkna() const { return DataPola(ui.LabData->text()).value_or(o.dataRobocza()); }

    // Built afresh for each call from the window's two data sources and the lower grid; the shared
    // exchange routines receive the window in this form.
    wspolne::OknoWymiany oknoWymiany() const { return {&o, o.DataPartia, o.DataPartiaG, ui.DBGridPartiaG}; }

    // Supplies only what is particular to this programme (file name, lines, subject, address
    // column, laboratory name); the shared routine does the saving and mailing with them.
    void ZapiszPlikPartiiAuj() {
        wspolne::PlikPartiiDoWyslania p;
        p.nazwa = [](const sql::Row& partia, const QDate& robocza) {
            // The district in the name comes from the batch's own row, not from the code now
            // active in the window.
            return NazwaPlikuPartiiAuj(partia.text(QStringLiteral("Powiat")), robocza, partia.text(QStringLiteral("Partia")),
                                       WersjaPliku());
        };
        p.linie = [](const sql::Row& partia, const QList<qint64>& siedziby) {
            return LiniePlikuPartiiAuj(g().BazaProgramu, partia, siedziby);
        };
        p.temat = TematPlikuPartiiAuj;
        p.kolumnaAdresu = QStringLiteral("MailLabAuj");
        p.laboratorium = QStringLiteral("Aujeszky");
        wspolne::ZapiszIWyslijPlikPartii(oknoWymiany(), dataOkna(), p);
    }

    // ------------------------------------------------------------ order files in

    std::function<void(bool)> klawisze() {
        // The second argument stays false for imports, while the print frame passes true; both
        // must be switched back with the same argument they were switched off with.
        return [this](bool w) { o.Klawisze(w, false); };
    }

    // A new batch started from the header of an order file.
    void ComWczytPart() {
        bool starsza = false;  // from the recovery flag on, a failure marks a header of an older layout
        try {
            const auto plik = wspolne::WybierzPlikImportu(&o);
            if (!plik) return;
            const QStringList linie = wymiana::CzytajLinie(*plik);
            // Kept for the automatic import: ComPlik later hands this path on together with the
            // marker that przygotujAuto sets.
            sciezkaTag = *plik;
            // A negative index means that no header was found; leaving here keeps the window
            // untouched, as no new batch has been started yet.
            const int i = NaglowekPlikuAuj(linie);
            if (i < 0) return wymiana::PokazZlyFormat();
            // The header's fields as the line holds them: a field that no separator closes
            // (the line's last separator included) fails, which marks an older layout.
            const QString naglowek = linie[i].trimmed();
            // Fields count from 0 and field n is closed by separator n + 1. With 9 separators
            // pole(8) still reads, but pole(9) needs 10 and throws; by then starsza is set, so the
            // header counts as an older layout.
            const qsizetype separatory = naglowek.count(wymiana::Separator);
            auto pole = [&](int n) {
                if (separatory < n + 1) throw BladWywolania();
                return wymiana::Pole(naglowek, n);
            };
            // The new batch has to be started before the fields are set, so that the file's values
            // replace whatever the fresh frame starts with.
            o.nowaPartia();
            ui.TextPowiat->setText(pole(1));
            ui.TextIloscProbek->setText(pole(2));
            ui.ComboLecznica->setCurrentText(pole(3));
            ui.ComboLekarz->setCurrentText(pole(4));
            ui.ComboKodKraju->setCurrentText(pole(5));
            ui.ComboTkanka->setCurrentText(pole(6));
            ui.TextDataPobr->setText(pole(7));
            // A district other than the active one is only reported; the import goes on with the
            // district from the file.
            const QString kod = o.kodAktywny();
            if (ui.TextPowiat->text() != kod) wspolne::PokazPowiatNaglowka(ui.TextPowiat->text());
            // A date that does not parse is thrown while starsza is still false, so it is reported
            // as an import error and not as an older layout.
            const auto data = DataPola(ui.TextDataPobr->text());
            if (!data) throw BladTypu();
            // The sampling date must fall in the working month. Otherwise the message names the
            // file's month, "03" for a date in March, and the batch just started is cancelled.
            if (!wymiana::TenSamMiesiac(*data, o.dataRobocza())) {
                wymiana::PokazInnyMiesiac(data->toString(QStringLiteral("MM")));
                o.anulujPartie();
                return;
            }
            // The last field that every accepted header must have; if it is missing, the import
            // fails outright instead of being taken for an older layout.
            ui.TextUwagi->setPlainText(pole(8));
            starsza = true;
            // Only an exact "T" ticks the box; any other content, an empty field included, clears
            // it.
            ui.CheckNaUzdr->setChecked(pole(9) == QLatin1String("T"));
            // Field 13 is read for every round although only "M" uses it, so a header with fewer
            // than 14 separators is treated as older before any sampling option is clicked.
            const QString runda = pole(10), nrX = pole(13);
            // click() is used rather than setChecked() because it also runs the handlers connected
            // to the option's clicked signal. A code not in the table clicks nothing and leaves
            // the selection as the new batch set it.
            for (const Probkobranie& p : Probkobrania)
                if (runda == QLatin1String(p.kod)) Kontrolka<QRadioButton>(&o, QString::fromLatin1(p.opcja))->click();
            // Set after the option's click, so that the handlers run by the click have finished
            // before the number goes in.
            if (runda == QLatin1String("M")) ui.ComboBadanieNrX->setCurrentText(nrX);
            ui.ComboOznaczenie->setCurrentText(pole(11));
            ui.CheckPlatne->setChecked(pole(12) == QLatin1String("T"));
            // Fields 14 and 15 are asked for only in voivodeship "30", where the header therefore
            // needs 16 separators; elsewhere 14 are enough.
            if (o.wojewodztwo() == QLatin1String("30")) {
                ui.ComboCelBadania->setCurrentText(pole(14));
                ui.ComboProbkePobrano->setCurrentText(pole(15));
            }
            przygotujAuto();
        } catch (const Blad& b) {
            // An error after the flag is not fatal: the fields filled so far stay in the frame,
            // the operator is told, and the automatic import is still prepared.
            if (!starsza) return wymiana::PokazBladImportu(b);
            PokazInfo(QStringLiteral("Przysłany plik został stworzony w starszej, nieaktualnej wersji programu!\n"
                                     "Nie została wczytana informacja o badaniu na uzdrowienie!\n"
                                     "Poinformuj PIW oraz informatyka DAD aby zaktualizowano wersję do najnowszej!"),
                      wspolne::Informacja);
            przygotujAuto();
        }
    }

    // With "Wczytuj automatycznie ..." ticked the save of the new batch reads the rest of the file.
    void przygotujAuto() {
        // Without the tick the marker is not set, and saving the batch does not go on to read the
        // samples.
        if (!ui.CheckWczyt->isChecked()) return;
        o.KodAutoWczytania = QStringLiteral("WczytAuto");
        // "Automatyczna edycja próbek": the samples come from the file.
        if (auto* nast = o.findChild<QCheckBox*>(QStringLiteral("CheckNast"))) {
            // Unticked as well as disabled, since disabling alone would leave a tick in force. The
            // lookup by name gives null when the window has no such checkbox, and the step is then
            // skipped.
            nast->setChecked(false);
            nast->setEnabled(false);
        }
    }

    void ComPlik() {
        // The marker and the path are passed by address, so the shared import works on the
        // window's own values and not on copies taken here.
        wspolne::ImportDoPartii p{
            ui.LabPartia, ui.TextNrPartiiG, ui.FrameCzekaj, klawisze(), {&o.KodAutoWczytania, &sciezkaTag},
            &UkladDuplikatowAuj(),
            [this](const QStringList& linie, qint64 partia) {
                // Needs a current batch, as its row is dereferenced. A sampling date that does not
                // parse is passed on as a null date.
                const QDate dataPobr =
                    CzytajDate(wymiana::TekstPola(*o.DataPartia->biezacy(), QStringLiteral("DataPobr"))).value_or(QDate());
                return WczytajPlikPartiiAuj(g().BazaProgramu, linie, partia, dataPobr, o.kodAktywny(), o.dataRobocza());
            },
            [this](qint64 partiaG) {
                // The reload comes first because a herd seat just written is not among the rows
                // loaded earlier; if it is still not found, the position is left alone.
                o.DataPartiaG->odswiez();
                if (const int i = o.DataPartiaG->znajdz(QStringLiteral("PartiaG"), partiaG); i >= 0) o.DataPartiaG->ustawPozycje(i);
            }};
        wspolne::WczytajPlikDoPartii(oknoWymiany(), p);
    }

    // ------------------------------------------------------------ collector files

    // The collector's batches, herd seats and samples, written whole or not at all.
    void ComWczytKolektor() {
        // Declared outside the try block so that the catch block can still take the waiting frame
        // down before it shows the error.
        wymiana::PrzebiegImportu przebieg(klawisze(), ui.FrameCzekaj);
        try {
            const auto plik = wymiana::WybierzOdczyt(&o, {QStringLiteral("All Files (*.*)|*.*|Tekst (*.AUJ)|*.AUJ"), 2});
            if (!plik) return;
            const QStringList linie = wymiana::CzytajLinie(*plik);
            przebieg.pokazCzekanie();
            std::optional<BiezacaPartia> biezaca;
            // With no current batch biezaca stays empty, and both the planning and the writing are
            // told so.
            if (const auto r = o.DataPartia->biezacy())
                biezaca = BiezacaPartia{r->value(QStringLiteral("Partia")).toLongLong(),
                                        CzytajDate(wymiana::TekstPola(*r, QStringLiteral("DataPobr"))).value_or(QDate())};
            const QString kod = o.kodAktywny();
            const QDate robocza = o.dataRobocza();
            // Work is split in two: the plan is made from the lines and the register databases,
            // then ZapiszKolektorAuj writes it to the month's database. An error thrown while
            // planning therefore leaves before the write is reached.
            const PlanKolektoraAuj plan = PlanujKolektorAuj(
                linie, kod, robocza, g().BazaStale, db::SciezkaRoku(QStringLiteral("Stado"), kod, robocza.year()), biezaca);
            const ZapisKolektoraAuj z = ZapiszKolektorAuj(g().BazaProgramu, plan, biezaca);
            przebieg.ukryjCzekanie();
            // A negative batch number means there is no batch to show, and the grids stay where
            // they were. The window is moved first, so the messages appear over the imported
            // batch.
            if (z.partia >= 0) pokazPartie(z.partia, z.partiaG);
            for (const msg::Box& b : plan.komunikaty) msg::ask(b);
            // At most one of the two notices appears; a rejected month takes precedence over an
            // unreadable format.
            if (!plan.miesiacOdrzucony.isEmpty()) wymiana::PokazInnyMiesiac(plan.miesiacOdrzucony);
            else if (!plan.przeczytane) wymiana::PokazZlyFormat();
        } catch (const Blad& b) {
            przebieg.ukryjCzekanie();
            wymiana::PokazBladImportu(b, true);
        }
    }

    // The window shows the batch with its herd seats, the given one current.
    void pokazPartie(qint64 partia, qint64 partiaG) {
        {
            // Signals are held back only while the list is bound again, so that listeners do not
            // react to a row that is not the wanted one. The inner block ends before ustawPozycje,
            // whose signals must get through.
            const QSignalBlocker cisza(o.DataPartia);
            o.DataPartia->powiaz(g().BazaProgramu, QStringLiteral("Partia"), {}, {}, QStringLiteral("Partia DESC"));
        }
        // The batch has to be current before PokazSiedzibyPartii, which loads the herd seats of
        // the current batch.
        o.DataPartia->ustawPozycje(o.DataPartia->znajdz(QStringLiteral("Partia"), partia));
        ZaznaczWiersz(ui.DBGridPartia);
        o.PokazSiedzibyPartii();
        if (const int i = o.DataPartiaG->znajdz(QStringLiteral("PartiaG"), partiaG); i >= 0) {
            o.DataPartiaG->ustawPozycje(i);
            ZaznaczWiersz(ui.DBGridPartiaG);
        }
        ui.LabPartia->setText(QString::number(partia));
        // A negative herd seat number, meaning none, gives an empty caption rather than "-1".
        ui.LabPartiaG->setText(partiaG >= 0 ? QString::number(partiaG) : QString());
    }

    // ------------------------------------------------------------ results in

    // The laboratory's results; in districts "16" matched by herd number alone and never
    // unpacked. The end of the data (an empty line or the end of the file) checks the
    // batch's completeness in both ways.
    void ComWczytWynik() {
        if (o.DataPartia->pusty()) return;
        const bool stada = o.wojewodztwo() == QLatin1String("16");
        wymiana::PrzebiegImportu przebieg(klawisze(), ui.FrameCzekaj);
        try {
            // In voivodeship "16" the encryption setting is not even asked for. Encrypted files
            // are offered under all names, plain ones as *.txt.
            const bool szyfr = !stada && wymiana::Szyfrowanie();
            const auto wybrany = wymiana::WybierzOdczyt(&o, {FiltrTekstu, szyfr ? 1 : 2});
            if (!wybrany) return;
            const QStringList linie = wymiana::CzytajLinie(wymiana::PlikDoOdczytu(*wybrany, szyfr));
            przebieg.pokazCzekanie();
            const NaglowekWynikowAuj n = ZnajdzNaglowekWynikowAuj(linie);
            if (n.linia < 0) {
                przebieg.ukryjCzekanie();
                return wymiana::PokazZlyFormat();
            }
            // The waiting frame is down during the header check and comes back only when the
            // district and month are accepted.
            przebieg.ukryjCzekanie();
            if (!wspolne::NaglowekWynikowPasuje(n.powiat, n.data, o.kodAktywny(), o.dataRobocza())) return;
            przebieg.pokazCzekanie();
            // Reading starts just below the header: with the header at index 4 the first line read
            // is 5.
            const WczytaneWynikiAuj w = WczytajWynikiAuj(g().BazaProgramu, linie, n.linia + 1,
                                                         stada ? DopasowanieWynikow::PoStadzie : DopasowanieWynikow::PoBudynku);
            przebieg.ukryjCzekanie();
            // Only KoniecDanych reaches the completeness check; the other two endings return
            // first, so no batch has its flag or dates changed.
            switch (w.koniec) {
            case WczytaneWynikiAuj::BrakSiedziby:
                if (!stada) return wspolne::PokazBrakSiedzibyWynikow();
                return PokazOstrzezenie(QStringLiteral("Wczytywany plik zawiera wyniki dla stada nr: ") + w.nrGospod +
                                            QStringLiteral("\nW systemie brak informacji o badaniu wykonanym w stadzie o "
                                                           "takim numerze!\nPrzerywam wczytywanie pliku!"),
                                        wspolne::Ostrzezenie);
            case WczytaneWynikiAuj::UszkodzonaLinia: return wspolne::PokazUszkodzonaLinieWynikow(w.partia);
            case WczytaneWynikiAuj::KoniecDanych: break;
            }
            // Every batch the file wrote is examined and flagged, not only the last one met.
            for (qint64 partia : w.partie) SprawdzKompletWynikow(partia, n, stada);
        } catch (const Blad& b) {
            przebieg.ukryjCzekanie();
            wymiana::PokazBladImportu(b, true);
        }
    }

    // The batch's results flag and dates after its results were read.
    void SprawdzKompletWynikow(qint64 partia, const NaglowekWynikowAuj& n, bool stada) {
        const sql::Database& baza = g().BazaProgramu;
        // The row's identifier is fetched because the update below is addressed by it, and the
        // present DataWyniki because the new date is decided against it.
        const auto wiersz = baza.first(QStringLiteral("SELECT ") + baza.idSelect() +
                                           QStringLiteral(", DataWyniki FROM Partia WHERE Partia = ?"),
                                       {partia});
        if (!wiersz) return;
        const qint64 id = wiersz->value(sql::Wiersz).toLongLong();
        const bool komplet = KompletWynikowAuj(baza, partia);
        const QString woj = o.wojewodztwo();
        // Voivodeship "24" takes the results date from the file's header, and does so further down
        // even for an incomplete batch.
        const bool woj24 = !stada && woj == QLatin1String("24");
        QVariantMap zmiany;
        if (komplet) {
            zmiany.insert(QStringLiteral("Wyniki"), QStringLiteral("T"));
            const int i = o.DataPartia->znajdz(QStringLiteral("Partia"), partia);
            // The batch is selected only if the grid holds it. When one file completes several
            // batches, the last one found stays selected.
            if (i >= 0) {
                o.DataPartia->ustawPozycje(i);
                ZaznaczWiersz(ui.DBGridPartia);
            }
            // For a complete batch the results date is today's when matching by herd; otherwise,
            // outside voivodeship "24", NowaDataWynikow decides, and an empty answer leaves the
            // stored date unchanged.
            if (stada) {
                zmiany.insert(QStringLiteral("DataWyniki"), QDate::currentDate());
            } else if (!woj24) {
                if (const auto d = wspolne::NowaDataWynikow(partia, wymiana::TekstPola(*wiersz, QStringLiteral("DataWyniki"))))
                    zmiany.insert(QStringLiteral("DataWyniki"), *d);
            }
            // Only dates that parse enter the change set, so a blank date in the header does not
            // wipe one already stored.
            for (const auto& [kolumna, tekst] : {std::pair{"DataDoLab", n.dataDoLab}, {"DataRozpBad", n.dataRozpBad},
                                                 {"DataZakBad", n.dataZakBad}})
                if (const auto d = CzytajDate(tekst)) zmiany.insert(QString::fromLatin1(kolumna), *d);
        } else {
            // A null clears the flag, so a batch marked "T" earlier loses it if it is now found
            // incomplete.
            zmiany.insert(QStringLiteral("Wyniki"), QVariant());
        }
        if (woj24)
            if (const auto d = CzytajDate(n.dataWynikow)) zmiany.insert(QStringLiteral("DataWyniki"), *d);
        baza.update(QStringLiteral("Partia"), id, zmiany);
        // A complete batch was made current above, so rereading that one row is enough; otherwise
        // the whole list is reloaded and the present row kept.
        if (komplet) o.DataPartia->odswiezBiezacy();
        else o.DataPartia->odswiez(o.DataPartia->id());
        PokazInfo(QStringLiteral("Wyniki zostały wczytane do partii nr: ") + QString::number(partia) +
                      (komplet ? QStringLiteral("\nPartia zawiera komplet wyników!\nUstawiam znacznik 'Wyniki' na Tak!\n") +
                                     (woj == QLatin1String("14")
                                          ? QStringLiteral("Obowiązkowo ustaw prawidłowy status stada w partii, do której "
                                                           "zostały wczytane wyniki!")
                                          : QString())
                               : QStringLiteral("\nUwaga! Wyniki w partii nie są kompletne!\n")),
                  wspolne::Informacja);
    }

    // ------------------------------------------------------------ laboratory-system XML

    // The batch on screen as the laboratory system's import file: one group per herd seat
    // with samples. The file appears only complete; any failure leaves none.
    void ComCelabT() { wspolne::EksportujCelabPartii(oknoWymiany(), o.dataRobocza(), GrupaCelabAuj); }

    // ------------------------------------------------------------ due lists

    // One list of herds due for their next sampling, printed whatever it holds.
    void SprStadoAuj(const wspolne::WariantTerminu& w) {
        ui.LabelPrCz->setText(QStringLiteral("Przetwarzanie informacji. Proszę czekać ..."));
        // Held in an optional so that it can be ended early: each message and the preview must
        // come after the reset. Resetting it again when already empty does nothing.
        std::optional<wymiana::PrzebiegImportu> czekanie(std::in_place, nullptr, ui.FrameCzekaj);
        czekanie->pokazCzekanie();
        try {
            const QString od = ui.TextDataTerminOd->text(), doDaty = ui.TextDataTerminDo->text();
            const wspolne::WynikTerminu t =
                wspolne::ZnajdzStadaTermin(g().BazaRobot, o.kodAktywny(), od, doDaty, w, QDate::currentDate());
            // Neither the error nor the age warning stops the method; after the message the report
            // is still printed. The warning is looked for only when there was no error.
            if (t.blad) {
                czekanie.reset();
                PokazKomunikat(t.blad->opis, QStringLiteral("Powiadom programistę!"), msg::Icon::Warning);
            } else if (const QString ostrzezenie = wspolne::OstrzezenieWieku(t); !ostrzezenie.isEmpty()) {
                czekanie.reset();
                PokazOstrzezenie(ostrzezenie, wspolne::Ostrzezenie);
            }
            // The headings have to be written before the report is started, because r itself
            // carries only the report name, title and sorting.
            WpiszNaglowki(w.naglowek1, w.naglowek2, {}, {}, {}, {}, {}, {});
            report::Report r{QStringLiteral("SprStadoAuj"), wspolne::TytulTerminu(w, od, doDaty), {}, {}, {}};
            // Sorted by place and, within one place, by owner; without the tick the report gets no
            // sort fields.
            if (ui.CheckSortM->isChecked()) r.sortFields = {QStringLiteral("MiejscowoscPobr"), QStringLiteral("Wlasciciel")};
            czekanie.reset();
            UruchomWydruk(r, &o);
        } catch (const Blad& b) {
            czekanie.reset();
            // Error 38000 ends the printing without a message; any other is shown.
            if (b.numer != 38000) PokazKomunikat(b.opis, QStringLiteral("Czyszczenie zbiorów!"), msg::Icon::Warning);
        }
    }

    // ------------------------------------------------------------ protocol

    // The print menu opened or closed.
    void ComDrukuj() {
        if (o.DataPartiaG->pusty()) {
            PokazKomunikat(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"), msg::Icon::Warning);
            return;
        }
        ui.LabPartiaG->setText(o.DataPartiaG->tekst(QStringLiteral("PartiaG")));
        // The same button opens and closes the frame, depending on whether it is visible now.
        if (ui.FrameWynik->isVisible()) {
            ui.FrameWynik->hide();
            o.Klawisze(true, true);
        } else {
            ui.FrameWynik->show();
            ui.FrameWynik->raise();
            o.Klawisze(false, true);
            // Enabled again after Klawisze has switched the keys off, otherwise the button could
            // not close the frame it has just opened.
            ui.ComDrukuj->setEnabled(true);
        }
    }

    // The sampling protocol of the selected batch in the preview.
    void ComDrAuj() {
        if (o.DataPartia->pusty()) {
            PokazKomunikat(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"), msg::Icon::Warning);
            return wspolne::ZamknijWybor(ui.FrameWynik);
        }
        try {
            // Held in an optional so that it ends before the preview opens; if the preparation
            // throws, leaving the block ends it too.
            std::optional<Klepsydra> kursor(std::in_place);
            const sql::Row partia = *o.DataPartia->biezacy();
            PartiaProtokolu p;
            // The number comes from the caption and the other fields from the current row, so the
            // two must refer to the same batch; pokazPartie, for one, sets both together.
            p.numer = ui.LabPartia->text().trimmed();
            p.powiat = partia.text(QStringLiteral("Powiat"));
            p.badanieNr = partia.text(QStringLiteral("BadanieNr"));
            p.naUzdrowieniu = partia.text(QStringLiteral("NaUzdrowieniu"));
            p.platne = partia.text(QStringLiteral("Platne"));
            p.dataPobr = CzytajDate(wymiana::TekstPola(partia, QStringLiteral("DataPobr"))).value_or(QDate());
            const auto r = PrzygotujProtokolAuj(p, o.kodAktywny());
            kursor.reset();
            // An empty answer means there is nothing to preview, and the print frame is then
            // closed as after a normal print.
            if (r) UruchomWydruk(*r, &o);
        } catch (const Blad&) {
            // After a failure the keys are given back but the method returns before ZamknijWybor,
            // so the print frame is not closed here.
            PokazBlad(QStringLiteral("Drukowanie"));
            o.Klawisze(true, false);
            return;
        }
        wspolne::ZamknijWybor(ui.FrameWynik);
    }

private:
    QString sciezkaTag;  // the file the header import read, for the automatic import
    // References only: the window and its controls belong to FormPartiaAuj and must outlive this
    // object.
    FormPartiaAuj& o;
    Ui::FormPartiaAuj& ui;
};

// Ties this class to its window by type alone, so the window's header needs no more than the
// friend declaration.
void PodlaczWymianePlikowAuj() { wspolne::UstawStronePlikowa<StronaPlikowaAuj, FormPartiaAuj>(); }

}  // namespace tavrel::aujeszky
