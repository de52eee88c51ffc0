#include "dictionaries/okno_slownika.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "dictionaries/pomocnicze.h"
#include "platform/messages.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace tavrel::slowniki {

namespace {

QPushButton* przycisk(QWidget* okno, const char* nazwa) {
    auto* b = okno->findChild<QPushButton*>(QString::fromLatin1(nazwa));
    Q_ASSERT(b);
    b->setAutoDefault(false);
    return b;
}

void enterJakoTab(QWidget* okno, QWidget* pole) {
    if (pole) pole->installEventFilter(new EnterJakoTab(okno));
}

QString pytanieIstnieje(const QString& nazwa) {
    return QStringLiteral("Pozycja: ") + nazwa + QStringLiteral(" już istnieje. Popraw!");
}

}  // namespace

// ---------------------------------------------------------------- one table

OknoSlownika::OknoSlownika(QWidget* parent) : QDialog(parent) { setModal(true); }

void OknoSlownika::przygotuj(OpisSlownika opis) {
    opis_ = std::move(opis);
    lista_ = new Lista(findChild<QTableView*>(opis_.lista), findChild<QWidget*>(opis_.zrodlo), opis_.podpisZrodla,
                       opis_.kolumny);
    ramka_ = findChild<QGroupBox*>(opis_.ramka);
    numer_ = findChild<QLineEdit*>(QStringLiteral("TextID"));
    numer_->setEnabled(false);
    ramka_->hide();
    dodaj_ = przycisk(this, "ComDodaj");
    popraw_ = przycisk(this, "ComPopraw");
    usun_ = przycisk(this, "ComUsun");
    zamknij_ = przycisk(this, "ComZamknij");
    connect(dodaj_, &QPushButton::clicked, this, &OknoSlownika::dodaj);
    connect(popraw_, &QPushButton::clicked, this, &OknoSlownika::popraw);
    connect(usun_, &QPushButton::clicked, this, &OknoSlownika::usun);
    connect(zamknij_, &QPushButton::clicked, this, &QWidget::hide);
    connect(przycisk(this, "ComZapisz"), &QPushButton::clicked, this, &OknoSlownika::zapisz);
    connect(przycisk(this, "ComAnuluj"), &QPushButton::clicked, this, &OknoSlownika::anuluj);
    enterJakoTab(this, pole(opis_.poleNazwy));
}

QWidget* OknoSlownika::pole(const QString& nazwa) const { return findChild<QWidget*>(nazwa); }

void OknoSlownika::otworz() { lista_->otworz(g().BazaStale, opis_.tabela, {}, opis_.kolejnoscOtwarcia); }

void OknoSlownika::Klawisze(bool wlacz) {
    for (QPushButton* b : {dodaj_, usun_, popraw_, zamknij_}) b->setEnabled(wlacz);
    lista_->ustawWlaczona(wlacz);
}

void OknoSlownika::dodaj() {
    qint64 numer = 1;
    try {
        if (!lista_->pusta()) {
            lista_->otworz(g().BazaStale, opis_.tabela, {}, opis_.kolumnaNumeru);
            lista_->ostatni();
            numer = lista_->wiersz().value(opis_.kolumnaNumeru).toLongLong() + 1;
        }
    } catch (const Blad&) {
        PokazBlad(windowTitle());
        return;
    }
    numer_->setText(QString::number(numer));
    dodawanie_ = true;
    edytowany_.reset();
    ramka_->setTitle(opis_.tytulNowy);
    for (const PoleRamki& p : opis_.pola) UstawTekstKontrolki(pole(p.kontrolka), QString());
    Klawisze(false);
    ramka_->show();
    ramka_->raise();
    pole(opis_.fokus)->setFocus();
}

void OknoSlownika::popraw() {
    if (lista_->pusta()) {
        Beep();
        return;
    }
    sql::Row r;
    try {
        r = lista_->wiersz();
    } catch (const Blad&) {
        PokazBlad(windowTitle());
        return;
    }
    Klawisze(false);
    numer_->setText(r.text(opis_.kolumnaNumeru));
    for (const PoleRamki& p : opis_.pola) UstawTekstKontrolki(pole(p.kontrolka), r.text(p.kolumna));
    dodawanie_ = false;
    edytowany_ = lista_->biezacyId();
    ramka_->setTitle(opis_.tytulKorekta);
    ramka_->show();
    ramka_->raise();
    pole(opis_.fokus)->setFocus();
}

void OknoSlownika::zapisz() {
    const sql::Database& baza = g().BazaStale;
    if (dodawanie_) {
        const QString nazwa = TekstKontrolki(pole(opis_.poleNazwy));
        if (SprCzyIst(baza, opis_.tabela, opis_.kolumnaNazwy, NieNull(nazwa))) {
            PokazInfo(pytanieIstnieje(nazwa), QStringLiteral("INFORMACJA"));
            pole(opis_.poleNazwy)->setFocus();
            return;
        }
    }
    QVariantMap pola;
    if (dodawanie_) pola.insert(opis_.kolumnaNumeru, numer_->text().toLongLong());
    for (const PoleRamki& p : opis_.pola) pola.insert(p.kolumna, Obetnij(TekstKontrolki(pole(p.kontrolka))));
    try {
        const qint64 id = ZapiszWiersz(baza, opis_.tabela, dodawanie_ ? std::nullopt : edytowany_, pola);
        lista_->odswiez();
        lista_->ustawNaId(id);
    } catch (const Blad&) {
        // Nothing is stored; the frame stays open with what was typed.
        PokazBlad(windowTitle());
        return;
    }
    ramka_->hide();
    Klawisze(true);
}

void OknoSlownika::anuluj() {
    ramka_->hide();
    Klawisze(true);
}

void OknoSlownika::usun() {
    if (lista_->pusta()) {
        Beep();
        Klawisze(true);
        return;
    }
    Klawisze(false);
    try {
        if (Pytanie(opis_.pytanieUsun + Obetnij(lista_->tekst(opis_.kolumnaNazwy)), QStringLiteral("PYTANIE"))) {
            lista_->usunBiezacy();
            Beep();
        }
    } catch (const Blad&) {
        PokazBlad(windowTitle());
    }
    Klawisze(true);
}

void OknoSlownika::reject() {
    if (ramka_->isVisible()) anuluj();
    hide();
}

// ---------------------------------------------------------------- entries of a species

OknoSlownikaGatunku::OknoSlownikaGatunku(QWidget* parent) : QDialog(parent) { setModal(true); }

void OknoSlownikaGatunku::przygotuj(OpisSlownikaGatunku opis) {
    opis_ = std::move(opis);
    gatunki_ = new Lista(findChild<QTableView*>(QStringLiteral("DBGridGatunek")), nullptr, QString(),
                         {{QStringLiteral("Nr"), QStringLiteral("IDGatunek")},
                          {QStringLiteral("Gatunek"), QStringLiteral("NazGatunek")},
                          {QStringLiteral("Uwagi"), QStringLiteral("UWAGI")}});
    wpisy_ = new Lista(findChild<QTableView*>(opis_.lista), nullptr, QString(), opis_.kolumny);
    gatunki_->obnizajRowniez(wpisy_->siatka());
    ramka_ = findChild<QGroupBox*>(QStringLiteral("FrameGatunek"));
    ramka_->hide();
    auto* nazwaGat = findChild<QLineEdit*>(QStringLiteral("TextNazwaGat"));
    nazwaGat->setEnabled(false);
    dodaj_ = przycisk(this, "ComDodaj");
    popraw_ = przycisk(this, "ComPopraw");
    usun_ = przycisk(this, "ComUsun");
    zamknij_ = przycisk(this, "ComZamknij");
    connect(dodaj_, &QPushButton::clicked, this, &OknoSlownikaGatunku::dodaj);
    connect(popraw_, &QPushButton::clicked, this, &OknoSlownikaGatunku::popraw);
    connect(usun_, &QPushButton::clicked, this, &OknoSlownikaGatunku::usun);
    connect(zamknij_, &QPushButton::clicked, this, &QWidget::hide);
    connect(przycisk(this, "ComZapisz"), &QPushButton::clicked, this, &OknoSlownikaGatunku::zapisz);
    connect(przycisk(this, "ComAnuluj"), &QPushButton::clicked, this, &OknoSlownikaGatunku::anuluj);
    connect(gatunki_, &Lista::zmianaWiersza, this, &OknoSlownikaGatunku::zaGatunkiem);
    enterJakoTab(this, pole(QStringLiteral("TextNazwa")));
}

QWidget* OknoSlownikaGatunku::pole(const QString& nazwa) const { return findChild<QWidget*>(nazwa); }

void OknoSlownikaGatunku::otworz() {
    gatunki_->otworz(g().BazaStale, QStringLiteral("GATUNEK"), {}, QStringLiteral("IDGatunek"));
}

void OknoSlownikaGatunku::zaGatunkiem() {
    if (gatunki_->pusta()) return;
    try {
        const QVariant id = gatunki_->wiersz().value(QStringLiteral("IDGatunek"));
        wpisy_->otworz(g().BazaStale, opis_.tabela, {QStringLiteral("IDGatunek = ?"), {id}}, opis_.kolejnosc);
    } catch (const Blad&) {
        PokazBlad(windowTitle());
    }
}

void OknoSlownikaGatunku::Klawisze(bool wlacz) {
    for (QPushButton* b : {dodaj_, usun_, popraw_, zamknij_}) b->setEnabled(wlacz);
}

void OknoSlownikaGatunku::dodaj() {
    // Without a species there is nothing to add the entry to.
    if (gatunki_->pusta()) {
        Beep();
        return;
    }
    dodawanie_ = true;
    edytowany_.reset();
    gatunekRamki_ = gatunki_->wiersz().value(QStringLiteral("IDGatunek")).toLongLong();
    ramka_->setTitle(opis_.tytulNowy);
    UstawTekstKontrolki(pole(QStringLiteral("TextNazwaGat")), gatunki_->tekst(QStringLiteral("NazGatunek")));
    for (const PoleRamki& p : opis_.pola) UstawTekstKontrolki(pole(p.kontrolka), QString());
    Klawisze(false);
    ramka_->show();
    ramka_->raise();
    pole(QStringLiteral("TextNazwa"))->setFocus();
}

void OknoSlownikaGatunku::popraw() {
    if (wpisy_->pusta() || gatunki_->pusta()) {
        Beep();
        return;
    }
    sql::Row r;
    try {
        r = wpisy_->wiersz();
    } catch (const Blad&) {
        PokazBlad(windowTitle());
        return;
    }
    Klawisze(false);
    UstawTekstKontrolki(pole(QStringLiteral("TextNazwaGat")), gatunki_->tekst(QStringLiteral("NazGatunek")));
    for (const PoleRamki& p : opis_.pola) UstawTekstKontrolki(pole(p.kontrolka), r.text(p.kolumna));
    dodawanie_ = false;
    edytowany_ = wpisy_->biezacyId();
    gatunekRamki_ = gatunki_->wiersz().value(QStringLiteral("IDGatunek")).toLongLong();
    ramka_->setTitle(opis_.tytulKorekta);
    ramka_->show();
    ramka_->raise();
    pole(QStringLiteral("TextNazwa"))->setFocus();
}

void OknoSlownikaGatunku::zapisz() {
    const sql::Database& baza = g().BazaStale;
    if (dodawanie_ && opis_.sprawdzajNazwe) {
        const QString nazwa = TekstKontrolki(pole(QStringLiteral("TextNazwa")));
        if (SprCzyIst(baza, opis_.tabela, opis_.kolumnaNazwy, NieNull(nazwa))) {
            PokazInfo(pytanieIstnieje(nazwa), QStringLiteral("INFORMACJA"));
            pole(QStringLiteral("TextNazwa"))->setFocus();
            return;
        }
    }
    QVariantMap pola;
    for (const PoleRamki& p : opis_.pola) pola.insert(p.kolumna, Obetnij(TekstKontrolki(pole(p.kontrolka))));
    std::optional<qint64> gatunek = gatunekRamki_;
    if (opis_.gatunekPrzyZapisie && !gatunki_->pusta())
        gatunek = gatunki_->wiersz().value(QStringLiteral("IDGatunek")).toLongLong();
    pola.insert(QStringLiteral("IDGatunek"), gatunek ? QVariant(*gatunek) : QVariant());
    try {
        const qint64 id = ZapiszWiersz(baza, opis_.tabela, dodawanie_ ? std::nullopt : edytowany_, pola);
        wpisy_->odswiez();
        wpisy_->ustawNaId(id);
    } catch (const Blad&) {
        PokazBlad(windowTitle());
        return;
    }
    ramka_->hide();
    Klawisze(true);
}

void OknoSlownikaGatunku::anuluj() {
    ramka_->hide();
    Klawisze(true);
}

void OknoSlownikaGatunku::usun() {
    if (wpisy_->pusta()) {
        Beep();
        Klawisze(true);
        return;
    }
    Klawisze(false);
    try {
        if (Pytanie(opis_.pytanieUsun + Obetnij(wpisy_->tekst(opis_.kolumnaNazwy)), QStringLiteral("PYTANIE"))) {
            wpisy_->usunBiezacy();
            Beep();
        }
    } catch (const Blad&) {
        PokazBlad(windowTitle());
    }
    Klawisze(true);
}

void OknoSlownikaGatunku::reject() {
    if (ramka_->isVisible()) anuluj();
    hide();
}

}  // namespace tavrel::slowniki
