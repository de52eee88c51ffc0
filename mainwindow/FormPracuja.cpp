#include "mainwindow/FormPracuja.h"

#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormPracuja.h"

#include "core/globals.h"
#include "mainwindow/sesje.h"
#include "platform/errors.h"

#include <QPointer>

using namespace tavrel;

namespace {
QPointer<FormPracuja>& oknoPracuja() {
    static QPointer<FormPracuja> w;
    return w;
}
}  // namespace

FormPracuja::FormPracuja(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::FormPracuja>()) {
    ui->setupUi(this);
    setModal(true);
    connect(ui->ComOk, &QPushButton::clicked, this, &QWidget::hide);
}

FormPracuja::~FormPracuja() = default;

FormPracuja* FormPracuja::instancja() {
    if (!oknoPracuja()) oknoPracuja() = NoweOkno<FormPracuja>(g().OknoGlowne);
    return oknoPracuja();
}

void FormPracuja::zwolnij() { delete oknoPracuja().data(); }

void FormPracuja::Aktywuj() {
    if (!ustawienie_.zadane()) return;
    QString tekst;
    try {
        glowne::OdswiezSesje();
        tekst = glowne::TekstSesji(glowne::AktywneSesje());
    } catch (const Blad& b) {
        // The list cannot be read (the folder of the constants database is unreachable or
        // the file is held): said in the list itself, and the program goes on.
        tekst = QStringLiteral("Nie można odczytać listy pracujących: ") + b.opis;
    }
    ui->TextPracuja->setPlainText(tekst);
}

void FormPracuja::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Aktywuj();
}

bool FormPracuja::event(QEvent* e) {
    // Coming back to the window while it is up reads the list anew.
    if (e->type() == QEvent::WindowActivate && isVisible()) Aktywuj();
    return QDialog::event(e);
}

void FormPracuja::hideEvent(QHideEvent* e) {
    // The list refreshes only while the window is up.
    ustawienie_.odwolaj();
    QDialog::hideEvent(e);
}
