#include "mainwindow/FormOpcje.h"

#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormOpcje.h"

#include "core/globals.h"
#include "platform/sql/database.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/pola/wybor_opcji.h"

#include <QPointer>

using namespace tavrel;

namespace {

QPointer<FormOpcje>& okno() {
    static QPointer<FormOpcje> w;
    return w;
}

}  // namespace

void UstawCheck(QCheckBox* check, const QString& klucz) {
    const sql::Database& b = g().BazaStale;
    const auto w = b.first(QStringLiteral("SELECT PARAM3 FROM PARAMETRY WHERE KLUCZ = ?"), {klucz});
    if (w) {
        check->setEnabled(true);
        check->setChecked(w->value(QStringLiteral("PARAM3")).toBool());
        return;
    }
    b.insert(QStringLiteral("PARAMETRY"), {{QStringLiteral("KLUCZ"), klucz}, {QStringLiteral("PARAM3"), false}});
    check->setChecked(false);
}

void ZapiszCheck(const QCheckBox* check, const QString& klucz) {
    const sql::Database& b = g().BazaStale;
    const auto w = b.first(QStringLiteral("SELECT %1 FROM PARAMETRY WHERE KLUCZ = ?").arg(b.idSelect()), {klucz});
    if (!w) return;
    sql::ZapiszPoprawke(b, QStringLiteral("PARAMETRY"), w->value(sql::Wiersz).toLongLong(), {{QStringLiteral("PARAM3"), check->isChecked()}});
}

FormOpcje::FormOpcje(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::FormOpcje>()) {
    ui->setupUi(this);
    setModal(true);
    ui->TabStrip1->addTab(QStringLiteral("&Parametry"));
    ui->TabStrip1->addTab(QStringLiteral("&Ogólne"));
    // the page follows the tab however it is chosen: a click, its Alt letter, the arrow keys
    connect(ui->TabStrip1, &QTabBar::tabBarClicked, this, &FormOpcje::TabStrip1_Click);
    connect(ui->TabStrip1, &QTabBar::currentChanged, this, &FormOpcje::TabStrip1_Click);
    for (QRadioButton* r : {ui->OptionSzer1, ui->OptionSzer2, ui->OptionSzer3})
        connect(r, &QRadioButton::toggled, this, &FormOpcje::koloruj);
    PolaczZapis(ui->ComZapisz, this, [this] { ComZapisz_Click(); });
    connect(ui->ComZamk, &QPushButton::clicked, this, &QWidget::hide);
    // The protocol's kind as the options stand for it: read, saved and named by a refusal
    // (the frame's title, the option's caption) from the buttons alone.
    UstawWartoscOpcji(ui->OptionSzer1, QStringLiteral("1"));
    UstawWartoscOpcji(ui->OptionSzer2, QStringLiteral("2"));
    UstawWartoscOpcji(ui->OptionSzer3, QStringLiteral("3"));
    odczytPodatnika.ustawPola({{QStringLiteral("DrukSzerokiAuj"), ui->FrameTypProtokolu}});
    const std::pair<const char*, QWidget*> opcje[] = {{"TloaMain", ui->CheckTloaMain},
                                                      {"PobPlan", ui->CheckPobierzPlan},
                                                      {"Szyfr7z", ui->CheckSzyfr7z},
                                                      {"DefragRobo", ui->CheckDefragRobo}};
    for (const auto& [klucz, pole] : opcje)
        odczytParametrow.ustawPola({{QStringLiteral("PARAM3"), pole}}, QStringLiteral("KLUCZ"), QString::fromLatin1(klucz));
}

FormOpcje::~FormOpcje() = default;

FormOpcje* FormOpcje::instancja() {
    if (!okno()) okno() = NoweOkno<FormOpcje>(g().OknoGlowne);
    return okno();
}

void FormOpcje::zwolnij() { delete okno().data(); }

void FormOpcje::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    try {
        Aktywuj();
    } catch (const Blad&) {
        PokazBlad(windowTitle());
    }
}

void FormOpcje::setVisible(bool widoczne) {
    // The encryption frame shown or not before the window is: the least size the window is
    // measured at as it opens holds no room for a frame hidden after.
    if (widoczne) pokazSzyfrowanie();
    QDialog::setVisible(widoczne);
}

// Encryption is offered in the voivodeships "24" and "12" alone.
void FormOpcje::pokazSzyfrowanie() {
    const QString woj = EtykietaGlowna(QStringLiteral("LabelKodPiw")).left(2);
    ui->FrameSzyfr7z->setVisible(woj == QLatin1String("24") || woj == QLatin1String("12"));
}

void FormOpcje::Aktywuj() {
    pokazSzyfrowanie();
    const sql::Database& stale = g().BazaStale;
    const auto p = stale.first(QStringLiteral("SELECT %1, * FROM PODATNIK ORDER BY %2").arg(stale.idSelect(), stale.id()));
    // What the window shows is what its save compares with: a value saved meanwhile at
    // another workstation is not overwritten unseen.
    odczytPodatnika.wczytane(stale, QStringLiteral("PODATNIK"), p ? QList<sql::Row>{*p} : QList<sql::Row>{});
    if (p) {
        // Any other value shows as the first kind.
        QAbstractButton* typ = OpcjaWartosci(ui->FrameTypProtokolu, p->text(QStringLiteral("DrukSzerokiAuj")));
        (typ ? typ : ui->OptionSzer1)->setChecked(true);
        koloruj();
    }
    UstawCheck(ui->CheckPobierzPlan, QStringLiteral("PobPlan"));
    UstawCheck(ui->CheckSzyfr7z, QStringLiteral("Szyfr7z"));
    UstawCheck(ui->CheckDefragRobo, QStringLiteral("DefragRobo"));
    // Only the rows this window saves: it stays loaded while hidden.
    odczytParametrow.wczytane(stale, QStringLiteral("PARAMETRY"),
                              stale.select(QStringLiteral("SELECT %1, * FROM PARAMETRY WHERE KLUCZ IN (?, ?, ?, ?)").arg(stale.idSelect()),
                                           {QStringLiteral("TloaMain"), QStringLiteral("PobPlan"), QStringLiteral("Szyfr7z"),
                                            QStringLiteral("DefragRobo")}));
}

void FormOpcje::koloruj() {
    for (QRadioButton* r : {ui->OptionSzer1, ui->OptionSzer2, ui->OptionSzer3})
        r->setStyleSheet(r->isChecked() ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

void FormOpcje::TabStrip1_Click(int indeks) {
    if (indeks == 0) {
        ui->FrameParametry->setVisible(true);
        ui->FrameOgolne->setVisible(false);
    } else if (indeks == 1) {
        ui->FrameParametry->setVisible(false);
        ui->FrameOgolne->setVisible(true);
    }
}

void FormOpcje::ComZapisz_Click() {
    try {
        const sql::Database& stale = g().BazaStale;
        // The options are one record to the clerk: all of them written, or none, and a
        // refusal names every option changed meanwhile.
        sql::ZapiszRazem(stale, [&] {
            ZapiszCheck(ui->CheckTloaMain, QStringLiteral("TloaMain"));
            if (const auto p = stale.first(QStringLiteral("SELECT %1 FROM PODATNIK ORDER BY %2").arg(stale.idSelect(), stale.id()))) {
                const QString typ = WartoscWybranej(ui->FrameTypProtokolu);
                if (!typ.isEmpty())
                    sql::ZapiszPoprawke(stale, QStringLiteral("PODATNIK"), p->value(sql::Wiersz).toLongLong(),
                                        {{QStringLiteral("DrukSzerokiAuj"), typ}});
            }
            ZapiszCheck(ui->CheckPobierzPlan, QStringLiteral("PobPlan"));
            ZapiszCheck(ui->CheckSzyfr7z, QStringLiteral("Szyfr7z"));
            ZapiszCheck(ui->CheckDefragRobo, QStringLiteral("DefragRobo"));
        });
    } catch (const Blad&) {
        PokazBlad(windowTitle());
        return;
    }
    if (!ui->CheckTloaMain->isChecked()) {
        Q_EMIT bezCieniowania();
    } else {
        PokazInfo(QStringLiteral("Wyłączenie cieniowania w oknie głównym będzie obowiązywać po ponownym uruchomieniu "
                                 "programu!"),
                  QStringLiteral("INFORMACJA"));
    }
    hide();
}
