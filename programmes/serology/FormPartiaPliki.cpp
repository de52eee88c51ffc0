/*
 * Moves serology batches between the batch window and files: the order file sent out, results and
 * order files read in, collector files, and the laboratory system's XML. Each button handler takes
 * the current batch and herd seats from the window's two data sources, leaves parsing, writing and
 * database work to helpers in wspolne and wymiana, then repositions the grids and reports. An
 * order file can be taken in two steps: its header fills the batch frame and its path is kept, and
 * the reads that follow use that path while TrybWczytania is "WczytAuto". Failures thrown as Blad
 * are caught in the handlers that read or build files and become messages.
 */
#include "programmes/serology/FormPartiaPliki.h"
#include "platform/desktop/okna/odmowa.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/places.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/serology/FormPartia.h"
#include "programmes/common/partia_reguly.h"
#include "programmes/common/cattle/plik_partii_serologii.h"
#include "programmes/serology/wyniki_laboratorium.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/celab.h"
#include "programmes/common/kontrola_wymiany.h"
#include "programmes/common/plik_pdf.h"
#include "programmes/common/strona_plikowa.h"
#include "programmes/common/kolektor.h"
#include "db/maszyneria.h"
#include "platform/data_wpisana.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormPartia.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "platform/liczby.h"

#include <QApplication>
#include <QUrl>

namespace tavrel::serologia {

namespace {
const QString TytulEksportu = QStringLiteral("EKSPORT DO PLIKU");
const QString Kontrola = QStringLiteral("Kontrola poprawności!");

}  // namespace

// Works directly on the window's private members through the friend declaration and keeps only
// references to the window and its controls. The button handlers capture this object, while their
// connections end with the window, so it has to live as long as the window does.
class StronaPlikowa {
public:
    explicit StronaPlikowa(FormPartia& okno) : o(okno), ui(*okno.ui) {}

    // The window is the context object of every connection, so Qt drops them when it is destroyed.
    // ComKolektor2011 and ComWczytKolektor lead to the same import.
    void podlacz() {
        QObject::connect(ui.ComMail, &QPushButton::clicked, &o, [this] { ComMail(); });
        QObject::connect(ui.ComWczytWynik, &QPushButton::clicked, &o, [this] { ComWczytWynik(); });
        QObject::connect(ui.ComPlik, &QPushButton::clicked, &o, [this] { ComPlik(); });
        QObject::connect(ui.ComWczytPart, &QPushButton::clicked, &o, [this] { ComWczytPart(); });
        QObject::connect(ui.ComKolektor2011, &QPushButton::clicked, &o, [this] { ComKolektor2011(); });
        QObject::connect(ui.ComWczytKolektor, &QPushButton::clicked, &o, [this] { ComKolektor2011(); });
        QObject::connect(ui.ComCelabT, &QPushButton::clicked, &o, [this] { ZapiszPlikCelab(); });
        QObject::connect(ui.ComPlik1, &QPushButton::clicked, &o, [this] { wspolne::WybierzPlikPdf(&o, ui.TextPlik1); });
        QObject::connect(ui.ComPlik2, &QPushButton::clicked, &o, [this] { wspolne::WybierzPlikPdf(&o, ui.TextPlik2); });
        QObject::connect(ui.ComOtworzPlik1, &QPushButton::clicked, &o, [this] { wspolne::OtworzPlikPdf(ui.TextPlik1); });
        QObject::connect(ui.ComOtworzPlik2, &QPushButton::clicked, &o, [this] { wspolne::OtworzPlikPdf(ui.TextPlik2); });
    }

    // ------------------------------------------------------------ order file out

    // The declared sample count against the samples recorded, then the writer.
    void ComMail() {
        // Text that is no 16-bit number cannot be compared: the operator corrects it.
        const auto nieLiczba = [this] {
            // the batch's editing opened under the box, its count box focused after it
            o.edycjaPartii();
            PokazOdmowe(&o, OdmowaOstrzezenie(
                                         0,
                                         QStringLiteral("Przerywam wysyłanie z powodu nieprawidłowego wpisu ilości próbek na poziomie partii!\n"
                                                        "W polu tym powinna znajdować się wartość numeryczna!\n"
                                                        "Możesz również usunąć wszystkie znaki i zostawić to pole puste,\n"
                                                        "przed wysłaniem zostanie automatycznie zliczona ilość próbek w całej partii!\n"
                                                        "Popraw!"),
                                         QStringLiteral("TextIloscProbek"), wspolne::Ostrzezenie));
        };
        // The writer runs only when the count check returns true. The lambda is passed in rather
        // than called here, because the check decides whether the typed count is unusable.
        if (wspolne::IloscProbekPrzedZapisem(
                oknoWymiany(), QStringLiteral("Pozwól zliczyć automatycznie lub uzupełnij przed wysłaniem pliku!"), nieLiczba))
            ZapiszPlikPartii();
    }

    // Built anew on each call from the window's current pointers. It owns nothing and is cheap to
    // pass to the shared helpers.
    wspolne::OknoWymiany oknoWymiany() const { return {&o, o.DataPartia, o.DataPartiaG, ui.DBGridPartiaG}; }

    // The faulty samples of the month listed in BlednaProbka.txt; true when there are none.
    // A failure of the check stops the export as well.
    bool SprBledneProbki() {
        // The check blocks the event loop, so the frame is shown, raised and painted by one
        // explicit round of events first. User input is excluded from that round, otherwise a
        // second click could start another export inside this one.
        ui.FrameCzekaj->show();
        ui.FrameCzekaj->raise();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        bool dalej = true;
        try {
            dalej = wspolne::SprawdzBledneProbki(g().BazaProgramu);
        } catch (const Blad& b) {
            // Hidden before the message, so that the waiting frame does not stay over the window
            // while the operator reads the error.
            ui.FrameCzekaj->hide();
            wymiana::PokazBladEksportu(b);
            return false;
        }
        ui.FrameCzekaj->hide();
        return dalej;
    }

    // The date shown in the window's label wins; the working date stands in when the label holds
    // no readable date.
    QDate dataOkna() const { return DataPola(ui.LabData->text()).value_or(o.dataRobocza()); }

    // Fills in the steps that are particular to serology (check, file name, writing, sending) and
    // hands them to the shared export.
    void ZapiszPlikPartii() {
        wspolne::ZapisPlikuPartii p;
        const QDate robocza = dataOkna();
        p.przed = [this] { return SprBledneProbki(); };
        // Captures robocza by reference, so this step may run only while ZapiszPlikPartii is still
        // on the stack; it must not be stored for later.
        p.nazwa = [&](const sql::Row& partia) {
            return wspolne::NazwaPlikuPartiiBezPrefiksu(partia.text(QStringLiteral("Powiat")), robocza, partia.text(QStringLiteral("Partia")),
                                                        WersjaPliku());
        };
        // The result has three cases: a forbidden separator found in the data, or a bool telling
        // whether any herd seat has remarks. The separator case returns before the writer is
        // called, so no file is written from such data.
        p.zapisz = [](const sql::Row& partia, const QList<qint64>& siedziby,
                      const QString& sciezka) -> std::variant<bool, wymiana::NiedozwolonySeparator> {
            const auto linie = wspolne::LiniePlikuPartiiZUwagami(g().BazaProgramu, partia, siedziby);
            if (const auto* n = std::get_if<wymiana::NiedozwolonySeparator>(&linie)) return *n;
            const wspolne::LiniePartii& l = std::get<wspolne::LiniePartii>(linie);
            wspolne::ZapiszPlikPartii(g().BazaProgramu, sciezka, l);
            return !l.uwagiSiedzib.isEmpty();
        };
        // Declining the question only skips the sending; the file already written stays where it
        // is.
        p.wyslij = [](const sql::Row& partia, const QString& sciezka) {
            if (!Pytanie(QStringLiteral("Plik przygotowany do wysłania!\nCzy wysłać jako załącznik e-mail teraz?"),
                         QStringLiteral("Wysyłanie!")))
                return;
            // For a batch with Powiat 2401 and IlProbek 35 the subject starts with "Powiat: 2401"
            // and ends with "ilość próbek: 35". The values come from the batch row, not from the
            // boxes on screen.
            const QString temat = QStringLiteral("Powiat: ") + partia.text(QStringLiteral("Powiat")) +
                                  QStringLiteral(", data pobrania: ") + wymiana::TekstPola(partia, QStringLiteral("DataPobr")) +
                                  QStringLiteral(", ilość próbek: ") + partia.text(QStringLiteral("IlProbek"));
            wymiana::WyslijPlik(sciezka, wymiana::Szyfrowanie(), EtykietaGlowna(QStringLiteral("LabelMailLab")).trimmed(),
                                temat, QStringLiteral(" "));
        };
        wspolne::ZapiszPlikPartiiWFolderze(oknoWymiany(), robocza, p);
    }

    // ------------------------------------------------------------ results in

    bool wczytAuto() const { return o.TrybWczytania == QLatin1String("WczytAuto"); }
    // Funk follows the import's argument while Funk1 is fixed at false, so an import run never
    // switches the working-date label on through this function.
    std::function<void(bool)> klawisze() {
        return [this](bool w) { o.Klawisze(w, false); };
    }
    QString kodAktywny() const { return o.kodAktywny(); }

    // The file an import reads: the remembered one while an automatic read is pending,
    // else the operator's choice (unpacked when the option says so); nothing on cancel.
    std::optional<QString> plikImportu(const wymiana::Filtr& filtr, bool rozpakuj) {
        // The remembered path was stored after unpacking by ComWczytPart, so it is returned as it
        // is, whatever rozpakuj says. No dialog opens, hence an automatic read cannot be cancelled
        // here.
        if (wczytAuto()) return sciezkaTag;
        const auto p = wymiana::WybierzOdczyt(&o, filtr);
        if (!p) return std::nullopt;
        return rozpakuj ? wymiana::PlikDoOdczytu(*p, true) : *p;
    }

    // Finds the header, refuses a file of another district or month, stores the results, then
    // settles the flag of each batch touched. The refusals come before WczytajWyniki, so a refused
    // file changes no results.
    void ComWczytWynik() {
        if (o.DataPartia->pusty()) return;
        // Declared outside the try block so that the catch below can still hide the waiting frame
        // through it.
        wymiana::PrzebiegImportu przebieg(klawisze(), ui.FrameCzekaj);
        try {
            const bool szyfr = wymiana::Szyfrowanie();
            // The number after the filter text selects the entry offered first: all files when
            // encryption is on, since the packed file is not a plain .txt, and text files
            // otherwise. The same option decides on unpacking.
            const auto plik = plikImportu({QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt"), szyfr ? 1 : 2}, szyfr);
            if (!plik) return o.TrybWczytania.clear();
            const QStringList linie = wymiana::CzytajLinie(*plik);
            przebieg.pokazCzekanie();
            const wspolne::UkladWynikow& u = UkladWynikowSerologii();
            const wspolne::NaglowekWynikow n = wspolne::ZnajdzNaglowek(linie, u);
            // A header search stopped by an empty line ends the import without a message. It is
            // tested before the line index, which would otherwise report a bad format.
            if (n.pustaLinia) return o.TrybWczytania.clear();
            if (n.linia < 0) {
                przebieg.ukryjCzekanie();
                return wymiana::PokazZlyFormat();
            }
            const QString kod = kodAktywny();
            // The codes are compared as text, so the header must carry the district code in
            // exactly the form the window uses.
            if (n.powiat != kod) {
                o.TrybWczytania.clear();
                przebieg.ukryjCzekanie();
                return PokazOstrzezenie(QStringLiteral("Wczytywany plik zawiera wyniki przeznaczone dla powiatu: ") + n.powiat +
                                            QStringLiteral("\nPrzerywam wczytywanie pliku!"),
                                        wspolne::Ostrzezenie);
            }
            // Year and month are compared together: a header date of 15 March 2024 gives "202403",
            // which fits any working day of that month but not March 2023. An unreadable date
            // gives an empty text and is refused by the second condition, even if the working date
            // were invalid too and both texts were equal.
            const QString miesiacPliku = CzytajDate(n.data).value_or(QDate()).toString(QStringLiteral("yyyyMM"));
            if (miesiacPliku != o.dataRobocza().toString(QStringLiteral("yyyyMM")) || miesiacPliku.isEmpty()) {
                o.TrybWczytania.clear();
                przebieg.ukryjCzekanie();
                return PokazOstrzezenie(QStringLiteral("Wczytywany plik zawiera wyniki z miesiąca: ") + miesiacPliku +
                                            QStringLiteral("\nZmień datę i wczytaj ponownie!"),
                                        wspolne::Ostrzezenie);
            }
            // Only districts whose voivodeship code is "24" take the results date from the file;
            // for the others SprawdzKompletWynikow may obtain one through NowaDataWynikow.
            const QString dataWynikow = wspolne::Wojewodztwo(kod) == QLatin1String("24") ? n.dataWynikow : QString();
            // Reading starts on the line after the header: a header at index 4 means the first
            // result is looked for at index 5.
            const wspolne::WynikWczytania w = wspolne::WczytajWyniki(g().BazaProgramu, linie, n.linia + 1, u);
            // An ear-tag number that does not fit its herd seat ends the import here, before the
            // loop below, so no batch gets its results flag or date changed by this run.
            if (w.koniec == wspolne::WynikWczytania::Niezgodnosc) {
                o.TrybWczytania.clear();
                przebieg.ukryjCzekanie();
                return PokazInfo(QStringLiteral("Wczytywany wynik dla numeru kolczyka: ") + w.kolczyk +
                                     QStringLiteral(", nie pasuje do siedziby stada o numerze: ") + w.nrGospod +
                                     QStringLiteral("\nPrawdopodobnie występuje ten sam nr kolczyka w różnych siedzibach stad!\n"
                                                    "W zestawieniach znajduje się raport 'Kolczyki występujące wielokrotnie', "
                                                    "który pozwoli w rozwiązaniu problemu.\nPrzerywam wczytywanie wyników!"),
                                 QStringLiteral("INFORMACJA"));
            }
            // An empty line ends the results as the end of the file does: what was read
            // before it still decides each batch's completeness.
            if (w.koniec == wspolne::WynikWczytania::PustaLinia) o.TrybWczytania.clear();
            // Each batch settled below shows its own message, so the frame has to be gone before
            // the loop.
            przebieg.ukryjCzekanie();
            for (qint64 partia : w.partie) SprawdzKompletWynikow(partia, dataWynikow);
        } catch (const Blad& b) {
            o.TrybWczytania.clear();
            przebieg.ukryjCzekanie();
            wymiana::PokazBladImportu(b);
        }
    }

    // The batch's results flag and results date after its results were read.
    void SprawdzKompletWynikow(qint64 partia, const QString& dataWynikow) {
        // The batch is looked up by number to get its row id, which the update needs, and the
        // results date stored so far. A number with no row in the month's database is skipped
        // silently.
        const sql::Database& baza = g().BazaProgramu;
        const auto wiersz = baza.first(QStringLiteral("SELECT ") + baza.idSelect() + QStringLiteral(", DataWyniki FROM Partia WHERE Partia = ?"), {partia});
        if (!wiersz) return;
        const qint64 id = wiersz->value(sql::Wiersz).toLongLong();
        const bool komplet = wspolne::KompletWynikow(baza, partia, UkladWynikowSerologii(), [this] {
            o.Klawisze(true, true);
            PokazBlad(QStringLiteral("Powiadom programistę!"));
        });
        const bool woj24 = wspolne::Wojewodztwo(kodAktywny()) == QLatin1String("24");
        // All changes are gathered first and written in one update, so the flag and the date
        // cannot be stored one without the other.
        QVariantMap zmiany;
        if (komplet) {
            zmiany.insert(QStringLiteral("Wyniki"), QStringLiteral("T"));
            // The batch becomes the current row before any question about its date, so the
            // operator sees which batch is meant. A batch not in the grid gives a negative index:
            // its flag is still set, but no date is asked for.
            const int i = o.DataPartia->znajdz(QStringLiteral("Partia"), partia);
            if (i >= 0) {
                o.DataPartia->ustawPozycje(i);
                ZaznaczWiersz(ui.DBGridPartia);
                // The stored date is passed along; when NowaDataWynikow returns nothing the date
                // in the database stays untouched.
                if (!woj24)
                    if (const auto d = wspolne::NowaDataWynikow(partia, wymiana::TekstPola(*wiersz, QStringLiteral("DataWyniki"))))
                        zmiany.insert(QStringLiteral("DataWyniki"), *d);
            }
        } else {
            // An incomplete batch has its flag cleared rather than left alone, so a "T" from an
            // earlier read does not survive.
            zmiany.insert(QStringLiteral("Wyniki"), QVariant());
        }
        // Stands outside the completeness branch on purpose of the data: in voivodeship 24 the
        // file's date is stored for incomplete batches too. An unreadable date leaves the stored
        // one as it was.
        if (woj24)
            if (const auto d = CzytajDate(dataWynikow)) zmiany.insert(QStringLiteral("DataWyniki"), *d);
        baza.update(QStringLiteral("Partia"), id, zmiany);
        // A complete batch was made the current row above, so refreshing that row is enough. An
        // incomplete one need not be current, so the whole list is read again, with the current
        // row's id passed along.
        if (komplet) o.DataPartia->odswiezBiezacy();
        else o.DataPartia->odswiez(o.DataPartia->id());
        PokazInfo(QStringLiteral("Wyniki zostały wczytane do partii nr: ") + QString::number(partia) +
                      (komplet ? QStringLiteral("\nPartia zawiera komplet wyników!\nUstawiam znacznik 'Wyniki' na Tak!")
                               : QStringLiteral("\nUwaga! Wyniki w partii nie są kompletne!")),
                  QStringLiteral("INFORMACJA"));
    }

    // ------------------------------------------------------------ order files in

    // The duplicate scan of a file before its import; true when the import must not start.
    bool czyWczytIstn(const QString& plik, const wspolne::UkladDuplikatow& u) {
        return wspolne::CzyWczytIstn(g().BazaProgramu, plik, u, ui.FrameCzekaj);
    }
    // The default layout describes order files; the collector import passes its own layout to the
    // same scan.
    bool CzyWczytIstnP(const QString& plik) { return czyWczytIstn(plik, wspolne::UkladDuplikatow{}); }

    // Fills the current batch with the herd seats and samples of an order file. The batch must
    // exist and have no herd seats yet, and the duplicate scan runs before the database is
    // written.
    void ComPlik() {
        if (o.DataPartia->pusty()) return wspolne::PokazBrakPartiiDoWczytania();
        // This label is read back further down as the number of the batch to import into, so it
        // must be set from the current row first.
        ui.LabPartia->setText(o.DataPartia->tekst(QStringLiteral("Partia")));
        if (!o.DataPartiaG->pusty()) return wspolne::PokazPartiaMaSiedziby();
        wymiana::PrzebiegImportu przebieg(klawisze(), ui.FrameCzekaj);
        try {
            // The file is read without unpacking when the operator picks it; during an automatic
            // read it is the path ComWczytPart already unpacked.
            const auto plik = plikImportu({QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt"), 2}, false);
            if (!plik) return o.TrybWczytania.clear();
            if (CzyWczytIstnP(*plik)) return;
            const QStringList linie = wymiana::CzytajLinie(*plik);
            przebieg.pokazCzekanie();
            const qint64 partia = CalkowitaWpisana(ui.LabPartia->text(), Gramatyka::Przecinkowa).value_or(0);
            // The current row can be dereferenced because an empty batch list was turned away at
            // the start. An unreadable sampling date is passed on as an invalid QDate.
            const QDate dataPobr = CzytajDate(wymiana::TekstPola(*o.DataPartia->biezacy(), QStringLiteral("DataPobr"))).value_or(QDate());
            const wspolne::WczytanaPartia w = wspolne::WczytajPlikPartiiZWynikami(g().BazaProgramu, linie, partia, dataPobr, kodAktywny(), o.dataRobocza());
            if (w.pustaLinia) o.TrybWczytania.clear();
            if (!w.siedziby.isEmpty()) {
                // The last herd seat imported becomes the current one. The source has to be
                // refreshed before the search, as it does not hold the new rows until then.
                ui.TextNrPartiiG->setText(QString::number(w.siedziby.last()));
                o.DataPartiaG->odswiez();
                const int i = o.DataPartiaG->znajdz(QStringLiteral("PartiaG"), w.siedziby.last());
                if (i >= 0) o.DataPartiaG->ustawPozycje(i);
            }
            przebieg.ukryjCzekanie();
            // Messages wait until the grid shows the new herd seats and the waiting frame is
            // hidden. A missing header is reported after them.
            for (const QString& m : w.komunikaty) PokazInfo(m, QStringLiteral("INFORMACJA"));
            if (!w.naglowek) wymiana::PokazZlyFormat();
        } catch (const Blad& b) {
            o.TrybWczytania.clear();
            przebieg.ukryjCzekanie();
            wymiana::PokazBladEksportu(b);
        }
    }

    // A new batch started from the header of an order file.
    void ComWczytPart() {
        // Only fills the batch frame; the batch is stored when the operator saves it. Refusals
        // after the frame has opened must therefore cancel it or lead the operator to its cancel
        // button.
        try {
            const bool szyfr = wymiana::Szyfrowanie();
            const auto wybrany = wymiana::WybierzOdczyt(&o, {QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt"), szyfr ? 1 : 2});
            if (!wybrany) return;
            const QString plik = wymiana::PlikDoOdczytu(*wybrany, szyfr);
            const QStringList linie = wymiana::CzytajLinie(plik);
            // Remembers the unpacked path for later reads. By itself this starts nothing:
            // plikImportu uses it only once TrybWczytania is "WczytAuto".
            sciezkaTag = plik;
            QString naglowek;
            // The first line with the batch mark is taken as the header and the search stops
            // there, so later marked lines have no effect.
            for (const QString& l : linie) {
                const QString d = wymiana::Dopelnij(l, 5);
                if (wymiana::Znacznik(d, wspolne::ZnacznikPartii)) {
                    naglowek = d;
                    break;
                }
            }
            if (naglowek.isEmpty()) return wymiana::PokazZlyFormat();
            // Fields are taken by position, so their order in the file is fixed: for example, a
            // header whose field 2 is "35" puts 35 into TextIloscProbek.
            auto pole = [&](int n) { return wymiana::Pole(naglowek, n); };
            o.nowaPartia();
            ui.TextPowiat->setText(pole(1));
            ui.TextIloscProbek->setText(pole(2));
            ui.ComboLecznica->setCurrentText(pole(3));
            ui.ComboLekarz->setCurrentText(pole(4));
            ui.ComboKodKraju->setCurrentText(pole(5));
            ui.ComboTkanka->setCurrentText(pole(6));
            ui.TextDataPobr->setText(pole(7));
            const QString kod = kodAktywny();
            // A foreign district leaves the frame open with the file's values and moves the focus
            // to cancel, whereas a bad date or month below cancels the new batch outright. The
            // remaining fields are not filled in.
            if (ui.TextPowiat->text() != kod) {
                wymiana::PokazInnyPowiat(kod, ui.TextPowiat->text());
                ui.ComAnulujFr->setFocus();
                return;
            }
            // Read back from the box rather than from the field, so the check applies to what the
            // operator will see and save.
            const auto data = DataPola(ui.TextDataPobr->text());
            if (!data) {
                o.anulujPartie();
                return wymiana::PokazZlyFormat();
            }
            if (!wymiana::TenSamMiesiac(*data, o.dataRobocza())) {
                wymiana::PokazInnyMiesiac(data->toString(QStringLiteral("MM")));
                o.anulujPartie();
                return;
            }
            ui.TextUwagi->setPlainText(pole(8));
            // The question is switched off only while the file sets the tick. setChecked emits its
            // signals before it returns, so the flag can be restored right after and a change made
            // by the operator still asks.
            o.PytajOUzdrowienie = false;
            ui.CheckNaUzdr->setChecked(pole(9) == QLatin1String("T"));
            o.PytajOUzdrowienie = true;
            ui.TextOznKod->setText(pole(10));
            ui.CheckPoPoronieniu->setChecked(pole(11) == QLatin1String("T"));
            ui.CheckWyjasniajace->setChecked(pole(12) == QLatin1String("T"));
            // Fields 13 and 14 are used only for voivodeship code "30"; elsewhere these two boxes
            // keep what the new batch gave them.
            if (wspolne::Wojewodztwo(kod) == QLatin1String("30")) {
                ui.ComboCelBadania->setCurrentText(pole(13));
                ui.ComboProbkePobrano->setCurrentText(pole(14));
            }
            // Comes last, after all refusals, so a refused header does not arm the automatic read.
            // CheckNast is unticked and locked because the next step is then the read of the
            // remembered file.
            if (ui.CheckWczyt->isChecked()) {
                o.TrybWczytania = QStringLiteral("WczytAuto");
                ui.CheckNast->setChecked(false);
                ui.CheckNast->setEnabled(false);
            }
        } catch (const Blad& b) {
            wymiana::PokazBladImportu(b);
        }
    }

    // ------------------------------------------------------------ collector files

    static void pokaz(const QList<msg::Box>& komunikaty) {
        // Shows the boxes one after another in list order; the answers are not used.
        for (const msg::Box& b : komunikaty) msg::ask(b);
    }

    // Works in two stages: PlanujKolektor turns the lines into a plan with possible refusals, and
    // ZapiszKolektor writes only an accepted plan. The file is always chosen by the operator, even
    // while an automatic read is pending.
    void ComKolektor2011() {
        wymiana::PrzebiegImportu przebieg(klawisze(), ui.FrameCzekaj);
        try {
            const auto plik = wymiana::WybierzOdczyt(&o, {QStringLiteral("All Files (*.*)|*.*|Tekst (*.SER)|*.SER"), 2});
            if (!plik) return o.TrybWczytania.clear();
            if (czyWczytIstn(*plik, wspolne::UkladDuplikatowKolektora())) return;
            const QStringList linie = wymiana::CzytajLinie(*plik);
            przebieg.pokazCzekanie();
            const QString kod = kodAktywny();
            const QDate robocza = o.dataRobocza();
            // The plan is checked against the permanent database and the "Stado" path for this
            // district and the year of the working date, so the working date decides which herds
            // are looked up.
            const wspolne::PlanKolektora plan = wspolne::PlanujKolektor(linie, kod, robocza, g().BazaStale,
                                                                        db::SciezkaRoku(QStringLiteral("Stado"), kod, robocza.year()));
            przebieg.ukryjCzekanie();
            if (!plan.przeczytane) return wymiana::PokazZlyFormat();
            // The plan's own messages come first because they precede the reason for the refusal.
            // A wrong month ends here; any other refusal is handled below as a foreign district.
            if (plan.odmowa != wspolne::PlanKolektora::Brak) {
                pokaz(plan.komunikaty);
                if (plan.odmowa == wspolne::PlanKolektora::Miesiac) return wymiana::PokazInnyMiesiac(plan.miesiacOdrzucony);
                // The batch frame keeps the file's values for the operator to correct or cancel.
                przebieg.zostawKlawisze();
                o.nowaPartia();
                const wspolne::PartiaKolektora& p = plan.odrzucona;
                ui.TextPowiat->setText(p.powiat);
                ui.TextDataPobr->setText(p.dataPobr);
                ui.ComboLecznica->setCurrentText(p.lecznica);
                ui.ComboLekarz->setCurrentText(p.lekarz);
                // Country and tissue are constants here, not values taken from the rejected plan.
                ui.ComboKodKraju->setCurrentText(QStringLiteral("PL"));
                ui.ComboTkanka->setCurrentText(QStringLiteral("krew"));
                wymiana::PokazInnyPowiat(kod, p.powiat);
                ui.ComAnulujFr->setFocus();
                return;
            }
            // The first database write of this import; everything above may return without leaving
            // a trace in the batches.
            const wspolne::ZapisKolektora z = wspolne::ZapiszKolektor(g().BazaProgramu, plan);
            o.TrybEdycji.clear();
            // A negative batch number means there is no batch to move to, so the grids stay where
            // they are while the messages below are still shown.
            if (z.partia >= 0) pokazPartie(z.partia, z.partiaG);
            pokaz(plan.komunikaty);
            for (const QString& m : z.istniejace) PokazInfo(m, QStringLiteral("INFORMACJA"));
        } catch (const Blad& b) {
            o.TrybWczytania.clear();
            przebieg.ukryjCzekanie();
            wymiana::PokazBladEksportu(b);
        }
    }

    // The window shows the batch with its herd seats in id order, the given one current.
    void pokazPartie(qint64 partia, qint64 partiaG) {
        wspolne::PokazPartieZKolektora(oknoWymiany(), ui.DBGridPartia, partia);
        // The position can be set only after the call above has bound the batch's herd seats. A
        // negative partiaG leaves the position alone and empties the herd-seat label and box
        // below.
        if (partiaG >= 0) o.DataPartiaG->ustawPozycje(o.DataPartiaG->znajdz(QStringLiteral("PartiaG"), partiaG));
        ZaznaczWiersz(ui.DBGridPartiaG);
        ui.LabPartia->setText(QString::number(partia));
        ui.LabPartiaG->setText(partiaG >= 0 ? QString::number(partiaG) : QString());
        ui.TextNrPartiiG->setText(ui.LabPartiaG->text());
    }

    // ------------------------------------------------------------ laboratory-system XML

    // The groups of one herd seat, one per kind of test it has samples for.
    QStringList grupyCelab(const sql::Row& partia, const sql::Row& siedziba, const QString& sha1) {
        // An empty list tells the caller that the herd seat has no sample flagged for any kind of
        // test. A sample flagged for several kinds appears in each of their groups.
        const sql::Database& baza = g().BazaProgramu;
        QStringList grupy;
        for (const wspolne::RodzajCelab& r : wspolne::RodzajeCelab()) {
            QStringList warunki;
            // Column names cannot be bound as parameters, so they are quoted into the text. Flags
            // A and B give A = 'T' OR B = 'T', with the names quoted.
            for (const QString& f : r.flagi) warunki << sql::Database::q(f) + QStringLiteral(" = 'T'");
            // The parentheses keep the OR list under the herd-seat condition; without them,
            // samples of other herd seats would match on any flag after the first. The row id
            // settles the order of equal NrStado values.
            const auto probki = baza.select(QStringLiteral("SELECT * FROM Badanie WHERE PartiaG = ? AND (") + warunki.join(QStringLiteral(" OR ")) +
                                                QStringLiteral(") ORDER BY NrStado, ") + baza.id(),
                                            {siedziba.value(QStringLiteral("PartiaG"))});
            if (probki.isEmpty()) continue;
            wspolne::GrupaCelab gr;
            gr.porzadek = r.porzadek;
            gr.kod = r.kod;
            gr.dataPobr = CzytajDate(wymiana::TekstPola(partia, QStringLiteral("DataPobr"))).value_or(QDate());
            gr.partiaG = siedziba.value(QStringLiteral("PartiaG")).toLongLong();
            gr.powiat = partia.text(QStringLiteral("Powiat"));
            gr.nip = wspolne::NipDoCelab(g().BazaStale, gr.powiat);
            gr.uwagi = siedziba.text(QStringLiteral("Uwagi"));
            gr.sha1 = sha1;
            gr.miejscowosc = siedziba.text(QStringLiteral("MiejscowoscPobr"));
            gr.wlasciciel = siedziba.text(QStringLiteral("Wlasciciel"));
            gr.nrPosesja = siedziba.text(QStringLiteral("NrPosesja"));
            gr.nrGospod = siedziba.text(QStringLiteral("NrGospod"));
            for (const sql::Row& p : probki)
                gr.probki << wspolne::ProbkaCelab{p.text(QStringLiteral("NrStado")), p.text(QStringLiteral("Plec")),
                                                  p.text(QStringLiteral("WiekTyp")), wymiana::TekstPola(p, QStringLiteral("Wiek")),
                                                  p.text(QStringLiteral("Ciaza")), p.text(QStringLiteral("NrKolczyka")),
                                                  p.text(QStringLiteral("Gatunek")), {}, {}};
            grupy << wspolne::GrupaCelabTekst(gr);
        }
        return grupy;
    }

    // The batch on screen as the laboratory system's import file; the file appears only
    // complete, and any failure leaves none.
    void ZapiszPlikCelab() {
        // Builds the whole text in memory, in the order header, groups of each herd seat, closing
        // part, and writes it with a single call at the end.
        ZrodloDanych* G = o.DataPartiaG;
        try {
            const auto partia = o.DataPartia->biezacy();
            // A missing batch or an empty herd-seat list is thrown, so that it reaches the
            // operator through the same error message as other failures. It also guarantees at
            // least one row for the positioning at the end.
            if (G->pusty() || !partia) throw BladBrakRekordu();
            // Held in an optional so that it can be ended before the closing question; an early
            // return or an exception ends it through its destructor.
            std::optional<wymiana::Klepsydra> kursor(std::in_place);
            const QDate data = CzytajDate(wymiana::TekstPola(*partia, QStringLiteral("DataPobr"))).value_or(QDate());
            // Batch 12 sampled on 5 March 2024 gives CT_Serologia_Partia12_DataPobrania2024-03-05.
            // An unreadable date leaves nothing after "DataPobrania".
            const QString nazwa = QStringLiteral("CT_Serologia_Partia") + partia->text(QStringLiteral("Partia")) +
                                  QStringLiteral("_DataPobrania") + data.toString(QStringLiteral("yyyy-MM-dd"));
            const QString folder = wymiana::UtworzFolderDnia(o.dataRobocza());
            // The folder and the name are joined with nothing between them, so the folder text has
            // to end with a separator.
            const auto sciezka = wymiana::WybierzZapis(&o, folder + nazwa, {QStringLiteral("All Files (*.*)|*.*|Plik XML (*.xml)|*.xml"), 2});
            if (!sciezka) return;
            const wspolne::UstawieniaCelab u = wspolne::UstawieniaCelabu();
            QString tekst = wspolne::NaglowekCelab(u, wspolne::LekarzDoCelab(g().BazaStale, partia->text(QStringLiteral("Lekarz"))));
            bool wszystkie = true;
            // Rows are read by index, so the grid's current herd seat does not move while the text
            // is built.
            for (int i = 0; i < G->ile(); ++i) {
                const QStringList grupy = grupyCelab(*partia, G->wiersz(i), u.sha1);
                tekst += grupy.join(QString());
                if (!grupy.isEmpty()) continue;
                // A herd seat without groups does not stop the export: the file is still written
                // after the warning, but the success question at the end is skipped.
                wszystkie = false;
                PokazInfo(QStringLiteral("Uwaga!\nW siedzibie stada ") + G->wiersz(i).text(QStringLiteral("NrGospod")) +
                              QStringLiteral(" brak zdefiniowanych próbek!\nUtworzony plik będzie nieprawidłowy!\n"
                                             "Uzupełnij próbki i wygeneruj plik ponownie!"),
                          QStringLiteral("INFORMACJA"));
            }
            tekst += wspolne::KoniecCelab();
            wspolne::ZapiszPlikCelab(*sciezka, tekst);
            kursor.reset();
            // The last index is valid because the list was found non-empty at the start.
            G->ustawPozycje(G->ile() - 1);
            ZaznaczWiersz(ui.DBGridPartiaG);
            if (!wszystkie) return;
            if (Pytanie(QStringLiteral("Eksport danych zakończony powodzeniem!\nWszystkie siedziby stad z partii nr ") +
                            partia->text(QStringLiteral("Partia")) + QStringLiteral(" zostały zapisane do pliku:\n") +
                            places::local(*sciezka) +
                            QStringLiteral("\nCzy połączyć się z serwisem www, w celu załadowania danych na serwer ZHW?"),
                        TytulEksportu))
                desktop::openUrl(QUrl(u.strona));
        } catch (const Blad& b) {
            wymiana::PokazBladEksportu(b);
        }
    }

private:
    QString sciezkaTag;  // the file the header import read, for the automatic import
    FormPartia& o;
    Ui::FormPartia& ui;
};

// Names both types for the shared template here because the full definition of StronaPlikowa is
// visible only in this source; other code needs just this function.
void PodlaczWymianePlikow() { wspolne::UstawStronePlikowa<StronaPlikowa, FormPartia>(); }

}  // namespace tavrel::serologia
