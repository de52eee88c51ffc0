/*
 * Runs the window for batches of trichinella samples: a batch frame, a sample frame, import from
 * an order file and printed protocols. The base class OknoPartiiJednopoziomowej calls the
 * overridden hooks to clear, load and save the frames, while checks and writes are done by free
 * functions given plain structs filled from the boxes. An import takes two steps: ComWczytPart()
 * fills a new batch from the file's header, and the save of that batch lets poZapisiePartii() call
 * ComPlik() for the samples. TrybWczytywania and plikNaglowka carry the state between those steps.
 */
#include "programmes/trichinella/FormPartiaWlosien.h"

#include "platform/data_wpisana.h"
#include "platform/desktop/okna/odmowa.h"
#include "core/FormZegar.h"
#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tabele.h"
#include "dictionaries/wybor.h"
#include "platform/errors.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/okna/messages.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "platform/desktop/klawisze/nastepne_pole.h"
#include "platform/desktop/klawisze/wyjscie_z_pola.h"
#include "programmes/common/kontrola_wymiany.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/szukanie_siedziby.h"
#include "programmes/trichinella/partia_wlosien.h"
#include "programmes/trichinella/plik_wlosien.h"
#include "programmes/trichinella/probki_wlosien.h"
#include "programmes/trichinella/protokol_wlosien.h"
#include "ui_FormPartiaWlosien.h"
#include "programmes/common/tytuly_komunikatow.h"

#include <QTime>

namespace tavrel::wlosnie {

namespace {

// Each pair is the column's heading, then the field it shows.
const QList<ZrodloDanych::Kolumna> KolumnyPartii{
    {"Partia", "Partia"},          {"Ilość próbek", "IlProbek"},   {"WNI", "WNI"},
    {"Numery tac", "NrTac"},       {"Data uboju", "DataUboju"},    {"Data pobrania", "DataPobr"},
    {"Godz pobrania", "GodzPobr"}, {"Pobrał", "Lekarz"},           {"Miejscowość pobrania", "MiejscowoscPobr"},
    {"Kod PIW", "KodPIW"},         {"Uwagi", "Uwagi"}};

// The two fields with an empty heading belong to the sample code and are still read by name in
// wczytajProbke().
const QList<ZrodloDanych::Kolumna> KolumnyProbek{
    {"Nr tuszy", "NrProbki"}, {"", "IDProbkiWNI"}, {"Kod próbki", "IDProbkiNr"},      {"", "IDProbkiData"},
    {"Nr tacy", "NrTacy"},     {"Gatunek", "Gatunek"}, {"Płeć", "Plec"}, {"Rodzaj materiału", "NazTkanka"},
    {"Uwagi", "Uwagi"}};

QString wData(const QVariant& v) { return wspolne::TekstWartosci(v, sql::Typ::Date); }

}  // namespace

// ================================================================== window

FormPartiaWlosien::FormPartiaWlosien(QWidget* rodzic)
    : OknoPartiiJednopoziomowej(rodzic), ui(std::make_unique<Ui::FormPartiaWlosien>()) {
    // The widgets exist from here on, so this must precede zbuduj(), which is handed pointers to
    // them.
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormPartiaWlosien>() = this;
    // The two functions at the end serve the sending of a batch: the first gives the file name and
    // the texts of the mail, the second writes the file. Both work from the batch row they are
    // given, not from the boxes of the frame.
    zbuduj(wspolne::KontrolkiJednopoziomoweZ(*ui),
           {QStringLiteral("FormPartiaWlosien"), KolumnyPartii, KolumnyProbek, ui->TextZaklad, ui->TextNrTacy, false, true,
            [](const sql::Row& p, const QDate& robocza) {
                return wspolne::WysylkaPartii{NazwaPlikuWlosien(p.text(QStringLiteral("WNI")), robocza,
                                                                p.value(QStringLiteral("Partia")).toLongLong()),
                                              EtykietaGlowna(QStringLiteral("TextMailLabWlosien")).trimmed(),
                                              QStringLiteral("badania włośnia"), TematPlikuWlosien(p)};
            },
            [](const QString& sciezka, const sql::Row& p) {
                return ZapiszPlikWlosien(sciezka, LiniePlikuWlosien(g().BazaProgramu, g().BazaStale, p));
            }});
    // The filter lets eventFilter() notice when the clerk leaves the number box.
    ui->TextZaklad->installEventFilter(this);

    connect(ui->ComProtokol, &QPushButton::clicked, this, [this] { protokol(RodzajProtokolu::Pobrania); });
    connect(ui->ComProtokolSaria1, &QPushButton::clicked, this, [this] { protokol(RodzajProtokolu::SariaRazem); });
    connect(ui->ComProtokolSaria2, &QPushButton::clicked, this, [this] { protokol(RodzajProtokolu::SariaOsobno); });
    connect(ui->ComWczytPart, &QPushButton::clicked, this, &FormPartiaWlosien::ComWczytPart);

    // Batch frame, entered in the order its clerks know (the hint list before the batch
    // number, the remarks after "Anuluj", the client picture button last).
    {
        const QList<QWidget*> kolejno{ui->ComboUwagi,  ui->TextNrPartii, ui->TextZaklad,   ui->TextDataUboju,       ui->ComDataUboju,
                                      ui->TextDataPobr, ui->ComDataPobr,  ui->TextGodzPobr, ui->ComGodzPobr,          ui->TextNrTac,
                                      ui->TextIlProbek, ui->TextMiejscowoscPobr, ui->TextKodPiw, ui->ComboLekarz,     ui->ComZapiszFr,
                                      ui->ComAnulujFr,  ui->TextUwagi,   ui->ComWNI};
        // Each call links one neighbour to the next, so the 18 widgets take 17 calls. A widget
        // added to the frame has to be put in this list to get its place in the order.
        for (qsizetype i = 1; i < kolejno.size(); ++i) setTabOrder(kolejno[i - 1], kolejno[i]);
        KolejnoscWlasna(ui->FramePartia);
    }
    connect(ui->ComWNI, &QPushButton::clicked, this, [] { WybierzZaklad(QStringLiteral("W")); });
    connect(ui->ComDataUboju, &QPushButton::clicked, this, [this] { wybierzDate(ui->TextDataUboju, ui->ComDataUboju); });
    connect(ui->ComDataPobr, &QPushButton::clicked, this, &FormPartiaWlosien::dataPobrania);
    connect(ui->ComGodzPobr, &QPushButton::clicked, this, &FormPartiaWlosien::godzinaPobrania);
    // `activated` comes from the user's choice alone, so filling the list or setting its text from
    // code does not move the focus.
    connect(ui->ComboLekarz, &QComboBox::activated, this, [] { NastepnePole(); });
    ui->ComboUwagi->addItems(PodpowiedziUwagWlosien());
    // Adding items to an empty list selects the first one; -1 leaves no hint chosen.
    ui->ComboUwagi->setCurrentIndex(-1);
    ui->ComboUwagiG->addItems(PodpowiedziUwagWlosien());
    ui->ComboUwagiG->setCurrentIndex(-1);

    // Sample frame.
    ui->ComboTkanka->addItems(MaterialyWlosien());
    // A starting list: wybranyGatunek() refills it from the dictionary once the species has an id.
    ui->ComboPlec->addItems({QStringLiteral("żeńska"), QStringLiteral("męska")});
    // Unlike `activated`, this signal also comes when code changes the text, so loading a sample
    // refreshes the id and the sexes too.
    connect(ui->ComboGatunek, &QComboBox::currentTextChanged, this, [this] { wybranyGatunek(); });
    connect(ui->ComboTkanka, &QComboBox::activated, this, [] { NastepnePole(); });

    // Loading: the species of the dictionary.
    {
        // Without the blocker, filling the list would change its text and run wybranyGatunek() in
        // the middle of the loading.
        const QSignalBlocker cisza(ui->ComboGatunek);
        WypelnijCombo(ui->ComboGatunek, g().BazaStale, QStringLiteral("GATUNEK"), QStringLiteral("NazGatunek"), QString(),
                      QString(), QString());
    }
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and
// ui_FormPartiaWlosien.h is included in this file.
FormPartiaWlosien::~FormPartiaWlosien() = default;

FormPartiaWlosien* FormPartiaWlosien::instancja() { return wspolne::InstancjaOkna<FormPartiaWlosien>(); }

// The first activation after an opening: pigs as the species, the samplers listed.
void FormPartiaWlosien::pierwszaAktywacjaProgramu() {
    ui->ComboGatunek->setCurrentText(QStringLiteral("Świnie"));
    // Called directly as well, because the signal stays silent when the list already shows this
    // species.
    wybranyGatunek();
    WypelnijComboPola(ui->ComboLekarz, g().BazaStale, QStringLiteral("Lekarz"), QStringLiteral("Imie"),
                      QStringLiteral("Nazwisko"), QStringLiteral(" "), QString());
}

bool FormPartiaWlosien::eventFilter(QObject* o, QEvent* e) {
    // The client is looked up when the number box is left while the batch frame is shown; with the
    // frame hidden the event goes on to the base class. Returning false lets the box handle the
    // event as usual.
    if (o == ui->TextZaklad && ui->FramePartia->isVisible() && WyjscieZPola(e)) {
        szukajKlienta();
        return false;
    }
    return OknoPartiiJednopoziomowej::eventFilter(o, e);
}

// ================================================================== batch frame

void FormPartiaWlosien::wyczyscPartie() {
    // Mutes the signals of the number box alone; the other boxes still emit theirs while being
    // cleared.
    const QSignalBlocker cisza(ui->TextZaklad);
    for (QLabel* l : {ui->LabTypWNI, ui->LabelNazZak}) l->clear();
    for (QLineEdit* e : {ui->TextZaklad, ui->TextDataUboju, ui->TextDataPobr, ui->TextGodzPobr, ui->TextNrTac,
                         ui->TextIlProbek, ui->TextMiejscowoscPobr, ui->TextKodPiw})
        e->clear();
    // Sets the text and leaves the list of samplers as it is.
    ui->ComboLekarz->setEditText(QString());
    ui->TextUwagi->clear();
}

void FormPartiaWlosien::wczytajPartie() {
    // Replaces a waiting "WczytAuto", so saving a corrected batch does not start a sample read in
    // poZapisiePartii().
    TrybWczytywania = QStringLiteral("Popraw");
    auto p = [this](const char* n) { return wspolne::TekstDoPola(DataPartia->pole(QString::fromLatin1(n))); };
    ui->TextNrPartii->setText(p("Partia"));
    ui->TextZaklad->setText(p("WNI"));
    // Must come before the district box is set below: PokazZaklad() writes the client's district
    // from the register there, and the batch's own stored district has to replace it.
    PokazZaklad();
    ui->TextDataUboju->setText(wData(DataPartia->pole(QStringLiteral("DataUboju"))));
    ui->TextDataPobr->setText(wData(DataPartia->pole(QStringLiteral("DataPobr"))));
    ui->TextGodzPobr->setText(p("GodzPobr"));
    ui->TextNrTac->setText(p("NrTac"));
    ui->TextIlProbek->setText(p("IlProbek"));
    ui->TextMiejscowoscPobr->setText(p("MiejscowoscPobr"));
    ui->TextKodPiw->setText(p("KodPIW"));
    ui->ComboLekarz->setEditText(p("Lekarz"));
    ui->TextUwagi->setPlainText(p("Uwagi"));
}

// The client of the number box from the register: description (with the locality), kind and
// district; a number the register lacks empties the description and the kind.
void FormPartiaWlosien::PokazZaklad() {
    // With an empty register nothing is touched: the labels and the district keep what they show.
    if (!g().BazaStale.first(QStringLiteral("SELECT 1 FROM ZAKLAD"))) return;
    const auto k = ZnajdzKlienta(g().BazaStale, ui->TextZaklad->text().trimmed());
    // The number is trimmed for the search. When no client is found, the district box keeps its
    // text, unlike the two labels.
    if (!k) {
        ui->LabelNazZak->clear();
        ui->LabTypWNI->clear();
        return;
    }
    ui->LabelNazZak->setText(OpisKlienta(*k, true));
    ui->LabTypWNI->setText(k->text(QStringLiteral("TypWNI")));
    ui->TextKodPiw->setText(k->text(QStringLiteral("KodPIW")));
}

// Leaving the number box: the client described, or the register opened for a new one.
void FormPartiaWlosien::szukajKlienta() {
    const QString wni = ui->TextZaklad->text();
    // An empty box is left without a message, so the clerk can pass through it.
    if (wni.isEmpty()) return;
    const sql::RodzajCzynnosci pobranie(sql::Czynnosc::Pobranie);
    try {
        const auto k = ZnajdzKlienta(g().BazaStale, wni);
        // An unknown number is reported first and the register opens after that; the district box
        // is not changed on this path.
        if (!k) {
            PokazInfo(BrakKlientaWlosien(wni), wspolne::Informacja);
            WybierzZaklad(QStringLiteral("W"));
            return;
        }
        ui->LabelNazZak->setText(OpisKlienta(*k, false));
        ui->LabTypWNI->setText(k->text(QStringLiteral("TypWNI")));
        ui->TextKodPiw->setText(k->text(QStringLiteral("KodPIW")));
        // the focus stays where the clerk's key or click sent it (Tab and Enter on to the
        // slaughter date's box), not on the calendar button past that box
    } catch (const Blad& b) {
        wspolne::PokazBladPobrania(b, wspolne::BladPobraniaSiedziby);
    }
}

// Collects the texts just as they stand in the frame, with no trimming or conversion;
// SprawdzPartieWlosien() judges them afterwards. The client's kind is taken from its label, so the
// label has to be up to date before a save.
DanePartiiWlosien FormPartiaWlosien::danePartii() const {
    DanePartiiWlosien d;
    d.nr = ui->TextNrPartii->text();
    d.zaklad = ui->TextZaklad->text();
    d.typWNI = ui->LabTypWNI->text();
    d.dataUboju = ui->TextDataUboju->text();
    d.dataPobr = ui->TextDataPobr->text();
    d.godzPobr = ui->TextGodzPobr->text();
    d.nrTac = ui->TextNrTac->text();
    d.iloscProbek = ui->TextIlProbek->text();
    d.miejscowosc = ui->TextMiejscowoscPobr->text();
    d.kodPiw = ui->TextKodPiw->text();
    d.lekarz = ui->ComboLekarz->currentText();
    d.uwagi = ui->TextUwagi->toPlainText();
    return d;
}

std::optional<qint64> FormPartiaWlosien::zapiszDanePartii() {
    const DanePartiiWlosien d = danePartii();
    // Nothing is written until both checks pass: first the content of the batch, then the lengths
    // of the texts in the frame. An empty result tells the caller that no batch was saved.
    if (const auto o = SprawdzPartieWlosien(d, g().BazaStale)) return odmowa(*o);
    if (!DlugosciPolPrzyjete(ui->FramePartia)) return std::nullopt;
    const WynikPartiiWlosien w = ZapiszPartieWlosien(g().BazaProgramu, d, poprawianaPartia());
    if (w.odmowa) {
        // The number another workstation took: the next free one, for a second "&Zapisz".
        pokazOdmowe(*w.odmowa);
        // The frame stays filled and just the number changes, so the clerk loses none of the other
        // entries.
        ui->TextNrPartii->setText(QString::number(w.wolny));
        return std::nullopt;
    }
    return w.id;
}

// A batch saved after a header read with "CheckWczyt": the file's samples into it.
void FormPartiaWlosien::poZapisiePartii() {
    // Both conditions are needed: the mode shows that the batch came from a file header, and the
    // box must still be ticked at the moment of saving. Unticking it after the header was read
    // saves the batch without samples.
    if (TrybWczytywania == QLatin1String("WczytAuto") && ui->CheckWczyt->isChecked()) {
        ComPlik();
        // Cleared after the read so that the next saved batch does not take the same file again.
        TrybWczytywania.clear();
        naPartie();
    }
}

// The frame cancelled: a header read's pending sample read is dropped with it.
void FormPartiaWlosien::anulujPartie() {
    TrybWczytywania.clear();
    OknoPartiiJednopoziomowej::anulujPartie();
}

// The sampling date's calendar: a year other than the working date's is refused.
void FormPartiaWlosien::dataPobrania() {
    // The calendar has already put the date into the box by the time it is checked, which is why a
    // refused date is cleared below. With a working date of 02.01.2024, picking 31.12.2023 is
    // refused although the two are days apart.
    const QDate d = dataZKalendarza(ui->TextDataPobr, ui->ComDataPobr);
    if (!d.isValid()) return;
    if (d.year() != dataRobocza().year()) {
        PokazInfo(QStringLiteral("Wybrany rok: ") + ui->TextDataPobr->text() +
                      QStringLiteral(" jest niezgodny z datą ustawioną w programie!\rWybierz datę ponownie w ramach "
                                     "aktualnie ustawionego m-ca!"),
                  wspolne::Informacja);
        ui->TextDataPobr->clear();
    }
}

// The time picker opens on the box's hour (the current time when it holds none); the box
// takes the hour picked and keeps its own when the clock is closed without a pick.
void FormPartiaWlosien::godzinaPobrania() {
    FormZegar* zegar = FormZegar::instancja();
    // Centres the clock on the left edge of the button and leaves a gap of one button height below
    // it. For a button at x 200, y 50 and 20 high, a clock 120 wide is placed at x 140, y 90 in
    // the frame, then converted to screen coordinates.
    zegar->move(ui->FramePartia->mapToGlobal(
        QPoint(ui->ComGodzPobr->x() - zegar->width() / 2, ui->ComGodzPobr->y() + 2 * ui->ComGodzPobr->height())));
    const auto godzina = WybierzGodzine(ui->TextGodzPobr->text());
    if (!godzina) return;
    ui->TextGodzPobr->setText(*godzina);
}

// ================================================================== sample frame

// The next carcass number and the sample code of the batch's establishment and sampling
// date; the tray kept unless the batch has no sample yet.
void FormPartiaWlosien::proponujProbke() {
    // A batch without a sampling date passes an invalid QDate, so a NULL field is told apart from
    // a real date.
    const QVariant dataPobr = DataPartia->pole(QStringLiteral("DataPobr"));
    const PropozycjaProbki p =
        ProponowanaProbka(g().BazaProgramu, numerPartii(), dataPobr.isNull() ? QDate() : dataPobr.toDate());
    ui->TextNrProbki->setText(QString::number(p.nrProbki));
    // Taken from the stored batch row, not from the number box of the batch frame, so the code
    // matches the batch the sample will belong to.
    ui->TextIDProbkiWNI->setText(DataPartia->tekst(QStringLiteral("WNI")));
    ui->TextIDProbkiNr->setText(p.nr);
    ui->TextIDProbkiData->setText(p.data);
    if (DataPartiaG->pusty()) ui->TextNrTacy->clear();
}

void FormPartiaWlosien::wczytajProbke() {
    auto p = [this](const char* n) { return wspolne::TekstDoPola(DataPartiaG->pole(QString::fromLatin1(n))); };
    ui->TextNrTacy->setText(p("NrTacy"));
    ui->TextIDProbkiWNI->setText(p("IDProbkiWNI"));
    ui->TextIDProbkiNr->setText(p("IDProbkiNr"));
    ui->TextIDProbkiData->setText(p("IDProbkiData"));
    // The species goes before the sex: a changed species refills the list of sexes through
    // wybranyGatunek(), and the sample's sex is then chosen from the new list.
    ui->ComboGatunek->setCurrentText(p("Gatunek"));
    ui->ComboPlec->setCurrentText(p("Plec"));
    ui->ComboTkanka->setCurrentText(p("NazTkanka"));
}

// Reads the frame without checking it. The three parts of the sample code stay separate here, as
// they are in the boxes and in the table.
ProbkaWlosien FormPartiaWlosien::probka() const {
    ProbkaWlosien p;
    p.nrProbki = ui->TextNrProbki->text();
    p.nrTacy = ui->TextNrTacy->text();
    p.wni = ui->TextIDProbkiWNI->text();
    p.nr = ui->TextIDProbkiNr->text();
    p.data = ui->TextIDProbkiData->text();
    p.tkanka = ui->ComboTkanka->currentText();
    p.gatunek = ui->ComboGatunek->currentText();
    p.plec = ui->ComboPlec->currentText();
    p.uwagi = ui->TextUwagiG->toPlainText();
    return p;
}

std::optional<qint64> FormPartiaWlosien::zapiszDaneProbki() {
    const ProbkaWlosien p = probka();
    // The same context goes to the check and to the write, so both work on the same batch, entry
    // mode and old carcass number.
    KontekstProbkiWlosien k{g().BazaProgramu, numerPartii(), NowyWpis, StaryNrProbki};
    if (const auto o = SprawdzProbkeWlosien(p, k)) return odmowa(*o);
    if (!DlugosciPolPrzyjete(ui->FramePartiaG)) return std::nullopt;
    return zapisany(ZapiszProbkeWlosien(p, k, poprawianaProbka()));
}

// The species shown: its id and its sexes (a species without sexes keeps the list).
void FormPartiaWlosien::wybranyGatunek() {
    // The id is looked up by the species name and put in the label, from where it is read back
    // below; the label is the one place this window keeps it.
    UstawEtykiete(ui->LabIDGatunek, g().BazaStale, QStringLiteral("GATUNEK"), ui->ComboGatunek->currentText(),
                  QStringLiteral("NazGatunek"), QStringLiteral("IDGatunek"));
    const QString id = ui->LabIDGatunek->text();
    if (id.isEmpty()) return;
    // Refilling the list would lose the chosen sex, so its text is remembered and set again
    // afterwards.
    const QString plec = ui->ComboPlec->currentText();
    WypelnijCombo(ui->ComboPlec, g().BazaStale, QStringLiteral("PLEC"), QStringLiteral("NazPLEC"), QString(), QString(),
                  QString(), {QStringLiteral("IDGATUNEK = ?"), {id}});
    ui->ComboPlec->setCurrentText(plec);
}

// ================================================================== order files in

// A new batch from the header of an order file: a client the register lacks is added after
// its box; the district and the month are checked; with "CheckWczyt" the batch's save reads
// the samples.
void FormPartiaWlosien::ComWczytPart() {
    // Declared outside the try block; it stays empty when the clerk closes the file dialog, and
    // the method then ends with nothing changed.
    std::optional<QString> plik;
    try {
        plik = wymiana::WybierzOdczyt(this, {QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt"), 2});
        if (!plik) return;
        const auto h = NaglowekWlosien(wymiana::CzytajLinie(*plik));
        // The header is checked before a new batch is opened, so a file of the wrong format leaves
        // the window as it was.
        if (!h) return wymiana::PokazZlyFormat();
        const QStringList& pola = *h;
        // A header without a client number (the sender's register lacked it) adds nobody.
        const QString id = pola.value(PoleKlienta);
        if (!id.isEmpty() && !ZnajdzKlienta(g().BazaStale, id)) {
            PokazInfo(OpisNowegoKlienta(pola), wspolne::Informacja);
            g().BazaStale.insert(QStringLiteral("ZAKLAD"), KlientZNaglowka(pola));
        }
        // Opens the frame for a new batch before the boxes are filled; the header's values must be
        // set after it.
        nowaPartia();
        ui->ComZapiszFr->setFocus();
        {
            const QSignalBlocker cisza(ui->TextZaklad);
            // The position in the header decides the box, from 1 for the tray numbers to 11 for
            // the remarks. value() gives an empty text for a position that is not there, so a
            // short header leaves the later boxes empty.
            ui->TextNrTac->setText(pola.value(1));
            ui->TextIlProbek->setText(pola.value(2));
            ui->TextZaklad->setText(pola.value(3));
            ui->LabTypWNI->setText(pola.value(4));
            ui->TextKodPiw->setText(pola.value(5));
            ui->TextMiejscowoscPobr->setText(pola.value(6));
            ui->TextDataUboju->setText(pola.value(7));
            ui->TextDataPobr->setText(pola.value(8));
            ui->TextGodzPobr->setText(pola.value(9));
            ui->ComboLekarz->setEditText(pola.value(10));
            ui->TextUwagi->setPlainText(pola.value(11));
        }
        const QString aktywny = wspolne::KodAktywny();
        // On another district the filled frame stays open with the focus on the cancel button. The
        // return comes before the sample read is prepared below.
        if (ui->TextKodPiw->text() != aktywny) {
            wymiana::PokazInnyPowiat(aktywny, pola.value(5));
            ui->ComAnulujFr->setFocus();
            return;
        }
        const auto dataPobr = DataPola(ui->TextDataPobr->text().trimmed());
        // A text that gives no date is refused together with a date of another month, and here the
        // frame is cancelled at once.
        if (!dataPobr || dataPobr->month() != wspolne::DataRobocza().month()) {
            wymiana::PokazInnyMiesiac(dataPobr ? dataPobr->toString(QStringLiteral("MM"))
                                               : ui->TextDataPobr->text().mid(3, 2));
            anulujPartie();
            return;
        }
        if (ui->CheckWczyt->isChecked()) {
            // Only now, with all checks passed, is the sample read prepared. The path is
            // remembered because ComPlik() reads the file again at the save, so the file must
            // still be in place then.
            TrybWczytywania = QStringLiteral("WczytAuto");
            plikNaglowka = *plik;
        }
    } catch (const Blad& b) {
        wymiana::PokazBladImportu(b);
    }
}

// The sample lines of the remembered file into the batch just saved, as one transaction: a
// failing line leaves the batch without samples.
void FormPartiaWlosien::ComPlik() {
    // Works on the batch the grid stands on, which has to be the one just saved: its number
    // decides where the samples go.
    if (DataPartia->pusty()) return;
    ui->LabPartia->setText(DataPartia->tekst(QStringLiteral("Partia")));
    // This check has its own try block, so a refusal or an error here ends the method before the
    // waiting frame is shown and the import begins.
    try {
        if (wspolne::PartiaMaProbki(DataPartia)) {
            PokazInfo(QStringLiteral("Nie można wczytywać danych do partii która posiada przypisane próbki!\n"
                                     "Aby wczytać nowy plik kliknij przycisk 'Wczytaj nagłówek partii z pliku'"),
                      wspolne::Informacja);
            return;
        }
    } catch (const Blad& b) {
        return wymiana::PokazBladImportu(b);
    }
    // The object is given the function that switches the window's keys and the frame shown while
    // waiting; it lives until the method ends, on the failing path too.
    wymiana::PrzebiegImportu przebieg([this](bool w) { Klawisze(w, false); }, ui->FrameCzekaj);
    try {
        przebieg.pokazCzekanie();
        const QStringList linie = wymiana::CzytajLinie(plikNaglowka);
        const WczytaneProbki w =
            WczytajProbkiWlosien(g().BazaProgramu, linie, DataPartia->pole(QStringLiteral("Partia")).toLongLong());
        // The waiting frame is hidden before a message can open, here and in the handler below.
        przebieg.ukryjCzekanie();
        if (!w.naglowek) wymiana::PokazZlyFormat();
    } catch (const Blad& b) {
        // A failed read also ends the automatic mode, so it is not repeated at the next save.
        TrybWczytywania.clear();
        przebieg.ukryjCzekanie();
        wymiana::PokazBladImportu(b, true);
    }
}

// ================================================================== protocols

void FormPartiaWlosien::protokol(RodzajProtokolu r) {
    // The work is handed to wydruk() as a function, so the two institution labels and the batch
    // number are read when it runs. The kind of protocol is copied into it; the three protocol
    // buttons differ in nothing else.
    wydruk([this, r] {
        const Instytucja inst{EtykietaGlowna(QStringLiteral("TextMiejsc")), EtykietaGlowna(QStringLiteral("TextZhwWlosien"))};
        return PrzygotujProtokolWlosien(r, numerPartii(), inst, dataRobocza());
    });
}

}  // namespace tavrel::wlosnie
