#include "programmes/vaccination/billing/FormModLiczSzczepL123.h"

#include "core/globals.h"
#include "core/tabele.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/okno_edytora.h"
#include "programmes/billing/rachunek_swin.h"
#include "programmes/vaccination/billing/FormModLiczSzczepFaktura.h"
#include "programmes/vaccination/billing/rachunek_szczep.h"
#include "ui_FormModLiczSzczepL123.h"

#include <QPointer>
#include <QRegularExpressionValidator>

namespace tavrel::rozliczenia::szczep {

namespace {

QPointer<FormModLiczSzczepL123>& okno() {
    static QPointer<FormModLiczSzczepL123> o;
    return o;
}

QString kodPiw() { return EtykietaGlowna(QStringLiteral("LabelKodPiw")); }

// The boxes that cannot take the focus in voivodeship "14": filled by the openers or computed.
const char* const Pomijane[] = {"Text1sztL1",      "TextIloscStad",   "TextKwota1L1",      "TextLiczbaZ1",  "TextRazem",
                                "TextRazemDojazd", "TextRazemUslugi", "TextRazemUslugiL1", "TextRazemZuzyte", "TextWartPomoc",
                                "TextWartZuzLek1", "TextWartZuzLek2", "TextWartZuzLek3"};

}  // namespace

FormModLiczSzczepL123::FormModLiczSzczepL123(QWidget* rodzic)
    : QDialog(rodzic), ui(std::make_unique<Ui::FormModLiczSzczepL123>()), model_(NowyModelSzczep(this)) {
    ui->setupUi(this);
    ui->TextDniaData->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    ui->ComboSilnik->setEditText(QStringLiteral("powyżej 900 cm3"));
    ui->ComboWwe->setEditText(QStringLiteral("w"));
    const auto* godzina = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}:?\\d{0,2}")), this);
    ui->MaskEdBoxGodzOdL1->setValidator(godzina);
    ui->MaskEdBoxGodzDoL1->setValidator(godzina);
    for (const char* p : Pomijane) findChild<QWidget*>(QString::fromLatin1(p))->installEventFilter(this);
    // The remarks take Enter as a new line: no rule of their own here.
    ui->TextDojazdKm->installEventFilter(this);
    // The keys of the drafted settlement row travel with the bill but are not shown.
    for (QLabel* l : {ui->LabNRGOSPOD, ui->LabMIEJSCOWOSCPOBR, ui->LabDataPobr, ui->LabLekarz, ui->LabDataBadania, ui->LabDataOdczytu})
        l->hide();
    PowiazEdytor(this, model_);

    connect(ui->ComboSilnik, &QComboBox::activated, this, [this] { PytajOStawkeSilnika(this, *model_, kodPiw()); });
    connect(ui->ComboWwe, &QComboBox::activated, this, [this] { focusNextChild(); });
    connect(ui->ComDniaData, &QPushButton::clicked, this, [this] { WybierzDateEdytora(this, *model_, QStringLiteral("TextDniaData")); });
    connect(ui->ComZapisz, &QPushButton::clicked, this, &FormModLiczSzczepL123::zapisz);
    connect(ui->ComZapamietaj, &QPushButton::clicked, this, &FormModLiczSzczepL123::zapamietaj);
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &QDialog::hide);
}

FormModLiczSzczepL123::~FormModLiczSzczepL123() = default;

FormModLiczSzczepL123* FormModLiczSzczepL123::instancja() {
    if (!okno()) okno() = new FormModLiczSzczepL123(g().OknoGlowne);
    return okno();
}

void FormModLiczSzczepL123::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (g().InicjujOkno) aktywacja();
}

void FormModLiczSzczepL123::aktywacja() {
    g().InicjujOkno = false;
    if (!g().NowyRekord) {
        ui->CheckNast->show();
        return;
    }
    ui->CheckNast->setChecked(false);
    ui->CheckNast->hide();
}

bool FormModLiczSzczepL123::eventFilter(QObject* o, QEvent* e) {
    if (ZdarzenieEdytora(this, o, e, kodPiw())) return true;
    return QDialog::eventFilter(o, e);
}

void FormModLiczSzczepL123::zapisz() {
    const ZapisEdytora z{TabelaRachunkowSzczep, &KolumnyZapisuSzczep(),
                         [this](bool nowy) { return SprawdzZapisSzczep(*model_, g().BazaRachunek, nowy); }, {}, wiersz_};
    ZapiszZEdytora(this, *model_, *FormModLiczSzczepFaktura::instancja(), z, ui->CheckDrukuj->isChecked(),
                   ui->CheckNast->isChecked());
}

void FormModLiczSzczepL123::zapamietaj() {
    try {
        ZapamietajDomyslneSwin(g().BazaStale, *model_);
    } catch (const Blad&) {
        // A value longer than its column: said, nothing stored.
        BladZapisuEdytora();
    }
}

}  // namespace tavrel::rozliczenia::szczep
