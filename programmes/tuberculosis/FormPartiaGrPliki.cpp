/*
 * Runs the tuberculosis batch window's file exchange: it writes one batch or the whole month to a
 * text file and offers to mail it, and it reads batch headers, batch contents, whole months and
 * collector files back in. The page class hangs its handlers on the window's buttons and works
 * through that window's lists, controls and buttons, keeping little state of its own. Imports of
 * batch contents, months and collector files first scan the file against the month's database and
 * only then write. The header import merely fills the batch frame, but can leave a path and a mode
 * behind so that the contents are read from the same file later. Work that writes rows ends by
 * moving the lists onto what was written.
 */
#include "programmes/tuberculosis/FormPartiaGrPliki.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "db/naglowki.h"
#include "core/poczta.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/places.h"
#include "programmes/common/zrodlo_danych.h"
#include "db/maszyneria.h"
#include "programmes/common/strona_plikowa.h"
#include "programmes/tuberculosis/FormBadanieGr.h"
#include "programmes/tuberculosis/FormPartiaGr.h"
#include "programmes/tuberculosis/kolektor_gr.h"
#include "programmes/tuberculosis/plik_gr.h"
#include "ui_FormPartiaGr.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "platform/liczby.h"

#include <QApplication>

namespace tavrel::gruzlica {

namespace {

const QString Wysylanie = QStringLiteral("Wysyłanie!");
const wymiana::Filtr FiltrZapisu{QStringLiteral("All Files (*.*)|*.*|Plik tekstowy (*.txt)|*.txt"), 2};
const wymiana::Filtr FiltrOdczytu{QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt"), 2};


// Builds the question shown after a file is saved. The caller's opening text comes first, then the
// path on its own line in its local form, then the question itself; the line breaks are carriage
// returns, as in the other messages here.
QString pytanieMaila(const QString& poczatek, const QString& sciezka) {
    return poczatek + u'\r' + places::local(sciezka) + QStringLiteral("\rCzy wysłać plik jako załącznik e-mail teraz?");
}

}  // namespace

// Named as a friend by FormPartiaGr, so it must stay in this namespace: inside the unnamed one it
// would be a different class without access to the window's private members. It holds only
// references to the window and its controls and owns neither.
class StronaPlikowaGr {
public:
    // The window's ui pointer is dereferenced here, so the window must have created its controls
    // before the page is built.
    explicit StronaPlikowaGr(FormPartiaGr& okno) : o(okno), ui(*okno.ui) {}

    // The window is the context of each connection, so they end with the window, but the lambdas
    // keep a pointer to this page, which has to live as long as the buttons can be clicked.
    // Calling this twice would run each handler twice per click.
    void podlacz() {
        QObject::connect(ui.ComMail, &QPushButton::clicked, &o, [this] { ZapiszPlikPartiiGr(); });
        QObject::connect(ui.ComWyslijMc, &QPushButton::clicked, &o, [this] { ComWyslijMc(); });
        QObject::connect(ui.ComWczytPart, &QPushButton::clicked, &o, [this] { ComWczytPart(); });
        QObject::connect(ui.ComPlik, &QPushButton::clicked, &o, [this] { ComPlik(); });
        QObject::connect(ui.ComWczytajMc, &QPushButton::clicked, &o, [this] { ComWczytajMc(); });
        // The collector buttons never shown run the visible one's read.
        for (QPushButton* b : {ui.ComWczytKolektor, ui.ComKolektor2011, ui.ComPlikKolektor})
            QObject::connect(b, &QPushButton::clicked, &o, [this] { ComKolektor2011(); });
    }

private:
    QDate robocza() const { return o.dataRobocza(); }

    // The recipient by the kind of installation; nothing when the operator does not send
    // to a district missing from the offices.
    std::optional<QString> adresat() const {
        // There are three outcomes: an address, an empty text when the operator goes on without
        // one, and no value when he declines. Callers therefore test the optional and not the
        // text; an empty text still means "send".
        auto a = wymiana::AdresatInstalacji(g().BazaStale, EtykietaGlowna(QStringLiteral("LabelKodPiw")),
                                            EtykietaGlowna(QStringLiteral("LabelMailDAD")));
        if (a) return a;
        if (!Pytanie(QStringLiteral("Brak adresata wiadomości w bazie PIW!\rCzy chcesz wysłać mimo to?"), Wysylanie))
            return std::nullopt;
        return QString();
    }

    // ------------------------------------------------------------ batch file out

    void ZapiszPlikPartiiGr() {
        // Only fills in the steps; ZapiszPlikPartiiWFolderze at the end runs them. Some steps
        // capture this function's locals by reference, so they may be used only during that call.
        wspolne::ZrodloDanych* G = o.DataPartiaG;
        int biezacy = -1;
        wspolne::ZapisPlikuPartii p;
        // Remembers the current herd-seat row before the export starts; the mail step uses it to
        // put the list back.
        p.przed = [&] {
            biezacy = G->pozycja();
            return true;
        };
        p.nazwa = [this](const sql::Row& partia) {
            return NazwaPlikuPartiiGr(partia.text(QStringLiteral("Powiat")), robocza(), partia.text(QStringLiteral("Partia")),
                                      WersjaPliku());
        };
        // The answer has two forms: a forbidden separator, returned before anything is written, or
        // a flag that is true when the export collected remarks on herd seats.
        p.zapisz = [this](const sql::Row& partia, const QList<qint64>& siedziby,
                          const QString& sciezka) -> std::variant<bool, wymiana::NiedozwolonySeparator> {
            const auto linie = LiniePartiiGr(g().BazaProgramu, partia, siedziby, robocza());
            if (const auto* n = std::get_if<wymiana::NiedozwolonySeparator>(&linie)) return *n;
            const LiniePlikuGr& l = std::get<LiniePlikuGr>(linie);
            ZapiszPlikGr(g().BazaProgramu, sciezka, l);
            return !l.uwagiSiedzib.isEmpty();
        };
        // The operator is asked about mailing first and the recipient is looked up only after a
        // yes, so the question about a missing address never appears to someone who wants no mail.
        p.wyslij = [&](const sql::Row& partia, const QString& sciezka) {
            if (!Pytanie(pytanieMaila(QStringLiteral("Plik został zapisany w katalogu: "), sciezka), Wysylanie)) return;
            const auto a = adresat();
            if (!a) return;
            const QString temat = QStringLiteral("Gruźlica - Powiat: ") + partia.text(QStringLiteral("Powiat")) +
                                  QStringLiteral(", data badania: ") +
                                  wspolne::TekstWartosci(partia.value(QStringLiteral("DataBadania")), sql::Typ::Date);
            // The herd-seat list returns to the remembered row only when the mail call reports
            // success. The mail body is a single space.
            if (Send_Mail(*a, temat, QStringLiteral(" "), sciezka)) G->ustawPozycje(biezacy);
        };
        p.pierwszaPoBledzie = false;
        wspolne::ZapiszPlikPartiiWFolderze({&o, o.DataPartia, G, ui.DBGridPartiaG}, robocza(), p);
    }

    // ------------------------------------------------------------ month file out

    // Moves the batch list onto the batch (and the herd-seat list onto the herd seat).
    void pokazPartie(qint64 partia, std::optional<qint64> partiaG = {}) {
        // The batch has to be set first: the lower list holds the herd seats of the current batch,
        // so a herd seat can be found only once its own batch is current. Without a herd seat
        // given, the lower list stays where the change of batch left it.
        o.DataPartia->ustawPozycje(o.DataPartia->znajdz(QStringLiteral("Partia"), partia));
        ZaznaczWiersz(ui.DBGridPartia);
        ui.DBGridPartiaGCaption->setText(QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA ") + QString::number(partia));
        if (partiaG) {
            o.DataPartiaG->ustawPozycje(o.DataPartiaG->znajdz(QStringLiteral("PartiaG"), *partiaG));
            ZaznaczWiersz(ui.DBGridPartiaG);
        }
    }

    // True means the table's results are complete. False covers both an incomplete sample and a
    // database error, each already reported here, so the caller only has to stop.
    bool SprKompletWynikow(const QString& NazwaTabeli) {
        try {
            // The qualification matters: the plain name would find this member, which takes the
            // table name alone, and not the function that queries the database.
            const auto n = gruzlica::SprKompletWynikow(g().BazaProgramu, NazwaTabeli);
            if (!n) return true;
            PokazInfo(TekstNiekompletnego(*n), wspolne::Informacja);
            // Left for the sample window, which selects this sample at its next opening, so the
            // operator lands on the incomplete one after the lists have moved to its batch and
            // herd seat.
            o.WskazanaProbka = n->nrProbki;
            pokazPartie(n->partia, n->partiaG);
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("Powiadom programistę!"));
        }
        return false;
    }

    // A chain of gates, each of which ends the export before a file exists: an empty month, a
    // batch without a reading date, an incomplete result table, the operator's refusal, a
    // cancelled file choice. The lines are gathered only after all of them.
    void ComWyslijMc() {
        // Drops a sample left by an earlier run, so a number found afterwards comes from this
        // run's check.
        o.WskazanaProbka.clear();
        const QString kod = EtykietaGlowna(QStringLiteral("LabelKodPiw"));
        const QString miesiac = EtykietaGlowna(QStringLiteral("LabMonth"));
        try {
            // An empty month turns into the "nothing examined" notice. That method has no handler
            // of its own, so its errors are reported by the catch below.
            if (o.DataPartia->pusty()) return nieBadano(kod, miesiac);
            if (const auto p = PartiaBezOdczytu(g().BazaProgramu)) {
                PokazOdmowe(nullptr, OdmowaInformacja(0,
                                                      QStringLiteral("Przerywam wysyłanie z powodu braku daty odczytu w partii nr: ") +
                                                          p->text(QStringLiteral("Partia")) + QStringLiteral("\rDataBadania: ") +
                                                          wspolne::TekstWartosci(p->value(QStringLiteral("DataBadania")), sql::Typ::Date) +
                                                          QStringLiteral("\rUzupełnij datę odczytu i wyślij ponownie!"),
                                                      {}, wspolne::Informacja));
                // Selects the batch that lacks the date and puts the focus on the correction
                // button, so the operator can go straight to filling it in.
                pokazPartie(p->value(QStringLiteral("Partia")).toLongLong());
                ui.ComPopraw->setFocus();
                return;
            }
            // Stops at the first table with a gap, so the operator gets one message at a time and
            // the lists stay on that sample.
            for (const char* t : {"Klucz1", "Klucz2", "Klucz3"})
                if (!SprKompletWynikow(QString::fromLatin1(t))) return;
            if (!Pytanie(QStringLiteral("Czy na pewno chcesz utworzyć plik ze wszystkich partii aktualnie ustawionego miesiąca?"),
                         QStringLiteral("PYTANIE!")))
                return;
            // The folder is made ready before the file dialog so that the suggested name can point
            // into it. It is joined directly to the file name, with no separator added here.
            const QString folder = wymiana::UtworzFolderDnia(robocza());
            const auto sciezka = wymiana::WybierzZapis(&o, folder + NazwaPlikuMiesiacaGr(robocza(), o.kodAktywny(), WersjaPliku()),
                                                       FiltrZapisu);
            if (!sciezka) return;
            {
                // Hides both frames however the block is left: at its end, by the return for a
                // forbidden separator or by an exception. The block closes before the mail
                // question, so the progress display is gone by then.
                struct Ramki {
                    Ui::FormPartiaGr& ui;
                    ~Ramki() {
                        ui.FrameCzekaj->hide();
                        ui.FrameDoDAD->hide();
                    }
                } ramki{ui};
                // The casts give the two frames the common type that the braced list needs.
                // Raising them puts them above the lists they cover.
                for (QWidget* w : {static_cast<QWidget*>(ui.FrameCzekaj), static_cast<QWidget*>(ui.FrameDoDAD)}) {
                    w->show();
                    w->raise();
                }
                wymiana::Klepsydra kursor;
                // The callback gets the batch reached and the number of batches, so batch 3 of 12
                // sets a range of 0 to 12 and a value of 3; the third argument is not used. Events
                // are processed so the bar repaints, but user input is held back, or a click could
                // start another action in the middle of the export.
                const auto linie = LinieMiesiacaGr(g().BazaProgramu, robocza(), [this](int partia, int partii, int) {
                    ui.ProgressDoDAD->setRange(0, partii);
                    ui.ProgressDoDAD->setValue(partia);
                    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                });
                // Comes before the write, so a forbidden separator anywhere in the month means
                // that no part of the file is written.
                if (const auto* n = std::get_if<wymiana::NiedozwolonySeparator>(&linie))
                    return wymiana::PokazNiedozwolonySeparator(*n);
                wymiana::ZapiszLinie(*sciezka, std::get<LiniePlikuGr>(linie).linie);
            }
            // The file is already saved at this point; declining the mail, or the missing
            // recipient, leaves it on disk.
            if (!Pytanie(pytanieMaila(QStringLiteral("Plik został zapisany w katalogu: "), *sciezka), Wysylanie)) return;
            const auto a = adresat();
            if (!a) return;
            // An empty address, meaning the operator chose to send without one, goes through the
            // substitute step first. The district in the subject is that of the batch list's
            // current row, not the code taken from the main window.
            Send_Mail(wymiana::AdresatLubZastepczy(*a),
                      QStringLiteral("Gruźlica - Powiat: ") + o.DataPartia->tekst(QStringLiteral("Powiat")) +
                          QStringLiteral(", (cały m-c)"),
                      QStringLiteral(" "), *sciezka);
        } catch (const Blad& b) {
            wymiana::PokazBladEksportu(b);
        }
    }

    // Offers a notice for a month with no batches. The suggested file name is the usual month name
    // with "__NIE_BADANO" added, which keeps it apart from a real month export in the same folder,
    // and the file holds a single line.
    void nieBadano(const QString& kod, const QString& miesiac) {
        if (!Pytanie(QStringLiteral("Brak danych do eksportu!\rCzy wysłać informację do DAD o braku badań gruźlicy w m-cu: ") +
                         miesiac + u' ' + QString::number(robocza().year()) + u'?',
                     QStringLiteral("USUWANIE!")))
            return;
        const QString folder = wymiana::UtworzFolderDnia(robocza());
        const auto sciezka = wymiana::WybierzZapis(
            &o, folder + NazwaPlikuMiesiacaGr(robocza(), o.kodAktywny(), WersjaPliku()) + QStringLiteral("__NIE_BADANO"),
            FiltrZapisu);
        if (!sciezka) return;
        wymiana::Linie l;
        l.dopisz(LiniaNieBadano(robocza(), kod),
                 {QStringLiteral("informacja o braku badań, m-c ") + miesiac, {QString(), db::NaglowekPola(QStringLiteral("KodPIW"))}});
        wymiana::ZapiszLinie(*sciezka, l);
        if (!Pytanie(pytanieMaila(QStringLiteral("Plik z informacją o braku badań został zapisany w katalogu: "), *sciezka),
                     Wysylanie))
            return;
        const auto a = adresat();
        if (!a) return;
        Send_Mail(wymiana::AdresatLubZastepczy(*a),
                  QStringLiteral("Gruźlica - Powiat: ") + kod + QStringLiteral(", m-c: ") + miesiac + QStringLiteral(" (nie badano)"),
                  NieBadano, *sciezka);
    }

    // ------------------------------------------------------------ files in

    std::function<void(bool)> klawisze() {
        // The switch handed to the import progress object. It passes the state on for the buttons,
        // grids and batch list, while the date label's flag is false both ways.
        return [this](bool w) { o.Klawisze(w, false); };
    }

    // The check before a file is read: its kind, then every animal the month already holds
    // under the same herd number, each asked about. True: the file is not to be read.
    bool CzyWczytIstn(const QStringList& linie, QChar rodzaj) {
        // Local to this check, so it ends on return and the caller starts its own for the actual
        // read. Errors are not caught here: callers treat them as faults of the file, found before
        // anything was written.
        wymiana::PrzebiegImportu przebieg(klawisze(), ui.FrameCzekaj);
        przebieg.pokazCzekanie();
        // The kind is tested before the database is searched, 'P' for a single batch and 'M' for a
        // month, so a file of the wrong kind raises no questions about its animals. The waiting
        // frame is hidden first so that it does not stay up behind the refusal.
        if (const auto odmowa = OdmowaRodzaju(linie, rodzaj)) {
            przebieg.ukryjCzekanie();
            PokazOdmowe(nullptr, *odmowa);
            return true;
        }
        // Only an explicit Yes gives true; No is the default button. Any scan result other than
        // Dalej keeps the file from being read.
        const auto wynik = wspolne::SzukajDuplikatow(g().BazaProgramu, linie, UkladDuplikatowGr(rodzaj), [&](const wspolne::Duplikat& d) {
            return msg::ask({QStringLiteral("Kontrola poprawności!"), wspolne::TekstDuplikatu(d).replace(u'\n', u'\r'),
                             msg::Icon::Information, msg::Buttons::YesNo, msg::Answer::No}) == msg::Answer::Yes;
        });
        return wynik != wspolne::WynikSkanu::Dalej;
    }

    // The check's own failure: the file is refused and the window goes on working.
    void bladSprawdzenia(const Blad& b, const QString& sciezka) {
        PokazKomunikat(NumerIOpis(b, u"-") + QStringLiteral("\r\rZidentyfikowano błąd w pliku: ") +
                           places::local(sciezka) + QStringLiteral("\r\rPopraw plik i wczytaj ponownie!"),
                       QApplication::applicationName(), msg::Icon::None);
    }

    // Reads only the first line and puts it into the batch frame as if typed in. Nothing is
    // written to the database here: the operator still saves or cancels the frame.
    void ComWczytPart() {
        const auto sciezka = wymiana::WybierzOdczyt(&o, FiltrOdczytu);
        if (!sciezka) return;
        try {
            const QStringList linie = wymiana::CzytajLinie(*sciezka);
            // An empty list has no first element, hence the test. An empty file leaves this text
            // empty, so the month marker below cannot match and the file ends in the wrong-format
            // message.
            const QString l = linie.isEmpty() ? QString() : wymiana::Dopelnij(linie.first(), 5);
            if (linie.isEmpty() || !l.startsWith(ZnacznikRodzaju(u'P'))) {
                // A month file carries "[M]" at characters 17 to 19 of its first line (index 16,
                // length 3). Recognising it lets the message name the right button instead of
                // blaming the file's age.
                if (l.mid(16, 3) == QLatin1String("[M]"))
                    return PokazOstrzezenie(
                        QStringLiteral("Próba wczytania pliku miesięcznego metodą wczytywania pojedynczej partii!\r"
                                       "Aby wczytać plik zawierający wszystkie partie danego miesiąca kliknij przycisk: \r"
                                       "'Wczytaj cały miesiąc'!"),
                        QStringLiteral("WCZYTYWANIE"));
                return wymiana::PokazZlyFormat(
                    QStringLiteral("Prawdopodobnie plik został utworzony w starszej, nieaktualnej już wersji programu!"));
            }
            // ComPlik takes this path instead of asking for a file, but only while the mode is
            // "WczytAuto".
            sciezkaTag = *sciezka;
            const NaglowekGr n = CzytajNaglowekGr(linie.first());
            // The click runs the button's own handler at once, so the frame is already open for a
            // new batch when the fields are set, and the file's values replace whatever the
            // handler put there.
            ui.ComDodajPr->click();
            ui.TextPowiat->setText(n.powiat);
            o.PokazNazwePowiatu();
            ui.TextIloscProbek->setText(n.iloscProbek);
            ui.TextDataBadania->setText(n.dataBadania);
            // Without a readable examination date there is no month to compare, so the import ends
            // here as an error.
            const auto data = CzytajDate(n.dataBadania);
            if (!data) throw BladTypu();
            // The batch would go into the working month's database, so its date has to fall in
            // that month. A file dated 12 March, read while April is the working month, shows "03"
            // in the message and the frame is cancelled through its own button.
            if (!wymiana::TenSamMiesiac(*data, robocza())) {
                wymiana::PokazInnyMiesiac(data->toString(QStringLiteral("MM")));
                ui.ComAnulujFr->click();
                return;
            }
            ui.TextDataOdczytu->setText(n.dataOdczytu);
            ui.CheckNaUzdr->setChecked(n.naUzdrowieniu);
            ui.TextSeriaTestB->setText(n.seriaB);
            ui.TextDataWaznTB->setText(n.dataWaznB);
            ui.TextSeriaTestA->setText(n.seriaA);
            ui.TextDataWaznTA->setText(n.dataWaznA);
            // Any other value leaves the examination already chosen in the frame.
            if (n.badaj == QLatin1String("1") || n.badaj == QLatin1String("2") || n.badaj == QLatin1String("3"))
                o.wybierzBadanie(n.badaj);
            ui.TextUwagi->setPlainText(n.uwagi);
            ui.ComboLecznica->setCurrentText(n.lecznica);
            ui.ComboLekarz->setCurrentText(n.lekarz);
            // With this box ticked, saving the batch goes on to read the rest of the same file.
            // The mode set here and the path kept above work as a pair.
            if (ui.CheckWczyt->isChecked()) {
                o.TrybWczytania = QStringLiteral("WczytAuto");
                ui.CheckNast->setChecked(false);
                ui.CheckNast->setEnabled(false);
            }
        } catch (const Blad& b) {
            wymiana::PokazBladImportu(b);
        }
    }

    // Reads a file's contents into the batch that is current in the list. It needs an existing
    // batch without herd seats, and serves both the button and the automatic read after a header
    // import.
    void ComPlik() {
        if (o.DataPartia->pusty())
            return PokazInfo(QStringLiteral("Przed wczytaniem pliku należy założyć partię ręcznie lub kliknąć przycisk: 'Wczytaj "
                                            "nagłówek partii z pliku'\ra następnie po zaznaczeniu partii kliknąć 'Wczytaj plik'!\r"
                                            "Pozostałe metody wczytywania danych - patrz instrukcja!"),
                             wspolne::Informacja);
        const QString partia = o.DataPartia->tekst(QStringLiteral("Partia"));
        ui.LabPartia->setText(partia);
        // Refusing a batch that already has herd seats keeps the file's rows from mixing with rows
        // entered earlier.
        if (!o.DataPartiaG->pusty())
            return PokazInfo(QStringLiteral("Nie można wczytywać danych z pliku do partii która posiada przypisane siedziby stad!\r"
                                            "Załóż nową partię lub usuń wszystkie siedziby stad ze wskazanej partii a następnie "
                                            "wczytaj plik ponownie!\rMożesz również zaznaczyć fiszkę 'Wczytuj automatycznie "
                                            "zawartość pliku po założeniu partii'\r a następnie kliknąć przycisk 'Wczytaj "
                                            "nagłówek partii z pliku'!"),
                             wspolne::Informacja);
        // In automatic mode the path kept by the header import is used and no dialog appears;
        // otherwise the operator picks a file, and cancelling ends the read.
        const bool auto_ = o.TrybWczytania == QLatin1String("WczytAuto");
        const auto sciezka = auto_ ? std::optional<QString>(sciezkaTag) : wymiana::WybierzOdczyt(&o, FiltrOdczytu);
        if (!sciezka) return;
        QStringList linie;
        try {
            // Reading and checking have their own handler, separate from the import's: a failure
            // here is reported as an error in the file, and no row has been written yet.
            linie = wymiana::CzytajLinie(*sciezka);
            if (CzyWczytIstn(linie, u'P')) return;
        } catch (const Blad& b) {
            return bladSprawdzenia(b, *sciezka);
        }
        wymiana::PrzebiegImportu przebieg(klawisze(), ui.FrameCzekaj);
        przebieg.pokazCzekanie();
        try {
            // The batch number comes from the list as text; one that cannot be read as a number is
            // passed on as 0.
            const WczytanieGr w = WczytajPlikPartiiGr(g().BazaProgramu, linie, CalkowitaWpisana(partia, Gramatyka::Przecinkowa).value_or(0));
            // The list must be read again before the last new herd seat is looked up, because the
            // rows just written are not in it until then.
            o.OdswiezStada();
            if (!w.siedziby.isEmpty())
                o.DataPartiaG->ustawPozycje(o.DataPartiaG->znajdz(QStringLiteral("PartiaG"), w.siedziby.last()));
            if (!w.naglowek) {
                przebieg.ukryjCzekanie();
                wymiana::PokazZlyFormat(
                    QStringLiteral("Prawdopodobnie plik został utworzony w starszej, nieaktualnej już wersji programu!"));
            }
        } catch (const Blad& b) {
            // Ends automatic mode after a failure, so the next read asks for a file instead of
            // taking the kept path again.
            o.TrybWczytania.clear();
            przebieg.ukryjCzekanie();
            wymiana::PokazBladImportu(b);
        }
    }

    // Unlike ComPlik, this needs no current batch, since the batches come from the file. The
    // examination chosen in the window is passed along to the import.
    void ComWczytajMc() {
        const auto sciezka = wymiana::WybierzOdczyt(&o, FiltrOdczytu);
        if (!sciezka) return;
        QStringList linie;
        try {
            linie = wymiana::CzytajLinie(*sciezka);
            if (CzyWczytIstn(linie, u'M')) return;
        } catch (const Blad& b) {
            return bladSprawdzenia(b, *sciezka);
        }
        wymiana::PrzebiegImportu przebieg(klawisze(), ui.FrameCzekaj);
        przebieg.pokazCzekanie();
        try {
            const WczytanieMiesiaca w = WczytajMiesiacGr(g().BazaProgramu, linie, robocza(), o.wybraneBadanie());
            przebieg.ukryjCzekanie();
            // The three early returns are results without new batches to show: a file of another
            // month, a notice that nothing was examined, and an empty result. The lists keep their
            // position in each case.
            if (!w.innyMiesiac.isEmpty()) return PokazInfo(TekstInnegoMiesiaca(w.innyMiesiac), wspolne::Informacja);
            if (w.nieBadano)
                return PokazInfo(QStringLiteral("Wczytywany plik zawiera jedynie informację o braku badań gruźlicy w m-cu!\r"
                                                "Brak danych do wczytania."),
                                 wspolne::Informacja);
            if (w.partie.isEmpty()) return;
            // The batch list is read again, then moved to the last batch, and only then is the
            // herd seat looked up, as the lower list follows the current batch.
            o.DataPartia->odswiez();
            o.DataPartia->ustawPozycje(o.DataPartia->znajdz(QStringLiteral("Partia"), w.partie.last()));
            if (!w.siedziby.isEmpty())
                o.DataPartiaG->ustawPozycje(o.DataPartiaG->znajdz(QStringLiteral("PartiaG"), w.siedziby.last()));
        } catch (const Blad& b) {
            o.TrybWczytania.clear();
            przebieg.ukryjCzekanie();
            wymiana::PokazBladImportu(b);
        }
    }

    // ------------------------------------------------------------ collector file

    // The check before a collector file is read: its first line, then its animals already
    // in the month under the same herd number. True: the file is not to be read.
    bool CzyWczytIstnPkolektor(const QStringList& linie) {
        wymiana::PrzebiegImportu przebieg(klawisze(), ui.FrameCzekaj);
        przebieg.pokazCzekanie();
        wspolne::UkladDuplikatow u = wspolne::UkladDuplikatowKolektora(wspolne::RodzajKolektora::Gruzlica);
        u.naglowek = NaglowekKolektora;
        u.pustePomijane = true;
        const auto wynik = wspolne::SzukajDuplikatow(g().BazaProgramu, linie, u, [&](const wspolne::Duplikat& d) {
            return msg::ask({QStringLiteral("Kontrola poprawności!"), wspolne::TekstDuplikatu(d).replace(u'\n', u'\r'),
                             msg::Icon::Information, msg::Buttons::YesNo, msg::Answer::No}) == msg::Answer::Yes;
        });
        przebieg.ukryjCzekanie();
        // Only a bad format gets a message here. Other results that stop the read return true
        // without a further word.
        if (wynik == wspolne::WynikSkanu::ZlyFormat)
            PokazOstrzezenie(QStringLiteral("Niepoprawny format wczytywanego pliku!\r"
                                            "Być może plik został stworzony w starszej nieaktualnej już wersji programu! \r"
                                            "Sprawdź plik i wczytaj ponownie!"),
                             QStringLiteral("WCZYTYWANIE"));
        return wynik != wspolne::WynikSkanu::Dalej;
    }

    // The collector import: each batch of the file with its herd seats written, then the
    // animals of each herd seat entered through the sample window's add and save, herd seat
    // after herd seat; the last herd seat's window stays open for the operator. Every
    // animal is converted before anything is written, and the whole file is one
    // transaction: an error part way leaves the month as it was.
    void ComKolektor2011() {
        // Held in an optional so it can be ended before the function returns: before the sample
        // window opens, and before an error is shown.
        std::optional<wymiana::PrzebiegImportu> przebieg(std::in_place, klawisze(), ui.FrameCzekaj);
        // Tells the final error message whether the failure came before or during the writing; it
        // is set just before the transaction starts.
        bool zapisywano = false;
        try {
            const auto plik = wymiana::WybierzOdczyt(&o, {QStringLiteral("All Files (*.*)|*.*|Tekst (*.SER)|*.SER"), 2});
            if (!plik) return o.TrybWczytania.clear();
            const QStringList linie = wymiana::CzytajLinie(*plik);
            if (CzyWczytIstnPkolektor(linie)) return;
            // Shown again because the check above, which runs its own progress object, hid the
            // waiting frame when it finished.
            przebieg->pokazCzekanie();
            const QString kod = o.kodAktywny();
            const wspolne::PlanKolektora plan =
                wspolne::PlanujKolektor(linie, kod, robocza(), g().BazaStale,
                                        db::SciezkaRoku(QStringLiteral("Stado"), kod, robocza().year()),
                                        wspolne::RodzajKolektora::Gruzlica);
            przebieg->ukryjCzekanie();
            if (!plan.przeczytane)
                return PokazOstrzezenie(QStringLiteral("Niepoprawny format wczytywanego pliku!\rSprawdź plik i wczytaj ponownie!"),
                                        QStringLiteral("WCZYTYWANIE"));
            // The plan's messages are shown before its refusal is looked at, so the operator sees
            // them even when the file is then turned down.
            for (const msg::Box& b : plan.komunikaty) msg::ask(b);
            // A refusal part way leaves the month as it was.
            if (plan.odmowa == wspolne::PlanKolektora::Miesiac) return wymiana::PokazInnyMiesiac(plan.miesiacOdrzucony);
            if (plan.odmowa == wspolne::PlanKolektora::Powiat) {
                // The batch frame keeps the file's values for the operator to correct or cancel.
                przebieg->zostawKlawisze();
                const wspolne::PartiaKolektora& p = plan.odrzucona;
                ui.ComDodajPr->click();
                ui.TextPowiat->setText(p.powiat);
                ui.TextDataBadania->setText(p.dataPobr);
                ui.ComboLecznica->setCurrentText(p.lecznica);
                ui.ComboLekarz->setCurrentText(p.lekarz);
                wymiana::PokazInnyPowiat(kod, p.powiat);
                ui.ComAnulujFr->setFocus();
                return;
            }
            // The oedema field of the animal line (the 17th).
            constexpr int PoleObrzeku = 17;
            // The indexes must match the plan: wpisy[1][0] holds the animals of the second batch's
            // first herd seat. A list is therefore added for every batch and herd seat, even an
            // empty one; skipping one would shift later animals to the wrong herd seat.
            QList<QList<QList<WpisZwierzeciaGr>>> wpisy;  // by batch, herd seat, animal
            for (const wspolne::PartiaKolektora& p : plan.partie) {
                wpisy.append(QList<QList<WpisZwierzeciaGr>>());
                for (const wspolne::SiedzibaKolektora& s : p.siedziby) {
                    wpisy.last().append(QList<WpisZwierzeciaGr>());
                    // Converting here, before the transaction, means a bad value ends the import
                    // while the writing flag is still false.
                    for (const wspolne::ZwierzeKolektora& z : s.zwierzeta)
                        wpisy.last().last() << wymiana::WPolu(z.wiersz, PoleObrzeku, [&] { return WpisZKolektora(z); });
                }
            }
            przebieg.reset();
            FormBadanieGr* probki = nullptr;
            zapisywano = true;
            try {
                // The lists are moved and the sample window is filled while the transaction is
                // still open, so what they show is not final until the last herd seat has gone
                // through.
                g().BazaProgramu.transaction([&] {
                    for (int n = 0; n < plan.partie.size(); ++n) {
                        const ZapisanaPartiaGr z = ZapiszPartieKolektoraGr(g().BazaProgramu, plan.partie[n]);
                        pokazPartieKolektora(z.partia);
                        for (int i = 0; i < z.siedziby.size(); ++i) {
                            // The herd seat must be current before its animals are entered,
                            // because the sample window's opening data is taken from the current
                            // one.
                            o.DataPartiaG->ustawPozycje(o.DataPartiaG->znajdz(QStringLiteral("PartiaG"), z.siedziby[i]));
                            ZaznaczWiersz(ui.DBGridPartiaG);
                            // The sample window is a single shared instance. Hiding it between
                            // herd seats makes the next round show it afresh; after the last one
                            // nothing hides it, so it stays open.
                            if (probki) probki->hide();
                            probki = wprowadzZwierzeta(wpisy[n][i]);
                        }
                    }
                });
            } catch (const Blad&) {
                // Nothing of the file stays: neither its rows nor a window showing them.
                if (probki) probki->hide();
                {
                    // With signals blocked, nothing listening to the list reacts while it is bound
                    // again to the restored rows. The dependent list is then refreshed explicitly
                    // below.
                    const QSignalBlocker cisza(o.DataPartia);
                    o.DataPartia->powiaz(g().BazaProgramu, QStringLiteral("Partia"), {}, {}, QStringLiteral("Partia DESC"));
                }
                // The order is by batch number descending, so row 0 is the highest number: with
                // batches 1 to 5 left, batch 5 becomes current.
                if (!o.DataPartia->pusty()) o.DataPartia->ustawPozycje(0);
                o.OdswiezStada();
                // Passed on only after the lists are restored; the outer handler shows the
                // message.
                throw;
            }
        } catch (const Blad& b) {
            o.TrybWczytania.clear();
            // Ends the progress display before the message appears. If it was already ended above,
            // this does nothing.
            przebieg.reset();
            wymiana::PokazBladEksportu(b, zapisywano);
        }
    }

    void pokazPartieKolektora(qint64 partia) {
        wspolne::PokazPartieZKolektora({&o, o.DataPartia, o.DataPartiaG, ui.DBGridPartiaG}, ui.DBGridPartia, partia);
        ui.LabPartia->setText(QString::number(partia));
    }

    // The sample window on the current herd seat, its animals entered one by one through
    // its add and save with every check and question of manual entry. The window stays
    // open (modal) for the operator.
    FormBadanieGr* wprowadzZwierzeta(const QList<WpisZwierzeciaGr>& zwierzeta) {
        FormBadanieGr* probki = FormBadanieGr::instancja();
        OtwarcieProbekGr otwarcie = o.otwarcieProbek();
        otwarcie.ustawienie = true;
        probki->przygotuj(otwarcie, &o);
        // Modality has to be set before the window is shown, as Qt does not apply a change to a
        // visible one. show() returns at once, unlike exec(), which would block here and keep the
        // animals from being entered.
        if (!probki->isVisible()) {
            probki->setWindowModality(Qt::ApplicationModal);
            probki->show();
        }
        // The order within a round is fixed: start a new sample, fill it in, save it. Repainting
        // between filling and saving lets the operator follow the entry, with his own input held
        // back so that it cannot disturb the sample.
        for (const WpisZwierzeciaGr& z : zwierzeta) {
            probki->nowaProbka();
            probki->wpisz(z);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            probki->zapisz();
        }
        // Runs even for a herd seat without animals, so the operator gets a window whose buttons
        // work.
        probki->Klawisze(true);
        return probki;
    }

    QString sciezkaTag;  // the file the header import read, for the automatic import
    FormPartiaGr& o;
    Ui::FormPartiaGr& ui;
};

// Binds the page to its window type through the shared kit. The page class is defined in this
// source alone, so the binding has to be made here.
void PodlaczWymianePlikowGr() { wspolne::UstawStronePlikowa<StronaPlikowaGr, FormPartiaGr>(); }

}  // namespace tavrel::gruzlica
