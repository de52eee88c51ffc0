#include "programmes/outbreak/FormRaportPLW.h"

#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/siatka.h"
#include "core/wydruk.h"
#include "db/programy/tabele_programow.h"
#include "platform/data_wpisana.h"
#include "platform/liczby.h"
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/geometria/kolumny_zawijane.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/pola/pola_wartosci.h"
#include "platform/errors.h"
#include "programmes/common/okna_programow.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/rejestr_roczny.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/outbreak/FormRaportPLWedycja2.h"
#include "programmes/outbreak/raport_plw.h"
#include "ui_FormRaportPLW.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace tavrel::ognisko {

using wspolne::ZrodloDanych;

namespace {

// The number, month, unit and year first, then every other column but ID, each under its
// Polish heading.
QList<ZrodloDanych::Kolumna> kolumnyRaportu() {
    QList<ZrodloDanych::Kolumna> k;
    const QStringList pierwsze{"NrRaportu", "Mc", "JednostkaChorobowa", "Rok"};
    for (const QString& n : pierwsze) k.append({NaglowekKolumnyRaportu(n), n});
    for (const sql::Column& c : db::programy::RaportPLW().columns)
        if (c.name != QLatin1String("ID") && !pierwsze.contains(c.name)) k.append({NaglowekKolumnyRaportu(c.name), c.name});
    return k;
}

// The lists filled from the notifiable diseases keep their items when the list is empty.
void wypelnij(QComboBox* c, const QStringList& pozycje) {
    if (pozycje.isEmpty()) return;
    const QString tekst = c->currentText();
    c->clear();
    c->addItems(pozycje);
    c->setEditText(tekst);
}

}  // namespace

FormRaportPLW::FormRaportPLW(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormRaportPLW>()) {
    ui->setupUi(this);
    // The page's three columns (the heading and the outbreak, the measures and the animals,
    // the course and the pigs) stand side by side where the window is wide enough and
    // fewer abreast where it is not, read in the same order: the page never scrolls sideways.
    ZawijajKolumny(qobject_cast<QBoxLayout*>(ui->PolaRaportu->layout()->itemAt(0)->layout()))
        ->setObjectName(QStringLiteral("KolumnyRaportu"));
    // The report's order of entry (a column, then the next, page by page) is laid down for
    // it: kept as set.
    KolejnoscWlasna(this);
    wspolne::ZaladowaneOkno<FormRaportPLW>() = this;
    edycja2_ = NoweOkno<FormRaportPLWedycja2>(this);
    edycja2_->setObjectName(QStringLiteral("FormRaportPLWedycja2"));
    edycja2_->hide();
    // the second page holds the report in the frame: Escape only hides it, and the frame's
    // "Anuluj" asks for what was typed on either page
    StronaRamki(edycja2_, ui->FrameRaport);
    DataRaport = new ZrodloDanych(QStringLiteral("DataRaport"), kolumnyRaportu(), this);
    wspolne::UstawOknoRejestru(this, DataRaport, ui->DBGridRaport);
    ui->DBGridRaport->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->FrameRaport->hide();
    wspolne::PilnujZmian({ui->FrameRaport});
    // Neither the letter boxes nor the ID are the operator's, and the file/mail button has no use here.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->ComMail, ui->TextID, ui->TextPismoNr, ui->LabPismoNr,
                                                      ui->TextPismoZDnia, ui->LabPismoZDnia})
        w->hide();
    wspolne::OgraniczDlugosci(PolaRaportuPLW(), this, db::programy::RaportPLW());
    // However narrow its column stands, a box of the page shows a number or a reference of up
    // to ten characters whole; the columns then stand fewer abreast rather than cut a value.
    for (QLineEdit* e : ui->PolaRaportu->findChildren<QLineEdit*>()) {
        if (!WzorPola(e).isEmpty() || qobject_cast<QComboBox*>(e->parentWidget())) continue;
        const int znakow = std::min(DlugoscPola(e), 10);
        e->setMinimumWidth(std::max(e->minimumWidth(), SzerokoscTekstuPola(e, QString(znakow, QLatin1Char('0')))));
    }
    ui->ComboNazwa->setCurrentIndex(3);
    // The report kinds are long ("WYGASZENIU PIERWOTNEGO OGNISKA I ZNIESIENIU…"): the open
    // list is as wide as its longest item; the closed one as wide where the page has the
    // room, else (the window guard's) its start with the whole kind as its tooltip.
    PelneWpisyListy(ui->ComboNazwa);
    ui->ComboNazwa->setSizePolicy(QSizePolicy::Expanding, ui->ComboNazwa->sizePolicy().verticalPolicy());
    // The closed list takes no less than a few words (it grows with its column): held to its
    // longest kind it pushed the report's page wider than a desktop.
    ui->ComboNazwa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui->ComboNazwa->setMinimumContentsLength(20);
    ui->ComboRodzajOgniska->setCurrentIndex(0);
    ui->ComboJednostkaChorobowa->setCurrentText(QStringLiteral("CSF"));
    ui->ComboNazwaChoroby->setEditText(QString());
    for (QComboBox* c : {ui->ComboSZ2Choroba, ui->ComboSZ3Choroba, ui->ComboSZ4Choroba})
        c->setCurrentText(QStringLiteral("CSF"));

    connect(ui->ComZamk, &QPushButton::clicked, this, &FormRaportPLW::zamknij);
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormRaportPLW::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormRaportPLW::popraw);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormRaportPLW::usun);
    PolaczZapis(ui->ComZapiszFr, this, [this] { zapisz(); });
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormRaportPLW::anuluj);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormRaportPLW::drukuj);
    connect(ui->ComRozwin, &QPushButton::clicked, this, [this] { edycja2_->exec(); });
    // The unit and the disease name follow each other when one is picked from its list;
    // typing starts no look-up. A dictionary that cannot be read says so and leaves the other
    // list as it was.
    connect(ui->ComboJednostkaChorobowa, &QComboBox::textActivated, this, [this](const QString& t) {
        try {
            if (const auto n = NazwaChoroby(g().BazaStale, t)) ui->ComboNazwaChoroby->setEditText(*n);
        } catch (const Blad&) {
            PokazBladWAkcie(QStringLiteral("Nie mogę wypełnić Combo: ") + t);
        }
    });
    connect(ui->ComboNazwaChoroby, &QComboBox::textActivated, this, [this](const QString& t) {
        try {
            if (const auto s = SkrotChoroby(g().BazaStale, t)) ui->ComboJednostkaChorobowa->setEditText(*s);
        } catch (const Blad&) {
            PokazBladWAkcie(QStringLiteral("Nie mogę wypełnić Combo: ") + t);
        }
    });
    for (const char* d : {"DataPrzekazania", "DataPodejrzenia", "DataStwierdzenia", "DataWprowadzeniaCzynnika",
                          "DataPrzewidywanaUboju", "DataZakonczeniaUboju", "DataPrzewidywanaUnieszkodliwiania",
                          "DataZakonczeniaUnieszkodliwiania", "DataWygaszeniaOgniska", "DataZniesieniaSrodkow", "SZ1Data",
                          "SZ2Data", "SZ3Data", "SZ4Data"}) {
        auto* b = findChild<QPushButton*>(QStringLiteral("Com") + QString::fromLatin1(d));
        auto* pole = findChild<QLineEdit*>(QStringLiteral("Text") + QString::fromLatin1(d));
        connect(b, &QPushButton::clicked, this, [this, pole] { kalendarz(pole); });
    }
}

FormRaportPLW::~FormRaportPLW() = default;

FormRaportPLW* FormRaportPLW::instancja() { return wspolne::InstancjaOkna<FormRaportPLW>(); }

void FormRaportPLW::przygotuj(const QString& labData, const QString& kodPiw) {
    if (!ui->FrameRaport->isHidden()) anuluj();
    ui->LabData->setText(labData);
    ui->LabelKodPiw->setText(kodPiw);
    ustawienie_.zadaj();
}

void FormRaportPLW::otworz(const wspolne::UstawieniaOkna& u) {
    FormRaportPLW* w = instancja();
    w->przygotuj(u.labData, u.kodPiw);
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
    w->exec();
}

bool FormRaportPLW::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormRaportPLW::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
}

void FormRaportPLW::pierwszaAktywacja() {
    if (!ustawienie_.wez()) return;
    powiaz();
    try {
        wypelnij(ui->ComboJednostkaChorobowa, WykazChorob(g().BazaStale, QStringLiteral("Skrot")));
        const QStringList nazwy = WykazChorob(g().BazaStale, QStringLiteral("Nazwa"));
        for (QComboBox* c : {ui->ComboNazwaChoroby, ui->ComboSZ2Choroba, ui->ComboSZ3Choroba, ui->ComboSZ4Choroba})
            wypelnij(c, nazwy);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Nie mogę wypełnić Combo: ") + ui->ComboJednostkaChorobowa->currentText());
    }
    Klawisze(true);
}

void FormRaportPLW::powiaz() {
    DataRaport->powiaz(g().BazaProgramu, db::programy::RaportPLW().name, {}, {}, QStringLiteral("ID DESC"));
}

void FormRaportPLW::Klawisze(bool Funk, bool) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun,
                                                      ui->ComDrukuj, ui->ComMail, ui->DBGridRaport})
        w->setEnabled(Funk);
    DataRaport->setEnabled(Funk);
}

void FormRaportPLW::dodaj() {
    wspolne::WRamce([this](bool w) { Klawisze(w); }, QStringLiteral("Powiadom programistę!"), [&] {
        Klawisze(false);
        ui->FrameRaport->setTitle(QStringLiteral("NOWY"));
        pokazRamke(true);
        wierszPoprawiany = -1;
        const sql::Database& b = g().BazaProgramu;
        const QString tabela = db::programy::RaportPLW().name;
        const QString nr = wspolne::ProponowanyNumer(b, tabela, QStringLiteral("NrRaportu"));
        QString id = QStringLiteral("1");
        if (!DataRaport->pusty()) {
            powiaz();
            id.clear();
            if (const auto n = CalkowitaWpisana(b.scalar(QStringLiteral("SELECT max(ID) FROM ") + tabela).toString(), Gramatyka::ZWykladnikiem))
                id = QString::number(*n + 1);
        }
        wspolne::WyczyscRamke(PolaRaportuPLW(), this);
        ui->TextNrRaportu->setText(nr);
        ui->TextID->setText(id);
        const QString kod = EtykietaGlowna(QStringLiteral("LabelKodPiw"));
        ui->TextKodPIW->setText(kod);
        if (const auto w = SiedzibaPLW(g().BazaStale, kod)) {
            ui->TextPLWw->setText(*w);
        } else {
            PokazInfo(QStringLiteral("Uzupełnij: Definicje -> PIW -> Powiatowy Lekarz Weterynarii w:"),
                      QStringLiteral("INFORMACJA"));
            ui->TextPLWw->clear();
        }
        const QString robocza = EtykietaGlowna(QStringLiteral("LabelData"));
        const QDate data = DataPola(robocza).value_or(QDate());
        const QDate d = data.isValid() ? data : g().DataRobocza;
        ui->TextMc->setText(QString::number(d.month()));
        ui->TextRok->setText(QString::number(d.year()));
        ui->TextDataPrzekazania->setText(robocza);
        NowyRaport = true;
        ui->TextTelefon->setFocus();
    });
}

void FormRaportPLW::popraw() {
    const auto r = DataRaport->biezacy();
    if (!r) return;
    wspolne::WRamce([this](bool w) { Klawisze(w); }, QStringLiteral("Powiadom programistę!"), [&] {
        Klawisze(false);
        NowyRaport = false;
        ui->FrameRaport->setTitle(QStringLiteral("EDYCJA"));
        pokazRamke(true);
        wierszPoprawiany = DataRaport->id();
        wspolne::WypelnijRamke(PolaRaportuPLW(), this, *r);
    });
}

void FormRaportPLW::usun() { wspolne::UsunBiezacy(*DataRaport, QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?")); }

void FormRaportPLW::anuluj() {
    edycja2_->hide();
    pokazRamke(false);
    Klawisze(true);
}

// The frame lies over the list: while it is open the list (disabled anyway) gives it its room.
void FormRaportPLW::pokazRamke(bool pokaz) {
    if (pokaz) wspolne::PokazRamke(ui->FrameRaport);
    else ui->FrameRaport->hide();
    ui->DBGridRaport->setVisible(!pokaz);
}

void FormRaportPLW::zamknij() {
    DataRaport->wyczysc();
    hide();
}

void FormRaportPLW::zapisz() {
    if (const auto o = OdmowaNumeruRaportu(ui->TextNrRaportu->text())) return PokazOdmowe(this, *o);
    // A date or number that its column cannot take is named rather than stored as nothing.
    if (const wspolne::PolePojedynczej* p = wspolne::PoleNiezgodne(PolaRaportuPLW(), this))
        return PokazOdmowe(this, wspolne::OdmowaPolaNiezgodnego(*p, this));
    if (!DlugosciPolPrzyjete(this)) return;
    wspolne::WZapisie(QStringLiteral("Powiadom programistę!"), [&] {
        const QVariantMap wartosci = wspolne::OdczytajRamke(PolaRaportuPLW(), this);
        // An edit's number is checked when it changes the report as this workstation knows it
        // now (the stored one a refusal showed, saved over).
        const QString staryNr = NowyRaport ? QString() : DataRaport->znanyTekst(QStringLiteral("NrRaportu"));
        const wspolne::ZapisRekordu z =
            ZapiszRaportPLW(g().BazaProgramu, wartosci, ui->TextNrRaportu->text(), NowyRaport, staryNr, wierszPoprawiany);
        if (z.zajety) {
            wspolne::PokazZajetyNumer(QStringLiteral("Numer raportu: "), ui->TextNrRaportu->text());
            ui->TextNrRaportu->setFocus();
            return;
        }
        if (z.id) ui->TextID->setText(QString::number(*z.id));
        if (NowyRaport) {
            powiaz();
            DataRaport->odswiez(z.wiersz);
        } else {
            DataRaport->odswiezBiezacy();
        }
        ZaznaczWiersz(ui->DBGridRaport);
        edycja2_->hide();
        pokazRamke(false);
        Klawisze(true);
    });
}

void FormRaportPLW::kalendarz(QLineEdit* pole) { wspolne::DataZKalendarza(pole); }

void FormRaportPLW::drukuj() {
    wspolne::DrukujBiezacy(
        *DataRaport, this,
        [this] {
            return PrzygotujDrukRaportuPLW(g().BazaProgramu, g().BazaRobot, DataRaport->pole(QStringLiteral("ID")).toLongLong());
        },
        [this] { Klawisze(true); });
}

}  // namespace tavrel::ognisko
