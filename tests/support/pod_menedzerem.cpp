#include "support/pod_menedzerem.h"

#include "platform/desktop/klawisze/fokus_odlozony.h"

#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/geometria/menedzer_okien.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/podglad_zdarzen.h"
#include "support/dziecko.h"
#include "support/na_ekranie.h"
#include "support/rozmiar_okna.h"
#include "support/tekst_przy_ramce.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <optional>

namespace tavrel::test {

namespace {

QString opisProstokata(const QRect& r) { return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

}  // namespace

PulpitZMenedzerem::PulpitZMenedzerem(QSize rozmiar) {
    const QString x = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString ob = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (x.isEmpty() || ob.isEmpty()) {
        blad_ = QStringLiteral("no window manager to test under: %1 not installed (scripts/deps.sh installs it)")
                    .arg(x.isEmpty() ? QStringLiteral("Xvfb") : QStringLiteral("openbox"));
        return;
    }
    // The display number chosen by the server itself and told once it takes connections: a
    // number picked here could be taken by another test program starting beside at the same
    // moment, whose display this one would then share, its window manager and screen with it.
    xvfb_.setProcessChannelMode(QProcess::SeparateChannels);
    xvfb_.setStandardErrorFile(QProcess::nullDevice());
    xvfb_.start(x, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(rozmiar.width()).arg(rozmiar.height()), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp")});
    if (xvfb_.waitForStarted(5000)) {
        QByteArray numer;
        QElapsedTimer czas;
        czas.start();
        while (!numer.contains('\n') && czas.elapsed() < 15000 && xvfb_.state() == QProcess::Running)
            if (xvfb_.waitForReadyRead(200)) numer += xvfb_.readAllStandardOutput();
        bool liczba = false;
        const int n = numer.trimmed().toInt(&liczba);
        if (liczba && xvfb_.state() == QProcess::Running) ekran_ = QStringLiteral(":%1").arg(n);
    }
    if (ekran_.isEmpty()) {
        blad_ = QStringLiteral("the virtual display (Xvfb) did not start");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), ekran_);
    menedzer_.setProcessEnvironment(env);
    menedzer_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    menedzer_.start(ob, {QStringLiteral("--sm-disable")});
    if (!menedzer_.waitForStarted(5000)) {
        blad_ = QStringLiteral("the window manager (openbox) did not start");
        return;
    }
}

PulpitZMenedzerem::~PulpitZMenedzerem() {
    for (QProcess* p : {&menedzer_, &xvfb_})
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000)) p->kill();
            p->waitForFinished(1000);
        }
}

QRect RamkaNaEkranie(QWidget* okno) {
    // framed, and where it was 40 ms before (the program's fit and the manager's placing done);
    // a machine busy with the rest of the suite may take seconds to frame a window
    QRect bylo;
    QElapsedTimer czas;
    czas.start();
    int stoi = 0;
    while (czas.elapsed() < 30000 && okno->isVisible()) {
        QApplication::processEvents();
        const QRect r = RamkaZMenedzera(okno).ramka;
        stoi = !r.isEmpty() && r == bylo ? stoi + 1 : 0;
        if (stoi >= 3) return r;
        bylo = r;
        QThread::msleep(20);
    }
    return {};
}

bool MenedzerGotowy() {
    QElapsedTimer czas;
    czas.start();
    while (ObszarZMenedzera().isEmpty() && czas.elapsed() < 30000) QThread::msleep(20);
    return !ObszarZMenedzera().isEmpty();
}

QStringList PytanieNieNaSrodku(const std::function<void()>& pytaj, const std::function<QWidget*()>& okno, const QString& nazwa) {
    msg::Service* przedtem = &msg::service();
    msg::setService(nullptr);
    QStringList w;
    int pytan = 0;
    QTimer czujka;
    czujka.setInterval(20);
    QObject::connect(&czujka, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            auto* m = qobject_cast<QMessageBox*>(t);
            if (!m || !m->isVisible() || m->property("tavrelObejrzane").toBool()) continue;
            m->setProperty("tavrelObejrzane", true);
            ++pytan;
            QWidget* nad = okno ? okno() : nullptr;
            const QRect r = RamkaNaEkranie(m);
            // the window it speaks for as the manager framed it, else the working area
            const QRect obszar = ObszarZMenedzera();
            const QRect wzgledem = nad ? RamkaNaEkranie(nad) : obszar;
            const QPoint d = r.center() - wzgledem.center();
            if (r.isEmpty() || wzgledem.isEmpty() || std::abs(d.x()) > 24 || std::abs(d.y()) > 24)
                w << QStringLiteral("%1: the question at %2 not centred over %3 at %4")
                         .arg(nazwa, opisProstokata(r), nad ? nad->objectName() : QStringLiteral("the screen"), opisProstokata(wzgledem));
            m->done(QMessageBox::No);
            return;
        }
    });
    czujka.start();
    pytaj();
    QApplication::processEvents();
    czujka.stop();
    msg::setService(przedtem);
    if (pytan == 0) w << nazwa + QStringLiteral(": no question came up");
    return w;
}

QStringList WadyPodMenedzerem(QWidget* okno, const QString& stan) {
    QStringList w;
    const QRect ramka = RamkaNaEkranie(okno);
    const QRect obszar = ObszarZMenedzera();
    if (ramka.isEmpty())
        w << QStringLiteral("not framed by the window manager");
    else if (!obszar.contains(ramka))
        w << QStringLiteral("the frame with its title bar at %1 outside the working area %2").arg(opisProstokata(ramka), opisProstokata(obszar));
    // masked boxes (hours, dates) whole, long values shown from their start
    // (first, before another look moves the focus: every page shown from its start as it opens)
    w << PrzewinieteNaStarcie(okno, stan);
    w << MaskiWezszeNizWzor(okno) << PolaNieOdPoczatku(okno);
    w << PrzewijaneWBok(okno) << PrzycieteWBok(okno) << PrzewijaneOKilkaPikseli(okno);
    // every label breaking its text over lines as high as its lines, at the manager's size
    w << ZawijaneNizszeNizTekst(okno);
    // separator lines between the controls at the size the manager gives the window
    w << LinieNaKontrolkach(okno);
    // an open frame covering a control wholly or not at all, and every list's longest entry
    // whole where the window has the room, at the size the manager gives
    w << CzesciowoPodRamka(okno) << ListyPodRamka(okno) << ListyBezNajdluzszegoWpisu(okno);
    // every value shown from its first character while the clerk is elsewhere, in the box she
    // is in while she has typed nothing there, and after she leaves its box
    w << WartosciBezFokusuNieOdPoczatku(okno) << WartoscWPoluNieOdPoczatku(okno) << WartosciPoWyjsciu(okno);
    // every caption beside its box and every heading over its column at that size, and each
    // row of buttons in one line, not parted by a frame
    w << PodpisyDalekoOdPol(okno) << PrzyciskiRzeduRozdzielone(okno);
    // no check box's or label's text against the border of the frame it stands in
    w << TekstyPrzyRamce(okno);
    // every open list within the working area the manager gives, every column of values its
    // longest value where the list holds them all, the captions of a column alike, and no box
    // moved while another is given a long value
    w << OtwarteListyPozaEkranem(okno) << KolumnyWezszeNizWartosci(okno) << PodpisyRamkiWyrownaneRoznie(okno)
      << PolaPrzesuwanePrzyPisaniu(okno);
    // every box as wide as its values where the manager's size gives room, a status beside its
    // box, a cut label with its whole text as its tooltip
    w << LiczbySzerszeNizWartosci(okno) << NazwyBezMiejsca(okno) << StatusyOdPol(okno) << NapisyUcieteBezPodpowiedzi(okno);
    // every picker beside the box it fills, no box of a known length stretched beyond its
    // longest value, no list cut beside room it could take
    w << WyboryDalekoOdPol(okno) << DlugosciRozciagniete(okno) << ListyUcietePrzyMiejscu(okno);
    for (QString& l : w) l.prepend(stan + QStringLiteral(": "));
    return w;
}

namespace {

// Where a message box stood (its inside, as the toolkit has it) when it was first drawn,
// watched from its making on.
class PierwszyObraz : public PodgladZdarzen {
public:
    std::optional<QPoint> miejsce;
    QElapsedTimer odRysowania;

protected:
    void zdarzenie(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !miejsce)
            if (auto* m = qobject_cast<QMessageBox*>(o)) {
                miejsce = m->geometry().topLeft();
                odRysowania.start();
            }
    }
};

}  // namespace

QStringList KomunikatNieNadOknem(QWidget* okno, const QString& nazwa) {
    const QRect ramkaOkna = RamkaNaEkranie(okno);
    if (ramkaOkna.isEmpty()) return {nazwa + QStringLiteral(": not framed by the window manager")};
    // The program's own boxes on the screen rather than the test's recorder.
    msg::Service* przedtem = &msg::service();
    msg::setService(nullptr);
    QStringList w;
    QTimer czujka;
    czujka.setInterval(20);
    // Where the box stood as it was first drawn, and since when: it must stay there (a box the
    // program moves after it showed jumps before the clerk's eyes).
    PierwszyObraz obraz;
    QObject::connect(&czujka, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            auto* m = qobject_cast<QMessageBox*>(t);
            if (!m || !m->isVisible()) continue;
            if (!obraz.miejsce || obraz.odRysowania.elapsed() < 200 || RamkaNaEkranie(m).isEmpty()) return;
            czujka.stop();
            const QRect r = RamkaNaEkranie(m);
            if (const QPoint p = m->geometry().topLeft() - *obraz.miejsce; std::abs(p.x()) > 3 || std::abs(p.y()) > 3)
                w << QStringLiteral("%1: the message box moved by %2, %3 px after it showed").arg(nazwa).arg(p.x()).arg(p.y());
            const QRect obszar = ObszarZMenedzera();
            // centred over the window, but for where the working area's edge holds it back
            const QPoint d = r.center() - ramkaOkna.center();
            const bool przyKrawedzi = r.left() <= obszar.left() || r.top() <= obszar.top() || r.right() >= obszar.right() ||
                                      r.bottom() >= obszar.bottom();
            if (r.isEmpty() || ((std::abs(d.x()) > 24 || std::abs(d.y()) > 24) && !przyKrawedzi) || !ramkaOkna.intersects(r))
                w << QStringLiteral("%1: the message box at %2 not centred over its window at %3").arg(nazwa, opisProstokata(r), opisProstokata(ramkaOkna));
            m->done(QMessageBox::Ok);
            return;
        }
    });
    czujka.start();
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        if (!czujka.isActive()) return;
        czujka.stop();
        w << nazwa + QStringLiteral(": no message box came up");
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMessageBox*>(t); m && m->isVisible()) m->done(QMessageBox::Ok);
    });
    limit.start(3000);
    PokazInfo(QStringLiteral("Próba komunikatu."), QStringLiteral("INFORMACJA"));
    czujka.stop();
    obraz.podgladaj(false);
    msg::setService(przedtem);
    return w;
}

namespace {
const QString Wada = QStringLiteral("WADA\t"), Obejrzane = QStringLiteral("OBEJRZANE\t"), Stan = QStringLiteral("STAN\t");
}  // namespace

QStringList WadyWDzieckuPodMenedzerem(QSize rozmiar, const QString& praca, int& obejrzane, QStringList* stany) {
    obejrzane = 0;
    const PulpitZMenedzerem pulpit(rozmiar);
    if (!pulpit.blad().isEmpty()) return {pulpit.blad()};
    QProcess dziecko;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), pulpit.ekran());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    dziecko.setProcessEnvironment(env);
    dziecko.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    dziecko.start(childProgram(), childArguments(praca, {}));
    if (!dziecko.waitForStarted(10000)) return {QStringLiteral("the windows' walk did not start")};
    if (!dziecko.waitForFinished(240000)) {
        dziecko.kill();
        dziecko.waitForFinished(3000);
        return {QStringLiteral("the windows' walk did not end within four minutes")};
    }
    if (dziecko.exitStatus() != QProcess::NormalExit || dziecko.exitCode() != 0)
        return {QStringLiteral("the windows' walk ended with code %1").arg(dziecko.exitCode())};
    QStringList wady;
    for (const QString& l : QString::fromUtf8(dziecko.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (l.startsWith(Wada)) wady << l.mid(Wada.size());
        else if (l.startsWith(Obejrzane)) obejrzane = l.mid(Obejrzane.size()).toInt();
        else if (l.startsWith(Stan) && stany) *stany << l.mid(Stan.size());
    }
    return wady;
}

QString OknoDoRekiUrzednika(QWidget* okno) {
    if (RamkaNaEkranie(okno).isEmpty()) return QStringLiteral("the window not framed");
    okno->activateWindow();
    if (!QTest::qWaitForWindowActive(okno)) return QStringLiteral("the window not active");
    (void)QTest::qWaitFor([okno] { return !FokusOdlozonyWToku(okno); }, 2000);
    QTest::qWait(50);
    return {};
}

bool MenedzerDziecka() {
    if (!MenedzerGotowy()) {
        ZglosPodMenedzerem({QStringLiteral("no window manager took the display")}, 0);
        return false;
    }
    return true;
}

QStringList KlawiaturaPodMenedzerem(QWidget* okno, const QString& stan) {
    // the frame laid out as the manager's desktop lets it: its order as read there
    QStringList w = WadyFokusuRamki(okno, stan);
    w << WadyKolejnosciRamki(okno, stan) << WadyKlawiszyTab(okno, stan) << WadyCzytania(okno, stan);
    // no Tab stop where nothing shows the focus (a page the window scrolls on this desktop)
    w << NiewidoczneStopyTab(okno, stan);
    // a box the window gives the focus to shown in its page's view, as the manager lays it out
    for (const QString& l : FokusPozaWidokiem(okno)) w << stan + QStringLiteral(": ") + l;
    return w;
}

void ObejrzyjPodMenedzerem(QWidget* okno, const QString& nazwa, QStringList& wady, QStringList& stany, int glebokosc) {
    QApplication::processEvents();
    wady << FokusPrzyOtwarciu(okno, nazwa);
    wady << KomunikatNieNadOknem(okno, nazwa);
    const Ogladaj ogladaj = [&](QWidget* w, const QString& stan) {
        stany << stan;
        wady << WadyPodMenedzerem(w, stan);
        wady << KlawiaturaPodMenedzerem(w, stan);
        // dragged to its least size and below, as the manager lets it be made
        wady << WadyNajmniejszego(w, stan);
    };
    ogladaj(okno, nazwa);
    // every frame a click opens left by Escape: it alone closes
    const EscapeZamykaRamki wyjscie(wady);
    const OddanyRozmiar oddany(wady);
    // (the frames of a sample of windows also taken through an order of steps, as the manager
    // sizes the window at each: the offscreen walks take every window's so)
    static const QStringList PoKolei{QStringLiteral("FormLekarz"), QStringLiteral("FormRasa"), QStringLiteral("FormPIW"),
                                     QStringLiteral("FormRaportSalmonella"), QStringLiteral("FormPartiaAIV")};
    std::optional<KolejnoscKrokow> kolejnosc;
    if (PoKolei.contains(nazwa)) kolejnosc.emplace(wady);
    ObejdzStany(okno, nazwa, ogladaj, glebokosc, {}, true);
}

void SprawdzPodMenedzerem(QSize rozmiar, const QString& praca, int najmniej) {
    int obejrzane = 0;
    QStringList stany;
    const QStringList wady = BezNaprawianych(WadyWDzieckuPodMenedzerem(rozmiar, praca, obejrzane, &stany), stany);
    // (each whole: the failure's own message is cut short)
    for (const QString& l : wady) qWarning("%s", qPrintable(l));
    QVERIFY2(wady.isEmpty(), qPrintable(wady.join(QLatin1Char('\n'))));
    QVERIFY2(obejrzane >= najmniej, qPrintable(QStringLiteral("%1 windows looked at").arg(obejrzane)));
}

int ZglosPodMenedzerem(const QStringList& wady, int obejrzane, const QStringList& stany) {
    for (const QString& l : wady) std::printf("%s%s\n", qPrintable(Wada), qPrintable(l));
    for (const QString& l : stany) std::printf("%s%s\n", qPrintable(Stan), qPrintable(l));
    std::printf("%s%d\n", qPrintable(Obejrzane), obejrzane);
    std::fflush(stdout);
    return 0;
}

}  // namespace tavrel::test
