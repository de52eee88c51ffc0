#include "dictionaries/FormPIW.h"
#include "dictionaries/menu_slownikow.h"
#include "dictionaries/wybor.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "dictionaries/pomocnicze.h"
#include "dictionaries/zaklady.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "ui_FormDAD.h"
#include "ui_FormPIW.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

using namespace tavrel;

namespace tavrel::slowniki {

OknoUrzedu::OknoUrzedu(QWidget* parent) : QDialog(parent) { setModal(true); }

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
    ramka_ = findChild<QGroupBox*>(QStringLiteral("FrameEdycja"));
    szuk_ = findChild<QLineEdit*>(QStringLiteral("TextSzuk"));
    ok_ = findChild<QPushButton*>(QStringLiteral("ComOK"));
    wgKodow_ = findChild<QRadioButton*>(QStringLiteral("OptionK"));
    wgNazwy_ = findChild<QRadioButton*>(QStringLiteral("OptionN"));
    dodaj_ = findChild<QPushButton*>(QStringLiteral("ComDodaj"));
    popraw_ = findChild<QPushButton*>(QStringLiteral("ComPopraw"));
    usun_ = findChild<QPushButton*>(QStringLiteral("ComUsun"));
    szukaj_ = findChild<QPushButton*>(QStringLiteral("ComSzukaj"));
    zamknij_ = findChild<QPushButton*>(QStringLiteral("ComZamknij"));
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    ramka_->hide();
    szuk_->hide();
    ok_->hide();
    wgKodow_->setChecked(true);

    connect(wgKodow_, &QRadioButton::clicked, this, &OknoUrzedu::uporzadkuj);
    connect(wgNazwy_, &QRadioButton::clicked, this, &OknoUrzedu::uporzadkuj);
    connect(szukaj_, &QPushButton::clicked, this, &OknoUrzedu::szukaj);
    connect(szuk_, &QLineEdit::textChanged, this, &OknoUrzedu::znajdz);
    connect(szuk_, &QLineEdit::returnPressed, this, &OknoUrzedu::koniecSzukania);
    connect(ok_, &QPushButton::clicked, this, &OknoUrzedu::koniecSzukania);
    connect(dodaj_, &QPushButton::clicked, this, &OknoUrzedu::dodaj);
    connect(popraw_, &QPushButton::clicked, this, &OknoUrzedu::popraw);
    connect(usun_, &QPushButton::clicked, this, &OknoUrzedu::usun);
    connect(zamknij_, &QPushButton::clicked, this, &OknoUrzedu::zamknij);
    connect(findChild<QPushButton*>(QStringLiteral("ComZapisz")), &QPushButton::clicked, this, &OknoUrzedu::zapisz);
    connect(findChild<QPushButton*>(QStringLiteral("ComAnuluj")), &QPushButton::clicked, this, &OknoUrzedu::anuluj);
    connect(lista_, &Lista::podwojneKlikniecie, this, &OknoUrzedu::podwojneKlikniecie);
    WlaczEnterJakoTab(ramka_);
    zamknij_->installEventFilter(this);
}

bool OknoUrzedu::eventFilter(QObject* o, QEvent* e) {
    // The search ends with the focus on "&Zamknij": Enter there closes the window (or
    // picks the row found), as a click does.
    if (o == zamknij_ && e->type() == QEvent::KeyPress && zamknij_->isEnabled()) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            zamknij_->click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void OknoUrzedu::otworz() {
    wgKodow_->setChecked(true);
    lista_->otworz(g().BazaStale, opis_.tabela, {}, opis_.kolumnaKodu);
}

void OknoUrzedu::Klawisze(bool wlacz) {
    for (QPushButton* b : {zamknij_, popraw_, usun_, dodaj_, szukaj_}) b->setEnabled(wlacz);
    lista_->ustawWlaczona(wlacz);
    if (wlacz) {
        wgKodow_->setEnabled(true);
        wgNazwy_->setEnabled(true);
    } else {
        wgKodow_->setEnabled(wgKodow_->isChecked());
        wgNazwy_->setEnabled(wgNazwy_->isChecked());
    }
}

void OknoUrzedu::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    UkladRejestru u;
    u.okno = this;
    u.tytul = findChild<QWidget*>(QStringLiteral("LabelTytul"));
    u.ramka = ramka_;
    u.zamknij = zamknij_;
    u.przyciski = {dodaj_, popraw_, usun_, szukaj_};
    u.nawigator = lista_->nawigator();
    u.siatka = lista_->siatka();
    u.nawigatorNadLinia = true;
    UlozRejestr(u);
    const int top = lista_->nawigator()->y();
    szuk_->move(lista_->siatka()->x(), top);
    ok_->move(szuk_->x() + szuk_->width(), top);
    wgKodow_->move(Tw(2700), top);
    wgNazwy_->move(Tw(4410), top);
}

void OknoUrzedu::uporzadkuj() {
    try {
        lista_->otworz(g().BazaStale, opis_.tabela, {},
                       wgNazwy_->isChecked() ? QStringLiteral("Nazwa, ") + opis_.kolumnaKodu : opis_.kolumnaKodu);
    } catch (const Blad&) {
        PokazBlad(windowTitle());
    }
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
    nowy_ = true;
    edytowany_.reset();
    auto* kod = findChild<QLineEdit*>(QStringLiteral("TextKod"));
    kod->setEnabled(true);
    for (QLineEdit* e : ramka_->findChildren<QLineEdit*>()) e->clear();
    UstawMaskePoczty(findChild<QLineEdit*>(QStringLiteral("MEBKodPoczt")));
    ramka_->setTitle(opis_.tytulNowy);
    ramka_->show();
    ramka_->raise();
    kod->setFocus();
    Klawisze(false);
}

void OknoUrzedu::popraw() {
    nowy_ = false;
    // After the plants import the list shows clients, which this window does not correct.
    if (lista_->pusta() || lista_->tabela() != opis_.tabela) {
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
    edytowany_ = lista_->biezacyId();
    auto ustaw = [&](const char* pole, const QString& kolumna) {
        findChild<QLineEdit*>(QString::fromLatin1(pole))->setText(r.has(kolumna) ? r.text(kolumna) : QString());
    };
    ustaw("TextKod", opis_.kolumnaKodu);
    findChild<QLineEdit*>(QStringLiteral("TextKod"))->setEnabled(false);
    ustaw("TextNazwa", QStringLiteral("NAZWA"));
    auto* poczta = findChild<QLineEdit*>(QStringLiteral("MEBKodPoczt"));
    if (!r.has(QStringLiteral("KodPocztowy")) || r.value(QStringLiteral("KodPocztowy")).isNull()) UstawMaskePoczty(poczta);
    else ZdejmijMaske(poczta, r.text(QStringLiteral("KodPocztowy")));
    ustaw("TextMiasto", QStringLiteral("Miasto"));
    ustaw("TextAdres", QStringLiteral("Ulica"));
    ustaw("TextTelefon", QStringLiteral("Telefon"));
    ustaw("TextMail", QStringLiteral("Email"));
    ustaw("TextUwagi", QStringLiteral("Uwagi"));
    if (opis_.wINip) {
        ustaw("TextW", QStringLiteral("W"));
        ustaw("TextNIP", QStringLiteral("NIP"));
    }
    ramka_->setTitle(opis_.tytulKorekta);
    ramka_->show();
    ramka_->raise();
    findChild<QLineEdit*>(QStringLiteral("TextNazwa"))->setFocus();
}

void OknoUrzedu::zapisz() {
    auto tekst = [&](const char* pole) { return findChild<QLineEdit*>(QString::fromLatin1(pole))->text(); };
    auto* kod = findChild<QLineEdit*>(QStringLiteral("TextKod"));
    if (opis_.kodLiczbowy && !CzyLiczba(kod->text())) {
        PokazInfo(QStringLiteral("Kod powiatu powinien być wartością numeryczną! Popraw!"), QStringLiteral("INFORMACJA"));
        kod->setFocus();
        return;
    }
    const sql::Database& baza = g().BazaStale;
    try {
        QVariantMap pola;
        if (nowy_) {
            const QString k = Obetnij(kod->text());
            if (baza.first(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                               .arg(sql::Database::q(opis_.tabela), sql::Database::q(opis_.kolumnaKodu)),
                           {NieNull(k)})) {
                PokazOstrzezenie(opis_.istnieje, QStringLiteral("ZAPISYWANIE"));
                kod->setFocus();
                return;
            }
            pola.insert(opis_.kolumnaKodu, k);
        }
        pola.insert(QStringLiteral("NAZWA"), tekst("TextNazwa"));
        const QString poczta = TekstMaski(findChild<QLineEdit*>(QStringLiteral("MEBKodPoczt")));
        if (!poczta.contains(u'_')) pola.insert(QStringLiteral("KodPocztowy"), poczta);
        pola.insert(QStringLiteral("Miasto"), Lewe(Obetnij(tekst("TextMiasto")), 50));
        pola.insert(QStringLiteral("Ulica"), Lewe(tekst("TextAdres"), 50));
        pola.insert(QStringLiteral("Telefon"), Obetnij(tekst("TextTelefon")));
        pola.insert(QStringLiteral("Email"), Obetnij(tekst("TextMail")));
        pola.insert(QStringLiteral("Uwagi"), Obetnij(tekst("TextUwagi")));
        if (opis_.wINip) {
            pola.insert(QStringLiteral("W"), Obetnij(tekst("TextW")));
            pola.insert(QStringLiteral("NIP"), Obetnij(tekst("TextNIP")));
        }
        const qint64 id = ZapiszWiersz(baza, opis_.tabela, nowy_ ? std::nullopt : edytowany_, pola);
        if (lista_->tabela() != opis_.tabela) lista_->otworz(baza, opis_.tabela, {}, opis_.kolumnaKodu);
        else lista_->odswiez();
        lista_->ustawNaId(id);
    } catch (const Blad&) {
        // Nothing is stored; the frame stays open and the buttons disabled.
        PokazBlad(opis_.tytulBledu);
        return;
    }
    ramka_->hide();
    Klawisze(true);
}

void OknoUrzedu::anuluj() {
    ramka_->hide();
    Klawisze(true);
}

void OknoUrzedu::usun() {
    if (lista_->pusta()) return;
    if (lista_->tabela() != opis_.tabela) {
        Beep();
        return;
    }
    if (!Pytanie(opis_.pytanieUsun, QStringLiteral("USUWANIE!"))) return;
    try {
        if (const auto id = lista_->biezacyId())
            g().BazaStale.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(sql::Database::q(opis_.tabela), g().BazaStale.id()),
                               {*id});
        lista_->odswiezNaPierwszy();
    } catch (const Blad&) {
        PokazBlad(windowTitle());
    }
}

void OknoUrzedu::zamknij() { hide(); }

void OknoUrzedu::wybierz() { hide(); }

void OknoUrzedu::reject() {
    if (ramka_->isVisible()) anuluj();
    if (szuk_->isVisible()) koniecSzukania();
    hide();
}

}  // namespace tavrel::slowniki

using namespace tavrel::slowniki;

// ---------------------------------------------------------------- district offices

FormPIW::FormPIW(QWidget* parent) : OknoUrzedu(parent), ui(std::make_unique<Ui::FormPIW>()) {
    ui->setupUi(this);
    OpisUrzedu o;
    o.tabela = QStringLiteral("PIW");
    o.kolumnaKodu = QStringLiteral("IDPIW");
    o.podpisZrodla = QStringLiteral("PIW");
    o.kodKolumnaNaglowek = QStringLiteral("Nr PIW");
    o.kodLiczbowy = true;
    o.wINip = true;
    o.tytulNowy = QStringLiteral("NOWY PIW");
    o.tytulKorekta = QStringLiteral("KOREKTA PIW");
    o.istnieje = QStringLiteral("PIW o podanym kodzie już istnieje!");
    o.pytanieUsun = QStringLiteral("Czy na pewno usunąć PIW?");
    o.tytulBledu = QStringLiteral("Zapis PIW");
    przygotuj(o);
    menPartia = new QAction(QStringLiteral("&Wstaw PIW do partii"), this);
    menPartia->setObjectName(QStringLiteral("menPartia"));
    connect(menPartia, &QAction::triggered, this, [this] { wybierz(); });
}

FormPIW::~FormPIW() = default;

void FormPIW::zamknij() {
    if (g().KodWywolania == QLatin1String("PartiaPIW")) wybierz();
    else hide();
}

void FormPIW::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    menu.addAction(menPartia);
    menu.exec(e->globalPos());
}

// ---------------------------------------------------------------- voivodeship offices

FormDAD::FormDAD(QWidget* parent) : OknoUrzedu(parent), ui(std::make_unique<Ui::FormDAD>()) {
    ui->setupUi(this);
    OpisUrzedu o;
    o.tabela = QStringLiteral("DAD");
    o.kolumnaKodu = QStringLiteral("IDWIW");
    o.podpisZrodla = QStringLiteral("DAD");
    o.kodKolumnaNaglowek = QStringLiteral("Nr DAD");
    o.kodLiczbowy = false;
    o.wINip = false;
    o.tytulNowy = QStringLiteral("NOWY DAD");
    o.tytulKorekta = QStringLiteral("KOREKTA DAD");
    o.istnieje = QStringLiteral("DAD o podanym kodzie już istnieje!");
    o.pytanieUsun = QStringLiteral("Czy na pewno usunąć DAD?");
    o.tytulBledu = QStringLiteral("Zapis DAD");
    przygotuj(o);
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
    if (!okno) okno = new Okno();
    return okno;
}

template <class Okno>
void pokazUrzad() {
    Okno* f = jedno<Okno>();
    try {
        f->otworz();
    } catch (const Blad&) {
        PokazBlad(f->windowTitle());
        return;
    }
    f->exec();
}

}  // namespace

void PokazPIW(QWidget*) { pokazUrzad<FormPIW>(); }
void PokazDAD(QWidget*) { pokazUrzad<FormDAD>(); }

void tavrel::slowniki::WybierzPIW() {
    g().KodWywolania = QStringLiteral("PartiaPIW");
    pokazUrzad<FormPIW>();
}
