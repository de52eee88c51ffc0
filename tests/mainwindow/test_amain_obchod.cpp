// Every button and menu entry of the main window, on a fresh installation made by the
// program's first start, as a clerk reaches them: the institution data entered in the
// institution window first, then each button clicked at its visible centre (a click lands
// on whatever lies there) and each menu entry chosen by clicks on its menu, its sub-menus
// and its line. What each did is listed (the windows that came up, the boxes shown, the
// links and file dialogs asked for); each must open its window or do its action, and may
// say that it is not in this version only where this version leaves it out.
#include "platform/desktop/okna/desktop.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QLineEdit>

using namespace tavrel;

namespace {

// Closes each modal window that comes up while an entry runs, after recording it (a
// window the test handles itself is handed to `obsluga` first); a window that refuses to
// close is hidden.
class Czujka {
public:
    QStringList okna;
    std::function<bool(QWidget*)> obsluga;

    Czujka() {
        zegar.setInterval(10);
        QObject::connect(&zegar, &QTimer::timeout, [this] { krok(); });
        zegar.start();
    }
    void nowyWpis() {
        okna.clear();
        widziane.clear();
        proby.clear();
    }

private:
    QTimer zegar;
    QList<QPointer<QWidget>> widziane;
    QHash<QWidget*, int> proby;

    void krok() {
        QWidget* m = QApplication::activeModalWidget();
        if (!m) return;
        if (!widziane.contains(m)) {
            widziane << m;
            okna << Opis(m);
            if (obsluga && obsluga(m)) return;
        }
        // A window is left up for a few moments first: its activation reaches it while it
        // is shown, as it does for a clerk.
        if (++proby[m] <= 3) return;
        if (proby[m] > 6) {
            m->hide();
            return;
        }
        if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
        else m->close();
    }

public:
    static QString Opis(QWidget* w) {
        const QString klasa = QString::fromLatin1(w->metaObject()->className()).section(u':', -1);
        return w->objectName().isEmpty() || w->objectName() == klasa ? klasa
                                                                     : klasa + QStringLiteral(" ") + w->objectName();
    }
};

// What one entry did.
struct Wynik {
    QString wpis;
    QString tekst;
    QStringList okna;
    QStringList komunikaty;
    QStringList inne;  // links and file dialogs
    bool niedostepne = false;
    bool blad = false;  // an error box
    QString linia() const {
        QStringList l = okna;
        l << komunikaty << inne;
        return QStringLiteral("%1 \"%2\": %3").arg(wpis, tekst, l.isEmpty() ? QStringLiteral("NOTHING") : l.join(" | "));
    }
};

bool Niedostepne(const QString& tekst) {
    return tekst.contains(QStringLiteral("nie jest jeszcze dostępn")) || tekst.contains(QStringLiteral("nie ma w tej wersji"));
}

QSet<QWidget*> WidoczneOkna() {
    QSet<QWidget*> s;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) s.insert(w);
    return s;
}

// The main window of a fresh installation after the clerk's login, shown at a desktop size.
struct Obchod {
    test::Przebieg p;
    desktop::Recorder pulpit;
    std::unique_ptr<aMain> w;
    Czujka czujka;

    Obchod(const QString& kod, const QSize& rozmiar) {
        try {
            test::Instalacja(p.fx, {});
            test::PrzyLogowaniu();
            w = std::make_unique<aMain>();
            w->Laduj();
        } catch (const KoniecProgramu&) {
            qFatal("the program ended at its start: %s", qPrintable(p.fx.messages.texts().join(" / ")));
        }
        w->resize(rozmiar);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) qFatal("the main window is not shown");
        // The clerk enters the institution data through "Użytkownik".
        czujka.obsluga = [kod](QWidget* m) {
            if (m->objectName() != QLatin1String("FormUzytkownik")) return false;
            const auto wpisz = [m](const char* n, const QString& t) {
                auto* e = m->findChild<QLineEdit*>(n);
                if (!e) qFatal("no field %s", n);
                e->setText(t);
            };
            wpisz("Text2", QStringLiteral("Powiatowy Inspektorat Weterynarii"));
            wpisz("Text3", QStringLiteral("w Lipnie"));
            wpisz("Text4", QStringLiteral("ul. Polna 1"));
            wpisz("Text5", QStringLiteral("87-600 Lipno"));
            wpisz("TextKodPIW1", kod);
            wpisz("TextMailLab", QStringLiteral("lab@wiw.pl"));
            wpisz("TextMailDAD", QStringLiteral("dad@wiw.pl"));
            m->findChild<QRadioButton*>("OptionUzytkPIW")->setChecked(true);
            m->findChild<QPushButton*>("ComZapisz")->click();
            return true;
        };
        kliknij("ComWczytaj");
        czujka.obsluga = {};
        if (test::Etykieta(*w, "LabelKodPiw") != kod) qFatal("the institution data were not saved");
    }

    void kliknij(const QString& n) {
        auto* b = w->findChild<QPushButton*>(n);
        if (!b || !b->isVisible()) qFatal("no button %s to click", qPrintable(n));
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, b->mapTo(w.get(), b->rect().center()));
    }

    QStringList widocznePrzyciski() const {
        QStringList l;
        for (QPushButton* b : w->centralWidget()->findChildren<QPushButton*>())
            if (b->isVisible()) l << b->objectName();
        return l;
    }

    // Chooses a menu entry as the clerk does: a click on its menu in the bar, then on each
    // sub-menu and on the entry, each at the centre of its line.
    void wybierz(const QList<QMenu*>& menu, QAction* pozycja) {
        QMenuBar* pasek = w->menuBar();
        const QRect g = pasek->actionGeometry(menu.first()->menuAction());
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, pasek->mapTo(w.get(), g.center()));
        for (int i = 0; i < menu.size(); ++i) {
            QMenu* m = menu[i];
            if (!QTest::qWaitForWindowExposed(m)) qFatal("the menu %s does not open", qPrintable(m->title()));
            QAction* cel = i + 1 < menu.size() ? menu[i + 1]->menuAction() : pozycja;
            QTest::mouseClick(m->windowHandle(), Qt::LeftButton, {}, m->actionGeometry(cel).center());
        }
    }

    // Runs one entry (after the clicks that make it shown; a menu entry through its menus)
    // and records what it did.
    Wynik uruchom(const QStringList& droga, QAction* pozycja = nullptr, const QList<QMenu*>& menu = {}) {
        for (int i = 0; i + 1 < droga.size(); ++i) kliknij(droga[i]);
        Wynik r;
        r.wpis = droga.last();
        p.fx.messages.clear();
        pulpit.urls.clear();
        pulpit.dialogs.clear();
        czujka.nowyWpis();
        const QSet<QWidget*> przed = WidoczneOkna();
        const QStringList przyciskiPrzed = widocznePrzyciski();
        // Each box is told with the window it stood over.
        QStringList nad;
        p.fx.messages.onBox = [&nad](const msg::Box&) -> std::optional<msg::Answer> {
            QWidget* m = QApplication::activeModalWidget();
            nad << (m ? Czujka::Opis(m) : QString());
            return std::nullopt;
        };
        if (pozycja) {
            r.tekst = pozycja->text();
            QSignalSpy wybrana(pozycja, &QAction::triggered);
            wybierz(menu, pozycja);
            if (wybrana.isEmpty()) r.inne << QStringLiteral("NOT CHOSEN");
        } else {
            r.tekst = w->findChild<QPushButton*>(r.wpis)->text();
            kliknij(r.wpis);
        }
        QTest::qWait(30);  // what a window defers to its first moments is told with its entry
        r.okna = czujka.okna;
        for (QWidget* o : WidoczneOkna() - przed) {
            r.okna << Czujka::Opis(o) + QStringLiteral(" (not modal)");
            o->hide();
        }
        p.fx.messages.onBox = {};
        for (int i = 0; i < p.fx.messages.entries.size(); ++i) {
            const auto& e = p.fx.messages.entries[i];
            const bool ostrzezenie = e.kind == msg::Recorder::Entry::BoxKind &&
                                     (e.box.icon == msg::Icon::Critical || e.box.icon == msg::Icon::Warning);
            const QString okno = i < nad.size() && !nad[i].isEmpty() ? QStringLiteral(" [over %1]").arg(nad[i]) : QString();
            r.komunikaty << (ostrzezenie ? QStringLiteral("(!) ") : QString()) + e.title() + okno + QStringLiteral(": ") +
                                e.text().section(u'\n', 0, 0).section(u'\r', 0, 0);
            r.niedostepne = r.niedostepne || Niedostepne(e.text());
            r.blad = r.blad || ostrzezenie;
        }
        for (const QString& n : widocznePrzyciski())
            if (!przyciskiPrzed.contains(n)) r.inne << QStringLiteral("shows ") + n;
        for (const QUrl& u : pulpit.urls) r.inne << QStringLiteral("link ") + u.toString();
        for (const auto& d : pulpit.dialogs) r.inne << QStringLiteral("file dialog \"%1\"").arg(d.caption);
        return r;
    }

    // Every entry: the buttons shown (and those an entry shows), then the menu entries.
    QList<Wynik> wszystkie() {
        QList<Wynik> wyniki;
        const QStringList konczace{"ComEnd"};
        QList<QStringList> kolejka;
        for (const QString& n : widocznePrzyciski())
            if (!konczace.contains(n)) kolejka << QStringList{n};
        QSet<QString> odwiedzone;
        while (!kolejka.isEmpty()) {
            const QStringList droga = kolejka.takeFirst();
            odwiedzone.insert(droga.last());
            const QStringList przed = widocznePrzyciski();
            wyniki << uruchom(droga);
            for (const QString& n : widocznePrzyciski())
                if (!przed.contains(n) && !odwiedzone.contains(n)) {
                    odwiedzone.insert(n);
                    kolejka << (droga + QStringList{n});
                }
            // Whatever an entry left shown is hidden by a click on the background.
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, w->centralWidget()->mapTo(w.get(), QPoint(3, 3)));
        }
        const std::function<void(QList<QMenu*>)> menu = [&](const QList<QMenu*>& droga) {
            for (QAction* a : droga.last()->actions()) {
                if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
                if (a->menu()) menu(droga + QList<QMenu*>{a->menu()});
                else if (a->objectName() != QLatin1String("Men1Exit")) wyniki << uruchom({a->objectName()}, a, droga);
            }
        };
        for (QAction* a : w->menuBar()->actions())
            if (a->menu()) menu({a->menu()});
        return wyniki;
    }
};

// What each entry leads to: its window (a class or window name), or the start of the first
// thing it says or does. The entries that differ by district are given by the data rows.
const QList<QPair<QString, QString>> Prowadzi{
    {"Command1", "FormPartia"}, {"ComGruzlica", "FormPartiaGr"}, {"ComAuj", "FormPartiaAuj"},
    {"ComWczytaj", "FormUzytkownik"}, {"ComArchiwizacja", "PYTANIE: Czy na pewno wykonać archiwum"},
    {"ComBTV", "FormPartiaBTV"}, {"ComWlosien", "FormPartiaWlosien"}, {"ComSzczep", "FormPartiaSzczep"},
    {"ComWscieklizna", "FormPartiaWscieklizna"}, {"ComAIV", "FormPartiaAIV"},
    {"Men2Red", "FormPartia"}, {"men2Gruzlica", "FormPartiaGr"}, {"men2Auj", "FormPartiaAuj"},
    {"menBTV", "FormPartiaBTV"}, {"menWlosien", "FormPartiaWlosien"}, {"menWscieklizna", "FormPartiaWscieklizna"},
    {"menSVD", "FormProbkaCSF14"}, {"menFMD", "FormProbkaCSF14"}, {"menRaportPLW", "FormRaportPLW"},
    {"menRaportSalmonellaIndykiHodowlane", "FormRaportSalmonella"},
    {"menRaportSalmonellaIndykiRzezne", "FormRaportSalmonella"},
    {"menRaportSalmonellaKuryHodowlane", "FormRaportSalmonella"},
    {"menRaportSalmonellaKuryNioski", "FormRaportSalmonella"},
    {"menRaportSalmonellaKuryBrojlery", "FormRaportSalmonella"},
    {"menPlanBadan", "FormPlanPIW"}, {"menPlanBadanMonCha", "FormPlanPIW"},
    {"menPrzygPlanMonChA", "FormPrzygPlanMonChA"}, {"menPrzygPlanChA", "FormPrzygPlanChA"},
    {"gatunek", "FormGatunek"}, {"Masc", "FormMasc"}, {"tkanka", "FormTkanka"}, {"Plec", "FormPlec"},
    {"Rasa", "FormRasa"}, {"Men2Uzytkownik", "FormUzytkownik"}, {"Operatorzy", "FormOperat"},
    {"lekarz", "FormLekarz"}, {"MenDAD", "FormDAD"}, {"piwety", "FormPIW"}, {"MenChoroba", "FormChoroba"},
    {"MenUwagiP", "FormPodp"}, {"MenUwagiB", "FormPodp"}, {"menSiedzibaSt", "FormGospodarstwo"},
    {"menZaklad", "FormZaklad"}, {"Archiwizacja", "PYTANIE: Czy na pewno wykonać archiwum"},
    {"Zestawienie", "FormZestawienieSer"}, {"menGrZestaw", "FormZestawienieGr"},
    {"ModLiczSGr", "FormModLiczSerGr"}, {"menAujZestaw", "FormZestawienieAuj"},
    {"ModLiczAuj", "FormModLiczAujStawki"}, {"menBTVZestaw", "FormZestawienieBTV"},
    {"ModLiczBTV", "FormModLiczBTVStawki"}, {"menSzczepBadZwalcz", "FormSzczepBadZwalcz"},
    {"menSpr", "FormSzczepSpr"}, {"menStatusy", "FormSzczepStatusy"}, {"ModLiczSzczep", "FormModLiczSzczepStawki"},
    {"menStalyMon", "FormSzczepStalyM"}, {"menASFswinieZestaw", "FormZestawienieAsf"},
    {"ModLiczASF", "FormModLiczAsfStawki"}, {"ASFdzikiZestaw", "FormZestawienieASF14dziki"},
    {"menWscZestawienia", "FormZestawienieWsc"}, {"menRachZap", "FormModLiczSGrFaktura"},
    {"menRachZapAuj", "FormModLiczAujFaktura"}, {"menRachZapBTV", "FormModLiczBTVFaktura"},
    {"menRachZapSzczep", "FormModLiczSzczepFaktura"}, {"menRachZapASF", "FormModLiczAsfFaktura"},
    {"menRachWsc", "FormModLiczWscStawki"}, {"MenZwiazek", "QPrintPreviewDialog"}, {"Opcje", "FormOpcje"},
    {"menPracuja", "FormPracuja"},
    {"menStrukturaBaz", "PYTANIE: Czy na pewno wykonać aktualizację struktury baz danych?"},
    {"MenDefrag", "DEFRAGMENTACJA: Czy na pewno wykonać defragmentację baz danych?"},
    {"menCzyszc", "PYTANIE: Czy na pewno wykonać czyszczenie zbiorów w m-cu:"},
    {"menCzyszcGr", "PYTANIE: Czy na pewno wykonać czyszczenie zbiorów dotyczących gruźlicy"},
    {"menSzyfruj", "file dialog"}, {"menOdszyfruj", "file dialog"},
    {"menAktualizacja", "INFORMACJA: Adres aktualizacji programu nie jest ustawiony"},
    {"menEksportDADSer", "Wysyłanie!: Czy wysłać dane (Serologia"},
    {"menEksportDADAuj", "Wysyłanie!: Czy wysłać dane (Aujeszky"},
    {"menEksportWIWBTV", "INFORMACJA: Brak danych do wysyłki z modułu BTV"}, {"OAutorze", "FrmInfo"}};

// Whether the entry did what is expected of it: the window came up (by class or name), or
// something it said or did starts with the text.
bool Zrobil(const Wynik& r, const QString& oczekiwane) {
    for (const QString& o : r.okna)
        if (o.split(u' ').contains(oczekiwane)) return true;
    for (const QString& l : r.komunikaty + r.inne)
        if (l.startsWith(oczekiwane)) return true;
    return false;
}

// The entries of what this version leaves out (the programmes' windows are all in it).
const QSet<QString> PozaWersja{};

}  // namespace

class ObchodOknaGlownegoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyEntryLeadsSomewhere_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("wlasne");  // "entry=what it leads to" of the district
        QTest::addColumn<QSize>("rozmiar");       // the desktop's working area
        // Voivodeship "14": the swine fever registers, the ASF sub-buttons with their windows.
        QTest::newRow("district 1426") << "1426"
                                       << QStringList{"ComCSF=FormProbkaCSF14", "menCSF=FormProbkaCSF14",
                                                      "ComASF=shows ComAsfSwinie", "ComAsfSwinie=FormPartiaASF14",
                                                      "ComAsfDziki=FormProbkaASF14",
                                                      "ComAsfSwiniePerlustracja=FormASF14Perlustracja",
                                                      "ComAsfSwinieWywoz=FormASF14Wywoz"}
                                       << QSize(1280, 760);
        // Voivodeship "30": the monthly batches, the first ASF register, the blank protocol.
        QTest::newRow("district 3005") << "3005"
                                       << QStringList{"ComCSF=FormPartiaCSF", "menCSF=FormPartiaCSF",
                                                      "ComASF=FormPartiaASF", "menPustyProtokol=FormPustyProtokol"}
                                       << QSize(1024, 728);
    }
    void everyEntryLeadsSomewhere() {
        QFETCH(QString, kod);
        QFETCH(QStringList, wlasne);
        QFETCH(QSize, rozmiar);
        QHash<QString, QString> prowadzi;
        for (const auto& [wpis, cel] : Prowadzi) prowadzi.insert(wpis, cel);
        for (const QString& w : wlasne) prowadzi.insert(w.section(u'=', 0, 0), w.section(u'=', 1));
        // "Koniec" leaves the program's folder current, which goes with the installation.
        const auto folder = qScopeGuard([c = QDir::currentPath()] { QDir::setCurrent(c); });
        Obchod o(kod, rozmiar);
        const QList<Wynik> wyniki = o.wszystkie();
        QStringList wady;
        for (const Wynik& r : wyniki) {
            qInfo().noquote() << r.linia();
            QStringList& w = wady;
            if (r.okna.isEmpty() && r.komunikaty.isEmpty() && r.inne.isEmpty()) w << "did nothing: " + r.linia();
            if (r.inne.contains("NOT CHOSEN")) w << "not chosen by a click: " + r.linia();
            if (r.blad) w << "error: " + r.linia();
            if (r.niedostepne && !PozaWersja.contains(r.wpis)) w << "not available: " + r.linia();
            if (!prowadzi.contains(r.wpis)) w << "not expected: " + r.linia();
            else if (!Zrobil(r, prowadzi.take(r.wpis))) w << "not what it leads to: " + r.linia();
        }
        // Every entry of the district was reached.
        for (auto it = prowadzi.cbegin(); it != prowadzi.cend(); ++it) wady << "not reached: " + it.key();
        QVERIFY(wyniki.size() > 80);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));

        // The ending entries close the window and end the session.
        QSignalSpy koniec(o.w.get(), &aMain::zamknieto);
        o.kliknij("ComEnd");
        QCOMPARE(koniec.size(), 1);
        QVERIFY(!o.w->isVisible());
    }
};
TAVREL_TEST(ObchodOknaGlownegoTest)

#include "test_amain_obchod.moc"
