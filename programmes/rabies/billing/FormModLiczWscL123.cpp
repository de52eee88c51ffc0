#include "programmes/rabies/billing/FormModLiczWscL123.h"

#include "core/globals.h"
#include "core/tabele.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/okno_edytora.h"
#include "programmes/billing/rachunek_swin.h"
#include "programmes/billing/ustawienia_rachunku.h"
#include "programmes/rabies/billing/FormModLiczWscFaktura.h"
#include "programmes/rabies/billing/FormModLiczWscStawki.h"
#include "programmes/rabies/billing/rachunek_wsc.h"
#include "programmes/rabies/billing/rachunki_wsc.h"
#include "ui_FormModLiczWscL123.h"

#include <QPointer>

namespace tavrel::rozliczenia::wscieklizna {

namespace {

QPointer<FormModLiczWscL123>& okno() {
    static QPointer<FormModLiczWscL123> o;
    return o;
}

QString kodPiw() { return EtykietaGlowna(QStringLiteral("LabelKodPiw")); }

// The boxes that cannot take the focus in voivodeship "14": computed.
const char* const Pomijane[] = {"TextKwota1",      "TextKwota2",      "TextKwota3",      "TextRazemUslugiL1", "TextRazemUslugi",
                                "TextWartZuzLek1", "TextWartZuzLek2", "TextWartZuzLek3", "TextRazemZuzyte",   "TextRazemDojazd",
                                "TextRazem"};

}  // namespace

FormModLiczWscL123::FormModLiczWscL123(QWidget* rodzic)
    : QDialog(rodzic), ui(std::make_unique<Ui::FormModLiczWscL123>()), model_(new ModelRachunkuWsc(this)) {
    ui->setupUi(this);
    ui->TextDniaData->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    ui->ComboSilnik->setEditText(QStringLiteral("powyżej 900 cm3"));
    ui->ComboWwe->setEditText(QStringLiteral("w"));
    // No box takes more than its column holds, so that a save never fails on a length.
    const auto dlugosci = DlugosciPolWsc();
    for (auto it = dlugosci.begin(); it != dlugosci.end(); ++it)
        if (auto* e = findChild<QLineEdit*>(it.key())) e->setMaxLength(it.value());
    for (const char* p : Pomijane) findChild<QWidget*>(QString::fromLatin1(p))->installEventFilter(this);
    ui->TextDojazdKm->installEventFilter(this);
    ui->TextUwagi->installEventFilter(this);
    // The staff line has no place on a rabies bill; the labels only carry the bill's keys.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->LabPomoc, ui->TextIlPomoc, ui->TextCenaPomoc, ui->TextWartPomoc, ui->LabNRGOSPOD,
                                                      ui->LabMIEJSCOWOSCPOBR, ui->LabLekarz, ui->LabDataPobr, ui->FrameStadoPuste})
        w->hide();
    try {
        WypelnijComboPola(ui->ComboLekarz, g().BazaStale, QStringLiteral("Lekarz"), QStringLiteral("Imie"), QStringLiteral("Nazwisko"),
                          QStringLiteral(" "), QString());
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Form_Load"));
    }
    PowiazEdytor(this, model_);
    model_->ustawWidoczne(QStringLiteral("FrameStadoPuste"), false);

    connect(ui->ComboSilnik, &QComboBox::activated, this, [this] { PytajOStawkeSilnika(this, *model_, kodPiw()); });
    connect(ui->ComboWwe, &QComboBox::activated, this, [this] { focusNextChild(); });
    connect(ui->ComDniaData, &QPushButton::clicked, this, [this] {
        try {
            WybierzDateEdytora(this, *model_, QStringLiteral("TextDniaData"));
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("ComDniaData_Click"));
        }
    });
    connect(ui->ComZapisz, &QPushButton::clicked, this, &FormModLiczWscL123::zapisz);
    connect(ui->ComZapamietaj, &QPushButton::clicked, this, &FormModLiczWscL123::zapamietaj);
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &QDialog::hide);
}

FormModLiczWscL123::~FormModLiczWscL123() = default;

FormModLiczWscL123* FormModLiczWscL123::instancja() {
    if (!okno()) okno() = new FormModLiczWscL123(g().OknoGlowne);
    return okno();
}

void FormModLiczWscL123::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (g().InicjujOkno) aktywacja();
}

void FormModLiczWscL123::aktywacja() {
    g().InicjujOkno = false;
    if (!g().NowyRekord) {
        ui->CheckNast->show();
        return;
    }
    ui->CheckNast->setChecked(false);
    ui->CheckNast->hide();
}

bool FormModLiczWscL123::eventFilter(QObject* o, QEvent* e) {
    if (ZdarzenieEdytora(this, o, e, kodPiw())) return true;
    return QDialog::eventFilter(o, e);
}

void FormModLiczWscL123::nowy() {
    const FormModLiczWscStawki* stawki = FormModLiczWscStawki::instancja();
    const Stawki s = stawki->stawki();
    DaneRachunkuWsc d{g().DataRobocza, QDate::currentDate(), std::nullopt, 1, stawki->lekarz(), {s.za1, s.za2, s.za6}};
    try {
        d.ustawienia = g().BazaStale.first(QStringLiteral("SELECT * FROM Rachunek"));
        d.numer = NastepnyNumerRachunku(g().BazaRachunek, TabelaRachunkowWsc);
        ui->TextRachNr->setEnabled(true);
        WypelnijNowyRachunekWsc(*model_, d);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("ComDodaj_Click"));
        return;
    }
    wiersz_.reset();
    g().NowyRekord = true;
    g().InicjujOkno = true;
    PokazModalnie(this);
}

void FormModLiczWscL123::zapisz() {
    const ZapisEdytora z{TabelaRachunkowWsc, &KolumnyZapisuWsc(),
                         [this](bool nowy) { return SprawdzZapisWsc(*model_, g().BazaRachunek, nowy); }, {}, wiersz_, false};
    ZapiszZEdytora(this, *model_, *FormModLiczWscFaktura::instancja(), z, ui->CheckDrukuj->isChecked(), ui->CheckNast->isChecked());
}

void FormModLiczWscL123::zapamietaj() {
    try {
        ZapamietajDomyslneSwin(g().BazaStale, *model_);
    } catch (const Blad&) {
        // A value longer than its column: said, nothing stored.
        BladZapisuEdytora();
    }
}

}  // namespace tavrel::rozliczenia::wscieklizna
