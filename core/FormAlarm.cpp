#include "core/FormAlarm.h"
#include "platform/desktop/klawisze/escape.h"

#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormAlarm.h"
#include "platform/liczby.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace tavrel {

namespace {

constexpr int SzerokoscMin = 3180;
constexpr int SzerokoscMax = 10000;
constexpr int Srodek = 5800;
constexpr int GoraOkna = 3000;  // the window's top edge, twips from the top of the screen

int piksele(int twips) { return qRound(double(twips) / TwipsNaPiksel); }

const QColor Czerwony(220, 0, 0);
const QColor Zolty(255, 220, 0);

// The large picture: a red disc with a yellow warning triangle and a red exclamation mark.
QPixmap duzyObrazek() {
    QPixmap pm(160, 160);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Czerwony);
    p.drawEllipse(QRectF(2, 2, 156, 156));
    QPainterPath trojkat;
    trojkat.moveTo(80, 22);
    trojkat.lineTo(140, 128);
    trojkat.lineTo(20, 128);
    trojkat.closeSubpath();
    p.setBrush(Zolty);
    p.drawPath(trojkat);
    p.setBrush(Czerwony);
    p.drawRoundedRect(QRectF(73, 52, 14, 48), 5, 5);
    p.drawEllipse(QRectF(72, 106, 16, 16));
    return pm;
}

// The small picture: a yellow warning lamp with a red light.
QPixmap malyObrazek() {
    QPixmap pm(40, 80);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Zolty);
    p.drawRoundedRect(QRectF(2, 2, 36, 76), 8, 8);
    p.setBrush(Czerwony);
    p.drawEllipse(QRectF(8, 10, 24, 24));
    p.drawRect(QRectF(8, 44, 24, 26));
    return pm;
}

QPointer<FormAlarm>& okno() {
    static QPointer<FormAlarm> w;
    return w;
}

}  // namespace

GeometriaAlarmu geometriaAlarmu(const QString& tekst, const QString& tytul) {
    const qsizetype znaki = tytul.size() > tekst.size() ? tytul.size() : tekst.size();
    const qint64 s = std::clamp<qint64>(200 * qint64(znaki) + 600, SzerokoscMin, SzerokoscMax);
    // Every width the rule can give is even, so the left edge is a whole number of twips.
    return {int(s), int(Srodek - s / 2)};
}

FormAlarm::FormAlarm(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::FormAlarm>()), timer1_(new QTimer(this)),
      zegar_([] { return QDateTime::currentSecsSinceEpoch(); }) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The alarm goes by itself or by its button; Escape must not cut it short.
    EscapeOkna(this, [] {});
    ui->Picture1->setPixmap(duzyObrazek());
    ui->Picture2->setPixmap(malyObrazek());
    ui->Picture1->hide();
    ui->Picture2->hide();
    ui->Picture1->setScaledContents(true);
    ui->Picture2->setScaledContents(true);
    // The display time is the window's own state, not something to read: its box stays hidden.
    ui->MEBZwl->hide();
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormAlarm::ukryj);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(100);
    connect(timer1_, &QTimer::timeout, this, &FormAlarm::Timer1_Timer);
    timer1_->start();
}

FormAlarm::~FormAlarm() = default;

FormAlarm* FormAlarm::instancja() {
    auto& w = okno();
    if (!w) {
        w = NoweOkno<FormAlarm>();
        // Loaded for the life of the program: it goes when the application does.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, w.data(), &QObject::deleteLater);
    }
    return w;
}

void FormAlarm::setZegar(std::function<qint64()> zegar) { zegar_ = std::move(zegar); }

void FormAlarm::przygotuj(const msg::Alarm& a) {
    const GeometriaAlarmu g = geometriaAlarmu(a.text, a.caption);
    const int szer = piksele(g.szerokosc);
    // The height follows the text: its wrapped lines at the width, and the button's row
    // under them when the button is shown.
    constexpr int Margines = 8;
    ui->Label1->setText(a.text);
    const int tekst = qMax(ui->Label1->fontMetrics().height(), ui->Label1->heightForWidth(szer));
    const int wys = Margines + tekst + Margines + (a.closeButton ? ui->ComZamk->height() + Margines : 0);
    // The rule places the window's middle at 5800 twips; that point is put at the middle
    // of the screen, so the window stays centred on any screen while the rule holds.
    int x = piksele(g.lewa);
    int y = piksele(GoraOkna);
    if (QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QRect r = ekran->availableGeometry();
        x += r.center().x() - piksele(Srodek);
        y = r.top() + qMin(y, qMax(0, r.height() - wys));
    }
    setFixedSize(szer, wys);
    setGeometry(x, y, szer, wys);
    setWindowTitle(a.caption);
    ui->Label1->setGeometry(0, Margines, szer, tekst);
    ui->MEBZwl->setText(QString::number(a.seconds));
    ui->ComZamk->setVisible(a.closeButton);
    ui->ComZamk->move(szer - ui->ComZamk->width() - 6, Margines + tekst + Margines);
    // The pictures keep to the window's right-hand side, scaled down to its height.
    const int boki = qMax(16, wys - Margines);
    const int duzy = qMin(160, boki);
    ui->Picture1->setGeometry(szer - duzy - 4, (wys - duzy) / 2, duzy, duzy);
    const int malyWys = qMin(80, boki);
    const int malySzer = malyWys / 2;
    ui->Picture2->setGeometry(qMax(4, ui->Picture1->x() - malySzer - 6), (wys - malyWys) / 2, malySzer, malyWys);
}

void FormAlarm::pokaz(const msg::Alarm& a) {
    przygotuj(a);
    exec();
}

void FormAlarm::Timer1_Timer() {
    const QString t = ui->MEBZwl->text().trimmed();
    const int czas = t.isEmpty() ? 1 : int(CalkowitaWpisana(t, Gramatyka::Przecinkowa).value_or(0));
    if (!isVisible()) return;
    if (start_ == 0) {
        start_ = zegar_();
        return;
    }
    switch (faza_) {
    case 1:
        if (zegar_() - start_ >= 1) {
            faza_ = 2;
            ui->Picture2->show();
        }
        break;
    case 2:
        if (zegar_() - start_ > czas) {
            faza_ = 3;
            ui->Picture1->show();
        }
        break;
    default:
        ukryj();
        break;
    }
}

void FormAlarm::ukryj() {
    faza_ = 1;
    start_ = 0;
    ui->Picture1->hide();
    ui->Picture2->hide();
    if (isVisible()) hide();
}

void FormAlarm::closeEvent(QCloseEvent* e) {
    ukryj();
    e->accept();
}

void InstalujOknoAlarmu() {
    msg::setAlarmHandler([](const msg::Alarm& a) { FormAlarm::instancja()->pokaz(a); });
}

}  // namespace tavrel
