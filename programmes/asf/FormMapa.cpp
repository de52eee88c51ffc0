/*
 * Asks which samples the map shall show and for two radii in kilometres. The caller runs wybierz
 * and, when it answers true, reads wybor, promien1 and promien2 from the widgets, which keep their
 * values after the window is hidden. Closing the window through its close event puts the defaults
 * back.
 */
#include "programmes/asf/FormMapa.h"
#include "platform/desktop/okna/odmowa.h"

#include "platform/desktop/okna/messages.h"
#include "ui_FormMapa.h"
#include "platform/liczby.h"

#include <QCloseEvent>
#include <QRegularExpression>

namespace tavrel::asf {

// An empty text means 0 and " 3 " gives 3, while "2,5", "-3" and "12345" give nullopt. Four digits
// at most keep the value within 9999.
std::optional<int> PromienKm(const QString& tekst) {
    const QString t = tekst.trimmed();
    if (t.isEmpty()) return 0;
    static const QRegularExpression cyfry(QStringLiteral("^[0-9]{1,4}$"));
    if (!cyfry.match(t).hasMatch()) return std::nullopt;
    return int(CalkowitaWpisana(t, Gramatyka::Przecinkowa).value_or(0));
}

FormMapa::FormMapa(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormMapa>()) {
    ui->setupUi(this);
    for (QRadioButton* o : {ui->OptionDodatni, ui->OptionProbka, ui->OptionAll})
        connect(o, &QRadioButton::toggled, this, &FormMapa::kolory);
    connect(ui->ComOK, &QPushButton::clicked, this, [this] {
        // The page takes the radius in metres: a text that is no whole number of
        // kilometres would give a broken circle.
        for (QComboBox* c : {ui->ComboPromien1, ui->ComboPromien2})
            if (!PromienKm(c->currentText())) {
                PokazOdmowe(this, OdmowaInformacja(0, QStringLiteral("Promień podaj w pełnych kilometrach (liczba całkowita)!"),
                                                   c->objectName()));
                // Leaves the window open at the first unusable radius, with wybrana_ still false.
                return;
            }
        // Set before hide, because hiding ends the exec in wybierz, which then returns this flag.
        wybrana_ = true;
        hide();
    });
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &QWidget::hide);
    domyslne();
}

FormMapa::~FormMapa() = default;

bool FormMapa::wybierz() {
    wybrana_ = false;
    exec();
    return wybrana_;
}

void FormMapa::domyslne() {
    ui->OptionDodatni->setChecked(true);
    ui->ComboPromien1->setCurrentText(QStringLiteral("3"));
    ui->ComboPromien2->setCurrentText(QStringLiteral("10"));
    // Called explicitly, as setChecked emits no toggled when the option was already chosen.
    kolory();
}

void FormMapa::kolory() {
    for (QRadioButton* o : {ui->OptionDodatni, ui->OptionProbka, ui->OptionAll})
        o->setStyleSheet(o->isChecked() ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
}

void FormMapa::closeEvent(QCloseEvent* e) {
    domyslne();
    QDialog::closeEvent(e);
}

WyborMapy FormMapa::wybor() const {
    if (ui->OptionProbka->isChecked()) return WyborMapy::Zaznaczona;
    if (ui->OptionAll->isChecked()) return WyborMapy::Wszystkie;
    // Covers the remaining option, the default one.
    return WyborMapy::Dodatnie;
}
int FormMapa::promien1() const { return PromienKm(ui->ComboPromien1->currentText()).value_or(0); }
int FormMapa::promien2() const { return PromienKm(ui->ComboPromien2->currentText()).value_or(0); }

}  // namespace tavrel::asf
