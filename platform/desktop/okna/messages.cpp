#include "platform/desktop/okna/messages.h"

#include <utility>

#include "platform/sql/akt.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/sql/slowa_utraty.h"

#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/geometria/menedzer_okien.h"
#include "platform/errors.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <optional>

namespace tavrel::msg {
namespace {

QMessageBox::StandardButton toQt(Answer a) {
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Retry: return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

// A box is as wide as its text and buttons need, which leaves a long title cut in the title
// bar: the box is widened to the title (and the title bar's own buttons).
void szerokoscNaTytul(QMessageBox& m) {
    auto* siatka = qobject_cast<QGridLayout*>(m.layout());
    if (!siatka) return;
    const int szerokosc = m.fontMetrics().horizontalAdvance(m.windowTitle()) + 120;
    siatka->addItem(new QSpacerItem(szerokosc, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), siatka->rowCount(), 0, 1,
                    siatka->columnCount());
}

// A text taller than the working area leaves room for (the unreadable lines of a damaged
// settings file, many refused rows) would push the box's buttons beyond the screen: it is
// read in a scrolled page of the box instead, as wide as the box would wrap it, as high as
// the area allows beside the box's title bar and buttons. A text that fits stays as it was.
void tekstPrzewijany(QMessageBox& m, const QWidget* pytajace) {
    auto* siatka = qobject_cast<QGridLayout*>(m.layout());
    auto* etykieta = m.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const int i = siatka && etykieta ? siatka->indexOf(etykieta) : -1;
    if (i < 0) return;
    const QRect obszar = ObszarEkranu(pytajace);
    // the width the box wraps a long text to (at most half the screen, 500 px)
    const int szerokosc = std::min(etykieta->sizeHint().width(), std::min(obszar.width() / 2, 500));
    etykieta->setWordWrap(true);
    const int potrzeba = etykieta->heightForWidth(szerokosc);
    etykieta->setWordWrap(false);
    // the title bar and frame, the margins, the row of buttons
    const int wolne = obszar.height() - 200;
    if (potrzeba <= wolne) return;
    int r, c, rs, cs;
    siatka->getItemPosition(i, &r, &c, &rs, &cs);
    siatka->removeWidget(etykieta);
    auto* strona = new QScrollArea(&m);
    strona->setObjectName(QStringLiteral("PrzewijanyTekst"));
    strona->setFrameShape(QFrame::NoFrame);
    strona->setWidgetResizable(true);
    strona->setWidget(etykieta);
    etykieta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    strona->setMinimumSize(szerokosc + strona->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4, std::max(wolne, 100));
    siatka->addWidget(strona, r, c, rs, cs);
}

// The window that asks: the one the clerk works in (the active one), else the modal one up,
// else the one holding the focus, else a dialog shown (over the main window), else a window
// shown. The box is its child, so that it
// opens centred over it (and the window manager keeps it there, above it) rather than
// where the manager puts a window of its own, at the screen's corner: a window shown a
// moment before is not active yet until the manager has made it so.
// A window asking as it opens (from its showing, before the window system has been asked to
// put it on the screen) is none yet: a box over it would stand where the window system puts
// boxes of a window it does not know.
bool naEkranie(const QWidget* w) {
    return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isVisible();
}

QWidget* oknoPytajace() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (QWidget* w = QApplication::activeModalWidget(); naEkranie(w)) return w;
    if (QWidget* f = QApplication::focusWidget(); f && naEkranie(f->window())) return f->window();
    QWidget* okno = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType t = w->windowType();
        if (!naEkranie(w) || w->isMinimized() || (t != Qt::Window && t != Qt::Dialog)) continue;
        if (t == Qt::Dialog) return w;
        okno = w;
    }
    return okno;
}

// The box placed before it shows where the manager will keep it: its frame centred over its
// window's frame as the manager drew that one, held inside the working area, the box's own
// frame taken as its window's (one manager draws both). Placed by the toolkit instead, from
// its own picture of the frames, it would be moved there a moment after it showed.
void wysrodkujPrzedPokazaniem(QMessageBox& m, const QWidget* pytajace) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const RamkaMenedzera n = RamkaZMenedzera(pytajace);
    if (!n.znana()) return;
    // the size the box shows at, which it finds itself only as it shows
    QEvent uklad(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&m, &uklad);
    m.adjustSize();
    const QMargins brzeg(n.wnetrze.left() - n.ramka.left(), n.wnetrze.top() - n.ramka.top(), n.ramka.right() - n.wnetrze.right(),
                         n.ramka.bottom() - n.wnetrze.bottom());
    const QSize zRamka = m.size().grownBy(brzeg);
    QPoint rog = n.ramka.center() - QPoint(zRamka.width() / 2, zRamka.height() / 2);
    if (const QRect obszar = ObszarEkranu(pytajace); !obszar.isEmpty()) {
        rog.setX(std::max(obszar.left(), std::min(rog.x(), obszar.right() + 1 - zRamka.width())));
        rog.setY(std::max(obszar.top(), std::min(rog.y(), obszar.bottom() + 1 - zRamka.height())));
    }
    // (a window's move places its frame's corner)
    m.move(rog);
}

// Where a line may break (U+200B) and where it may not (U+2060, the word joiner): both print
// nothing.
constexpr QChar LamanieSciezki(0x200B);
constexpr QChar BezLamaniaSciezki(0x2060);

}  // namespace

QString ZawijanieSciezek(const QString& tekst) {
    // A path: from a root at the start of a word (or after an opening bracket or quote) to
    // the next blank.
    static const QRegularExpression sciezka(QStringLiteral(
        "(?<![^\\s(\\[\"'\\x{201E}\\x{201C}\\x{00AB}])(?:/|~/|\\\\\\\\|[A-Za-z]:[\\\\/])\\S*"));
    QString wynik;
    qsizetype od = 0;
    for (auto it = sciezka.globalMatch(tekst); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        wynik += QStringView(tekst).mid(od, m.capturedStart() - od);
        const QString s = m.captured();
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar z = s.at(i);
            const bool separator = z == u'/' || z == u'\\';
            // (not inside the root: "//", two backslashes, "~/", a drive)
            if (separator && i > 0 && s.at(i - 1) != u'/' && s.at(i - 1) != u'\\' && s.at(i - 1) != u'~' && s.at(i - 1) != u':')
                wynik += LamanieSciezki;
            wynik += z;
            if ((separator || z == u'-') && i + 1 < s.size()) wynik += BezLamaniaSciezki;
        }
        od = m.capturedEnd();
    }
    wynik += QStringView(tekst).mid(od);
    return wynik;
}

namespace {

// Qt sizes a box to its text only as it shows it, after placing it over its window at the
// size it had before: a box grown so (a long text) would stand partly beyond the screen until
// it is centred again once framed. It is fitted into the working area as it shows.
class PudloNaEkranie : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        DopasujDoEkranu(this);
    }
};

class ScreenService : public Service {
public:
    Answer box(const Box& b) override {
        QWidget* pytajace = naEkranie(b.okno) ? b.okno->window() : oknoPytajace();
        PudloNaEkranie m(pytajace);
        m.setWindowTitle(b.title.isEmpty() ? QStringLiteral("Tavrel") : b.title);
        // The program's texts break lines with a carriage return, which a Qt label does
        // not show as a new line.
        QString text = b.text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
        m.setText(ZawijanieSciezek(text));
        switch (b.icon) {
        case Icon::None: m.setIcon(QMessageBox::NoIcon); break;
        case Icon::Information: m.setIcon(QMessageBox::Information); break;
        case Icon::Warning: m.setIcon(QMessageBox::Warning); break;
        case Icon::Critical: m.setIcon(QMessageBox::Critical); break;
        case Icon::Question: m.setIcon(QMessageBox::Question); break;
        }
        QMessageBox::StandardButtons bs;
        switch (b.buttons) {
        case Buttons::Ok: bs = QMessageBox::Ok; break;
        case Buttons::OkCancel: bs = QMessageBox::Ok | QMessageBox::Cancel; break;
        case Buttons::YesNo: bs = QMessageBox::Yes | QMessageBox::No; break;
        case Buttons::YesNoCancel: bs = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        case Buttons::RetryCancel: bs = QMessageBox::Retry | QMessageBox::Cancel; break;
        }
        m.setStandardButtons(bs);
        m.setDefaultButton(toQt(b.defaultAnswer));
        szerokoscNaTytul(m);
        tekstPrzewijany(m, pytajace);
        // No window to speak for (the start, a window not shown yet): the box stands in the
        // middle of the screen, not at its corner.
        if (!pytajace) {
            m.adjustSize();
            if (const QScreen* ekran = QGuiApplication::primaryScreen())
                m.move(ekran->availableGeometry().center() - m.rect().center());
        }
        if (pytajace) wysrodkujPrzedPokazaniem(m, pytajace->window());
        // Once the window manager has framed the box and its window: centred over the
        // window as the manager drew both (the toolkit's own placing, by its picture of the
        // frames, may stand a title bar or two off).
        QTimer nad;
        nad.setInterval(20);
        int prob = 0;
        QObject::connect(&nad, &QTimer::timeout, &m, [&] {
            if (!m.isVisible()) return;
            QWidget* okno = m.parentWidget() ? m.parentWidget()->window() : nullptr;
            if (!okno || WysrodkujNad(&m, okno) || ++prob > 50) nad.stop();
        });
        if (QGuiApplication::platformName() == QLatin1String("xcb")) nad.start();
        switch (m.exec()) {
        case QMessageBox::Cancel: return Answer::Cancel;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Retry: return Answer::Retry;
        default: return b.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
        }
    }
    void alarm(const Alarm& a) override {
        if (alarmHandler) {
            alarmHandler(a);
        } else {
            box(Box{a.caption, a.text, Icon::Warning});
        }
        beep();
    }
    void beep() override { QApplication::beep(); }
    std::function<void(const Alarm&)> alarmHandler;
};

ScreenService& screen() {
    static ScreenService s;
    return s;
}
Service* biezaceKomunikaty = nullptr;

}  // namespace

Service& service() { return biezaceKomunikaty ? *biezaceKomunikaty : screen(); }
void setService(Service* s) { biezaceKomunikaty = s; }
void setAlarmHandler(std::function<void(const Alarm&)> h) { screen().alarmHandler = std::move(h); }
namespace {

// The box an act given up on the server shows as it ends when it told nothing itself: the first
// one offered (a look-up's own, else the cause in the act's words).
std::function<void()>& boxNaKoniec() {
    static std::function<void()> f;
    return f;
}

}  // namespace

void naKoniecAktuBezWiesci(std::function<void()> pokaz) {
    if (boxNaKoniec()) return;
    // (an act named by the button its press began it on tells that button's box: the look-up
    // the press set off is part of it, sql::nazwijAkt)
    if (std::function<void()> nazwany = sql::pudloNazwanegoAktu()) pokaz = std::move(nazwany);
    boxNaKoniec() = std::move(pokaz);
    // (decided once the act has ended, its steps run: the save a held click completes after
    // the look-up tells first)
    sql::naKoncuAktu([](bool powiedziane) {
        const std::function<void()> f = std::exchange(boxNaKoniec(), {});
        if (powiedziane || !f) return;
        // shown as the act ends, not from within its end (nor inside a wait)
        sql::pozaCzekaniem(qApp, f);
    });
}

namespace {

// The number of the error a box tells: its own, else that of the error being handled as it is
// asked (the box of a catch block), else none.
int numerBleduPudla(const Box& b) {
    if (b.numerBledu != 0 || !std::current_exception()) return b.numerBledu;
    return biezacyBlad().numer;
}

}  // namespace

Answer ask(const Box& pudlo) {
    Box b = pudlo;
    b.numerBledu = numerBleduPudla(pudlo);
    // An act one of whose calls to the server was given up tells the clerk one thing, the first
    // box that tells of it: none of its checks, questions or further steps shows a box, each
    // answered by its default as if the clerk had taken it; an act that tells of it in none of
    // them says its cause as it ends.
    if (sql::aktPorzucony()) {
        if (!sql::mowiOPorzuceniu(b.numerBledu)) {
            naKoniecAktuBezWiesci([blad = sql::bladPorzuconegoAktu()] {
                ask({blad.numer == nr::Zablokowany ? TytulBazyZajetej : TytulBrakuPolaczenia, blad.opis, Icon::Warning,
                     Buttons::Ok, Answer::Ok, nullptr, blad.numer});
            });
            return b.defaultAnswer;
        }
        if (sql::powiedzianeWAkcie()) return b.defaultAnswer;
    }
    return service().box(b);
}

Recorder::Recorder() : previous(biezaceKomunikaty) { setService(this); }
Recorder::~Recorder() { setService(previous); }

namespace {
std::function<void(const Recorder::Entry&)>& nadzor() {
    static std::function<void(const Recorder::Entry&)> n;
    return n;
}
}  // namespace

std::function<void(const Recorder::Entry&)> UstawNadzor(std::function<void(const Recorder::Entry&)> n) {
    return std::exchange(nadzor(), std::move(n));
}

Answer Recorder::box(const Box& b) {
    entries.append(Entry{Entry::BoxKind, b, {}});
    if (nadzor()) nadzor()(entries.last());
    if (onBox) {
        if (auto a = onBox(b)) return *a;
    }
    if (!answers.isEmpty()) return answers.takeFirst();
    return b.defaultAnswer;
}

void Recorder::alarm(const Alarm& a) {
    entries.append(Entry{Entry::AlarmKind, {}, a});
    if (nadzor()) nadzor()(entries.last());
    ++beeps;
}

QStringList Recorder::texts() const {
    QStringList r;
    for (const auto& e : entries) r << e.text();
    return r;
}
QStringList Recorder::titles() const {
    QStringList r;
    for (const auto& e : entries) r << e.title();
    return r;
}

}  // namespace tavrel::msg

namespace tavrel {

void PokazInfo(const QString& prompt, const QString& title) {
    msg::ask({title, prompt, msg::Icon::Information});
}
void PokazOstrzezenie(const QString& prompt, const QString& title) {
    msg::ask({title, prompt, msg::Icon::Warning});
}
void PokazBlad(const QString& title) { PokazBlad(biezacyBlad(), title); }
namespace {

// Whether `b` is the failure of an act given up (one of its calls to the server, or its wait
// for a file another workstation holds): a lost link or a database held by another.
bool WAktPorzuconym(const Blad& b) {
    return (nr::laczeUtracone(b.numer) || b.numer == nr::Zablokowany) && sql::aktPorzucony();
}

// A lost link to the server, or another workstation's save the save waited for too long, is
// no fault for the programmer: the title names it; any other error keeps `title`.
QString TytulBledu(const Blad& b, const QString& title) {
    return nr::laczeUtracone(b.numer) ? TytulBrakuPolaczenia : b.numer == nr::Zablokowany ? TytulBazyZajetej : title;
}

// The box of the error `b` under `title` (the text says what was not saved and that the
// action may be repeated).
void pokazBlad(const Blad& b, const QString& title) {
    msg::ask({TytulBledu(b, title), b.opis, msg::Icon::Warning, msg::Buttons::Ok, msg::Answer::Ok, nullptr, b.numer});
}

}  // namespace

void PokazBlad(const Blad& b, const QString& title) {
    if (b.pokazujeWywolujacy) return;
    pokazBlad(b, title);
}
void PokazBladZNumerem(const Blad& b) {
    const QString tekst = NumerIOpis(b);
    if (!nr::laczeUtracone(b.numer) && b.numer != nr::Zablokowany) {
        msg::ask({QString(), tekst, msg::Icon::None, msg::Buttons::Ok, msg::Answer::Ok, nullptr, b.numer});
        return;
    }
    msg::ask({TytulBledu(b, QString()), tekst, msg::Icon::Warning, msg::Buttons::Ok, msg::Answer::Ok, nullptr, b.numer});
}
void PokazBladWAkcie(const Blad& b, std::function<void()> pokaz) {
    if (!WAktPorzuconym(b)) {
        pokaz();
        return;
    }
    msg::naKoniecAktuBezWiesci(std::move(pokaz));
}
void PokazBladWAkcie(const QString& title) {
    const Blad b = biezacyBlad();
    if (b.pokazujeWywolujacy) return;
    // (shown after the act without asking again whether it was told)
    PokazBladWAkcie(b, [b, title] { pokazBlad(b, title); });
}
void PokazUtrateAktu(const QString& text, const Blad& b) {
    msg::ask({TytulBrakuPolaczenia, text, msg::Icon::Warning, msg::Buttons::Ok, msg::Answer::Ok, nullptr, b.numer});
    sql::powiedzianeWAkcie();
}
void PokazAlarm(const QString& text, const QString& caption, int seconds, bool closeButton) {
    msg::service().alarm({text, caption, seconds, closeButton});
}
void PokazKomunikat(const QString& text, const QString& title, msg::Icon icon) {
    msg::ask({title, text, icon});
}
bool Pytanie(const QString& text, const QString& title, bool yesIsDefault) {
    return msg::ask({title, text, msg::Icon::Question, msg::Buttons::YesNo,
                     yesIsDefault ? msg::Answer::Yes : msg::Answer::No}) == msg::Answer::Yes;
}
void Beep() { msg::service().beep(); }

}  // namespace tavrel
