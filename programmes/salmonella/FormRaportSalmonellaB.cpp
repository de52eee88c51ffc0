#include "programmes/salmonella/FormRaportSalmonellaB.h"

#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/okna/odmowa.h"
#include "core/FormKalendarz1.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/siatka.h"
#include "db/programy/tabele_programow.h"
#include "platform/dateformat.h"
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/rejestr_roczny.h"
#include "programmes/common/zrodlo_danych.h"
#include "platform/desktop/klawisze/escape.h"
#include "programmes/salmonella/FormRaportSalmonellaCd.h"
#include "programmes/salmonella/badanie.h"
#include "programmes/salmonella/kategorie.h"
#include "programmes/salmonella/rejestr_badan.h"
#include "ui_FormRaportSalmonellaB.h"
#include "platform/desktop/okna/zapis_ponawiany.h"

#include <QBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <algorithm>

namespace tavrel::salmonella {

FormRaportSalmonellaB::FormRaportSalmonellaB(QWidget* rodzic, RejestrBadan* rejestr)
    : QDialog(rodzic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::FormRaportSalmonellaB>()),
      rejestr_(rejestr) {
    ui->setupUi(this);
    // Escape and the close button act as "&Anuluj".
    ZamykanieOkna(this, [this] { anuluj(); });
    // The test's order of entry is laid down for this window: kept as set.
    KolejnoscWlasna(this);
    setModal(true);
    cd_ = NoweOkno<FormRaportSalmonellaCd>(this);
    // the continuation holds the test in the frame: Escape only hides it, and the frame's
    // "Anuluj" asks for what was typed in either
    StronaRamki(cd_, ui->FrameB);
    wspolne::OgraniczDlugosci(PolaBadaniaOkna(), this, db::programy::SalmonellaBadanie());
    ui->TextIDBadanie->hide();
    ui->LabIDBadanie->hide();
    // Long entries (laboratories, materials, serotypes) read whole in their lists.
    for (QComboBox* c : findChildren<QComboBox*>()) PelneWpisyListy(c);
    // The wrapped captions need height for the width they get, which the window's least size
    // does not know: the content lies on a page that scrolls rather than squeezing frames.
    PrzewijajZawartosc(this);
    przyciskiPodPrzewijaniem();
    // What was typed into the test is not dropped by Escape or the window's close unasked.
    wspolne::PilnujZmian({ui->FrameB});
    PolaczZapis(ui->ComZapiszFrB, this, [this] { zapisz(); });
    connect(ui->ComAnulujFrB, &QPushButton::clicked, this, &FormRaportSalmonellaB::anuluj);
    connect(ui->ComRozwin, &QPushButton::clicked, this, &FormRaportSalmonellaB::rozwin);
    const std::tuple<QPushButton*, QLineEdit*, bool> daty[]{
        {ui->ComDataOstatniegoSzczepienia, ui->TextDataOstatniegoSzczepienia, false},
        {ui->ComDataPobrania, ui->TextDataPobrania, false},
        {ui->ComDataDoLab, ui->TextDataDoLab, false},
        {ui->ComDataZakBad, ui->TextDataZakBad, false},
        {ui->ComDataPobraniaNaSkutecznoscDezynfekcji, ui->TextDataPobraniaNaSkutecznoscDezynfekcji, true},
        {ui->ComDataZakBadNaSkutecznoscDezynfekcji, ui->TextDataZakBadNaSkutecznoscDezynfekcji, true}};
    for (const auto& [przycisk, pole, nad] : daty)
        connect(przycisk, &QPushButton::clicked, this, [this, p = przycisk, e = pole, n = nad] { kalendarz(e, p, n); });
    // The sampling, receipt and end dates come only from their calendars.
    for (const auto& [przycisk, pole] : {std::pair{ui->ComDataPobrania, ui->TextDataPobrania},
                                         std::pair{ui->ComDataDoLab, ui->TextDataDoLab},
                                         std::pair{ui->ComDataZakBad, ui->TextDataZakBad}})
        PoleZKalendarza(pole, przycisk);
    connect(ui->ComDatyKolejnychProbNaSkutecznoscDezynfekcji, &QPushButton::clicked, this,
            &FormRaportSalmonellaB::dopiszDate);
}

FormRaportSalmonellaB::~FormRaportSalmonellaB() = default;

void FormRaportSalmonellaB::ustawKategorie(const Kategoria& k) {
    ui->ComboTypProbki->clear();
    ui->ComboTypProbki->addItems(TypyProbkiKategorii(k));
    PelneWpisyListy(ui->ComboTypProbki);
    const bool etap = EtapProdukcjiKategorii(k);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->ComboEtapProdukcji, ui->LabEtapProdukcji, ui->FrameKzO,
                                                      ui->FrameKbezO, ui->FramePzO, ui->FrameBSO})
        w->setVisible(etap);
    ui->ComboTypUtrzymania->setVisible(TypUtrzymaniaKategorii(k));
    ui->LabTypUtrzymania->setVisible(TypUtrzymaniaKategorii(k));
    const auto [z, bez] = RamkiOdszkodowan(k);
    ui->FrameKzO->setTitle(z);
    ui->FrameKbezO->setTitle(bez);
}

void FormRaportSalmonellaB::otworzNowe(const sql::Row& ferma, const sql::Row& stado,
                                       const std::optional<sql::Row>& wybraneBadanie, qint64 numer) {
    wierszPoprawiany_.reset();
    idFermy_ = ferma.value(QStringLiteral("IdFerma")).toLongLong();
    ui->FrameB->setTitle(QStringLiteral("NOWE BADANIE"));
    // Nothing of the test opened before stays, in either window.
    wspolne::WyczyscRamke(PolaBadaniaOkna(), this);
    ui->TextIDBadanie->setText(QString::number(numer));
    ui->TextB_WNI->setText(ferma.text(QStringLiteral("WNI")));
    for (const char* kol : {"Kurnik", "HalaProdukcyjna", "KolejneStado", "Rok"})
        wspolne::UstawTekstKontrolki(findChild<QWidget*>(KontrolkaBadania(QLatin1String(kol))),
                                     stado.text(QLatin1String(kol)));
    const PolaBadania wlasciciel = WlascicielNowegoBadania(ferma, wybraneBadanie);
    for (auto it = wlasciciel.cbegin(); it != wlasciciel.cend(); ++it)
        wspolne::UstawTekstKontrolki(findChild<QWidget*>(KontrolkaBadania(it.key())), it.value());
    pokaz();
}

void FormRaportSalmonellaB::otworzPoprawe(const sql::Row& badanie, qint64 wiersz, const QString& wniFermy) {
    wierszPoprawiany_ = wiersz;
    idFermy_ = badanie.value(QStringLiteral("IdFerma")).toLongLong();
    ui->FrameB->setTitle(QStringLiteral("EDYCJA BADANIA"));
    wspolne::WyczyscRamke(PolaBadaniaOkna(), this);
    wspolne::WypelnijRamke(PolaBadaniaOkna(), this, badanie);
    // The farm's WNI as it stands now, not the one stored with the test.
    ui->TextB_WNI->setText(wniFermy);
    pokaz();
}

void FormRaportSalmonellaB::przyciskiPodPrzewijaniem() {
    // The test's "cd...", "Anuluj" and "Zapisz" in a row of their own under the scrolled
    // page, in view whatever part of the test is scrolled to.
    QBoxLayout* stary = wspolne::UkladKontrolki(ui->FrameB->layout(), ui->ComZapiszFrB);
    auto* okno = qobject_cast<QBoxLayout*>(layout());
    if (!stary || !okno) return;
    QList<QWidget*> porzadek;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) porzadek << w;
    auto* rzad = new QWidget(this);
    rzad->setObjectName(QStringLiteral("PrzyciskiBadania"));
    auto* uklad = new QHBoxLayout(rzad);
    const QMargins m = ui->FrameB->layout()->contentsMargins();
    uklad->setContentsMargins(m.left(), 2, m.right(), m.bottom());
    uklad->setSpacing(stary->spacing());
    for (QWidget* b : {static_cast<QWidget*>(ui->ComRozwin), static_cast<QWidget*>(ui->ComAnulujFrB),
                       static_cast<QWidget*>(ui->ComZapiszFrB)})
        stary->removeWidget(b);
    uklad->addWidget(ui->ComRozwin);
    uklad->addStretch(1);
    uklad->addWidget(ui->ComAnulujFrB);
    uklad->addWidget(ui->ComZapiszFrB);
    ui->FrameB->layout()->removeItem(stary);
    delete stary;
    okno->addWidget(rzad);
    for (qsizetype i = 1; i < porzadek.size(); ++i) QWidget::setTabOrder(porzadek[i - 1], porzadek[i]);
}

void FormRaportSalmonellaB::pokaz() {
    cd_->hide();
    // As tall as the content at the window's width (the screen guard bounds it and scrolls
    // the rest).
    if (auto* strona = findChild<QWidget*>(QStringLiteral("StronaOkna")); strona && strona->layout()) {
        // as wide as the captions like, so that they wrap little
        const int szerokosc = std::max(width(), strona->layout()->sizeHint().width());
        // (and the row of its buttons under the page)
        const auto* przyciski = findChild<QWidget*>(QStringLiteral("PrzyciskiBadania"), Qt::FindDirectChildrenOnly);
        resize(szerokosc, std::max(height(), strona->layout()->totalHeightForWidth(szerokosc) + 2 +
                                                 (przyciski ? przyciski->sizeHint().height() : 0)));
    }
    show();
    raise();
    activateWindow();
    // Each test is entered from the top, wherever the last one was left scrolled.
    wspolne::RamkaOdPoczatku(this);
    ui->TextB_HalaProdukcyjna->setFocus();
}

void FormRaportSalmonellaB::anuluj() {
    cd_->hide();
    hide();
    rejestr_->Klawisze(true);
}

void FormRaportSalmonellaB::rozwin() {
    cd_->move(ui->FrameB->mapToGlobal(QPoint(0, 0)));
    cd_->show();
    cd_->raise();
}

// The calendar opens beside the field: below it in the main frame, above it in the
// disinfection frame (near the window's bottom edge).
void FormRaportSalmonellaB::kalendarz(QLineEdit* pole, QPushButton* przycisk, bool nadPolem) {
    FormKalendarz1* k = FormKalendarz1::instancja();
    const int dol = przycisk->mapToGlobal(QPoint(0, 0)).y() + 2 * przycisk->height();
    k->move(pole->mapToGlobal(QPoint(0, 0)).x(), nadPolem ? dol - k->height() : dol);
    QString t = pole->text();
    const QDate d = PokazKalendarz1(t, QString());
    if (!d.isValid()) return;
    pole->setText(dataTekst(d));
}

void FormRaportSalmonellaB::dopiszDate() {
    QLineEdit* pole = ui->TextDatyKolejnychProbNaSkutecznoscDezynfekcji;
    FormKalendarz1* k = FormKalendarz1::instancja();
    const QPushButton* przycisk = ui->ComDatyKolejnychProbNaSkutecznoscDezynfekcji;
    k->move(pole->mapToGlobal(QPoint(0, 0)).x(),
            przycisk->mapToGlobal(QPoint(0, 0)).y() + 2 * przycisk->height() - k->height());
    // The list's calendar always starts on today.
    QString dzis = dataTekst(QDate::currentDate());
    const QDate d = PokazKalendarz1(dzis, QString());
    if (!d.isValid()) return;
    const auto lista = DopiszDate(pole->text(), d);
    if (!lista) {
        // The column holds 100 characters: a date past them would be cut off when stored.
        PokazOdmowe(pole->parentWidget(),
                    OdmowaInformacja(0, QStringLiteral("Nie można dodać kolejnej daty: lista dat kolejnych prób mieści najwyżej 100 znaków!"),
                                     pole->objectName()));
        return;
    }
    pole->setText(*lista);
}

void FormRaportSalmonellaB::zapisz() {
    const Kategoria* k = rejestr_->kategoria();
    if (!k) return;
    const PolaBadania p = TekstyBadania(this);
    if (const auto o = SprawdzBadanie(*k, p, g().DataRobocza)) {
        PokazOdmowe(this, *o);
        return;
    }
    // A typed date that is no date, or a number its column cannot hold, is named rather
    // than stored as nothing or failing the write.
    if (const wspolne::PolePojedynczej* f = wspolne::PoleNiezgodne(PolaBadaniaOkna(), this))
        return PokazOdmowe(this, wspolne::OdmowaPolaNiezgodnego(*f, this));
    if (!DlugosciPolPrzyjete(this)) return;
    const sql::Database& b = g().BazaProgramu;
    wspolne::WZapisie(QStringLiteral("Powiadom programistę!"), [&] {
        if (!wierszPoprawiany_ && PrzypomnienieOPlanowaniu(b, idFermy_, p.value(QStringLiteral("Kurnik"))))
            PokazInfo(TekstPrzypomnienia, QStringLiteral("INFORMACJA"));
        const QVariantMap w = wspolne::OdczytajRamke(PolaBadaniaOkna(), this);
        const ZapisBadania z = ZapiszBadanie(b, w, idFermy_, rejestr_->zrodloFerm()->tekst(QStringLiteral("WNI")), wierszPoprawiany_);
        // Stored: a second save (after a failure below) corrects this row rather than adding one.
        wierszPoprawiany_ = z.wiersz;
        ui->TextIDBadanie->setText(QString::number(z.idBadanie));
        OznaczStado(b, *k, idFermy_, p.value(QStringLiteral("Kurnik")), p.value(QStringLiteral("KolejneStado")),
                    p.value(QStringLiteral("Rok")), p.value(QStringLiteral("TypProbki")));
        cd_->hide();
        hide();
        rejestr_->badanieZapisane(z.wiersz);
    });
}

}  // namespace tavrel::salmonella
