#include "dictionaries/FormPIW.h"
#include "dictionaries/menu_slownikow.h"
#include "dictionaries/wybor.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "dictionaries/pomocnicze.h"
#include "dictionaries/zaklady.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/desktop/klawisze/zmiany_ramek.h"
#include "ui_FormDAD.h"
#include "ui_FormPIW.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>

using namespace tavrel;

namespace tavrel::slowniki {

OpisUrzedu OpisUrzedu::dla(const QString& tabela, const QString& kolumnaKodu, bool liczbowyZWiNip) {
    OpisUrzedu o;
    o.tabela = tabela;
    o.kolumnaKodu = kolumnaKodu;
    o.podpisZrodla = tabela;
    o.kodKolumnaNaglowek = QStringLiteral("Nr ") + tabela;
    o.kodLiczbowy = liczbowyZWiNip;
    o.wINip = liczbowyZWiNip;
    o.tytulNowy = QStringLiteral("NOWY ") + tabela;
    o.tytulKorekta = QStringLiteral("KOREKTA ") + tabela;
    o.istnieje = tabela + QStringLiteral(" o podanym kodzie już istnieje!");
    o.pytanieUsun = QStringLiteral("Czy na pewno usunąć ") + tabela + u'?';
    o.tytulBledu = QStringLiteral("Zapis ") + tabela;
    return o;
}

OknoUrzedu::OknoUrzedu(QWidget* parent) : OknoRejestru(parent) {
    ZamykanieOkna(this, [this] {
        if (ramka_.widoczna()) ramka_.zamknij();
        if (szuk_->isVisible()) koniecSzukania();
        hide();
    });
}

void OknoUrzedu::przygotuj(OpisUrzedu opis) {
    opis_ = std::move(opis);
    QList<KolumnaListy> kolumny{{opis_.kodKolumnaNaglowek, opis_.kolumnaKodu},
                                {QStringLiteral("Nazwa"), QStringLiteral("Nazwa")},
                                {QStringLiteral("Kod"), QStringLiteral("KodPocztowy")},
                                {QStringLiteral("Miasto"), QStringLiteral("Miasto")},
                                {QStringLiteral("Ulica"), QStringLiteral("Ulica")},
                                {QStringLiteral("Telefon"), QStringLiteral("Telefon")},
                                {QStringLiteral("Email"), QStringLiteral("Email")}};
    if (opis_.wINip) kolumny << KolumnaListy{QStringLiteral("PLW w:"), QStringLiteral("W")};
    kolumny << KolumnaListy{QStringLiteral("Uwagi"), QStringLiteral("Uwagi")};
    lista_ = new Lista(findChild<QTableView*>(QStringLiteral("DBGridZlew")), findChild<QWidget*>(QStringLiteral("DataZlew")),
                       opis_.podpisZrodla, kolumny);
    szuk_ = findChild<QLineEdit*>(QStringLiteral("TextSzuk"));
    // what is typed into the search only finds a row: no typing to keep
    BezPilnowaniaZmian(szuk_);
    ok_ = findChild<QPushButton*>(QStringLiteral("ComOK"));
    wgKodow_ = findChild<QRadioButton*>(QStringLiteral("OptionK"));
    wgNazwy_ = findChild<QRadioButton*>(QStringLiteral("OptionN"));
    dodaj_ = findChild<QPushButton*>(QStringLiteral("ComDodaj"));
    popraw_ = findChild<QPushButton*>(QStringLiteral("ComPopraw"));
    usun_ = findChild<QPushButton*>(QStringLiteral("ComUsun"));
    szukaj_ = findChild<QPushButton*>(QStringLiteral("ComSzukaj"));
    zamknij_ = findChild<QPushButton*>(QStringLiteral("ComZamknij"));
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    ramka_.przygotuj(lista_, findChild<QGroupBox*>(QStringLiteral("FrameEdycja")), {zamknij_, popraw_, usun_, dodaj_, szukaj_}, true, true);
    // The order option not selected follows the buttons (the selected one stays enabled).
    ramka_.takze([this](bool wlacz) {
        wgKodow_->setEnabled(wlacz || wgKodow_->isChecked());
        wgNazwy_->setEnabled(wlacz || wgNazwy_->isChecked());
    });
    szuk_->hide();
    ok_->hide();
    wgKodow_->setChecked(true);

    connect(wgKodow_, &QRadioButton::clicked, this, &OknoUrzedu::uporzadkuj);
    connect(wgNazwy_, &QRadioButton::clicked, this, &OknoUrzedu::uporzadkuj);
    connect(szukaj_, &QPushButton::clicked, this, &OknoUrzedu::szukaj);
    connect(szuk_, &QLineEdit::textChanged, this, &OknoUrzedu::znajdz);
    connect(szuk_, &QLineEdit::returnPressed, this, &OknoUrzedu::koniecSzukania);
    ZachowajEnter({szuk_});  // Enter ends the search: "OK"'s
    connect(ok_, &QPushButton::clicked, this, &OknoUrzedu::koniecSzukania);
    connect(dodaj_, &QPushButton::clicked, this, &OknoUrzedu::dodaj);
    connect(popraw_, &QPushButton::clicked, this, &OknoUrzedu::popraw);
    connect(usun_, &QPushButton::clicked, this, &OknoUrzedu::usun);
    connect(zamknij_, &QPushButton::clicked, this, &OknoUrzedu::zamknij);
    PolaczZapis(findChild<QPushButton*>(QStringLiteral("ComZapisz")), this, [this] { zapisz(); });
    connect(findChild<QPushButton*>(QStringLiteral("ComAnuluj")), &QPushButton::clicked, this, [this] { ramka_.zamknij(); });
    connect(lista_, &Lista::podwojneKlikniecie, this, &OknoUrzedu::podwojneKlikniecie);
    // (the search ends with the focus on "&Zamknij": Enter there closes the window, or picks
    // the row found, as Enter on any button presses it: enter_jak_tab.h)
}

void OknoUrzedu::otworz() {
    wgKodow_->setChecked(true);
    lista_->otworz(g().BazaStale, opis_.tabela, {}, opis_.kolumnaKodu);
}

void OknoUrzedu::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    UlozRejestr({this, findChild<QWidget*>(QStringLiteral("LabelTytul")), findChild<QGroupBox*>(QStringLiteral("FrameEdycja")),
                 zamknij_, {dodaj_, popraw_, usun_, szukaj_}, lista_->nawigator(), lista_->siatka(), true});
    const int top = lista_->nawigator()->y();
    szuk_->move(lista_->siatka()->x(), top);
    ok_->move(szuk_->x() + szuk_->width(), top);
    wgKodow_->move(Tw(2700), top);
    wgNazwy_->move(Tw(4410), top);
}

void OknoUrzedu::uporzadkuj() {
    otworzListe(*lista_, opis_.tabela, {}, wgNazwy_->isChecked() ? QStringLiteral("Nazwa, ") + opis_.kolumnaKodu : opis_.kolumnaKodu);
}

void OknoUrzedu::szukaj() {
    szuk_->clear();
    if (!wgNazwy_->isChecked() && !lista_->pusta()) {
        szuk_->setText(lista_->tekst(opis_.kolumnaKodu));
        szuk_->selectAll();
    }
    szuk_->show();
    ok_->show();
    szuk_->raise();
    ok_->raise();
    szuk_->setFocus();
    Klawisze(false);
}

void OknoUrzedu::znajdz() {
    // The typed text is taken literally (quotes, "*" and "?" are characters like any
    // other): each row's column is compared with it in the list's own order.
    const QString szukany = Obetnij(szuk_->text());
    const QString kolumna = wgNazwy_->isChecked() ? QStringLiteral("NAZWA") : opis_.kolumnaKodu;
    for (int i = 0; i < lista_->ile(); ++i) {
        const sql::Row r = lista_->wiersz(i);
        if (!r.has(kolumna)) return;
        const QString wartosc = r.text(kolumna);
        if (wartosc.isEmpty()) continue;
        if (wartosc.startsWith(szukany, Qt::CaseInsensitive)) {
            lista_->ustawPozycje(i);
            return;
        }
    }
}

void OknoUrzedu::koniecSzukania() {
    szuk_->hide();
    ok_->hide();
    znajdz();
    Klawisze(true);
    zamknij_->setFocus();
}

void OknoUrzedu::dodaj() {
    ramka_.nowy();
    auto* kod = findChild<QLineEdit*>(QStringLiteral("TextKod"));
    kod->setEnabled(true);
    for (QLineEdit* e : Kontrolka<QGroupBox>(this, QStringLiteral("FrameEdycja"))->findChildren<QLineEdit*>()) e->clear();
    UstawMaskePoczty(findChild<QLineEdit*>(QStringLiteral("MEBKodPoczt")));
    ramka_.pokaz(opis_.tytulNowy, kod);
}

void OknoUrzedu::popraw() {
    // After the plants import the list shows clients, which this window does not correct.
    if (!lista_->pusta() && lista_->tabela() != opis_.tabela) {
        Beep();
        return;
    }
    const auto w = ramka_.wierszDoKorekty(windowTitle());
    if (!w) return;
    const sql::Row& r = *w;
    ramka_.korekta();
    auto ustaw = [&](const char* pole, const QString& kolumna) {
        Kontrolka<QLineEdit>(this, QString::fromLatin1(pole))->setText(r.has(kolumna) ? r.text(kolumna) : QString());
    };
    ustaw("TextKod", opis_.kolumnaKodu);
    Kontrolka<QLineEdit>(this, QStringLiteral("TextKod"))->setEnabled(false);
    ustaw("TextNazwa", QStringLiteral("NAZWA"));
    PokazKodPocztowy(findChild<QLineEdit*>(QStringLiteral("MEBKodPoczt")), r);
    ustaw("TextMiasto", QStringLiteral("Miasto"));
    ustaw("TextAdres", QStringLiteral("Ulica"));
    ustaw("TextTelefon", QStringLiteral("Telefon"));
    ustaw("TextMail", QStringLiteral("Email"));
    ustaw("TextUwagi", QStringLiteral("Uwagi"));
    if (opis_.wINip) {
        ustaw("TextW", QStringLiteral("W"));
        ustaw("TextNIP", QStringLiteral("NIP"));
    }
    ramka_.pokaz(opis_.tytulKorekta, findChild<QLineEdit*>(QStringLiteral("TextNazwa")));
}

void OknoUrzedu::zapisz() {
    auto tekst = [&](const char* pole) { return Kontrolka<QLineEdit>(this, QString::fromLatin1(pole))->text(); };
    auto* kod = findChild<QLineEdit*>(QStringLiteral("TextKod"));
    if (opis_.kodLiczbowy && !CzyLiczba(kod->text(), Gramatyka::ZWykladnikiem)) {
        PokazOdmowe(this, OdmowaInformacja(0, QStringLiteral("Kod powiatu powinien być wartością numeryczną! Popraw!"), kod->objectName()));
        return;
    }
    const sql::Database& baza = g().BazaStale;
    try {
        QVariantMap pola;
        if (ramka_.dodawanie()) {
            const QString k = Obetnij(kod->text());
            if (baza.first(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                               .arg(sql::Database::q(opis_.tabela), sql::Database::q(opis_.kolumnaKodu)),
                           {NieNull(k)})) {
                PokazOdmowe(this, OdmowaOstrzezenie(0, opis_.istnieje, kod->objectName(), QStringLiteral("ZAPISYWANIE")));
                return;
            }
            pola.insert(opis_.kolumnaKodu, k);
        }
        pola.insert(QStringLiteral("NAZWA"), tekst("TextNazwa"));
        const QString poczta = TekstMaski(findChild<QLineEdit*>(QStringLiteral("MEBKodPoczt")));
        if (!poczta.contains(u'_')) pola.insert(QStringLiteral("KodPocztowy"), poczta);
        DopiszAdres(pola, findChild<QLineEdit*>(QStringLiteral("TextMiasto")), findChild<QLineEdit*>(QStringLiteral("TextAdres")),
                    findChild<QLineEdit*>(QStringLiteral("TextTelefon")));
        pola.insert(QStringLiteral("Email"), Obetnij(tekst("TextMail")));
        pola.insert(QStringLiteral("Uwagi"), Obetnij(tekst("TextUwagi")));
        if (opis_.wINip) {
            pola.insert(QStringLiteral("W"), Obetnij(tekst("TextW")));
            pola.insert(QStringLiteral("NIP"), Obetnij(tekst("TextNIP")));
        }
        if (!DlugosciPolPrzyjete(findChild<QGroupBox*>(QStringLiteral("FrameEdycja")))) return;
        const qint64 id = ZapiszWiersz(baza, opis_.tabela, ramka_.edytowany(), pola);
        if (lista_->tabela() != opis_.tabela) lista_->otworz(baza, opis_.tabela, {}, opis_.kolumnaKodu);
        else lista_->odswiez();
        lista_->ustawNaId(id);
    } catch (const Blad&) {
        // Nothing is stored; the frame stays open and the buttons disabled.
        PokazBlad(opis_.tytulBledu);
        return;
    }
    ramka_.zamknij();
}

void OknoUrzedu::usun() {
    if (lista_->pusta()) return;
    if (lista_->tabela() != opis_.tabela) {
        Beep();
        return;
    }
    ramka_.usun(opis_.pytanieUsun, QStringLiteral("USUWANIE!"), windowTitle(), true);
}

void OknoUrzedu::zamknij() { hide(); }

void OknoUrzedu::wybierz() { hide(); }

}  // namespace tavrel::slowniki

using namespace tavrel::slowniki;

// ---------------------------------------------------------------- district offices

FormPIW::FormPIW(QWidget* parent) : OknoUrzedu(parent), ui(std::make_unique<Ui::FormPIW>()) {
    ui->setupUi(this);
    przygotuj(OpisUrzedu::dla(QStringLiteral("PIW"), QStringLiteral("IDPIW"), true));
    menPartia = new QAction(QStringLiteral("&Wstaw PIW do partii"), this);
    menPartia->setObjectName(QStringLiteral("menPartia"));
    connect(menPartia, &QAction::triggered, this, [this] { wybierz(); });
}

FormPIW::~FormPIW() = default;

void FormPIW::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    menu.addAction(menPartia);
    menu.exec(e->globalPos());
}

// ---------------------------------------------------------------- voivodeship offices

FormDAD::FormDAD(QWidget* parent) : OknoUrzedu(parent), ui(std::make_unique<Ui::FormDAD>()) {
    ui->setupUi(this);
    przygotuj(OpisUrzedu::dla(QStringLiteral("DAD"), QStringLiteral("IDWIW"), false));
}

FormDAD::~FormDAD() = default;

void FormDAD::wczytajZaklady() {
    Klawisze(false);
    const QString katalog = QDir::currentPath();
    QString wybranyFiltr = QStringLiteral("Pliki Tekstowe (*.txt)");
    const QString plik = desktop::getOpenFileName(this, QString(), QString(),
                                                  QStringLiteral("All Files (*.*);;Pliki Tekstowe (*.txt)"), &wybranyFiltr);
    if (plik.isEmpty()) {
        QDir::setCurrent(katalog);
        Klawisze(true);
        return;
    }
    const sql::Database& baza = g().BazaStale;
    try {
        // The whole file is checked before the first row is written, and its plants go in
        // together or not at all.
        const int dodane = DodajZaklady(baza, CzytajZaklady(plik));
        QDir::setCurrent(katalog);
        lista().otworz(baza, QStringLiteral("ZAKLAD"));
        Klawisze(true);
        PokazInfo(QStringLiteral("Liczba dodanych zakładów: %1.").arg(dodane), QStringLiteral("IMPORT"));
    } catch (const NieWykazZakladow& b) {
        Klawisze(true);
        QDir::setCurrent(katalog);
        PokazOstrzezenie(b.opis + QStringLiteral("\nNie dodano żadnego zakładu."), QStringLiteral("IMPORT"));
    } catch (const Blad&) {
        Klawisze(true);
        QDir::setCurrent(katalog);
        PokazInfo(QStringLiteral("Błąd wczytania! Poinformuj dostawcę programu!"), QStringLiteral("IMPORT"));
    }
}

// ---------------------------------------------------------------- openers

namespace {

template <class Okno>
Okno* jedno() {
    static QPointer<Okno> okno;
    if (!okno) okno = NoweOkno<Okno>();
    return okno;
}

template <class Okno>
void pokazUrzad() {
    PokazOkno(jedno<Okno>());
}

}  // namespace

void PokazPIW(QWidget*) { pokazUrzad<FormPIW>(); }
void PokazDAD(QWidget*) { pokazUrzad<FormDAD>(); }

void tavrel::slowniki::WybierzPIW() { pokazUrzad<FormPIW>(); }
