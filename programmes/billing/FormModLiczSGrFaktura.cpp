#include "programmes/billing/FormModLiczSGrFaktura.h"

#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/globals.h"
#include "core/poczta.h"
#include "core/slowniki.h"
#include "core/tabele.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "programmes/billing/FormModLiczSGrL123.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/rachunki_zapisane.h"
#include "programmes/billing/wydruk_rachunku.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormModLiczSGrFaktura.h"

#include <QGuiApplication>
#include <QPointer>

namespace tavrel::rozliczenia {

namespace {

QPointer<FormModLiczSGrFaktura>& okno() {
    static QPointer<FormModLiczSGrFaktura> o;
    return o;
}

const QString Tabela = QStringLiteral("Rachunek");
const QString TabelaWydruku = QStringLiteral("RachunekL1L2L3");
const QString EksportDoPliku = QStringLiteral("EKSPORT DO PLIKU");

QList<wspolne::ZrodloDanych::Kolumna> kolumnySiatki() {
    static const std::pair<const char*, const char*> k[] = {
        {"LabNRGOSPOD", ""},        {"LabMIEJSCOWOSCPOBR", ""},        {"LabLekarz", ""},
        {"LabDataPobr", ""},        {"LabDataBadania", ""},            {"LabDataOdczytu", ""},
        {"RachNr", ""},             {"LekarzNr", ""},                  {"Mc", ""},
        {"Rok", ""},                {"NaUzdrowieniu", "Na uzdr."},     {"DniaData", ""},
        {"IloscStad", "Ilość stad"}, {"LiczbaZ1", "Ilość Gr"},         {"LiczbaZ2", "Ilość Br"},
        {"LiczbaZ3", "Ilość EBB"},  {"LiczbaZ4", "Ilość BrOK"},        {"LiczbaZ5", "Ilość IBR/IPV"},
        {"LiczbaZ6", "Ilość Q"},    {"Wlasciciel", "Miejsce badania"}, {"WykonaneDniaL1", "Dnia L1"},
        {"GodzOdL1", ""},  {"GodzDoL1", ""},         {"WykonaneDniaL2L3", "Dnia L2L3"},
        {"GodzOdL2L3", ""}, {"GodzDoL2L3", ""},  {"Sztuk", ""},
        {"1sztL1", ""},             {"Kwota1L1", ""},                  {"2sztL1", ""},
        {"Kwota2L1", ""},           {"6sztL1", ""},                    {"Kwota6L1", ""},
        {"RazemUslugiL1", "Razem Usługi L1"}, {"1sztL2L3", ""},        {"Kwota1L2L3", ""},
        {"2sztL2L3", ""},           {"Kwota2L2L3", ""},                {"6sztL2L3", ""},
        {"Kwota6L2L3", ""},         {"RazemUslugiL2L3", "Razem Usługi L2L3"}, {"RazemUslugi", "Razem Usługi"},
        {"NazZuzLek1", ""},         {"NazZuzLek2", ""},                {"NazZuzLek3", ""},
        {"IlZuzLek1", ""},          {"IlZuzLek2", ""},                 {"IlZuzLek3", ""},
        {"CenaZuzLek1", ""},        {"CenaZuzLek2", ""},               {"CenaZuzLek3", ""},
        {"WartZuzLek1", ""},        {"WartZuzLek2", ""},               {"WartZuzLek3", ""},
        {"RazemZuzyte", "Razem materiały zużyte"}, {"DojazdKm", "Dojazd km"}, {"DojazdStawka", ""},
        {"RazemDojazd", "Razem dojazd"}, {"Razem", ""},                {"Slownie", ""},
        {"Uwagi", ""}};
    QList<wspolne::ZrodloDanych::Kolumna> l;
    // A column without a caption of its own takes its field's declared heading.
    for (const auto& [pole, podpis] : k) l.append({QString::fromUtf8(podpis), QString::fromLatin1(pole)});
    return l;
}

// The error box of the billing operations: the operation's text, then the number and the
// description with no separator.
void bladOperacji(const QString& tekst) {
    const Blad b = biezacyBlad();
    PokazInfo(tekst + QString::number(b.numer) + b.opis, EksportDoPliku);
}

struct Klepsydra {
    Klepsydra() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Klepsydra() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

FormModLiczSGrFaktura::FormModLiczSGrFaktura(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormModLiczSGrFaktura>()) {
    ui->setupUi(this);
    dane_ = new wspolne::ZrodloDanych(QStringLiteral("DataDane"), kolumnySiatki(), this);
    dane_->ustawSiatke(ui->DBGridPlan);
    ui->FrameDruk->hide();
    ui->FrameCzekaj->hide();
    connect(ui->ComEdytuj, &QPushButton::clicked, this, &FormModLiczSGrFaktura::ComEdytuj_Click);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormModLiczSGrFaktura::usun);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormModLiczSGrFaktura::przelaczDruk);
    connect(ui->ComDrRachunek, &QPushButton::clicked, this, [this] {
        try {
            Drukuj(0, false);
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("DRUKOWANIE"));
        }
    });
    connect(ui->ComDrZestawienie, &QPushButton::clicked, this, &FormModLiczSGrFaktura::zestawienie);
    connect(ui->ComRachunek, &QPushButton::clicked, this, &FormModLiczSGrFaktura::wyslij);
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormModLiczSGrFaktura::zamknij);
}

FormModLiczSGrFaktura::~FormModLiczSGrFaktura() = default;

FormModLiczSGrFaktura* FormModLiczSGrFaktura::instancja() {
    if (!okno()) okno() = new FormModLiczSGrFaktura(g().OknoGlowne);
    return okno();
}

void FormModLiczSGrFaktura::powiaz() { dane_->powiaz(g().BazaRachunek, Tabela, {}, {}, QStringLiteral("RachNr DESC")); }

void FormModLiczSGrFaktura::ustawBiezacy(int numer) { dane_->ustawPozycje(dane_->znajdz(QStringLiteral("RachNr"), numer)); }

void FormModLiczSGrFaktura::Klawisze(bool wlaczone) {
    for (QPushButton* b : {ui->ComZamk, ui->ComDrukuj, ui->ComRachunek, ui->ComUsun, ui->ComEdytuj}) b->setEnabled(wlaczone);
}

void FormModLiczSGrFaktura::zamknij() {
    // The list keeps no rows of the bills database once the window is closed.
    try {
        dane_->powiaz(g().BazaRachunek, Tabela, QStringLiteral("1 = 0"));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("RACHUNEK"));
    }
    hide();
}

void FormModLiczSGrFaktura::ComEdytuj_Click() {
    const auto wiersz = dane_->biezacy();
    if (!wiersz) return;
    FormModLiczSGrL123* edytor = FormModLiczSGrL123::instancja();
    ModelRachunku& m = *edytor->model();
    edytor->findChild<QWidget*>(QStringLiteral("TextRachNr"))->setEnabled(false);
    Klawisze(false);
    m.ustaw(QStringLiteral("Lab1PrRoz"), QString());
    try {
        const sql::Row& r = *wiersz;
        auto t = [&](const QString& k) { return TekstRachunku(r, k); };
        auto doPola = [&](const QString& pole, const QString& kolumna) { m.ustaw(pole, t(kolumna)); };
        auto teksty = [&](const QStringList& kolumny) {
            for (const QString& k : kolumny) doPola(QStringLiteral("Text") + k, k);
        };
        for (const char* k : {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabLekarz", "LabDataPobr", "LabDataBadania", "LabDataOdczytu"})
            doPola(QString::fromLatin1(k), QString::fromLatin1(k));
        teksty({"RachNr", "LekarzNr", "Mc", "Rok", "DniaM", "DniaData", "IloscStad", "LiczbaZ1", "LiczbaZ2", "LiczbaZ3", "LiczbaZ4",
                "LiczbaZ5", "LiczbaZ6", "W"});
        doPola(QStringLiteral("LabWlasciciel"), QStringLiteral("LabWlasciciel"));
        teksty({"Wlasciciel", "WykonaneDniaL1"});
        auto godziny = [&](const QString& s, bool tylkoNiepuste) {
            for (const QString& k : {QStringLiteral("GodzOd") + s, QStringLiteral("GodzDo") + s})
                if (!tylkoNiepuste || !t(k).isEmpty()) doPola(QStringLiteral("MaskEdBox") + k, k);
        };
        godziny(QStringLiteral("L1"), false);
        teksty({"WykonaneDniaL1odczyt"});
        godziny(QStringLiteral("L1odczyt"), true);
        teksty({"WykonaneDniaL2L3"});
        godziny(QStringLiteral("L2L3"), false);
        teksty({"Sztuk", "1sztL1", "Kwota1L1", "2sztL1", "Kwota2L1", "6sztL1", "Kwota6L1", "RazemUslugiL1"});
        teksty({"1sztL2L3", "Kwota1L2L3", "2sztL2L3", "Kwota2L2L3", "6sztL2L3", "Kwota6L2L3", "UslugiL1", "UslugiL2L3", "NizszeNizL1"});
        auto doplaty = [&](const QString& s) {
            m.zaznacz(QStringLiteral("CheckPlus15") + s, false);
            m.zaznacz(QStringLiteral("CheckPlus20") + s, false);
            for (const QString& p : {QStringLiteral("15"), QStringLiteral("20")}) {
                const QString kol = QStringLiteral("UslugiPlus") + p + s;
                if (!t(kol).isEmpty()) m.zaznacz(QStringLiteral("CheckPlus") + p + s, true);
                doPola(QStringLiteral("Text") + kol, kol);
            }
            m.ustaw(QStringLiteral("LabelNizszeNiz") + s, QString());
            teksty({QStringLiteral("RazemUslugi") + s});
        };
        doplaty(QStringLiteral("L1"));
        teksty({"NizszeNizL2L3"});
        doplaty(QStringLiteral("L2L3"));
        teksty({"RazemUslugi", "NazZuzLek1", "NazZuzLek2", "NazZuzLek3"});
        for (int i = 4; i <= 6; ++i) doPola(QStringLiteral("ComboNazZuzLek%1").arg(i), QStringLiteral("NazZuzLek%1").arg(i));
        for (const char* k : {"IlZuzLek", "CenaZuzLek", "WartZuzLek"})
            for (int i = 1; i <= 6; ++i) teksty({QString::fromLatin1(k) + QString::number(i)});
        teksty({"RazemZuzyte", "DojazdKm", "DojazdStawka", "RazemDojazd"});
        doPola(QStringLiteral("ComboSilnik"), QStringLiteral("Silnik"));
        teksty({"Razem", "Slownie", "Uwagi"});
        m.zaznacz(QStringLiteral("CheckNaUzdr"), r.value(QStringLiteral("NaUzdrowieniu")).toString() == QLatin1String("T"));
        teksty({"DataKosztu"});
        g().NowyRekord = false;
        LabelBrEBB(m);
    } catch (const Blad&) {
        Klawisze(true);
        bladOperacji(QStringLiteral("Edytowanie rachunku! "));
        return;
    }
    Klawisze(true);
    g().InicjujOkno = true;
    PokazModalnie(edytor);
}

void FormModLiczSGrFaktura::edytujNastepny(int numer) {
    const int nastepny = dane_->pozycja() + 1;
    if (nastepny < dane_->ile()) {
        dane_->ustawPozycje(nastepny);
        ComEdytuj_Click();
        return;
    }
    ustawBiezacy(numer);
}

void FormModLiczSGrFaktura::usun() {
    if (dane_->pusty() || dane_->id() < 0) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć rachunek nr ") + dane_->tekst(QStringLiteral("RachNr")) + QStringLiteral("?"),
                 QStringLiteral("USUWANIE!")))
        return;
    try {
        const sql::Database& baza = dane_->baza();
        baza.exec(QStringLiteral("DELETE FROM ") + sql::Database::q(Tabela) + QStringLiteral(" WHERE ") + baza.id() +
                      QStringLiteral(" = ?"),
                  {dane_->id()});
        dane_->odswiez();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("USUWANIE!"));
    }
}

void FormModLiczSGrFaktura::przelaczDruk() {
    if (dane_->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do rachunku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    if (ui->FrameDruk->isVisible()) {
        ui->FrameDruk->hide();
        Klawisze(true);
        return;
    }
    ui->FrameDruk->show();
    Klawisze(false);
    ui->ComDrukuj->setEnabled(true);
}

void FormModLiczSGrFaktura::Drukuj(int, bool naDrukarke) {
    const auto wiersz = dane_->biezacy();
    if (!wiersz) {
        PokazOstrzezenie(QStringLiteral("Brak danych do rachunku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    Klepsydra k;
    const sql::Database& robot = g().BazaRobot;
    if (!OproznijTabeleWydruku(robot, TabelaWydruku)) return;
    robot.insert(TabelaWydruku, WierszWydrukuRachunku(*wiersz));
    SztucznyRuch(robot, TabelaWydruku);
    DrukujRaportRachunku({TabelaWydruku, QString(), {}, {}}, naDrukarke, this);
    if (ui->FrameDruk->isVisible()) {
        ui->FrameDruk->hide();
        Klawisze(true);
    }
}

void FormModLiczSGrFaktura::zestawienie() {
    if (!dane_->pusty()) {
        ui->FrameCzekaj->show();
        ui->FrameCzekaj->repaint();
        Klepsydra k;
        try {
            const sql::Database& robot = g().BazaRobot;
            if (OproznijTabeleWydruku(robot, TabelaWydruku)) {
                const QString mc = dane_->tekst(QStringLiteral("Mc"));
                const QList<sql::Row> rachunki = dane_->baza().select(QStringLiteral("SELECT * FROM ") + sql::Database::q(Tabela) +
                                                                          QStringLiteral(" WHERE Mc = ? ORDER BY ") + dane_->baza().id(),
                                                                      {mc});
                robot.transaction([&] {
                    for (const sql::Row& w : rachunki) robot.insert(TabelaWydruku, WierszZestawieniaRachunkow(w));
                });
                SztucznyRuch(robot, TabelaWydruku);
                DrukujRaportRachunku({QStringLiteral("ZestawRach"),
                                      QStringLiteral("ZESTAWIENIE RACHUNKÓW W PODZIALE NA LEKARZY, MIESIĄC: ") + NazwaMiesiaca(mc),
                                      {},
                                      {}},
                                     false, this);
            }
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("DRUKOWANIE"));
        }
    }
    przelaczDruk();
    ui->FrameCzekaj->hide();
}

void FormModLiczSGrFaktura::wyslij() {
    Klepsydra k;
    if (dane_->pusty()) {
        PokazInfo(QStringLiteral("Brak pozycji do Eksportu!"), QStringLiteral("EKSPORT"));
        return;
    }
    try {
        if (!dane_->biezacy()) throw Blad(3021, QStringLiteral("Brak bieżącego rekordu."));
        const QString mc = dane_->tekst(QStringLiteral("Mc"));
        const QDate dzis = QDate::currentDate();
        const QString folder = wymiana::UtworzFolderDnia(dzis);
        const auto plik = wymiana::WybierzZapis(
            this, folder + NazwaPlikuRachunkow(mc, dane_->tekst(QStringLiteral("LabLekarz")), dzis),
            {QStringLiteral("All Files (*.*)|*.*|Plik tekstowy (*.txt)|*.txt"), 2});
        if (!plik) return;
        QDate robocza = dataZTekstu(EtykietaGlowna(QStringLiteral("LabelData")));
        if (!robocza.isValid()) robocza = g().DataRobocza;
        const QList<sql::Row> rachunki = dane_->baza().select(QStringLiteral("SELECT * FROM ") + sql::Database::q(Tabela) +
                                                                  QStringLiteral(" WHERE Mc = ? ORDER BY ") + dane_->baza().id(),
                                                              {mc});
        wymiana::ZapiszLinie(*plik, LiniePlikuRachunkow(PlikRachunkowSGr(), rachunki, robocza.toString(QStringLiteral("yyyy")), mc,
                                                        EtykietaGlowna(QStringLiteral("LabelVer"))));
        if (!Pytanie(QStringLiteral("Plik przygotowany do wysłania!\rCzy wysłać jako załącznik e-mail teraz?"), QStringLiteral("Wysyłanie!")))
            return;
        QString adresat;
        const auto piw = g().BazaStale.first(QStringLiteral("SELECT Email FROM PIW WHERE IDPIW = ?"), {KodPiw()});
        if (piw) {
            if (piw->value(QStringLiteral("Email")).isNull()) throw Blad(94, QStringLiteral("Nieprawidłowe użycie wartości Null"));
            adresat = piw->text(QStringLiteral("Email")).trimmed();
        } else if (!Pytanie(QStringLiteral("Brak adresata wiadomości w bazie PIW!\rCzy chcesz wysłać mimo to?"), QStringLiteral("Wysyłanie!"))) {
            return;
        }
        Send_Mail(adresat, QStringLiteral("Rachunki") + robocza.toString(QStringLiteral("yyyyMMdd")), QStringLiteral(" "), *plik);
    } catch (const Blad&) {
        const Blad b = biezacyBlad();
        const QString szczegoly = QString::number(b.numer) + b.opis;
        if (b.numer == nr::DostepDoPliku)
            PokazInfo(QStringLiteral("Błąd dostępu do ścieżki/pliku!\rSpróbuj ponownie!\r") + szczegoly, EksportDoPliku);
        else if (b.numer == 3021)
            PokazInfo(QStringLiteral("Wybierz (kliknij) pozycję do eksportu!\rSpróbuj ponownie!\r") + szczegoly, EksportDoPliku);
        else
            PokazInfo(QStringLiteral("Błąd eksportu! ") + szczegoly, EksportDoPliku);
    }
}

}  // namespace tavrel::rozliczenia
