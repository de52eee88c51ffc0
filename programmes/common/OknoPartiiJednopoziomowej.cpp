#include "programmes/common/OknoPartiiJednopoziomowej.h"

#include "programmes/common/klawisze_ramek.h"
#include "programmes/common/menu_ramki_partii.h"
#include "programmes/common/ramka_wyboru.h"
#include "core/exchange/komunikaty.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "dictionaries/wybor.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/kontrola_wymiany.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/partie.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "platform/desktop/klawisze/nastepne_pole.h"
#include "programmes/common/proponowany_numer.h"
#include "platform/liczby.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace tavrel::wspolne {

namespace {

void BrakDanychDoWydruku() {
    PokazKomunikat(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"), msg::Icon::Warning);
}

}  // namespace

// ================================================================== window

OknoPartiiJednopoziomowej::OknoPartiiJednopoziomowej(QWidget* rodzic) : QDialog(rodzic) {}

OknoPartiiJednopoziomowej::~OknoPartiiJednopoziomowej() { slowniki::RejestrWyboru::wyrejestruj(this); }

void OknoPartiiJednopoziomowej::zbuduj(const KontrolkiJednopoziomowe& kontrolki, OpisOknaJednopoziomowego o) {
    k = kontrolki;
    opis = std::move(o);
    UstawOknoPartii(this, opis.nazwa);

    DataPartia = new ZrodloDanych(QStringLiteral("DataPartia"), opis.kolumnyPartii, this);
    DataPartiaG = new ZrodloDanych(QStringLiteral("DataPartiaG"), opis.kolumnyProbek, this);
    PolaczSiatki(
        this, siatki(), &otwieranie, [this] { naPartie(); }, [this] { ZaznaczWiersz(k.DBGridPartiaG); }, [](bool, int) {});
    // A header click does not sort: the lists keep the order the window states.
    k.DBGridPartia->viewport()->installEventFilter(this);
    k.DBGridPartia->installEventFilter(this);

    // Enter breaks no line in either remarks box; in the sample's it moves on.
    PilnujUwag(k.TextUwagi, {PoEnterze::Nic});
    PilnujUwag(k.TextUwagiG, {PoEnterze::Dalej});
    ramki = new RamkiPodListami(this, {k.FramePartia, k.FramePartiaG});
    PilnujZmian({k.FramePartia, k.FramePartiaG});
    // The batch frame's popup menu: its entries do nothing here.
    MenuRamkiPartii(this, {k.FramePartia, nullptr, k.LabelNazPowiat, nullptr}, [] {}, [] {});
    // The district's label is a box showing the office of the code typed beside it, so that
    // it never reads as a caption without its box.
    if (auto* nazwa = qobject_cast<QLabel*>(k.LabelNazPowiat); nazwa && k.TextPowiat) {
        nazwa->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // an office's name, address and street longer than the room the frame gives it
        // breaks into lines rather than lose its end
        nazwa->setWordWrap(true);
        nazwa->setText(QString());
        connect(k.TextPowiat, &QLineEdit::textChanged, nazwa, [nazwa](const QString& kod) {
            try {
                nazwa->setText(NazwaPowiatu(g().BazaStale, kod.trimmed()));
            } catch (const Blad&) {
                nazwa->clear();
            }
            nazwa->setToolTip(nazwa->text());
        });
    }

    connect(k.ComZamk, &QPushButton::clicked, this, &OknoPartiiJednopoziomowej::hide);
    connect(k.ComUsun, &QPushButton::clicked, this, &OknoPartiiJednopoziomowej::usunPartie);
    connect(k.ComDrukuj, &QPushButton::clicked, this, &OknoPartiiJednopoziomowej::drukuj);
    ZamykajRamkeWyboru(k.FrameWynik, k.ComDrukuj, [this] {
        k.FrameWynik->hide();
        Klawisze(true, true);
    });
    connect(k.ComMail, &QPushButton::clicked, this, &OknoPartiiJednopoziomowej::ComMail);

    // Batch frame.
    connect(k.ComDodajPr, &QPushButton::clicked, this, &OknoPartiiJednopoziomowej::nowaPartia);
    connect(k.ComPopraw, &QPushButton::clicked, this, &OknoPartiiJednopoziomowej::edycjaPartii);
    PolaczZapis(k.ComZapiszFr, this, [this] { zapiszPartie(); });
    connect(k.ComAnulujFr, &QPushButton::clicked, this, [this] { anulujPartie(); });
    // A hint chosen replaces the remark, in either frame.
    connect(k.ComboUwagi, &QComboBox::activated, this, [this] { WstawPodpowiedz(k.ComboUwagi, k.TextUwagi); });
    connect(k.ComboUwagiG, &QComboBox::activated, this, [this] { WstawPodpowiedz(k.ComboUwagiG, k.TextUwagiG); });

    // Sample frame.
    connect(k.ComDodajG, &QPushButton::clicked, this, &OknoPartiiJednopoziomowej::nowaProbka);
    connect(k.ComPoprawG, &QPushButton::clicked, this, &OknoPartiiJednopoziomowej::edycjaProbki);
    connect(k.ComUsunG, &QPushButton::clicked, this, &OknoPartiiJednopoziomowej::usunProbke);
    PolaczZapis(k.ComZapiszFrNaPIW, this, [this] { zapiszProbke(); });
    connect(k.ComAnulujFrNaPIW, &QPushButton::clicked, this, &OknoPartiiJednopoziomowej::anulujProbke);
    connect(k.ComboGatunek, &QComboBox::activated, this, [] { NastepnePole(); });
    connect(k.ComboPlec, &QComboBox::activated, this, [] { NastepnePole(); });
}

SiatkiPartii OknoPartiiJednopoziomowej::siatki() const {
    return {DataPartia, DataPartiaG, k.DBGridPartia, k.DBGridPartiaG, true};
}

QDate OknoPartiiJednopoziomowej::dataRobocza() const { return DataOkna(k.LabData); }

qint64 OknoPartiiJednopoziomowej::numerPartii() const { return CalkowitaWpisana(k.LabPartia->text(), Gramatyka::Przecinkowa).value_or(0); }

std::optional<qint64> OknoPartiiJednopoziomowej::poprawianaPartia() const {
    return NowyWpis ? std::nullopt : std::optional<qint64>(DataPartia->id());
}

std::optional<qint64> OknoPartiiJednopoziomowej::poprawianaProbka() const {
    return NowyWpis ? std::nullopt : std::optional<qint64>(DataPartiaG->id());
}

void OknoPartiiJednopoziomowej::przygotuj() {
    ustawienie_.zadaj();
    OtworzOknoPartii(k.LabiNFO, k.LabData, k.LabelKodPiw, siatki(), &otwieranie, [this] { naPartie(); });
}

bool OknoPartiiJednopoziomowej::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void OknoPartiiJednopoziomowej::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
    uklad();
}

void OknoPartiiJednopoziomowej::pierwszaAktywacja() {
    if (!ustawienie_.wez()) return;
    pierwszaAktywacjaProgramu();
}

void OknoPartiiJednopoziomowej::Klawisze(bool Funk, bool Funk1) {
    for (QWidget* w : k.klawisze) w->setEnabled(Funk);
    DataPartia->setEnabled(Funk);
    k.LabData->setEnabled(Funk1);
}

void OknoPartiiJednopoziomowej::podpisProbek() { UstawPodpisProbek(k.DBGridPartiaGCaption, DataPartia, DataPartiaG); }

// The batch row change: its number, its samples and the caption.
void OknoPartiiJednopoziomowej::naPartie() { NaPartiiJednopoziomowej(siatki(), k.LabPartia, k.DBGridPartiaGCaption); }

void OknoPartiiJednopoziomowej::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    uklad();
}

// The entry frames lie under the lists, the waiting frame centred; the print choice at the
// left of "D&rukuj", level with its bottom.
void OknoPartiiJednopoziomowej::uklad() { UlozOknoPartii(this, ramki, k.FrameCzekaj, k.FrameWynik, k.ComDrukuj); }

bool OknoPartiiJednopoziomowej::eventFilter(QObject* o, QEvent* e) {
    // The batch grid stays behind the frames over it; a double click opens nothing (the
    // samples are listed under it).
    if (const auto w = ZdarzenieSiatkiPartii(o, e, k.DBGridPartia, [] {})) return *w;
    return QDialog::eventFilter(o, e);
}

void OknoPartiiJednopoziomowej::wRamce(const QString& tytul, const std::function<void()>& f) {
    try {
        f();
    } catch (const Blad&) {
        // a frame shown stays open with the window switched off, its "Anuluj" giving the
        // window back: its buttons beside it would let "Drukuj" open a print choice the
        // frame's Tab runs out into
        if (!k.FramePartia->isVisible() && !k.FramePartiaG->isVisible()) Klawisze(true, true);
        PokazBlad(tytul);
    }
}

void OknoPartiiJednopoziomowej::pokazOdmowe(const Odmowa& o) { PokazOdmowe(this, o); }

std::optional<qint64> OknoPartiiJednopoziomowej::odmowa(const Odmowa& o) {
    pokazOdmowe(o);
    return std::nullopt;
}

// Each sample once with its own question; the batch goes when none is kept. A deletion the
// database refuses is said and the lists are read again.
void OknoPartiiJednopoziomowej::usunPartie() { UsunPartieZProbkami(siatki(), k.LabPartia, [this] { usunProbke(); }); }

// ================================================================== batch frame

void OknoPartiiJednopoziomowej::nowaPartia() {
    wRamce(wspolne::Powiadom, [this] {
        Klawisze(false, false);
        PokazRamke(k.FramePartia, QStringLiteral("NOWA PARTIA"));
        uklad();
        TrybEdycji = QStringLiteral("Dodaj");
        wyczyscPartie();
        NowyWpis = true;
        // A new batch's number may be typed (the save checks it).
        if (opis.staryNrZamkniety) k.TextNrPartii->setEnabled(true);
        wspolne::Zaproponuj(k.TextNrPartii, [&] { return ProponowanyNrPartii(g().BazaProgramu); });
        ZapomnijZmiany(k.FramePartia);
        opis.poleNowejPartii->setFocus();
    });
}

void OknoPartiiJednopoziomowej::edycjaPartii() {
    if (DataPartia->pusty()) return;
    wRamce(wspolne::Powiadom, [this] {
        TrybEdycji = QStringLiteral("Popraw");
        if (opis.staryNrZamkniety) k.TextNrPartii->setEnabled(false);
        Klawisze(false, false);
        NowyWpis = false;
        PokazRamke(k.FramePartia, QStringLiteral("EDYCJA PARTII"));
        uklad();
        wczytajPartie();
        ZapomnijZmiany(k.FramePartia);
        k.ComZapiszFr->setFocus();
    });
}

void OknoPartiiJednopoziomowej::zapiszPartie() {
    try {
        const std::optional<qint64> id = zapiszDanePartii();
        if (!id) return;
        NowyWpis = false;
        k.FramePartia->hide();
        Klawisze(true, true);
        if (TrybEdycji != QLatin1String("Popraw")) {
            PowiazPartieNa(DataPartia, *id);
            naPartie();
        } else {
            DataPartia->odswiezBiezacy();
        }
        TrybEdycji.clear();
        poZapisiePartii();
    } catch (const Blad&) {
        TrybEdycji.clear();
        Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

void OknoPartiiJednopoziomowej::anulujPartie() {
    k.FramePartia->hide();
    Klawisze(true, true);
}

// The calendar under its button at the left of the box; the date picked is written in.
QDate OknoPartiiJednopoziomowej::dataZKalendarza(QLineEdit* pole, QPushButton* przycisk) {
    return WybierzDateDoPola(pole, k.FramePartia->mapToGlobal(QPoint(pole->x(), przycisk->y() + 2 * przycisk->height())));
}

void OknoPartiiJednopoziomowej::wybierzDate(QLineEdit* pole, QPushButton* przycisk) {
    dataZKalendarza(pole, przycisk);
}

// ================================================================== sample frame

// The proposals are made before the frame is shown, so that one that fails leaves it closed.
void OknoPartiiJednopoziomowej::nowaProbka() {
    if (DataPartia->pusty()) return;
    wRamce(wspolne::Powiadom, [this] {
        TrybEdycji = QStringLiteral("Dodaj");
        Klawisze(false, false);
        proponujProbke();
        StaryNrProbki.clear();
        k.ComboUwagiG->setCurrentIndex(-1);
        k.TextUwagiG->clear();
        PokazRamke(k.FramePartiaG, QStringLiteral("NOWA PRÓBKA"));
        uklad();
        NowyWpis = true;
        opis.poleNowejProbki->setFocus();
    });
}

void OknoPartiiJednopoziomowej::edycjaProbki() {
    if (DataPartiaG->pusty()) return;
    wRamce(wspolne::Powiadom, [this] {
        TrybEdycji = QStringLiteral("Popraw");
        Klawisze(false, false);
        NowyWpis = false;
        PokazRamke(k.FramePartiaG, QStringLiteral("EDYCJA PRÓBKI"));
        uklad();
        StaryNrProbki = TekstDoPola(DataPartiaG->pole(QStringLiteral("NrProbki")));
        k.TextNrProbki->setText(StaryNrProbki);
        wczytajProbke();
        k.ComboUwagiG->setCurrentIndex(-1);
        k.TextUwagiG->setPlainText(TekstDoPola(DataPartiaG->pole(QStringLiteral("Uwagi"))));
        ZapomnijZmiany(k.FramePartiaG);
        k.ComAnulujFrNaPIW->setFocus();
    });
}

void OknoPartiiJednopoziomowej::zapiszProbke() {
    wRamce(wspolne::Powiadom, [this] {
        // An edit goes on from the sample as this workstation knows it now: a number saved
        // over another workstation's is a number changed, and checked.
        if (!NowyWpis) StaryNrProbki = DataPartiaG->znanyTekst(QStringLiteral("NrProbki"));
        const std::optional<qint64> id = zapiszDaneProbki();
        if (!id) return;
        DataPartiaG->odswiez(*id);
        DalejPoProbce(
            NowyWpis, k.CheckNastG, DataPartiaG, [this] { nowaProbka(); }, [this] { edycjaProbki(); },
            [this] {
                NowyWpis = false;
                k.FramePartiaG->hide();
                Klawisze(true, true);
            });
        podpisProbek();
    });
}

void OknoPartiiJednopoziomowej::anulujProbke() {
    k.FramePartiaG->hide();
    Klawisze(true, true);
}

// The current sample after its question; a deletion the database refuses is said and the
// samples read again.
void OknoPartiiJednopoziomowej::usunProbke() {
    UsunProbkePartii(DataPartia, DataPartiaG, [this] { podpisProbek(); });
}

// ================================================================== order file, printouts

void OknoPartiiJednopoziomowej::ComMail() {
    if (!DataPartiaG->pusty()) {
        try {
            if (opis.mailOdPierwszejProbki) DataPartiaG->ustawPozycje(0);
            if (SprawdzIloscProbek(*DataPartia, g().BazaProgramu, QStringLiteral("Uzupełnij przed wysłaniem pliku!"), true,
                                   true) == IloscProbek::Stop)
                return;
        } catch (const Blad& b) {
            return wymiana::PokazBladEksportu(b);
        }
    }
    ZapiszPlikPartii();
}

void OknoPartiiJednopoziomowej::ZapiszPlikPartii() {
    const QDate robocza = dataRobocza();
    ZapiszIWyslijPartie(
        this, DataPartia, DataPartiaG, robocza, [&](const sql::Row& p) { return opis.wysylka(p, robocza); }, opis.zapisz);
}

// "D&rukuj": the print choice shown (laid out by the button where it stands now) or hidden
// (not for a batch without samples); while it is shown only it and the working date are
// enabled.
void OknoPartiiJednopoziomowej::drukuj() {
    if (DataPartiaG->pusty()) return BrakDanychDoWydruku();
    if (PrzelaczRamke(k.FrameWynik)) {
        uklad();
        Klawisze(false, true);
        k.ComDrukuj->setEnabled(true);
    } else {
        Klawisze(true, true);
    }
}

// A printout staged and started; the print choice closes after it. A staging that fails
// prints nothing.
void OknoPartiiJednopoziomowej::wydruk(const std::function<report::Report()>& przygotuj) {
    if (DataPartia->pusty()) {
        BrakDanychDoWydruku();
    } else {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            const report::Report rep = przygotuj();
            QGuiApplication::restoreOverrideCursor();
            wspolne::UruchomRaport(rep, this);
        } catch (const Blad&) {
            QGuiApplication::restoreOverrideCursor();
            PokazBlad(QStringLiteral("Drukowanie"));
            Klawisze(true, false);
            return;
        }
    }
    ZamknijWybor(k.FrameWynik);
}

}  // namespace tavrel::wspolne
