#include "support/urzednik.h"
#include "support/kontrolki.h"
#include "support/straznik_okien.h"

#include "core/frmLoginLab.h"
#include "core/globals.h"
#include "core/wydruk.h"
#include "mainwindow/FormOpcje.h"
#include "mainwindow/FormPracuja.h"
#include "mainwindow/FormUzytkownik.h"
#include "mainwindow/aMain.h"
#include "mainwindow/otwieranie.h"
#include "mainwindow/sesje.h"
#include "platform/dateformat.h"
#include "platform/places.h"
#include "platform/report/report.h"
#include "programmes/billing/okna_rozliczen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace tavrel::test {

namespace {

void nieudane(const QString& opis) { QTest::qFail(qPrintable(opis), __FILE__, __LINE__); }

// How a widget is named in a failure: its class, objectName and caption.
QString opisWidzianej(const QWidget* w) {
    if (!w) return QStringLiteral("nic");
    QString o = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) o += QStringLiteral(" ") + w->objectName();
    else if (w->parentWidget() && !w->isWindow()) o += QStringLiteral(" w ") + w->parentWidget()->objectName();
    QString napis;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) napis = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w)) napis = l->text();
    else if (w->isWindow()) napis = w->windowTitle();
    if (!napis.isEmpty()) o += QStringLiteral(" \"") + napis + u'"';
    return o;
}

QString bezAmpersandow(QString t) { return t.remove(u'&'); }

// A window known by its objectName or by its class name (without its namespace).
bool pasuje(const QWidget* w, const QString& nazwa) {
    if (w->objectName() == nazwa) return true;
    const QString klasa = QString::fromLatin1(w->metaObject()->className());
    return klasa == nazwa || klasa.endsWith(QStringLiteral("::") + nazwa);
}

// The windows a walk waits for, and those whose step is running.
QStringList& oczekiwane() {
    static QStringList l;
    return l;
}
QList<QWidget*>& prowadzone() {
    static QList<QWidget*> l;
    return l;
}

void zamknijOkno(QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    else w->close();
}

// The part of `w` its parents do not clip, in its own coordinates.
QRect nieprzycietaCzesc(const QWidget* w) {
    QRect r = w->rect();
    for (const QWidget* p = w->parentWidget(); p && !w->isWindow(); p = p->parentWidget()) {
        r &= QRect(w->mapFrom(p, QPoint(0, 0)), p->size());
        if (p->isWindow()) break;
    }
    return r;
}

// Where a click takes: a check box or an option button only on its box and its text, any
// other control anywhere on it.
QRect obszarKlikniecia(const QWidget* k) {
    const bool pole = qobject_cast<const QCheckBox*>(k);
    if (!pole && !qobject_cast<const QRadioButton*>(k)) return k->rect();
    const auto* b = static_cast<const QAbstractButton*>(k);
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    return b->style()->subElementRect(pole ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &o, b);
}

// A click at a point of a window (menu or window), checking that it lands on `cel`.
bool klikniecie(QWidget* okno, const QPoint& punkt, const QWidget* cel, const QString& coKlikam) {
    QWidget* naWierzchu = okno->childAt(punkt);
    if (!naWierzchu) naWierzchu = okno;
    if (naWierzchu != cel && !cel->isAncestorOf(naWierzchu)) {
        nieudane(QStringLiteral("Kliknięcie w %1 trafia w %2").arg(coKlikam, opisWidzianej(naWierzchu)));
        return false;
    }
    QTest::mouseClick(naWierzchu, Qt::LeftButton, {}, naWierzchu->mapFrom(okno, punkt));
    return true;
}

}  // namespace

bool KlikNaSrodku(QWidget* k) {
    if (QTest::currentTestFailed()) return false;
    if (!k) {
        nieudane(QStringLiteral("Brak kontrolki do kliknięcia"));
        return false;
    }
    if (!k->isVisible()) {
        nieudane(QStringLiteral("Niewidoczna: %1").arg(opisWidzianej(k)));
        return false;
    }
    if (!k->isEnabled()) {
        nieudane(QStringLiteral("Nieczynna: %1").arg(opisWidzianej(k)));
        return false;
    }
    QWidget* okno = k->window();
    if (QWidget* modalne = QApplication::activeModalWidget(); modalne && modalne != okno && !modalne->isAncestorOf(okno)) {
        nieudane(QStringLiteral("Nad oknem %1 stoi okno %2").arg(opisWidzianej(okno), opisWidzianej(modalne)));
        return false;
    }
    // A control scrolled out of sight is scrolled to first, as the clerk scrolls to it: the
    // innermost scroll area first.
    for (QWidget* p = k->parentWidget(); p && p != okno; p = p->parentWidget())
        if (auto* przewijanie = qobject_cast<QScrollArea*>(p)) przewijanie->ensureWidgetVisible(k, 4, 4);
    const QRect r = nieprzycietaCzesc(k) & obszarKlikniecia(k);
    if (r.isEmpty()) {
        QStringList lancuch;
        for (const QWidget* p = k; p; p = p->isWindow() ? nullptr : p->parentWidget())
            lancuch << QStringLiteral("%1 %2,%3 %4×%5").arg(opisWidzianej(p)).arg(p->x()).arg(p->y()).arg(p->width()).arg(p->height());
        nieudane(QStringLiteral("Poza oknem: %1").arg(lancuch.join(QStringLiteral(" ← "))));
        return false;
    }
    // A click into a window behind another brings it to the front first, as on the desktop:
    // the box clicked then has the focus and takes the keys typed next.
    NaWierzch(okno);
    return klikniecie(okno, k->mapTo(okno, r.center()), k, opisWidzianej(k));
}

bool KlikNaSrodku(QWidget* okno, const char* nazwa) {
    QWidget* k = okno->findChild<QWidget*>(QString::fromLatin1(nazwa));
    if (!k && !QTest::currentTestFailed()) nieudane(QStringLiteral("Okno %1 nie ma kontrolki %2").arg(opisWidzianej(okno), QLatin1String(nazwa)));
    return k && KlikNaSrodku(k);
}

bool WybierzDzien(QWidget* okno, const QDate& dzien) {
    if (QTest::currentTestFailed()) return false;
    auto* kalendarz = okno->findChild<QCalendarWidget*>();
    auto* dni = kalendarz ? kalendarz->findChild<QTableView*>() : nullptr;
    if (!dni || !dni->model()) {
        nieudane(QStringLiteral("Okno %1 nie ma kalendarza").arg(opisWidzianej(okno)));
        return false;
    }
    if (kalendarz->yearShown() != dzien.year() || kalendarz->monthShown() != dzien.month()) {
        nieudane(QStringLiteral("Kalendarz pokazuje %1.%2, nie miesiąc dnia %3")
                     .arg(kalendarz->monthShown())
                     .arg(kalendarz->yearShown())
                     .arg(dzien.toString(Qt::ISODate)));
        return false;
    }
    // The grid opens with the previous month's last days and closes with the next month's
    // first ones: an early day is its first cell of that number, a late day its last.
    const QAbstractItemModel* m = dni->model();
    const QString numer = QString::number(dzien.day());
    QModelIndex komorka;
    for (int w = 0; w < m->rowCount(); ++w)
        for (int k = 0; k < m->columnCount(); ++k) {
            const QModelIndex i = m->index(w, k);
            if (m->data(i).toString() != numer) continue;
            if (dzien.day() > 14 || !komorka.isValid()) komorka = i;
        }
    if (!komorka.isValid()) {
        nieudane(QStringLiteral("Kalendarz nie ma dnia %1").arg(numer));
        return false;
    }
    QWidget* pole = dni->viewport();
    return klikniecie(okno, pole->mapTo(okno, dni->visualRect(komorka).center()), pole,
                      QStringLiteral("dzień %1 kalendarza").arg(dzien.toString(Qt::ISODate)));
}

bool WybierzZMenu(QWidget* okno, const QStringList& sciezka) {
    if (QTest::currentTestFailed()) return false;
    auto* pasek = okno->findChild<QMenuBar*>();
    if (!pasek || sciezka.isEmpty()) {
        nieudane(QStringLiteral("Brak paska menu w %1").arg(opisWidzianej(okno)));
        return false;
    }
    // "Moduł rozliczeniowy#2": the second visible entry of that text.
    const auto znajdz = [](const QList<QAction*>& akcje, const QString& opisPozycji) -> QAction* {
        const qsizetype krzyzyk = opisPozycji.lastIndexOf(u'#');
        const QString tekst = krzyzyk < 0 ? opisPozycji : opisPozycji.left(krzyzyk);
        int ktora = krzyzyk < 0 ? 1 : opisPozycji.mid(krzyzyk + 1).toInt();
        for (QAction* a : akcje)
            if (a->isVisible() && bezAmpersandow(a->text()) == tekst && --ktora == 0) return a;
        return nullptr;
    };
    QAction* a = znajdz(pasek->actions(), sciezka.first());
    if (!a || !a->menu()) {
        nieudane(QStringLiteral("Pasek menu nie ma menu \"%1\"").arg(sciezka.first()));
        return false;
    }
    QWidget* glowneOkno = pasek->window();
    if (QWidget* modalne = QApplication::activeModalWidget(); modalne && modalne != glowneOkno) {
        nieudane(QStringLiteral("Nad oknem %1 stoi okno %2").arg(opisWidzianej(glowneOkno), opisWidzianej(modalne)));
        return false;
    }
    if (!klikniecie(glowneOkno, pasek->mapTo(glowneOkno, pasek->actionGeometry(a).center()), pasek,
                    QStringLiteral("menu \"%1\"").arg(sciezka.first())))
        return false;
    QMenu* menu = a->menu();
    if (!menu->isVisible()) menu->popup(pasek->mapToGlobal(pasek->actionGeometry(a).bottomLeft()));
    for (int i = 1; i < sciezka.size(); ++i) {
        QAction* w = znajdz(menu->actions(), sciezka[i]);
        if (!w) {
            nieudane(QStringLiteral("Menu \"%1\" nie ma pozycji \"%2\"").arg(sciezka[i - 1], sciezka[i]));
            menu->hide();
            return false;
        }
        if (!w->isEnabled()) {
            nieudane(QStringLiteral("Pozycja \"%1\" jest nieczynna").arg(sciezka[i]));
            menu->hide();
            return false;
        }
        const QPoint srodek = menu->actionGeometry(w).center();
        if (w->menu()) {
            // A submenu opens as the pointer rests on its entry.
            menu->setActiveAction(w);
            menu = w->menu();
            if (!menu->isVisible()) {
                nieudane(QStringLiteral("Podmenu \"%1\" się nie otworzyło").arg(sciezka[i]));
                return false;
            }
            continue;
        }
        return klikniecie(menu, srodek, menu, QStringLiteral("pozycję \"%1\"").arg(sciezka[i]));
    }
    nieudane(QStringLiteral("Ścieżka menu kończy się podmenu: %1").arg(sciezka.join(QStringLiteral(" → "))));
    return false;
}

bool Wpisz(QWidget* okno, const char* nazwa, const QString& tekst) {
    QWidget* k = okno->findChild<QWidget*>(QString::fromLatin1(nazwa));
    auto* pole = qobject_cast<QLineEdit*>(k);
    if (auto* lista = qobject_cast<QComboBox*>(k); lista && lista->isEditable()) pole = lista->lineEdit();
    if (!pole) {
        if (!QTest::currentTestFailed()) nieudane(QStringLiteral("Okno %1 nie ma pola %2").arg(opisWidzianej(okno), QLatin1String(nazwa)));
        return false;
    }
    if (!KlikNaSrodku(pole)) return false;
    if (!pole->hasFocus() && !DajFokus(pole, Qt::MouseFocusReason)) {
        nieudane(QStringLiteral("Kliknięte pole %1 nie ma fokusu (aktywne okno: %2)")
                     .arg(opisWidzianej(pole), QApplication::activeWindow() ? opisWidzianej(QApplication::activeWindow()) : QStringLiteral("żadne")));
        return false;
    }
    pole->selectAll();
    if (tekst.isEmpty()) QTest::keyClick(pole, Qt::Key_Delete);
    // Key by key, as typed (the box's limits and masks apply); letters the test keyboard
    // lacks are put in as typed text.
    for (QChar c : tekst) {
        if (c.unicode() < 128 && c.unicode() >= 32) QTest::keyClick(pole, c.toLatin1());
        else pole->insert(QString(c));
    }
    return true;
}

bool Wybierz(QWidget* okno, const char* nazwa, const QString& tekst) {
    auto* lista = okno->findChild<QComboBox*>(QString::fromLatin1(nazwa));
    if (!lista) {
        if (!QTest::currentTestFailed()) nieudane(QStringLiteral("Okno %1 nie ma listy %2").arg(opisWidzianej(okno), QLatin1String(nazwa)));
        return false;
    }
    const int i = lista->findText(tekst);
    if (i < 0) {
        QStringList jest;
        for (int n = 0; n < lista->count(); ++n) jest << lista->itemText(n);
        nieudane(QStringLiteral("Lista %1 nie ma \"%2\" (ma: %3)").arg(QLatin1String(nazwa), tekst, jest.join(QStringLiteral(", "))));
        return false;
    }
    if (!KlikNaSrodku(lista)) return false;
    // The list opened by the click: the entry picked in it.
    QAbstractItemView* widok = lista->view();
    bool wybrana = false;
    if (widok->isVisible()) {
        const QModelIndex indeks = widok->model()->index(i, lista->modelColumn(), widok->rootIndex());
        widok->scrollTo(indeks);
        QTest::mouseClick(widok->viewport(), Qt::LeftButton, {}, widok->visualRect(indeks).center());
        wybrana = !widok->isVisible();
    }
    // The popup of this platform took no click, or an editable list shows another text over
    // its current entry (a window that empties its box keeps the entry's index): chosen as
    // Enter on the entry chooses it, the entry counting as chosen only when shown.
    if (!wybrana || lista->currentIndex() != i || lista->currentText() != tekst) {
        lista->setCurrentIndex(i);
        Q_EMIT lista->activated(i);
        lista->hidePopup();
    }
    return true;
}

void ZwolnijOknaPrzebiegu() { ZwolnijOknaProgramu(); }

namespace {

// The window made the active one, as the desktop makes a window that comes up or comes back
// on top: its boxes then take the focus, and lose it, as the clerk clicks through them.
void aktywuj(QWidget* w) {
    if (!w) return;
    // A window shown maximised takes the screen's area once the window system has answered.
    if (w->windowState() & Qt::WindowMaximized)
        QTest::qWaitFor([w] { return w->screen() && w->size().width() >= w->screen()->availableGeometry().width() / 2; }, 1000);
    if (QApplication::activeWindow() == w) return;
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w, 1000)) qWarning("The window %s did not become active", qPrintable(opisWidzianej(w)));
}

}  // namespace

bool WOknie(const QString& okno, const std::function<void()>& otworz, const std::function<void(QWidget*)>& krok) {
    if (QTest::currentTestFailed()) return false;
    bool otwarte = false;
    QTimer czujka;
    czujka.setInterval(5);
    oczekiwane().append(okno);
    QObject::connect(&czujka, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !pasuje(m, okno) || prowadzone().contains(m)) return;
        czujka.stop();
        oczekiwane().removeOne(okno);
        otwarte = true;
        QPointer<QWidget> w = m;
        prowadzone().append(m);
        aktywuj(m);
        {
            // the clerk's step is the test's own, each key and click of it the program's
            const WlasnaPracaTestu wlasna;
            krok(m);
        }
        prowadzone().removeOne(m);
        if (w && w->isVisible()) zamknijOkno(w);
    });
    czujka.start();
    QPointer<QWidget> powrot = QApplication::activeModalWidget();
    if (!powrot) powrot = QApplication::activeWindow();
    otworz();
    czujka.stop();
    // Back on the window the clerk opened it from.
    if (otwarte && powrot && powrot->isVisible()) aktywuj(powrot.data());
    if (!otwarte) oczekiwane().removeOne(okno);
    if (!otwarte && !QTest::currentTestFailed())
        nieudane(QStringLiteral("Nie otworzyło się okno %1").arg(okno));
    return otwarte && !QTest::currentTestFailed();
}

QWidget* Otwarte(const QString& okno, const std::function<void()>& otworz) {
    if (QTest::currentTestFailed()) return nullptr;
    otworz();
    QWidget* m = QApplication::activeModalWidget();
    if (!m || !pasuje(m, okno)) {
        if (!QTest::currentTestFailed())
            nieudane(QStringLiteral("Nie otworzyło się okno %1 (na wierzchu: %2)").arg(okno, m ? opisWidzianej(m) : QStringLiteral("nic")));
        return nullptr;
    }
    aktywuj(m);
    return m;
}

// --- The clerk ---------------------------------------------------------------------------------

namespace {

// The file dialogs: the clerk accepts what the program proposes unless a walk says otherwise.
class PulpitUrzednika : public desktop::Recorder {
public:
    QString getSaveFileName(QWidget* p, const QString& caption, const QString& dir, const QString& filter,
                            QString* selectedFilter) override {
        const bool skrypt = !choices.isEmpty();
        const QString wybrany = Recorder::getSaveFileName(p, caption, dir, filter, selectedFilter);
        return skrypt ? wybrany : places::local(dir);
    }
    QString getExistingDirectory(QWidget* p, const QString& caption, const QString& dir) override {
        const bool skrypt = !choices.isEmpty();
        const QString wybrany = Recorder::getExistingDirectory(p, caption, dir);
        return skrypt ? wybrany : places::local(dir);
    }
};

const QString Login = QStringLiteral("jan");
const QString Haslo = QStringLiteral("Tajne1");

}  // namespace

Urzednik::Urzednik(const QString& kod) : powiat(kod), dialogi(std::make_unique<PulpitUrzednika>()) {
    resetFormatDaty();
    const QString katalogWydrukow = fx.program() + QStringLiteral("/../Wydruki");
    QDir().mkpath(katalogWydrukow);
    const auto nowyPlik = [this, katalogWydrukow] {
        return QDir(katalogWydrukow).absoluteFilePath(QStringLiteral("%1.pdf").arg(drukowane.size() + 1, 2, 10, QChar(u'0')));
    };
    // The printouts the windows start: written as PDF from the installed templates.
    const auto doPdf = [this, nowyPlik](const report::Report& r) {
        const report::Reports szablony(g().KatalogRaporty);
        const QString plik = nowyPlik();
        szablony.toPdf(r, g().BazaRobot, plik);
        drukowane.append({r.title, plik, szablony.render(r, g().BazaRobot)->pagesText().join(u'\n')});
    };
    UstawWyjscieWydrukow(doPdf);
    // A bill goes the same way, whether the clerk sends it to the printer or the preview.
    rozliczenia::UstawDrukowanieRachunkow([doPdf](const report::Report& r, bool) { doPdf(r); });
    // A window nobody drives: a print preview is printed to PDF and closed; any other one
    // fails the walk after two seconds and is closed, as is every window once the walk has
    // failed.
    straznik = std::make_unique<QTimer>();
    straznik->setInterval(50);
    auto ile = std::make_shared<int>(0);
    auto ostatnie = std::make_shared<QPointer<QWidget>>();
    QObject::connect(straznik.get(), &QTimer::timeout, [this, ile, ostatnie, nowyPlik] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || prowadzone().contains(m)) return;
        for (const QString& n : oczekiwane())
            if (pasuje(m, n) && !QTest::currentTestFailed()) return;
        if (auto* podglad = qobject_cast<QPrintPreviewDialog*>(m)) {
            const QString plik = nowyPlik();
            podglad->printer()->setOutputFormat(QPrinter::PdfFormat);
            podglad->printer()->setOutputFileName(plik);
            if (auto* strony = podglad->findChild<QPrintPreviewWidget*>()) strony->print();
            drukowane.append({podglad->windowTitle(), plik, QString()});
            podglad->reject();
            return;
        }
        if (*ostatnie != m) {
            *ostatnie = m;
            *ile = 0;
        }
        if (!QTest::currentTestFailed() && ++*ile < 40) return;
        if (!QTest::currentTestFailed()) nieudane(QStringLiteral("Nieoczekiwane okno: %1").arg(opisWidzianej(m)));
        zamknijOkno(m);
    });
    straznik->start();
}

Urzednik::~Urzednik() {
    // What the program said on the way, to see where a failed walk went wrong.
    if (QTest::currentTestFailed())
        for (const auto& e : fx.messages.entries) qWarning("%s: %s", qPrintable(e.title()), qPrintable(e.text()));
    zamknij();
    straznik->stop();
    UstawWyjscieWydrukow({});
    rozliczenia::UstawDrukowanieRachunkow({});
    resetFormatDaty();
}

desktop::Recorder* Urzednik::pulpit() const { return dialogi.get(); }

void Urzednik::uruchom() {
    okno = std::make_unique<aMain>();
    aMain* w = okno.get();
    // The window as the clerk's desktop shows it, as soon as he has logged in.
    okno->PoZalogowaniu = [w] {
        if (w->isVisible()) return;
        w->resize(1280, 800);
        w->show();
    };
    const auto loguj = [](QWidget* l) {
        auto* login = l->findChild<QLineEdit*>(QStringLiteral("TextLogin"));
        if (!KlikNaSrodku(login)) return;
        login->insert(Login);
        QTest::keyClick(login, Qt::Key_Return);
        l->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->insert(Haslo);
        KlikNaSrodku(l, "cmdOK");
    };
    const auto administrator = [](QWidget* a) {
        Wpisz(a, "TextNazw", QStringLiteral("Kowalski Jan"));
        Wpisz(a, "TextLogin", Login);
        Wpisz(a, "TextPass1", Haslo);
        Wpisz(a, "TextPass2", Haslo);
        KlikNaSrodku(a, "ComZapisz");
    };
    const auto laduj = [w] {
        try {
            w->Laduj();
        } catch (const KoniecProgramu&) {
            nieudane(QStringLiteral("Program zakończył się przy starcie"));
        }
    };
    const bool pierwszy = !zainstalowany;
    zainstalowany = true;
    WOknie(QStringLiteral("frmLoginLab"),
           [&] {
               if (pierwszy) WOknie(QStringLiteral("FormPierwszyAdministrator"), laduj, administrator);
               else laduj();
           },
           loguj);
    if (!okno->isVisible()) okno->PoZalogowaniu();
}

void Urzednik::wpiszInstytucje() {
    WOknie(
        QStringLiteral("FormUzytkownik"), [this] { KlikNaSrodku(okno.get(), "ComWczytaj"); },
        [this](QWidget* u) {
            Wpisz(u, "Text2", QStringLiteral("Powiatowy Inspektorat Weterynarii"));
            Wpisz(u, "Text3", QStringLiteral("w Lipnie"));
            Wpisz(u, "Text4", QStringLiteral("ul. Polna 1"));
            Wpisz(u, "Text5", QStringLiteral("87-600 Lipno"));
            Wpisz(u, "Text6", QStringLiteral("tel. 54 000 00 00"));
            Wpisz(u, "TextKodPIW1", powiat);
            Wpisz(u, "TextMiejsc", QStringLiteral("Lipno"));
            Wpisz(u, "TextMailDAD", QStringLiteral("wiw@wiw.example.pl"));
            Wpisz(u, "TextMailLab", QStringLiteral("lab@piw.example.pl"));
            Wpisz(u, "TextMailLabAuj", QStringLiteral("auj@lab.example.pl"));
            Wpisz(u, "TextMailLabBTV", QStringLiteral("btv@lab.example.pl"));
            Wpisz(u, "TextMailLabCSF", QStringLiteral("csf@lab.example.pl"));
            Wpisz(u, "TextMailLabWscieklizna", QStringLiteral("wsc@lab.example.pl"));
            Wpisz(u, "ComboMailLabASF", QStringLiteral("asf@lab.example.pl"));
            Wpisz(u, "ComboMailLabAIV", QStringLiteral("aiv@lab.example.pl"));
            Wpisz(u, "TextMailLabWlosien", QStringLiteral("wl@lab.example.pl"));
            Wpisz(u, "TextZhwWlosien", QStringLiteral("ZHW Lipno"));
            KlikNaSrodku(u, "ComZapisz");
        });
}

void Urzednik::pierwszyDzien() {
    uruchom();
    wpiszInstytucje();
}

void Urzednik::zamknij() {
    if (!okno) return;
    // The clerk ends the program with "&Koniec"; the program's folder it then makes current
    // is left again, as the ended process leaves it.
    const QString katalog = QDir::currentPath();
    if (okno->isVisible() && !QApplication::activeModalWidget()) KlikNaSrodku(okno.get(), "ComEnd");
    if (okno->isVisible()) okno->close();
    QDir::setCurrent(katalog);
    okno.reset();
    ZwolnijOknaPrzebiegu();
    resetGlobals();
}

void Urzednik::restart() {
    zamknij();
    uruchom();
}

QStringList Urzednik::plikiEksportu() const {
    const QString eksport = places::local(QStringLiteral("C:\\Tavrel\\Eksport"));
    QStringList l;
    QDirIterator it(eksport, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) l << QDir(eksport).relativeFilePath(it.next());
    l.sort();
    return l;
}

}  // namespace tavrel::test
