// The file side of the vaccination window: the fair-copy record file of the current record,
// the day and month files of the fair copies (each offered for mailing to the Aujeszky
// laboratory) and the import of such a file with its pre-analysis. The formats it calls live
// in plik_szczepien.h and core/exchange; this part only reads the window's controls, calls
// them and shows what they answer.
#include "programmes/vaccination/FormPartiaSzczepPliki.h"
#include "platform/desktop/okna/odmowa.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/poczta.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/partie.h"
#include "programmes/common/rejestr_stron.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/vaccination/FormPartiaSzczep.h"
#include "programmes/vaccination/plik_szczepien.h"
#include "programmes/vaccination/szczepienia.h"
#include "ui_FormPartiaSzczep.h"

#include <QApplication>

namespace tavrel::szczepienia {

namespace {

// Descriptions and patterns alternate between the bars, so this one string holds two filters. Both
// export dialogs share it; the import dialog has its own text.
const QString Filtr = QStringLiteral("All Files (*.*)|*.*|Plik tekstowy (*.txt)|*.txt");

// The recipient of the files: the Aujeszky laboratory address, or the placeholder after the
// box that says none is known.
QString adresatAuj() {
    QString adres;
    // A missing row and a blank address end alike: the text stays empty and the box below is
    // shown. Trimming makes an address of nothing but spaces count as blank.
    if (const auto r = g().BazaStale.first(QStringLiteral("SELECT MailLabAuj FROM PODATNIK")))
        adres = r->text(QStringLiteral("MailLabAuj")).trimmed();
    if (!adres.isEmpty()) return adres;
    PokazKomunikat(QStringLiteral("Brak adresata wiadomości w bazie danych!\n"
                                  "Wpisz adres email ręcznie przed wysłaniem wiadomości\n"
                                  "lub w oknie użytkownik uzupełnij adres Laboratorium/PIW Aujeszky!"));
    return wymiana::AdresatLubZastepczy(adres);
}

// Writes the lines; a value holding "|" refuses the file, named.
bool zapiszLinie(const QString& sciezka, const std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator>& linie) {
    // The refusal is tested before the write, so refused lines never reach ZapiszLinie. The false
    // tells the caller to stop without offering the mail.
    if (const auto* n = std::get_if<wymiana::NiedozwolonySeparator>(&linie)) {
        wymiana::PokazNiedozwolonySeparator(*n);
        return false;
    }
    wymiana::ZapiszLinie(sciezka, std::get<wymiana::Linie>(linie));
    return true;
}

}  // namespace

// Works on the window's private controls and record source, which the friend declaration in the
// window's class opens to it. It keeps no data of its own between calls: each action reads the
// window and the database afresh, and one object serves one window.
class StronaPlikowaSzczep {
public:
    // The window's Ui object must already exist here, because the reference is taken from its
    // pointer at once.
    explicit StronaPlikowaSzczep(FormPartiaSzczep& okno) : o(okno), ui(*okno.ui) {}

    // The window is the context of each connection, so Qt drops them when it is destroyed. The
    // lambdas hold this object's pointer, so it must live as long as the buttons can be clicked. A
    // second call would connect the buttons twice and run each action twice per click.
    void podlacz() {
        QObject::connect(ui.ComMail, &QPushButton::clicked, &o, [this] { ComMail(); });
        QObject::connect(ui.ComWyslijDzien, &QPushButton::clicked, &o, [this] { WyslijSzczepienia(QStringLiteral("DZIEN")); });
        QObject::connect(ui.ComWyslijMC, &QPushButton::clicked, &o, [this] { WyslijSzczepienia(QStringLiteral("MC")); });
        QObject::connect(ui.ComWczytPart, &QPushButton::clicked, &o, [this] { ComWczytPart(); });
    }

    // Gives the import guard a way to switch the list's buttons without knowing the window. The
    // second argument stays false, as in the other calls here. The returned function holds this
    // object's pointer and must not outlive it.
    std::function<void(bool)> klawisze() {
        return [this](bool w) { o.Klawisze(w, false); };
    }

    // The fair-copy record file of the current record, offered for mailing.
    void ComMail() {
        if (o.DataPartia->pusty()) {
            PokazKomunikat(QStringLiteral("Brak danych do wysłania!"), QStringLiteral("EKSPORT"), msg::Icon::Information);
            return;
        }
        // Only the exact text "T" passes; a record with any other value is turned away before a
        // folder or file is made.
        if (o.DataPartia->tekst(QStringLiteral("Czystopis")) != QLatin1String("T")) {
            PokazInfo(QStringLiteral("Próba wysłania partii która nie jest czystopisem!\nUstaw czystopis i wyślij ponownie!"),
                      QStringLiteral("INFORMACJA"));
            return;
        }
        try {
            // Held in an optional so that reset() can end it before the question below; an early
            // return or an exception ends it through the destructor.
            std::optional<wymiana::Klepsydra> kursor(std::in_place);
            const auto partia = o.DataPartia->biezacy();
            if (!partia) throw BladBrakRekordu();
            const QDate robocza = o.dataOkna();
            const QString folder = wymiana::UtworzFolderDnia(robocza);
            // The folder text goes straight in front of the proposed name with no separator added
            // here, so it has to end with one. The user may still choose another path, and the
            // answer is what gets written.
            const auto sciezka = wymiana::WybierzZapis(
                &o, folder + NazwaPlikuPartii(partia->text(QStringLiteral("Partia")), robocza, partia->text(QStringLiteral("POWIAT")), WersjaPliku()),
                {Filtr, 2});
            // A cancelled dialog ends the export quietly, before any record is read.
            if (!sciezka) return;
            // The record is read again from the database by its key, not taken from the grid row.
            // id() gives the key column's name and the value is bound to the question mark.
            const auto rekordy = CzytajSzczepienia(g().BazaProgramu, g().BazaProgramu.id() + QStringLiteral(" = ?"), {o.DataPartia->id()});
            if (!zapiszLinie(*sciezka, LinieSzczepien(rekordy, ZnacznikSzczepien))) return;
            kursor.reset();
            // The file is already on disk at this point, so answering no gives up the mail but
            // keeps the file.
            if (!Pytanie(QStringLiteral("Plik przygotowany do wysłania!\nCzy wysłać teraz?"), QStringLiteral("Wysyłanie!"))) return;
            // The address is looked up only after a yes, so the box about a missing one never
            // troubles a user who just wants the file.
            Send_Mail(adresatAuj(),
                      TematPliku(partia->text(QStringLiteral("POWIAT")),
                                 QStringLiteral(", data szczepienia: ") +
                                     wspolne::TekstWartosci(partia->value(QStringLiteral("DataSzczep")), sql::Typ::Date)),
                      QStringLiteral(" "), *sciezka);
        } catch (const Blad& b) {
            wymiana::PokazBladEksportu(b);
        }
    }

    // The day ("DZIEN") or month (any other text) file of the fair copies, offered for mailing.
    void WyslijSzczepienia(const QString& rodzaj) {
        // An empty list refuses the month file too: the subject's county code is later taken from
        // the current record.
        if (o.DataPartia->pusty()) {
            PokazKomunikat(QStringLiteral("Brak danych do eksportu!"), QStringLiteral("EKSPORT"), msg::Icon::Information);
            return;
        }
        const bool dzien = rodzaj == QLatin1String("DZIEN");
        // Shared by the normal end and the catch, so a failure halfway does not leave the frames
        // over the list. Hiding a frame that was never shown does nothing.
        auto ukryj = [this] {
            ui.FrameCzekaj->hide();
            ui.FrameDoDAD->hide();
        };
        try {
            const sql::Database& b = g().BazaProgramu;
            const QString kod = wspolne::KodAktywny();
            const QDate robocza = o.dataOkna();
            QString warunek, przyrostek, pytanie, nazwa, porzadek;
            QVariantList parametry;
            if (dzien) {
                // The day is the vaccination date of the current record, not the working date; the
                // working date picks only the folder. A record without a valid date cannot name a
                // day, so the export stops.
                const QDate d = DataZWartosci(o.DataPartia->pole(QStringLiteral("DataSzczep")));
                if (!d.isValid()) throw BladBrakRekordu();
                const QString tekst = dataTekst(d);
                warunek = QStringLiteral("DataSzczep = ?");
                parametry = {d};
                porzadek = QStringLiteral("Partia");
                przyrostek = QStringLiteral(", data szczepienia: ") + tekst;
                pytanie = QStringLiteral("Czy na pewno utworzyć plik z siedzib stad szczepionych dnia: ") + tekst + u'?';
                nazwa = NazwaPlikuDnia(d, kod, WersjaPliku());
            } else {
                // The month leaves the condition, its parameters and the order empty, and the
                // queries below then run over the whole month's table.
                przyrostek = QStringLiteral(", cały miesiąc");
                pytanie = QStringLiteral("Czy na pewno utworzyć plik ze wszystkich danych aktualnie ustawionego miesiąca?");
                nazwa = NazwaPlikuMiesiaca(robocza, kod, WersjaPliku());
            }
            // For a day this gives " AND DataSzczep = ?", for a month an empty text, so one query
            // text serves both. The leading AND means it must always follow another condition.
            const QString gdzie = warunek.isEmpty() ? QString() : QStringLiteral(" AND ") + warunek;
            // NULL needs its own test, since in SQL NULL <> 'T' is not true and such a row would
            // slip through. The brackets keep the date condition applied to both halves of the OR.
            const auto brudnopis = b.first(QStringLiteral("SELECT Partia FROM Partia WHERE (Czystopis IS NULL OR Czystopis <> 'T')") +
                                               gdzie + QStringLiteral(" ORDER BY ") +
                                               (porzadek.isEmpty() ? b.id() : porzadek + QStringLiteral(", ") + b.id()),
                                           parametry);
            // One unfinished record stops the whole file. If a day holds batches 4 with "T", 7
            // with another mark and 9 with NULL, the order by Partia makes 7 the one named; once 7
            // is corrected, the next try names 9.
            if (brudnopis) {
                const QString nr = brudnopis->text(QStringLiteral("Partia"));
                // the batch's row marked under the box, its correction's button focused after it
                const int w = o.DataPartia->znajdz(QStringLiteral("Partia"), nr.toLongLong());
                // A negative index means the batch is not in the list; the position then stays
                // where it was.
                if (w >= 0) o.DataPartia->ustawPozycje(w);
                ZaznaczWiersz(ui.DBGridPartia);
                PokazOdmowe(&o, OdmowaInformacja(0,
                                                 QStringLiteral("Przerywam wysyłanie z powodu braku kompletu danych w partii nr: ") + nr +
                                                     QStringLiteral("\nUstaw czystopis i wyślij ponownie!"),
                                                 QStringLiteral("ComPopraw")));
                return;
            }
            // Asked only after the search for unfinished records, so a yes is never followed by
            // that refusal.
            if (!Pytanie(pytanie, QStringLiteral("PYTANIE!"))) return;
            const QString folder = wymiana::UtworzFolderDnia(robocza);
            const auto sciezka = wymiana::WybierzZapis(&o, folder + nazwa, {Filtr, 2});
            if (!sciezka) return;
            for (QLabel* l : {ui.LabTab, ui.LabTabIl, ui.LabIl}) l->clear();
            ui.FrameCzekaj->show();
            ui.FrameCzekaj->raise();
            ui.FrameDoDAD->show();
            ui.FrameDoDAD->raise();
            // Lets the frames paint before the reading blocks the event loop. User input is held
            // back, so a second click cannot start another export inside this one.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            std::optional<wymiana::Klepsydra> kursor(std::in_place);
            // Uses the same range and parameters as the search above, with the mark turned round,
            // so the two queries speak of the same set of records.
            const auto rekordy =
                CzytajSzczepienia(b, QStringLiteral("Czystopis = 'T'") + gdzie, parametry, porzadek);
            // The records are already read here, so the bar goes straight to full: 12 records give
            // a range of 0 to 12 and the value 12.
            ui.ProgressBar1->setRange(0, int(rekordy.size()));
            ui.ProgressBar1->setValue(int(rekordy.size()));
            ui.LabTabIl->setText(u'(' + QString::number(rekordy.size()) + u')');
            ui.LabTab->setText(QString::number(rekordy.size()));
            const bool zapisany = zapiszLinie(*sciezka, LinieSzczepien(rekordy, ZnacznikMiesiaca(wspolne::DataRobocza())));
            kursor.reset();
            // The frames go before the result is tested, so neither a refused file nor the mail
            // question leaves them up.
            ukryj();
            if (!zapisany) return;
            if (!Pytanie(QStringLiteral("Plik przygotowany do wysłania!\nCzy wysłać teraz?"), QStringLiteral("Wysyłanie!"))) return;
            Send_Mail(adresatAuj(), TematPliku(o.DataPartia->tekst(QStringLiteral("POWIAT")), przyrostek), QStringLiteral(" "), *sciezka);
        } catch (const Blad& b) {
            // The exception may come before or after the frames were shown; hiding them first
            // keeps them from standing behind the error box.
            ukryj();
            wymiana::PokazBladEksportu(b);
        }
    }

    // The pre-analysis of a file: true when it must not be imported.
    bool CzyWczytIstnP(const QString& plik) {
        const bool wynik = wspolne::CzyWczytIstnNaglowki(
            g().BazaProgramu, plik, {ZnacznikSzczepien}, QStringLiteral("Wstępna analiza pliku!"),
            [](const sql::Row& r) { return PytanieAnalizy(ZWiersza(r)); },
            QStringLiteral("Być może plik został stworzony w starszej nieaktualnej już wersji programu! "), ui.FrameCzekaj);
        // The buttons come back whatever the answer, because a refused file ends the import right
        // after this. ComWczytPart switches them off again when it goes on.
        o.Klawisze(true, false);
        return wynik;
    }

    // The records of a record, day or month file read into the month's file.
    void ComWczytPart() {
        // Declared outside the try so that the catch can still use it to take the waiting frame
        // down.
        wymiana::PrzebiegImportu przebieg(klawisze(), ui.FrameCzekaj);
        try {
            const auto plik = wymiana::WybierzOdczyt(&o, {QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt"), 2});
            if (!plik) return;
            // The analysis comes before the buttons are locked and before anything is written, so
            // a refusal here leaves the month's records untouched.
            if (CzyWczytIstnP(*plik)) return;
            o.Klawisze(false, false);
            const QStringList linie = wymiana::CzytajLinie(*plik);
            przebieg.pokazCzekanie();
            const QString kod = wspolne::KodAktywny();
            const WynikWczytania w = WczytajSzczepienia(
                g().BazaProgramu, linie, kod, wspolne::DataRobocza(),
                [](const IstniejacaSiedziba& s) {
                    // No is the default button, and anything but an explicit yes counts as no.
                    return msg::ask({QStringLiteral("Wczytywanie danych z pliku!"), PytanieWczytania(s), msg::Icon::Information,
                                     msg::Buttons::YesNo, msg::Answer::No}) == msg::Answer::Yes;
                },
                [](const QString& powiat) {
                    PokazInfo(QStringLiteral("Wczytywany plik zawiera dane z kodem powiatu ") + powiat +
                                  QStringLiteral(".\nZmień kod powiatu z którym aktualnie chcesz pracować!"),
                              QStringLiteral("INFORMACJA"));
                });
            // The list is bound again only when something was saved, newest batch first, and then
            // moved to the last record written. Otherwise the user's place in the list is kept.
            if (w.zapisane > 0) {
                o.DataPartia->powiaz(g().BazaProgramu, QStringLiteral("Partia"), {}, {}, QStringLiteral("Partia DESC"));
                o.DataPartia->ustawPozycje(o.DataPartia->znajdzId(w.ostatniId));
                ui.LabPartia->setText(w.ostatniNr);
            }
            przebieg.ukryjCzekanie();
            // Tested before the count, so a file of another month is reported as such and not as a
            // wrong format, even though it may have saved nothing. The wrong-format box is left
            // for a file that saved nothing and named no other month.
            if (!w.innyMiesiac.isEmpty()) {
                wymiana::PokazInnyMiesiac(w.innyMiesiac);
                o.anuluj();
            } else if (w.zapisane == 0) {
                PokazOstrzezenie(QStringLiteral("Niepoprawny format wczytywanego pliku!\n"
                                                "Być może plik został utworzony w starszej, nieaktualnej już wersji programu!\n"
                                                "Sprawdź plik i wczytaj ponownie!"),
                                 QStringLiteral("WCZYTYWANIE"));
            }
            o.Klawisze(true, false);
            // Told last, after the buttons were switched on by hand; a path that leaves earlier
            // does not reach it.
            przebieg.zostawKlawisze();
        } catch (const Blad& b) {
            przebieg.ukryjCzekanie();
            wymiana::PokazBladImportu(b, true);
        }
    }

private:
    // Both members are references into the window, which owns the controls; nothing is freed here.
    FormPartiaSzczep& o;
    Ui::FormPartiaSzczep& ui;
};

// The class is local to this source file, so this call is how the rest of the program gets it
// attached to a window.
void PodlaczWymianePlikowSzczep() {
    wspolne::UstawStronePlikowa<StronaPlikowaSzczep, FormPartiaSzczep>();
}

}  // namespace tavrel::szczepienia
