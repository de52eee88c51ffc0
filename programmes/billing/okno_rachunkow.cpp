/*
 * Drives a saved-bills window around one data source, dane_, which is null until przygotuj()
 * creates it, so that call has to come before any other method that touches the list. powiaz()
 * then fills the grid, and the row current in dane_ is what editing, deleting, printing and export
 * start from. Both printouts pass through one working table, which is emptied, filled by a row
 * function of opis_ and handed to the report. The export reads the current row's whole month from
 * the bills database instead of from the grid.
 */
#include "programmes/billing/okno_rachunkow.h"

#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/poczta.h"
#include "core/robocze.h"
#include "core/slowniki.h"
#include "core/tabele.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/geometria/miejsce_wyboru.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/wydruk_rachunku.h"
#include "programmes/common/ramki_pod_listami.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>

namespace tavrel::rozliczenia {

namespace {

// Shared by the single bill and the month's summary, so each print empties it before inserting;
// otherwise rows of the previous printout would remain among the new ones.
const QString TabelaWydruku = QStringLiteral("RachunekL1L2L3");
const QString EksportDoPliku = QStringLiteral("EKSPORT DO PLIKU");

}  // namespace

// Only stores the description: the derived window has not created its controls yet, so looking any
// of them up has to wait for przygotuj().
OknoRachunkowZapisanych::OknoRachunkowZapisanych(OpisRachunkowZapisanych opis, QWidget* rodzic)
    : QDialog(rodzic), opis_(std::move(opis)) {}

// For controls every register must have. Callers cast the result with static_cast, which checks
// nothing, so the objectName must belong to a widget of the expected class. Optional controls are
// looked up with findChild directly.
QWidget* OknoRachunkowZapisanych::kontrolka(const char* nazwa) const {
    QWidget* w = findChild<QWidget*>(QString::fromLatin1(nazwa));
    Q_ASSERT(w);
    return w;
}

void OknoRachunkowZapisanych::przygotuj() {
    dane_ = new wspolne::ZrodloDanych(QStringLiteral("DataDane"), opis_.kolumny, this);
    dane_->ustawSiatke(static_cast<QTableView*>(kontrolka("DBGridPlan")));
    // The print choice stands over the window beside "Drukuj", out of the row of buttons: as
    // it opens, none of the other buttons moves.
    QWidget* wybor = kontrolka("FrameDruk");
    if (QBoxLayout* rzad = wspolne::UkladKontrolki(layout(), wybor)) rzad->removeWidget(wybor);
    wybor->hide();
    UkladajWyborWydruku(wybor, kontrolka("ComDrukuj"));
    kontrolka("FrameCzekaj")->hide();
    auto przycisk = [this](const char* n) { return static_cast<QPushButton*>(kontrolka(n)); };
    connect(przycisk("ComEdytuj"), &QPushButton::clicked, this, [this] { ComEdytuj_Click(); });
    connect(przycisk("ComUsun"), &QPushButton::clicked, this, &OknoRachunkowZapisanych::usun);
    connect(przycisk("ComDrukuj"), &QPushButton::clicked, this, &OknoRachunkowZapisanych::przelaczDruk);
    // Drukuj lets a Blad through, so it is caught here, before it could leave the slot into Qt's
    // event loop. The 0 is a placeholder for the ignored number, and false asks for the preview.
    connect(przycisk("ComDrRachunek"), &QPushButton::clicked, this, [this] {
        try {
            Drukuj(0, false);
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("DRUKOWANIE"));
        }
    });
    connect(przycisk("ComDrZestawienie"), &QPushButton::clicked, this, &OknoRachunkowZapisanych::zestawienie);
    // A register has its export button under one of two names; ComRachunek is tried first, and
    // ComWyslij is required only when that one is absent.
    auto* wyslij = findChild<QPushButton*>(QStringLiteral("ComRachunek"));
    if (!wyslij) wyslij = przycisk("ComWyslij");
    connect(wyslij, &QPushButton::clicked, this, &OknoRachunkowZapisanych::wyslij);
    connect(przycisk("ComZamk"), &QPushButton::clicked, this, &OknoRachunkowZapisanych::zamknij);
}

// The pairs come as (field, caption) but a Kolumna is filled caption first, hence the swap.
// Captions are read as UTF-8 because they may hold Polish letters; field names are plain Latin-1.
QList<wspolne::ZrodloDanych::Kolumna> KolumnyRachunkow(std::initializer_list<std::pair<const char*, const char*>> k) {
    QList<wspolne::ZrodloDanych::Kolumna> l;
    for (const auto& [pole, podpis] : k) l.append({QString::fromUtf8(podpis), QString::fromLatin1(pole)});
    return l;
}

// Call it from inside a catch block: the error comes from biezacyBlad(), not from a parameter.
void OknoRachunkowZapisanych::bladOperacji(const QString& tekst) {
    const Blad b = biezacyBlad();
    PokazInfo(tekst + NumerIOpis(b), EksportDoPliku);
}

void OknoRachunkowZapisanych::powiaz() {
    dane_->powiaz(g().BazaRachunek, opis_.tabela, {}, {}, QStringLiteral("RachNr DESC"));
}

void OknoRachunkowZapisanych::ustawBiezacy(int numer) { dane_->ustawPozycje(dane_->znajdz(QStringLiteral("RachNr"), numer)); }

void OknoRachunkowZapisanych::Klawisze(bool wlaczone, bool) {
    // Registers differ in which of these they have: a missing one is passed over.
    for (const char* n : {"ComZamk", "ComDrukuj", "ComRachunek", "ComWyslij", "ComUsun", "ComEdytuj", "ComWczytaj", "ComDodaj"})
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(n))) w->setEnabled(wlaczone);
}

void OknoRachunkowZapisanych::zamknij() {
    // The list keeps no rows of the bills database once the window is closed.
    try {
        // The condition matches no row, so the grid is emptied while still bound to its table;
        // powiaz() has to run again before the window can list bills.
        dane_->powiaz(g().BazaRachunek, opis_.tabela, QStringLiteral("1 = 0"));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("RACHUNEK"));
    }
    // Placed after the try block, so the window closes even when unbinding failed and its error
    // was shown.
    hide();
}

// The list runs by RachNr descending, so the next position holds a lower number. With bills 12,
// 11, 10 and position 1 (bill 11) current, position 2 is below the count of 3 and bill 10 opens;
// from there 3 < 3 fails and `numer` is made current again.
void OknoRachunkowZapisanych::edytujNastepny(int numer) {
    const int nastepny = dane_->pozycja() + 1;
    if (nastepny < dane_->ile()) {
        dane_->ustawPozycje(nastepny);
        ComEdytuj_Click();
        return;
    }
    ustawBiezacy(numer);
}

void OknoRachunkowZapisanych::usun() {
    // Without a current row there is no id to delete by, so the question is not even asked.
    if (dane_->pusty() || dane_->id() < 0) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć rachunek nr ") + dane_->tekst(QStringLiteral("RachNr")) + QStringLiteral("?"),
                 QStringLiteral("USUWANIE!")))
        return;
    try {
        const sql::Database& baza = dane_->baza();
        baza.exec(QStringLiteral("DELETE FROM ") + sql::Database::q(opis_.tabela) + QStringLiteral(" WHERE ") + baza.id() +
                      QStringLiteral(" = ?"),
                  {dane_->id()});
        // Read again only after the delete succeeded; on an error the list stays as it was.
        dane_->odswiez();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("USUWANIE!"));
    }
}

void OknoRachunkowZapisanych::przelaczDruk() {
    if (dane_->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do rachunku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    QWidget* ramka = kontrolka("FrameDruk");
    if (ramka->isVisible()) {
        ramka->hide();
        Klawisze(true);
        return;
    }
    ramka->show();
    Klawisze(false);
    // Klawisze(false) has just disabled ComDrukuj along with the rest, yet a second click on it is
    // what closes the print choice.
    kontrolka("ComDrukuj")->setEnabled(true);
}

// Does not catch Blad itself, so a caller has to. If the working table cannot be emptied it
// returns early and leaves the print choice open.
void OknoRachunkowZapisanych::Drukuj(int, bool naDrukarke) {
    const auto wiersz = dane_->biezacy();
    if (!wiersz) {
        PokazOstrzezenie(QStringLiteral("Brak danych do rachunku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    wymiana::Klepsydra k;
    const sql::Database& robot = g().BazaRobot;
    if (!OproznijTabeleWydruku(robot, TabelaWydruku)) return;
    robot.insert(TabelaWydruku, opis_.wierszWydruku(*wiersz));
    SztucznyRuch(robot, TabelaWydruku);
    DrukujRaportRachunku({opis_.szablonRachunku, QString(), {}, {}}, naDrukarke, this);
    // The print choice is closed only if it is open, so a call made without it does not touch the
    // buttons.
    if (kontrolka("FrameDruk")->isVisible()) {
        kontrolka("FrameDruk")->hide();
        Klawisze(true);
    }
}

void OknoRachunkowZapisanych::zestawienie() {
    QWidget* czekaj = kontrolka("FrameCzekaj");
    if (!dane_->pusty()) {
        czekaj->show();
        // Painted at once, because the work below keeps the event loop from doing it until the
        // report is finished.
        czekaj->repaint();
        wymiana::Klepsydra k;
        try {
            const sql::Database& robot = g().BazaRobot;
            if (OproznijTabeleWydruku(robot, TabelaWydruku)) {
                const QString mc = dane_->tekst(QStringLiteral("Mc"));
                // Takes every bill sharing the current row's Mc, in id order, not in the grid's
                // descending order.
                const QList<sql::Row> rachunki = dane_->baza().select(QStringLiteral("SELECT * FROM ") + sql::Database::q(opis_.tabela) +
                                                                          QStringLiteral(" WHERE Mc = ? ORDER BY ") + dane_->baza().id(),
                                                                      {mc});
                robot.transaction([&] {
                    for (const sql::Row& w : rachunki) robot.insert(TabelaWydruku, opis_.wierszZestawienia(w));
                });
                SztucznyRuch(robot, TabelaWydruku);
                if (!opis_.naglowekZestawienia.isEmpty()) {
                    WpiszNaglowki(opis_.naglowekZestawienia, {}, {}, {}, {}, {}, {}, {});
                    SztucznyRuch(robot, QStringLiteral("OGOLNE"));
                }
                DrukujRaportRachunku({opis_.szablonZestawienia, opis_.tytulZestawienia + NazwaMiesiaca(mc), {}, {}}, false, this);
            }
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("DRUKOWANIE"));
        }
    }
    // Also runs when the list is empty, where it gives the "no data" warning; otherwise it closes
    // the open print choice and enables the buttons again.
    przelaczDruk();
    czekaj->hide();
}

void OknoRachunkowZapisanych::wyslij() {
    wymiana::Klepsydra k;
    if (dane_->pusty()) {
        PokazInfo(QStringLiteral("Brak pozycji do Eksportu!"), QStringLiteral("EKSPORT"));
        return;
    }
    try {
        // A list with rows may still have none current; throwing sends this case to the error
        // messages at the end of the method.
        if (!dane_->biezacy()) throw BladBrakRekordu();
        const QString mc = dane_->tekst(QStringLiteral("Mc"));
        const QDate dzis = QDate::currentDate();
        const QString folder = wymiana::UtworzFolderDnia(dzis);
        const auto plik = wymiana::WybierzZapis(
            this, folder + NazwaPlikuRachunkow(mc, dane_->tekst(QStringLiteral("LabLekarz")), dzis, opis_.program),
            {QStringLiteral("All Files (*.*)|*.*|Plik tekstowy (*.txt)|*.txt"), 2});
        if (!plik) return;
        // The date shown in the main window comes first, and g().DataRobocza stands in when that
        // label holds no valid date. It supplies the year in the file and the date in the mail's
        // subject, while the folder and file name use today's date.
        QDate robocza = DataPola(EtykietaGlowna(QStringLiteral("LabelData"))).value_or(QDate());
        if (!robocza.isValid()) robocza = g().DataRobocza;
        const QList<sql::Row> rachunki = dane_->baza().select(QStringLiteral("SELECT * FROM ") + sql::Database::q(opis_.tabela) +
                                                                  QStringLiteral(" WHERE Mc = ? ORDER BY ") + dane_->baza().id(),
                                                              {mc});
        // Checked before anything is written, so a refused month leaves no file behind.
        if (opis_.etykietaPola)
            if (const auto o = KreskaWRachunkach(*opis_.plik, rachunki, opis_.etykietaPola)) {
                PokazOdmowe(this, OdmowaInformacja(0, *o, {}, EksportDoPliku));
                return;
            }
        wymiana::ZapiszLinie(*plik, LiniePlikuRachunkow(*opis_.plik, rachunki, robocza.toString(QStringLiteral("yyyy")), mc,
                                                        EtykietaGlowna(QStringLiteral("LabelVer")), opis_.etykietaPola));
        // The file is already saved at this point; answering no skips only the mail.
        if (!Pytanie(QStringLiteral("Plik przygotowany do wysłania!\rCzy wysłać jako załącznik e-mail teraz?"), QStringLiteral("Wysyłanie!")))
            return;
        QString adresat;
        const auto piw = g().BazaStale.first(QStringLiteral("SELECT Email FROM PIW WHERE IDPIW = ?"),
                                             {EtykietaGlowna(QStringLiteral("LabelKodPiw"))});
        // An office whose address was never entered (its row the program made itself when the
        // district code was saved) gives the empty recipient as a missing row does: the clerk
        // fills it in the mail program.
        if (piw) {
            adresat = piw->text(QStringLiteral("Email")).trimmed();
        } else if (!Pytanie(QStringLiteral("Brak adresata wiadomości w bazie PIW!\rCzy chcesz wysłać mimo to?"), QStringLiteral("Wysyłanie!"))) {
            return;
        }
        Send_Mail(adresat, opis_.tematPoczty + robocza.toString(QStringLiteral("yyyyMMdd")), QStringLiteral(" "), *plik);
    } catch (const Blad&) {
        // Errors from any step above end here, and the number selects the advice: retry for file
        // access, pick a row when none is current, otherwise a general export error.
        const Blad b = biezacyBlad();
        const QString szczegoly = NumerIOpis(b);
        if (b.numer == nr::DostepDoPliku)
            PokazInfo(QStringLiteral("Błąd dostępu do ścieżki/pliku!\rSpróbuj ponownie!\r") + szczegoly, EksportDoPliku);
        else if (b.numer == nr::BrakBiezacegoRekordu)
            PokazInfo(QStringLiteral("Wybierz (kliknij) pozycję do eksportu!\rSpróbuj ponownie!\r") + szczegoly, EksportDoPliku);
        else
            PokazInfo(QStringLiteral("Błąd eksportu! ") + szczegoly, EksportDoPliku);
    }
}

}  // namespace tavrel::rozliczenia
