/*
 * Runs the shared life of a monthly report window: set-up on first activation, opening the month's
 * file, editing one row in a frame, printing, exporting, and reading or deleting settlement costs.
 * A month choice goes through wyborMiesiaca to the derived window's OdswiezSprawozdanie, and
 * otworzMiesiac puts the file into the shared g().BazaStado and its path into plik. The labels
 * LabIDMc and LabIDPIW hold the chosen month and district, so they must be set before a refresh.
 * The edit frame works on its own copy of database and row identity, set by otworzRamke and reset
 * by zamknijRamke.
 */
#include "exports/sprawozdania/okno_miesiaca.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/globals.h"
#include "core/poczta.h"
#include "core/robocze.h"
#include "core/wydruk.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "exports/sprawozdania/liczenie.h"
#include "exports/sprawozdania/rozliczenie.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/kopia_robocza.h"
#include "programmes/common/zrodlo_danych.h"
#include "platform/sql/poprawki.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/liczby.h"

#include <QComboBox>
#include <QRadioButton>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tavrel::sprawozdania {

// The declaration is kept by reference, so it must outlive the window.
OknoMiesiaca::OknoMiesiaca(const Raport& r, QWidget* rodzic) : QDialog(rodzic), raport(r) {}

void OknoMiesiaca::ustawKontrolki(const Kontrolki& kontrolki) {
    k = kontrolki;
    // only a choice from the list refreshes; typing a name does nothing
    connect(k.ComboMc, &QComboBox::activated, this, [this] { wyborMiesiaca(); });
}

bool OknoMiesiaca::event(QEvent* e) {
    // The set-up runs before the base class handles the activation, so the dialog already has its
    // month and district by then.
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

// Reached from both event and showEvent; wez() decides which call does the work. The labels and
// the frame come first because przyPierwszejAktywacji and the refresh may rely on them.
void OknoMiesiaca::pierwszaAktywacja() {
    if (ustawienie_.wez()) {
        const db::Okres o = db::OkresRoboczy();
        k.LabData->setText(dataTekst(o.data));
        k.LabIDPIW->setText(o.kodPiw);
        k.ComboPIW->setCurrentText(MiastoPIW(o.kodPiw));
        k.ComboMc->setCurrentText(o.miesiac);
        zamknijRamke();
        przyPierwszejAktywacji();
        // Setting the combo's text from code does not emit activated, so the month choice has to
        // be run by hand here.
        wyborMiesiaca();
    }
}

void OknoMiesiaca::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // offscreen and under some window managers no activation follows the show
    pierwszaAktywacja();
}

void OknoMiesiaca::Klawisze(bool w) {
    for (QWidget* x : k.klawisze) x->setEnabled(w);
}

// The month is read from the label, not from the combo: text that is no number, such as an empty
// label, gives 0.
int OknoMiesiaca::miesiac() const { return int(CalkowitaWpisana(k.LabIDMc->text(), Gramatyka::Przecinkowa).value_or(0)); }
QString OknoMiesiaca::nazwaMiesiaca() const { return k.ComboMc->currentText(); }
QString OknoMiesiaca::kodPowiatu() const { return k.LabIDPIW->text(); }

// An unknown name, for which NumerMiesiaca gives 0, leaves LabIDMc and the grids at the previous
// month. A valid one is written to LabIDMc first, since miesiac() reads that label during the
// refresh.
void OknoMiesiaca::wyborMiesiaca() {
    const int mc = NumerMiesiaca(k.ComboMc->currentText());
    if (mc == 0) {
        PokazInfo(QStringLiteral("Wybierz prawidłowy m-c z listy!"), QStringLiteral("INFORMACJA"));
        return;
    }
    k.LabIDMc->setText(QString::number(mc));
    focusNextChild();
    OdswiezSprawozdanie();
}

// The path is built from the working date's district and year and the month in LabIDMc. plik is
// set last, so a failure at an earlier step leaves it empty and otworzRamke refuses to open.
std::optional<sql::Database> OknoMiesiaca::otworzMiesiac(const QString& klucz) {
    plik.clear();
    for (wspolne::ZrodloDanych* z : k.zrodla) z->wyczysc();
    const db::Okres o = db::OkresRoboczy();
    const QString sciezka = PlikMiesiaca(o.kodPiw, o.data.year(), miesiac());
    try {
        const bool byl = db::PlikIstnieje(sciezka);
        // An existing file skips the chain unless zawszeLancuch is set. When the chain does run,
        // it must report success and the file must exist afterwards, otherwise nothing is opened.
        if ((!byl || zawszeLancuch) && (!db::programy::TworzBazySzczep(sciezka, o) || !db::PlikIstnieje(sciezka)))
            return std::nullopt;
        g().BazaStado = db::OtworzBaze(sciezka);
        // potwierdzWiersze is asked only when the rows are missing, because of the short-circuit;
        // a refusal still opens the file, just without new rows.
        if (BrakWierszy(g().BazaStado, raport, klucz) && potwierdzWiersze(klucz))
            UtworzWiersze(g().BazaStado, raport, miesiac(), kodPowiatu(), k.ComboPIW->currentText(), klucz);
        plik = sciezka;
        return g().BazaStado;
    } catch (const Blad& b) {
        bladWczytania(b);
        return std::nullopt;
    }
}

void OknoMiesiaca::bladWczytania(const Blad&) { PokazBlad(QStringLiteral("Powiadom programistę!")); }

// Boxes are appended to pola in the order of raport.liczby, and otworzRamke and pokazWypelnienie
// match them by that index.
void OknoMiesiaca::utworzRamke(QGridLayout* siatka) {
    const auto& liczby = raport.liczby;
    auto etykieta = [&](const QString& tekst, int wiersz, int kolumna, int szerokosc) {
        auto* l = new QLabel(tekst, k.FrameZ);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        siatka->addWidget(l, wiersz, kolumna, 1, szerokosc);
    };
    // A column with an empty grupa belongs to the group begun before it. With groups "A", "", "B"
    // the loop closes A at i = 2 (column 0, span 2) and B at i = 3, the end of the list (column 2,
    // span 1).
    int poczatek = 0;
    for (int i = 1; i <= liczby.size(); ++i)
        if (i == liczby.size() || !liczby[i].grupa.isEmpty()) {
            // the group that ends before column i
            etykieta(liczby[poczatek].grupa, 0, poczatek, i - poczatek);
            poczatek = i;
        }
    for (int i = 0; i < liczby.size(); ++i) {
        etykieta(liczby[i].numer, 1, i, 1);
        etykieta(liczby[i].podpis, 2, i, 1);
        auto* e = new QLineEdit(k.FrameZ);
        e->setObjectName(QStringLiteral("Text") + liczby[i].pole);
        siatka->addWidget(e, 3, i);
        // Each box is chained after the previous one, so Tab walks the counts from left to right.
        if (!pola.isEmpty()) setTabOrder(pola.last(), e);
        pola << e;
    }
}

// The parameter k hides the member k here; it is a copy that is extended and returned, so the
// caller's list stays as it was.
QList<wspolne::ZrodloDanych::Kolumna> OknoMiesiaca::kolumnySiatki(QList<wspolne::ZrodloDanych::Kolumna> k) const {
    for (const Liczba& l : raport.liczby)
        if (!l.kolumna.isEmpty()) k.append(wspolne::ZrodloDanych::Kolumna{l.kolumna, l.pole});
    return k;
}

void OknoMiesiaca::czyscTabeleLiczenia() {
    try {
        CzyscTabeleLiczenia(g().BazaRobot);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

// A box without a value in w.pola keeps its present text, and the loop stops at the shorter of the
// two lists.
void OknoMiesiaca::pokazWypelnienie(const Wypelnienie& w) {
    for (const QString& t : w.komunikaty) PokazInfo(t, QStringLiteral("INFORMACJA"));
    for (int i = 0; i < pola.size() && i < w.pola.size(); ++i)
        if (w.pola[i]) pola[i]->setText(*w.pola[i]);
    if (w.blad) {
        try {
            // The stored error is thrown and caught at once so that PokazBlad, which is given only
            // a title, runs while that error is being handled, as in the other catch blocks.
            throw *w.blad;
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("Powiadom programistę!"));
        }
    }
}

// The database and row identity are copied here, so moving the grid later does not change the row
// that is saved. The frame needs at least one box, as the first one takes the focus.
bool OknoMiesiaca::otworzRamke(wspolne::ZrodloDanych* z) {
    if (plik.isEmpty() || z->pusty() || z->id() < 0) return false;
    bazaRamki = z->baza();
    idRamki = z->id();
    k.FrameZ->show();
    Klawisze(false);
    for (int i = 0; i < pola.size(); ++i) pola[i]->setText(TekstPola(z->pole(raport.liczby[i].pole)));
    pola.first()->setFocus();
    return true;
}

QStringList OknoMiesiaca::tekstyPol() const {
    QStringList t;
    for (const QLineEdit* e : pola) t << e->text();
    return t;
}

QStringList OknoMiesiaca::nazwyPol() const {
    QStringList n;
    for (const QLineEdit* e : pola) n << e->objectName();
    return n;
}

// The check comes before the conversion: WartosciPol is reached only with texts that SprawdzPola
// has accepted.
void OknoMiesiaca::zapiszPola(wspolne::ZrodloDanych* z) {
    const QStringList teksty = tekstyPol();
    if (const auto o = SprawdzPola(raport, teksty, nazwyPol())) {
        PokazOdmowe(this, *o);
        return;
    }
    zapiszRamke(z, WartosciPol(raport, teksty));
}

void OknoMiesiaca::zapiszRamke(wspolne::ZrodloDanych* z, const QVariantMap& wartosci) {
    // Compared with what the list read when the frame opened: a report saved or deleted at
    // another workstation meanwhile is refused, the frame and the typing kept.
    if (idRamki >= 0) sql::ZapiszPoprawke(bazaRamki, raport.tabela, idRamki, wartosci);
    // The refresh must precede zamknijRamke, which resets idRamki to -1 and would lose the row to
    // return to. An exception from the write skips both, so the frame stays open.
    if (!z->tabela().isEmpty()) z->odswiez(idRamki);
    zamknijRamke();
}

void OknoMiesiaca::drukuj(const QList<QPair<wspolne::ZrodloDanych*, QString>>& kopie, const QString& szablon,
                          const QString& tytul) {
    // Only the first source decides whether there is anything to print; a later one may be empty
    // and its work table is still cleared.
    if (kopie.isEmpty() || kopie.first().first->pusty()) {
        PokazInfo(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("INFORMACJA"));
        return;
    }
    Klawisze(true);
    try {
        {
            db::Klepsydra klepsydra;
            const sql::Database robot = g().BazaRobot;
            // The work tables are cleared and filled in one transaction, so a failure in a later
            // table does not leave the earlier ones half exchanged. The enclosing block ends the
            // klepsydra before the report starts.
            robot.transaction([&] {
                for (const auto& [z, tabela] : kopie) {
                    CzyscTabele(robot, tabela, false);
                    QList<QVariantMap> wiersze;
                    for (int i = 0; i < z->ile(); ++i) {
                        QVariantMap w = wspolne::WartosciWiersza(z->wiersz(i));
                        // The sql::Wiersz entry is dropped so that the copied row does not carry
                        // it into the work table.
                        w.remove(sql::Wiersz);
                        wiersze << w;
                    }
                    wspolne::Przepisz(robot, tabela, wiersze);
                }
            });
            // the grids stand on their last row, as the rows were walked
            for (const auto& kopia : kopie)
                if (!kopia.first->pusty()) kopia.first->ustawPozycje(kopia.first->ile() - 1);
        }
        report::Report r;
        r.templateName = szablon;
        r.title = tytul;
        UruchomWydruk(r, this);
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

void OknoMiesiaca::wyslijPlik(wspolne::ZrodloDanych* z, const QString& nazwa,
                              const std::function<QList<QStringList>()>& linie, const QString& temat,
                              const std::function<QList<wymiana::OpisLinii>(const QList<QStringList>&)>& opisy) {
    const QString folderBiezacy = QDir::currentPath();
    // The row is remembered by identity, not by position, and looked up again by znajdzId when it
    // is put back; a negative id means there was no row to return to.
    const qint64 biezacy = z->id();
    auto przywroc = [&] {
        QDir::setCurrent(folderBiezacy);
        if (biezacy >= 0) z->ustawPozycje(z->znajdzId(biezacy));
        for (const char* ramka : {"FrameCzekaj", "FrameDoDAD"})
            if (auto* r = findChild<QWidget*>(QString::fromLatin1(ramka))) r->hide();
    };
    try {
        if (z->pusty()) {
            PokazInfo(QStringLiteral("Brak pozycji do Eksportu!"), QStringLiteral("EKSPORT"));
            return;
        }
        const QString folder = wymiana::UtworzFolderDnia(db::OkresRoboczy().data);
        const auto cel = wymiana::WybierzZapis(
            this, folder + nazwa, {QStringLiteral("All Files (*.*)|*.*|Plik tekstowy (*.txt)|*.txt"), 2});
        if (!cel) {
            przywroc();
            return;
        }
        // The lines are built only after a target has been chosen, so a cancelled dialog costs no
        // work. The same list is passed to opisy, which keeps the descriptions in step with the
        // lines.
        const QList<QStringList> l = linie();
        if (const auto separator =
                wymiana::ZapiszPola(*cel, l, wymiana::Separator, opisy ? opisy(l) : QList<wymiana::OpisLinii>{})) {
            przywroc();
            wymiana::PokazNiedozwolonySeparator(*separator);
            return;
        }
        if (!Pytanie(QStringLiteral("Plik przygotowany do wysłania!\nCzy wysłać teraz?"), QStringLiteral("Wysyłanie!"))) {
            przywroc();
            return;
        }
        if (!Send_Mail(EtykietaGlowna(QStringLiteral("LabelMailDAD")), temat, QStringLiteral(" "), *cel)) return;
        przywroc();
    } catch (const Blad& b) {
        przywroc();
        wymiana::PokazBladEksportu(b);
    }
}

// The buttons stay disabled from the file choice until koniec runs. koniec comes before the
// messages, and it may run again from the catch block, which is harmless because it only sets
// fixed states.
void OknoMiesiaca::wczytajRozliczenie() {
    if (k.ComboPIW->currentText() == QStringLiteral("wszystkie")) {
        PokazInfo(QStringLiteral("Aby wczytać plik należy wybrać dowolny powiat, różny od 'wszystkie'!"),
                  QStringLiteral("INFORMACJA"));
        return;
    }
    Klawisze(false);
    const QString folderBiezacy = QDir::currentPath();
    auto czekaj = findChild<QWidget*>(QStringLiteral("FrameCzekaj"));
    auto koniec = [&] {
        QDir::setCurrent(folderBiezacy);
        if (czekaj) czekaj->hide();
        Klawisze(true);
    };
    try {
        const auto sciezka =
            wymiana::WybierzOdczyt(this, {QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt"), 2});
        if (!sciezka) {
            koniec();
            return;
        }
        const QStringList linie = wymiana::CzytajLinie(*sciezka);
        if (czekaj) czekaj->show();
        std::optional<QString> kod;
        {
            db::Klepsydra klepsydra;
            kod = WczytajRozliczenie(g().BazaProgramu, linie);
        }
        koniec();
        if (!kod) {
            wymiana::PokazZlyFormat();
            return;
        }
        // The file's district replaces the one shown, and LabIDPIW must change with the combo
        // because kodPowiatu() reads the label. A code not found in PIW leaves the shown district
        // alone, yet wyborPowiatu still refreshes.
        if (const auto w = g().BazaStale.first(QStringLiteral("SELECT IDPIW, Miasto FROM PIW WHERE IDPIW = ?"), {*kod})) {
            k.ComboPIW->setCurrentText(w->text(QStringLiteral("Miasto")));
            k.LabIDPIW->setText(w->text(QStringLiteral("IDPIW")));
        }
        wyborPowiatu();
    } catch (const Blad& b) {
        koniec();
        const QString opis = NumerIOpis(b);
        PokazInfo(b.numer == nr::DostepDoPliku ? QStringLiteral("Błąd dostępu do ścieżki/pliku!\nSpróbuj ponownie!\n") + opis
                                : opis + QStringLiteral("\nNic z pliku nie zostało zapisane."),
                  QStringLiteral("WCZYTYWANIE"));
    }
}

// An empty district code stands for no single district, so it is refused before the question is
// asked. The refresh at the end runs whether the answer was yes or no.
void OknoMiesiaca::usunKoszty() {
    if (k.zrodla.isEmpty() || k.zrodla.first()->pusty()) {
        Beep();
        return;
    }
    if (kodPowiatu().isEmpty()) {
        PokazInfo(QStringLiteral("Wybierz powiat którego dane chcesz usunąć!"), QStringLiteral("INFORMACJA"));
        return;
    }
    if (Pytanie(QStringLiteral("Próba usunięcia danych z powiatu: ") + k.ComboPIW->currentText() +
                    QStringLiteral("!\nUsunięte zostaną dane wybranego powiatu we wszystkich kierunkach badań!\nCzy na "
                                   "pewno usunąć dane?"),
                QStringLiteral("PYTANIE"))) {
        db::Klepsydra klepsydra;
        UsunDanePIW(g().BazaProgramu, kodPowiatu(), [](const QString& tytul) { PokazBlad(tytul); });
    }
    OdswiezSprawozdanie();
}

void OknoMiesiaca::polaczOpcje(const QList<QRadioButton*>& opcje) {
    // The lambda holds its own copy of the list, since the caller's may be gone by the time a
    // button is clicked. The clicked option turns red at 10 points and the others return to 8
    // points without a style.
    for (QRadioButton* o : opcje)
        connect(o, &QRadioButton::clicked, this, [this, o, opcje] {
            for (QRadioButton* x : opcje) {
                QFont f = x->font();
                f.setPointSize(x == o ? 10 : 8);
                x->setFont(f);
                x->setStyleSheet(x == o ? QStringLiteral("color: red;") : QString());
            }
            OdswiezSprawozdanie();
        });
}

// An idRamki of -1 marks the frame as holding no row, and zapiszRamke then writes nothing. Also
// used at the first activation to start from a closed frame.
void OknoMiesiaca::zamknijRamke() {
    idRamki = -1;
    bazaRamki = sql::Database();
    k.FrameZ->hide();
    Klawisze(true);
}

// The window is hidden, not destroyed, so the same instance can be shown again. The sources are
// emptied before the programme database is closed.
void OknoMiesiaca::zamknij() {
    for (wspolne::ZrodloDanych* z : k.zrodla) z->wyczysc();
    g().BazaProgramu.close();
    hide();
}

}  // namespace tavrel::sprawozdania
