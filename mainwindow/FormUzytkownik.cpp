#include "mainwindow/FormUzytkownik.h"

#include "platform/desktop/geometria/podglad_w_komorce.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormUzytkownik.h"

#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/utrata_do_okna.h"
#include "dictionaries/pola_kolumn.h"
#include "mainwindow/profil.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/errors.h"
#include "platform/sql/database.h"
#include "platform/sql/lacze_serwera.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSettings>

using namespace tavrel;

namespace {

// The value at most `n` characters long: a longer one ends in "…" at that width.
QString doKolumny(const QString& t, int n) { return t.size() > n ? t.left(n - 1) + QStringLiteral("…") : t; }

}  // namespace

QVariantMap tavrel::PowiatZNaglowkow(const QStringList& linie, const QString& miejscowosc) {
    static const QRegularExpression Adres(QStringLiteral("^(\\d{2}-\\d{3})\\s*(.*)$"));
    static const QRegularExpression Ulica(QStringLiteral("(^|\\s)((ul|al|pl|os)\\.\\s*\\S.*)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression Telefon(QStringLiteral("^tel\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression Inne(QStringLiteral("^(fax|faks|e-?mail|www|nip|regon|http)\\b"), QRegularExpression::CaseInsensitiveOption);
    QStringList nazwa, telefon;
    QString ulica, kod, miasto;
    // each line's parts, with the line it stands on
    QList<std::pair<int, QString>> czesci;
    for (int i = 0; i < linie.size(); ++i)
        for (const QString& c : linie[i].simplified().split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!c.trimmed().isEmpty()) czesci.append({i, c.trimmed()});
    bool ulicaZnaczona = false;
    for (const auto& [i, c] : czesci) ulicaZnaczona |= Ulica.match(c).hasMatch();
    for (const auto& [i, c] : czesci) {
        if (const auto m = Adres.match(c); m.hasMatch() && kod.isEmpty()) {
            kod = m.captured(1);
            miasto = m.captured(2).trimmed();
        } else if (Telefon.match(c).hasMatch()) {
            telefon << c;
        } else if (Inne.match(c).hasMatch()) {
            // (a fax, an e-mail: no column of the row)
        } else if (const auto u = Ulica.match(c); u.hasMatch() && ulica.isEmpty()) {
            ulica = u.captured(2).trimmed();
            if (const QString przed = c.left(u.capturedStart(2)).trimmed(); !przed.isEmpty()) nazwa << przed;
        } else if (!ulicaZnaczona && i == 2 && ulica.isEmpty()) {
            ulica = c;
        } else if (i == 4 && telefon.isEmpty()) {
            // (the last line the telephone's, "54 000 00 00" too)
            telefon << c;
        } else if (i < 2 || (nazwa.isEmpty() && ulica.isEmpty())) {
            nazwa << c;
        }
    }
    QVariantMap w{{QStringLiteral("NAZWA"), doKolumny(nazwa.join(u' '), 100)},
                  {QStringLiteral("Ulica"), doKolumny(ulica, 50)},
                  {QStringLiteral("Telefon"), doKolumny(telefon.join(QStringLiteral(", ")), 50)},
                  {QStringLiteral("KodPocztowy"), kod},
                  {QStringLiteral("Miasto"), doKolumny(miasto.isEmpty() ? miejscowosc.simplified() : miasto, 50)}};
    // "Powiatowy Lekarz Weterynarii w …": the place the second line names
    if (const QString druga = linie.value(1).simplified(); druga.startsWith(QLatin1String("w "), Qt::CaseInsensitive)) {
        QString miejsce = druga.mid(2).split(QLatin1Char(',')).value(0).trimmed();
        if (const auto u = Ulica.match(miejsce); u.hasMatch()) miejsce = miejsce.left(u.capturedStart(2)).trimmed();
        w.insert(QStringLiteral("W"), doKolumny(miejsce, 50));
    }
    return w;
}

bool tavrel::DopiszPowiatZInstytucji(const sql::Database& baza, const QString& kod) {
    bool dopisany = false;
    baza.transaction([&] {
        if (baza.first(QStringLiteral("SELECT 1 FROM PIW WHERE IDPIW = ?"), {kod})) return;
        const auto r = baza.first(QStringLiteral("SELECT * FROM PODATNIK"));
        if (!r) return;
        QStringList linie;
        for (const char* k : {"TX2", "TX3", "TX4", "TX5", "TX6"}) linie << r->text(QString::fromLatin1(k));
        QVariantMap w = PowiatZNaglowkow(linie, r->text(QStringLiteral("Miejsc")));
        w.insert(QStringLiteral("IDPIW"), kod);
        if (!baza.column(QStringLiteral("PIW"), QStringLiteral("W"))) w.remove(QStringLiteral("W"));
        baza.insert(QStringLiteral("PIW"), w);
        dopisany = true;
    });
    return dopisany;
}

bool tavrel::KodPowiatuCyfrowy(const QString& kod) {
    static const QRegularExpression cztery(QStringLiteral("^[0-9]{4}$"));
    return cztery.match(kod).hasMatch();
}

QString tavrel::OpisUtratyZapisuUzytkownika(const Blad& b, const PrzebiegZapisuUzytkownika& p) {
    const bool niepewny = b.numer == nr::NiepewnyZapis;
    const QString ponownie = QStringLiteral("Gdy serwer znów odpowie, naciśnij „Zapisz” ponownie");
    if (!p.rekord) {
        if (!niepewny) return b.opis;
        return sql::przyczynaUtraty(b) + QStringLiteral(" Nie wiadomo, czy dane użytkownika zostały zapisane. ") + ponownie +
               QStringLiteral(": zapisze wpisane dane, czy już są zapisane, czy nie. Zamknięte i otwarte ponownie okno "
                              "pokaże, co jest zapisane.");
    }
    QStringList zdania{sql::przyczynaUtraty(b), QStringLiteral("Dane użytkownika zostały zapisane.")};
    for (const QString& kod : p.dopisanePowiaty) zdania << QStringLiteral("Powiat %1 dopisano do słownika PIW.").arg(kod);
    if (!p.powiaty)
        zdania << (niepewny ? QStringLiteral("Nie wiadomo, czy powiat %1 dopisano do słownika PIW.")
                            : QStringLiteral("Powiatu %1 nie dopisano jeszcze do słownika PIW."))
                      .arg(p.kod);
    // A commit unanswered past the dictionary's step was the making of the first database
    // not made.
    bool niepewnaBaza = niepewny && p.powiaty;
    for (const PrzebiegZapisuUzytkownika::Baza& baza : p.bazy) {
        if (baza.utworzona) zdania << QStringLiteral("Utworzono bazę danych %1.").arg(baza.opis);
        // (one made and not opened yet is opened by the next save, as the last words say)
        if (baza.otwarta || baza.utworzona) continue;
        if (niepewnaBaza && !baza.utworzona) zdania << QStringLiteral("Nie wiadomo, czy utworzono bazę danych %1.").arg(baza.opis);
        else zdania << QStringLiteral("Nie otwarto jeszcze bazy danych %1.").arg(baza.opis);
        niepewnaBaza = false;
    }
    zdania << ponownie +
                  (p.bazy.isEmpty() ? QStringLiteral(": dokończy zapis.")
                                    : QStringLiteral(": dokończy zapis, otworzy bazy danych powiatu i utworzy brakujące.")) +
                  QStringLiteral(" Wpisane dane zostały zachowane.");
    return zdania.join(u' ');
}

namespace {

// The new district's databases as the main window opens them: the month's (the ASF one in
// the voivodeships that work on it), then the herd register's.
QList<PrzebiegZapisuUzytkownika::Baza> bazyPowiatu(const QString& kod) {
    db::Okres o = db::OkresRoboczy();
    o.kodPiw = kod;
    QList<PrzebiegZapisuUzytkownika::Baza> bazy;
    if (glowne::WojewodztwoAsf(kod))
        bazy.append({QStringLiteral("ASF dla powiatu: %1, na m-c %2").arg(kod, o.miesiac),
                     db::programy::SciezkaPliku(db::programy::PlikProgramu::AsfMiesiac, o)});
    else
        bazy.append({QStringLiteral("dla powiatu: %1, na m-c %2").arg(kod, o.miesiac),
                     db::SciezkaMiesiaca(QStringLiteral("Ser"), kod, o.data)});
    bazy.append({QStringLiteral("stad dla powiatu: %1, na rok %2").arg(kod).arg(o.data.year()),
                 db::SciezkaRoku(QStringLiteral("Stado"), kod, o.data.year())});
    return bazy;
}

// One box of a lost link under the save, saying what of it stands; the window stays open
// with what was typed, and its next save completes the rest.
void pokazUtrate(const Blad& b, const PrzebiegZapisuUzytkownika& p) {
    PokazUtrateAktu(OpisUtratyZapisuUzytkownika(b, p), b);
}

QPointer<FormUzytkownik>& oknoUzytkownika() {
    static QPointer<FormUzytkownik> w;
    return w;
}

const QString TytulInformacji = QStringLiteral("INFORMACJA");

std::optional<sql::Row> podatnik() {
    return g().BazaStale.first(QStringLiteral("SELECT %1, * FROM PODATNIK").arg(g().BazaStale.idSelect()));
}

// A column's text, Null and a column the row lacks as empty.
QString pole(const sql::Row& r, const char* nazwa) {
    const QString n = QString::fromLatin1(nazwa);
    return r.has(n) ? r.text(n) : QString();
}

}  // namespace

FormUzytkownik::FormUzytkownik(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::FormUzytkownik>()) {
    ui->setupUi(this);
    setModal(true);
    const QStringList skrzynki = SkrzynkiLaboratorium();
    ui->ComboMailLabASF->addItems(skrzynki);
    ui->ComboMailLabAIV->addItems(skrzynki);
    ui->ComboMailLabASF->setEditText(QString());
    ui->ComboMailLabAIV->setEditText(QString());
    // The preview of the header lines follows what is typed.
    QLineEdit* teksty[] = {ui->Text2, ui->Text3, ui->Text4, ui->Text5, ui->Text6};
    QLabel* podglad[] = {ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6};
    for (int i = 0; i < 5; ++i) connect(teksty[i], &QLineEdit::textChanged, podglad[i], &QLabel::setText);
    // (within its cell: the boxes beside it stand still while the clerk types)
    for (QLabel* l : podglad) PodgladWKomorce(l);
    // A refused save names the header lines as their boxes show them.
    odczytane.ustawPola({{QStringLiteral("TX2"), ui->Text2},
                         {QStringLiteral("TX3"), ui->Text3},
                         {QStringLiteral("TX4"), ui->Text4},
                         {QStringLiteral("TX5"), ui->Text5},
                         {QStringLiteral("TX6"), ui->Text6}});
    // Its boxes hold what their columns hold.
    slowniki::PowiazRamkiOkna(this, objectName());
    PolaczZapis(ui->ComZapisz, this, [this] { ComZapisz_Click(); });
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormUzytkownik::ComZamk_Click);
}

FormUzytkownik::~FormUzytkownik() = default;

FormUzytkownik* FormUzytkownik::instancja() {
    if (!oknoUzytkownika()) oknoUzytkownika() = NoweOkno<FormUzytkownik>(g().OknoGlowne);
    return oknoUzytkownika();
}

bool FormUzytkownik::zaladowane() { return !oknoUzytkownika().isNull(); }

void FormUzytkownik::zwolnij() { delete oknoUzytkownika().data(); }

QStringList FormUzytkownik::SkrzynkiLaboratorium() {
    QSettings s(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
    QStringList l;
    for (const char* k : {"instalacja/skrzynka_lab_1", "instalacja/skrzynka_lab_2"}) {
        const QString v = s.value(QString::fromLatin1(k)).toString().trimmed();
        if (!v.isEmpty()) l << v;
    }
    return l;
}

bool FormUzytkownik::uzytkownikPIW() const { return ui->OptionUzytkPIW->isChecked(); }

void FormUzytkownik::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    try {
        Aktywuj();
    } catch (const Blad&) {
        PokazBlad(windowTitle());
    }
}

void FormUzytkownik::WczytajStart(const sql::Row& r) {
    if (pole(r, "Uzytkownik") == QLatin1String("PIW")) ui->OptionUzytkPIW->setChecked(true);
    else ui->OptionUzytkLek->setChecked(true);
    ui->TextMailLabAuj->setText(pole(r, "MailLabAuj"));
    ui->TextMailLabBTV->setText(pole(r, "MailLabBTV"));
    ui->TextMailLabCSF->setText(pole(r, "MailLabCSF"));
    ui->TextMailLabWscieklizna->setText(pole(r, "MailLabWscieklizna"));
    ui->ComboMailLabASF->setEditText(pole(r, "MailLabASF"));
    ui->ComboMailLabAIV->setEditText(pole(r, "MailLabAIV"));
    ui->TextMailRaportSalmonella->setText(pole(r, "MailRaportSalmonella"));
    ui->TextMiejsc->setText(pole(r, "Miejsc"));
    ui->TextMailLabWlosien->setText(pole(r, "MailLabWlosien"));
    ui->TextZhwWlosien->setText(pole(r, "ZhwWlosien"));
}

void FormUzytkownik::Aktywuj() {
    kodPrzyOtwarciu = EtykietaGlowna(QStringLiteral("LabelKodPiw"));
    const auto wiersz = podatnik();
    // What the window shows is what its save compares with: the record saved meanwhile at
    // another workstation is not overwritten unseen.
    odczytane.wczytane(g().BazaStale, QStringLiteral("PODATNIK"), wiersz ? QList<sql::Row>{*wiersz} : QList<sql::Row>{});
    if (!wiersz) return;
    const sql::Row& r = *wiersz;
    QLineEdit* teksty[] = {ui->Text2, ui->Text3, ui->Text4, ui->Text5, ui->Text6};
    QLabel* podglad[] = {ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6};
    const char* kolumny[] = {"TX2", "TX3", "TX4", "TX5", "TX6"};
    for (int i = 0; i < 5; ++i) {
        podglad[i]->setText(pole(r, kolumny[i]));
        teksty[i]->setText(pole(r, kolumny[i]));
    }
    ui->OptionPIW1->setChecked(true);
    ui->TextKodPIW1->setText(pole(r, "KodPIW1"));
    ui->TextKodPIW2->setText(pole(r, "KodPIW2"));
    ui->TextMailDAD->setText(pole(r, "MailDAD"));
    ui->TextMailLab->setText(pole(r, "MailLab"));
    WczytajStart(r);
    // Code no. 1 wins when both codes equal the active one.
    if (ui->TextKodPIW2->text() == kodPrzyOtwarciu) {
        ui->OptionPIW2->setChecked(true);
        ui->TextKodPIW2->setFocus();
    }
    if (ui->TextKodPIW1->text() == kodPrzyOtwarciu) {
        ui->OptionPIW1->setChecked(true);
        ui->TextKodPIW1->setFocus();
    }
}

bool FormUzytkownik::sprawdzKod() {
    if (ui->OptionPIW1->isChecked() && ui->TextKodPIW1->text().isEmpty()) {
        PokazOdmowe(this, OdmowaInformacja(0, QStringLiteral("Wprowadź 4 cyfrowy kod powiatu!"), QStringLiteral("TextKodPIW1"),
                                           TytulInformacji));
        return false;
    }
    if (ui->OptionPIW2->isChecked() && ui->TextKodPIW1->text().isEmpty()) {
        // the first code made the active one as the box says, then the refusal
        const Odmowa o = OdmowaInformacja(0,
                                          QStringLiteral("Aby wprowadzić kod powiatu nr 2, należy wcześniej uzupełnić podstawowy kod powiatu nr 1!\r"
                                                         "Kod powiatu nr 2 jest alternatywny i może pozostać pusty!\r"
                                                         "Uzupełnij kod powiatu nr 1!"),
                                          QStringLiteral("TextKodPIW1"), TytulInformacji);
        ui->OptionPIW1->setChecked(true);
        PokazOdmowe(this, o);
        return false;
    }
    if (ui->OptionPIW2->isChecked() && ui->TextKodPIW2->text().isEmpty()) {
        PokazOdmowe(this, OdmowaInformacja(0,
                                           QStringLiteral("Jako aktywny został zaznaczony kod powiatu nr 2, który jest pusty.\r"
                                                          "Uzupełnij kod powiatu nr 2 lub uaktywnij kod powiatu nr 1"),
                                           QStringLiteral("TextKodPIW2"), TytulInformacji));
        return false;
    }
    // The code becomes part of file and folder names: a given code is four digits or is
    // refused (the second may stay empty).
    for (QLineEdit* t : {ui->TextKodPIW1, ui->TextKodPIW2}) {
        if ((t == ui->TextKodPIW2 && t->text().isEmpty()) || KodPowiatuCyfrowy(t->text())) continue;
        PokazOdmowe(this, OdmowaInformacja(0, QStringLiteral("Wprowadź 4 cyfrowy kod powiatu!"), t->objectName(), TytulInformacji));
        return false;
    }
    return true;
}

void FormUzytkownik::ComZapisz_Click() {
    PrzebiegZapisuUzytkownika przebieg;
    try {
        const auto wiersz = podatnik();
        if (wiersz) {
            if (!sprawdzKod() || !DlugosciPolPrzyjete(this)) return;
            const QString aktywny = ui->OptionPIW2->isChecked() ? ui->TextKodPIW2->text() : ui->TextKodPIW1->text();
            const QStringList kolumny{"TX2",        "TX3",       "TX4",        "TX5",        "TX6",
                                      "KodPIW1",    "KodPIW2",   "KodPIW",     "MailDAD",    "MailLab",
                                      "MailLabAuj", "MailLabBTV", "MailLabCSF", "MailLabWscieklizna",
                                      "MailLabASF", "MailLabAIV", "Miejsc",     "MailLabWlosien",
                                      "ZhwWlosien", "MailRaportSalmonella",     "Uzytkownik"};
            const QVariantList wartosci{
                ui->Label2->text().trimmed(), ui->Label3->text().trimmed(), ui->Label4->text().trimmed(),
                ui->Label5->text().trimmed(), ui->Label6->text().trimmed(), ui->TextKodPIW1->text(),
                ui->TextKodPIW2->text(), aktywny, ui->TextMailDAD->text(), ui->TextMailLab->text(),
                ui->TextMailLabAuj->text(), ui->TextMailLabBTV->text(), ui->TextMailLabCSF->text(),
                ui->TextMailLabWscieklizna->text(), ui->ComboMailLabASF->currentText(),
                ui->ComboMailLabAIV->currentText(), ui->TextMiejsc->text(), ui->TextMailLabWlosien->text(),
                ui->TextZhwWlosien->text(), ui->TextMailRaportSalmonella->text(),
                ui->OptionUzytkPIW->isChecked() ? QStringLiteral("PIW") : QStringLiteral("LEKARZ")};
            QVariantMap zapis;
            for (int i = 0; i < kolumny.size(); ++i) zapis.insert(kolumny[i], wartosci[i]);
            // The record is stored before the main window takes the new code, so that a
            // refused store leaves the main window on the code that is stored.
            przebieg.kod = aktywny;
            if (aktywny != kodPrzyOtwarciu && !aktywny.isEmpty()) przebieg.bazy = bazyPowiatu(aktywny);
            sql::ZapiszPoprawke(g().BazaStale, QStringLiteral("PODATNIK"), wiersz->value(sql::Wiersz).toLongLong(), zapis);
            przebieg.rekord = true;
            for (const QString& kod : {ui->TextKodPIW1->text().trimmed(), ui->TextKodPIW2->text().trimmed()})
                if (!kod.isEmpty() && DopiszPowiatZInstytucji(g().BazaStale, kod)) przebieg.dopisanePowiaty << kod;
            przebieg.powiaty = true;
            Q_EMIT zapisano(aktywny, ui->TextMailDAD->text(), ui->TextMailLab->text());
        }
    } catch (const Blad& b) {
        // A lost link once the record stood, or under its commit, is told step by step; the
        // window keeps what was typed, and its code at the opening, for the next save.
        if (nr::laczeUtracone(b.numer) && (przebieg.rekord || b.numer == nr::NiepewnyZapis)) {
            pokazUtrate(b, przebieg);
            return;
        }
        PokazBlad(QStringLiteral("Użytkownik"));
        return;
    }
    // A new active district: its month and herd databases for the working date, a lost link
    // among them told here, in one box with what stands.
    const QString kod = EtykietaGlowna(QStringLiteral("LabelKodPiw"));
    if (kod != kodPrzyOtwarciu && !kod.isEmpty()) {
        const db::UtrataDoOkna utrata;
        Q_EMIT zmienionoPowiat();
        if (utrata.blad()) {
            for (PrzebiegZapisuUzytkownika::Baza& baza : przebieg.bazy) {
                baza.utworzona = utrata.czyUtworzona(baza.sciezka);
                baza.otwarta = utrata.czyOtwarta(baza.sciezka);
            }
            pokazUtrate(*utrata.blad(), przebieg);
            return;
        }
    }
    hide();
}

void FormUzytkownik::ComZamk_Click() {
    for (QLabel* l : {ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6}) l->clear();
    for (QLineEdit* t : {ui->Text2, ui->Text3, ui->Text4, ui->Text5, ui->Text6}) t->clear();
    hide();
}
