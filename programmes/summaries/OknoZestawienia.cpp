/*
 * Runs the shared part of a summary window, from the wiring of its controls to the finished
 * report. A derived window hands its controls to polacz once, and the other methods work through
 * that stored set. A press of print lets the window fill the job first, checks the period, adds
 * district, dates and conditions, and passes the chosen option to Wykonaj; the report then goes to
 * the set printer or to the preview. The locality refresh and the print both remember the window's
 * size before the waiting line shows and give it back through koniecCzekania.
 */
#include "programmes/summaries/OknoZestawienia.h"

#include "core/FormKalendarz1.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/robocze.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "db/maszyneria.h"
#include "platform/data_wpisana.h"
#include "platform/desktop/geometria/podglad_w_komorce.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/ramki_pod_listami.h"
#include "platform/dateformat.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLayout>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavrel::zestawienia {

namespace {
// One function for the whole program, not one per window. While it is empty, drukuj opens the
// preview; setting an empty function brings the preview back.
OknoZestawienia::Drukarka& drukarka() {
    static OknoZestawienia::Drukarka d;
    return d;
}
}  // namespace

void OknoZestawienia::UstawDrukarke(Drukarka d) { drukarka() = std::move(d); }

OknoZestawienia::OknoZestawienia(QWidget* rodzic, QString prefiks) : QDialog(rodzic), prefiks(std::move(prefiks)) {}

QString OknoZestawienia::kodAktywny() { return EtykietaGlowna(QStringLiteral("LabelKodPiw")); }

// The date on the main window's label wins; if it can't be read, the global working date is used,
// and failing that today's date.
QDate OknoZestawienia::dataRobocza() {
    if (const auto d = DataPola(EtykietaGlowna(QStringLiteral("LabelData")).trimmed())) return *d;
    return g().DataRobocza.isValid() ? g().DataRobocza : QDate::currentDate();
}

namespace {
// The waiting line over the window, centred, outside its layout: shown while a summary is
// prepared it takes no room, so the window keeps its size.
class CzekanieNadOknem : public QObject {
public:
    // The waiting widget is the parent of this object, so Qt deletes both together. The filter
    // sits on the widget, to catch its showing, and on the window, to follow its resizing.
    explicit CzekanieNadOknem(QWidget* czekaj) : QObject(czekaj), czekaj_(czekaj) {
        if (QBoxLayout* l = wspolne::UkladKontrolki(czekaj->parentWidget()->layout(), czekaj)) l->removeWidget(czekaj);
        czekaj->setAutoFillBackground(true);
        czekaj->installEventFilter(this);
        czekaj->parentWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if ((o == czekaj_ && e->type() == QEvent::Show) || (o != czekaj_ && e->type() == QEvent::Resize && czekaj_->isVisible())) {
            QWidget* okno = czekaj_->parentWidget();
            const QSize r = czekaj_->sizeHint().boundedTo(okno->size());
            czekaj_->setGeometry((okno->width() - r.width()) / 2, (okno->height() - r.height()) / 2, r.width(), r.height());
            czekaj_->raise();
        }
        return false;
    }

private:
    QWidget* czekaj_;
};
}  // namespace

void OknoZestawienia::polacz(const Kontrolki& kontrolki) {
    k = kontrolki;
    if (k.FrameCzekaj && k.FrameCzekaj->parentWidget()) new CzekanieNadOknem(k.FrameCzekaj);
    k.ComboPIW->setEnabled(false);
    // Without this Qt could choose the print button by itself as the one that Enter presses in the
    // dialog.
    k.ComDrukuj->setAutoDefault(false);
    connect(k.ComDatOd, &QPushButton::clicked, this, [this] { data(k.MebOd, k.ComDatOd); });
    connect(k.ComDatDo, &QPushButton::clicked, this, [this] { data(k.MebDo, k.ComDatDo); });
    connect(k.ComUzMiejscowosc, &QPushButton::clicked, this, &OknoZestawienia::odswiezMiejscowosci);
    connect(k.ComDrukuj, &QPushButton::clicked, this, &OknoZestawienia::drukuj);
    // The window is only hidden, so its fields keep their contents for the next opening.
    connect(k.ComAnuluj, &QPushButton::clicked, this, &QDialog::hide);
    // The activated signal comes from the user's choice alone, so filling the lists from code
    // doesn't move the focus.
    for (QComboBox* c : {k.ComboGatunek, k.ComboMiejscowosc, k.ComboPIW})
        connect(c, &QComboBox::activated, this, [this] { k.ComDrukuj->setFocus(); });
    // A window without the district box or the history's year lists leaves them out.
    // (the district's name shown within its cell: the lists above it stand still as the code is typed)
    if (k.TextKodPIW && k.LabelNazPowiat) PodgladWKomorce(k.LabelNazPowiat);
    // The signal comes at every change of the text, but only a code of exactly four characters is
    // looked up. Blad is caught inside the slot because an exception must not pass through Qt's
    // event handling.
    if (k.TextKodPIW) connect(k.TextKodPIW, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.size() != 4) return;
        try {
            k.LabelNazPowiat->setText(MiastoPIW(t));
        } catch (const Blad&) {
            PokazBladWAkcie(QStringLiteral("Kod powiatu"));
        }
    });
}

// The label is set first because the town lookup here and the locality filter in
// odswiezMiejscowosci read the code back from it.
void OknoZestawienia::ustawPowiat() {
    k.LabIDPIW->setText(kodAktywny());
    try {
        k.ComboPIW->setEditText(MiastoPIW(k.LabIDPIW->text()));
        // Qt ignores setEditText on a list that can't be edited, so there the town becomes the
        // single entry.
        if (!k.ComboPIW->isEditable()) {
            k.ComboPIW->clear();
            k.ComboPIW->addItem(MiastoPIW(k.LabIDPIW->text()));
        }
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiat"));
    }
}

void OknoZestawienia::wypelnijLata() {
    const int rok = dataRobocza().year();
    for (QComboBox* c : {k.ComboRokAllOd, k.ComboRokAllDo}) {
        if (!c) continue;
        c->clear();
        // Working year 2010 gives 2010, 2009 and 2008; a year before 2008 leaves the list without
        // entries.
        for (int r = rok; r >= 2008; --r) c->addItem(QString::number(r));
        c->setEditText(QString::number(rok));
    }
}

void OknoZestawienia::wypelnijGatunki() {
    WypelnijCombo(k.ComboGatunek, g().BazaStale, QStringLiteral("GATUNEK"), QStringLiteral("NazGatunek"), QString(), QString(),
                  QStringLiteral("wszystkie"));
    k.ComboGatunek->setEditText(QStringLiteral("wszystkie"));
}

void OknoZestawienia::data(QLineEdit* pole, QPushButton* przycisk) {
    FormKalendarz1* kal = FormKalendarz1::instancja();
    // The calendar opens one button height below the button: with the button at y = 40 and 25
    // high, it stands at 90 within the frame.
    kal->move(mapToGlobal(QPoint(k.Frame1->x() + pole->x(), k.Frame1->y() + przycisk->y() + 2 * przycisk->height())));
    QString tekst = pole->text();
    const QDate d = PokazKalendarz1(tekst, QString());
    // An invalid date leaves the field as it was, since the picker worked on a copy of its text.
    if (d.isValid()) pole->setText(d.toString(PodajFormatDaty()));
}

void OknoZestawienia::odswiezMiejscowosci() {
    if (!Pytanie(QStringLiteral("Czy na pewno wykonać aktualizację i uzupełnienie listy miejscowości badanych w całym roku?"),
                 QStringLiteral("Wysyłanie!"), false))
        return;
    db::Klepsydra klepsydra;
    const QSize rozmiar = size();
    k.FrameCzekaj->show();
    // Lets the waiting line be painted before the long work holds up the event loop.
    QApplication::processEvents();
    try {
        // The table is emptied before collecting, so localities of an earlier run don't stay in
        // the list.
        CzyscTabele(g().BazaRobot, QStringLiteral("MiejscowoscPIW"), false);
        // Year 2024, prefix Ser and district 0201 give R:\Dane\2024\Ser0201PIW, the month files'
        // name without its yyyymm.
        ZbierzMiejscowosci(QStringLiteral("R:\\Dane\\%1\\%2%3PIW").arg(dataRobocza().year()).arg(prefiks, kodAktywny()));
        WypelnijCombo(k.ComboMiejscowosc, g().BazaRobot, QStringLiteral("MiejscowoscPIW"), QStringLiteral("Miejscowosc"),
                      QString(), QString(), QStringLiteral("wszystkie"),
                      Filtr{QStringLiteral("PIW = ?"), {k.LabIDPIW->text()}});
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
    k.ComboMiejscowosc->setEditText(QStringLiteral("wszystkie"));
    koniecCzekania(rozmiar);
}

void OknoZestawienia::koniecCzekania(QSize rozmiar) {
    k.FrameCzekaj->hide();
    // the window as it was before the waiting line grew it, "Drukuj" where it was
    if (QLayout* l = layout()) l->activate();
    if (size() != rozmiar) resize(rozmiar);
}

void OknoZestawienia::drukuj() {
    if (budowa) return;  // the window repaints during a build: a second press is not a second report
    Zadanie z;
    if (!przedDrukiem(z)) return;
    budowa = true;
    wynik = {};
    // Its destructor restores the button, the flag and the size on every way out below. It stands
    // outside the try, so after an error it runs once the box has been closed. The size is taken
    // here, before the waiting line shows.
    const struct Koniec {
        OknoZestawienia* o;
        QSize rozmiar;
        ~Koniec() {
            o->k.ComDrukuj->setEnabled(true);
            o->budowa = false;
            o->koniecCzekania(rozmiar);
        }
    } koniec{this, size()};
    try {
        const auto od = DataPola(k.MebOd->text());
        const auto do_ = DataPola(k.MebDo->text());
        if (!od || !do_) throw BladTypu();
        // Equal dates pass, which makes a period of one day.
        if (*od > *do_) {
            PokazKomunikat(QStringLiteral("Nieprawidłowy zakres dat! Popraw!"), QStringLiteral("Data"), msg::Icon::Warning);
            return;
        }
        const int rok = dataRobocza().year();
        // With rokRoboczy true and working year 2024, a period from 15.12.2023 to 15.01.2024 is
        // refused, because both ends must lie in that year.
        if (rokRoboczy() && (od->year() != rok || do_->year() != rok)) {
            PokazKomunikat(QStringLiteral("Nieprawidłowy zakres dat!\rZestawienia należy wykonywać w zakresie aktualnie "
                                          "ustawionego roku!\rPopraw!"),
                           QStringLiteral("Data"), msg::Icon::Warning);
            return;
        }
        db::Klepsydra klepsydra;
        k.FrameCzekaj->show();
        k.ComDrukuj->setEnabled(false);
        QApplication::processEvents();
        // These fields are filled after przedDrukiem, so whatever it put into them is overwritten.
        z.kodPiw = kodAktywny();
        z.od = *od;
        z.do_ = *do_;
        z.odTekst = k.MebOd->text();
        z.doTekst = k.MebDo->text();
        z.dataRobocza = dataRobocza();
        if (k.ComboRokAllOd) z.rokOdTekst = k.ComboRokAllOd->currentText();
        if (k.ComboRokAllDo) z.rokDoTekst = k.ComboRokAllDo->currentText();
        z.warunki = warunki();
        // With no matching option the print ends silently, and ostatni() returns the empty outcome
        // set above.
        const Opcja* o = Znajdz(opcje(), opcja());
        if (!o) return;
        wynik = Wykonaj(*o, z);
        if (wynik.odmowa != PowodOdmowy::Brak) {
            poOdmowie(wynik.odmowa);
            return;
        }
        // An outcome without refusal may still carry no report; then nothing is opened.
        if (!wynik.raport) return;
        if (drukarka()) drukarka()(*wynik.raport);
        else report::Reports(g().KatalogRaporty).preview(*wynik.raport, g().BazaRobot, this);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Zestawienie"));
    }
}

}  // namespace tavrel::zestawienia
