/*
 * Binds the shared window of saved bills to the vaccination programme and adds the reading of a
 * bills file. A description built once per window names the table, the grid columns, the printouts
 * and the exchange file, and the base class works from it. Editing goes back through the same base
 * with the vaccination editor and its loader passed in. Reading runs in a fixed order: choose the
 * file, show the wait frame, store the bills, report the outcome, rebind the list. There is one
 * window at a time, reached through a static pointer that the bill editor also uses by way of
 * RejestrRachunkowSzczep.
 */
#include "programmes/vaccination/billing/FormModLiczSzczepFaktura.h"

#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/errors.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/ustawienia_rachunku.h"
#include "programmes/vaccination/billing/FormModLiczSzczepL123.h"
#include "programmes/vaccination/billing/rachunek_szczep.h"
#include "programmes/vaccination/billing/rejestr_rachunkow_szczep.h"
#include "ui_FormModLiczSzczepFaktura.h"

#include <QPointer>

namespace tavrel::rozliczenia::szczep {

namespace {

// A QPointer clears itself when the window is destroyed, so a window deleted together with its
// parent leaves a null here and not a dangling address.
QPointer<FormModLiczSzczepFaktura>& okno() {
    static QPointer<FormModLiczSzczepFaktura> o;
    return o;
}

QList<wspolne::ZrodloDanych::Kolumna> kolumnySiatkiFaktury() {
    return KolumnyRachunkow({
        {"LabNRGOSPOD", ""},        {"LabMIEJSCOWOSCPOBR", ""},  {"LabLekarz", ""},       {"LabDataPobr", "Data szczepienia"},
        {"RachNr", ""},             {"LekarzNr", ""},            {"Mc", ""},              {"Rok", ""},
        {"DniaM", "Miejscowość"},   {"DniaData", ""},            {"IloscStad", "Ilość stad"}, {"LiczbaZ1", "Ilość szczepień"},
        {"Dla", ""},                {"W", ""},                   {"LabWlasciciel", ""},   {"Wlasciciel", "Miejsce badania"},
        {"WykonaneDniaL1", "Dnia"}, {"GodzOdL1", "Godz. od"},    {"GodzDoL1", "Godz. do"}, {"Sztuk", ""},
        {"1sztL1", "Stawka"},       {"Kwota1L1", "Kwota"},       {"RazemUslugiL1", "Razem usługi L1"}, {"RazemUslugi", ""},
        {"NazZuzLek1", ""},         {"NazZuzLek2", ""},          {"NazZuzLek3", ""},      {"IlZuzLek1", ""},
        {"IlZuzLek2", ""},          {"IlZuzLek3", ""},           {"CenaZuzLek1", ""},     {"CenaZuzLek2", ""},
        {"CenaZuzLek3", ""},        {"WartZuzLek1", ""},         {"WartZuzLek2", ""},     {"RazemZuzyte", "Materiały zużyte"},
        {"DojazdKm", ""},           {"DojazdStawka", ""},        {"RazemDojazd", ""},     {"Razem", ""},
        {"Uwagi", ""}});
}

// The bill's stored values and the issuer's seven lines of the bill defaults.
QVariantMap wierszWydruku(const sql::Row& r) {
    // The bill's own values go in first; the issuer's lines are added under W1, W2 and so on, so
    // linie[0] becomes W1. These keys stand apart from the bill's own column W. With no stored
    // defaults the keys are simply absent.
    QVariantMap w = WartosciRachunku(r);
    if (const auto u = WczytajUstawieniaRachunku(g().BazaStale))
        for (int i = 0; i < u->linie.size(); ++i) w.insert(QStringLiteral("W%1").arg(i + 1), u->linie[i]);
    return w;
}

// The braces fill the description by position, so the order of the entries must follow the order
// of its fields. The file description is kept by address, which holds because PlikRachunkowSzczep
// returns a static that lives for the whole run.
OpisRachunkowZapisanych opis() {
    OpisRachunkowZapisanych o{TabelaRachunkowSzczep,
                              kolumnySiatkiFaktury(),
                              QStringLiteral("RachunekL1L2L3Szczep"),
                              wierszWydruku,
                              QStringLiteral("ZestawRachSzczep"),
                              QStringLiteral("ZESTAWIENIE KOSZTÓW SZCZEPIENIA ZA MIESIĄC: "),
                              QStringLiteral("ChA"),
                              WierszZestawieniaSzczep,
                              &PlikRachunkowSzczep(),
                              QStringLiteral("Szczepienia")};
    o.tematPoczty = QStringLiteral("Rachunki_Szczepienia");
    o.etykietaPola = EtykietaPolaSzczep;
    return o;
}

}  // namespace

// The base class receives its description before the form exists. The connection must wait for
// setupUi, which creates the ComWczytaj button.
FormModLiczSzczepFaktura::FormModLiczSzczepFaktura(QWidget* rodzic)
    : OknoRachunkowZapisanych(opis(), rodzic), ui(std::make_unique<Ui::FormModLiczSzczepFaktura>()) {
    ui->setupUi(this);
    przygotuj();
    connect(ui->ComWczytaj, &QPushButton::clicked, this, &FormModLiczSzczepFaktura::wczytaj);
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
FormModLiczSzczepFaktura::~FormModLiczSzczepFaktura() = default;

FormModLiczSzczepFaktura* FormModLiczSzczepFaktura::instancja() {
    // Built on the first call, and again if the earlier window has been destroyed, with the main
    // window of that moment passed as its parent.
    if (!okno()) okno() = NoweOkno<FormModLiczSzczepFaktura>(g().OknoGlowne);
    return okno();
}

// Lets the bill editor reach this list as its base type. The editor is handed the function and not
// a window, so creating the editor does not create the list.
OknoRachunkowZapisanych& RejestrRachunkowSzczep() { return *FormModLiczSzczepFaktura::instancja(); }

void FormModLiczSzczepFaktura::ComEdytuj_Click() {
    // The lambda puts off asking for the editor until the base class calls it;
    // WczytajRachunekSzczep is the step that puts the stored row into the editor's model.
    edytujBiezacy([] { return EdytorZapisanego(FormModLiczSzczepL123::instancja()); }, WczytajRachunekSzczep);
}

void FormModLiczSzczepFaktura::wczytaj() {
    // Declared before the file is chosen so that it spans the whole method, early returns
    // included. It gets the means to switch the main buttons and the frame shown during the wait.
    wymiana::PrzebiegImportu przebieg([this](bool w) { Klawisze(w); }, ui->FrameCzekaj);
    const auto plik = wymiana::WybierzOdczyt(this, {QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt"), 2});
    // A cancelled choice ends here, before any line is read or the database is touched.
    if (!plik) return;
    przebieg.pokazCzekanie();
    // Paints at once. The reading below keeps the thread busy, so a paint left to the event loop
    // would come only after the work was over.
    repaint();
    // Lives outside the try because the handler needs its bill number and the checks after the
    // reading need its way of ending.
    WczytanieRachunkow stan;
    try {
        const QStringList linie = wymiana::CzytajLinie(*plik);
        // The first callback asks about a bill number that already exists and returns the user's
        // answer. The second tells of a faulty bill and returns nothing, so it has no say in
        // whether the reading goes on.
        WczytajPlikRachunkow(
            g().BazaRachunek, TabelaRachunkowSzczep, PlikRachunkowSzczep(), linie,
            [](const QString& nr) {
                return Pytanie(QStringLiteral("Wczytywany rachunek nr ") + nr +
                                   QStringLiteral(" już istnieje!\rCzy wczytać zastępując poprzednie dane?"),
                               QStringLiteral("KONTROLA POPRAWNOŚCI!"));
            },
            [](const QVariantMap& r) {
                auto t = [&](const char* k) { return r.value(QString::fromLatin1(k)).toString(); };
                PokazInfo(QStringLiteral("Wykryto błąd w rachunku nr ") + t("RachNr") + u'/' + t("LekarzNr") + u'/' + t("Mc") + u'/' +
                              t("Rok") + QStringLiteral("\rwystawionym przez: ") + t("LabLekarz") +
                              QStringLiteral("\rSprawdź wartości w całym rachunku!"),
                          QStringLiteral("INFORMACJA"));
            },
            stan);
    } catch (const Blad&) {
        // The error is taken before anything else runs, then the wait frame is hidden so that it
        // does not stand behind the message box.
        const Blad b = biezacyBlad();
        przebieg.ukryjCzekanie();
        const QString blad = NumerIOpis(b);
        const QString eksport = QStringLiteral("EKSPORT DO PLIKU");
        // The error number chooses the message. The first two kinds concern access to the file or
        // the share and name no bill; the others quote the bill number held in stan when the
        // reading failed.
        if (b.numer == nr::DostepDoPliku)
            PokazInfo(QStringLiteral("Błąd dostępu do ścieżki/pliku!\rSpróbuj ponownie!\r") + blad, eksport);
        else if (b.numer == nr::PlikZajety)
            PokazInfo(QStringLiteral("Brak uprawnień dostępu do plików baz danych znajdujących się w lokalizacji R:\\\r"
                                     "Poprzez 'eksplorator Windows' spróbuj otworzyć dowolny plik lokalizacji R:\\\r"
                                     "Jeżeli operacja nie powiedzie się, należy zgłosić do lokalnego informatyka\r"
                                     "aby zwiększył uprawnienia dostępu do zasobów dysku R:\\\r\r") +
                          blad,
                      eksport);
        else if (b.numer == nr::ZaDlugi)
            PokazOstrzezenie(QStringLiteral("Nieprawidłowe dane w rachunku nr ") + stan.rachNr +
                                 QStringLiteral("\rJedno z pól jest zbyt długie!\rPrzerywam wczytywanie danych!\r") + blad,
                             QStringLiteral("OSTRZEŻENIE"));
        else
            PokazInfo(QStringLiteral("Nieprawidłowe dane w rachunku nr ") + stan.rachNr + QStringLiteral("\r") + blad, eksport);
        return;
    }
    przebieg.ukryjCzekanie();
    // Reached only when nothing was thrown. The reader reports a file without the expected marker,
    // or a stop by the user, through koniec and not as an error.
    if (stan.koniec == WczytanieRachunkow::BrakZnacznika) {
        PokazOstrzezenie(QStringLiteral("Niepoprawny format wczytywanego pliku!\rSprawdź plik i wczytaj ponownie!"),
                         QStringLiteral("WCZYTYWANIE"));
        return;
    }
    if (stan.koniec == WczytanieRachunkow::Przerwano) {
        PokazInfo(QStringLiteral("Przerwano wczytywanie na życzenie użytkownika!"), QStringLiteral("INFORMACJA"));
        return;
    }
    // Binds the list again so that it shows the bills just read. It has its own handler because
    // the reading is already over: a failure here concerns the display alone.
    try {
        powiaz();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Wczytaj"));
    }
}

}  // namespace tavrel::rozliczenia::szczep
