#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/pola/podpis_pola.h"

#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/okna/messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>


namespace tavrel {

namespace {

const char* const Dlugosc = "tavrel_dlugosc_kolumny";
const char* const Podpis = "tavrel_podpis_kolumny";
const char* const Cyfry = "tavrel_cyfry_kolumny";

// The box that is bound: an editable list for its line, else the box itself.
const QWidget* pudelko(const QWidget* pole) {
    if (pole && qobject_cast<const QLineEdit*>(pole))
        if (const auto* c = qobject_cast<const QComboBox*>(pole->parentWidget()); c && c->lineEdit() == pole) return c;
    return pole;
}

// What the clerk types, pastes or drops into a box never makes its value longer than the
// column; a longer value the program put in stays, and may be shortened, and a list's entry
// is typed whole (ZmierzaDoWpisuListy).
class DlugoscWpisu : public QValidator {
public:
    DlugoscWpisu(QLineEdit* pole, int dlugosc) : QValidator(pole), pole_(pole), dlugosc_(dlugosc) {
        setObjectName(QStringLiteral("tavrel_regula_dlugosci"));
        connect(pole, &QLineEdit::textChanged, this, [this](const QString& t) { ostatnia_ = int(t.size()); });
        ostatnia_ = int(pole->text().size());
    }
    State validate(QString& tekst, int&) const override {
        return tekst.size() <= std::max(dlugosc_, ostatnia_) || ZmierzaDoWpisuListy(pole_, tekst) ? Acceptable : Invalid;
    }

private:
    const QLineEdit* pole_;
    int dlugosc_;
    int ostatnia_ = 0;
};

}  // namespace

void UstawDlugoscKolumny(QWidget* pole, int dlugosc, const QString& podpis) {
    pole->setProperty(Dlugosc, dlugosc);
    pole->setProperty(Podpis, podpis);
    // The box does not cut what the program puts in it at the column's width: the save check
    // refuses it whole. Typing, a paste or a drop past the width is refused instead.
    QLineEdit* e = qobject_cast<QLineEdit*>(pole);
    if (auto* c = qobject_cast<QComboBox*>(pole)) e = c->lineEdit();
    if (!e || e->maxLength() < dlugosc) return;
    e->setMaxLength(32767);
    if (!e->validator()) e->setValidator(new DlugoscWpisu(e, dlugosc));
}

bool RegulaDlugosci(const QValidator* regula) {
    return regula && regula->objectName() == QLatin1String("tavrel_regula_dlugosci");
}

std::optional<int> DlugoscKolumny(const QWidget* pole) {
    const QVariant d = pudelko(pole) ? pudelko(pole)->property(Dlugosc) : QVariant();
    if (!d.isValid()) return std::nullopt;
    return d.toInt();
}

void UstawCyfryPola(QWidget* pole, int cyfr) { pole->setProperty(Cyfry, cyfr); }

std::optional<int> CyfryPola(const QWidget* pole) {
    const QVariant d = pudelko(pole) ? pudelko(pole)->property(Cyfry) : QVariant();
    if (!d.isValid()) return std::nullopt;
    return d.toInt();
}

int DlugoscPola(const QLineEdit* pole) {
    if (const auto d = DlugoscKolumny(pole)) return std::min(*d, pole->maxLength());
    return pole->maxLength();
}

bool ZmierzaDoWpisuListy(const QLineEdit* pole, const QString& tekst) {
    const auto* c = pole ? qobject_cast<const QComboBox*>(pole->parentWidget()) : nullptr;
    if (!c || c->lineEdit() != pole || tekst.isEmpty()) return false;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).startsWith(tekst, Qt::CaseInsensitive)) return true;
    return false;
}

QString TekstPolaKolumny(const QWidget* pole) {
    if (const auto* c = qobject_cast<const QComboBox*>(pole)) return c->currentText();
    if (const auto* e = qobject_cast<const QLineEdit*>(pole)) return e->text();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(pole)) return p->toPlainText();
    return {};
}

QString LiczbaZnakow(int n) {
    const int j = n % 10, d = n % 100;
    const QString znakow = n == 1                                   ? QStringLiteral("znak")
                           : j >= 2 && j <= 4 && (d < 12 || d > 14) ? QStringLiteral("znaki")
                                                                    : QStringLiteral("znaków");
    return QString::number(n) + u' ' + znakow;
}

std::optional<ZaDlugaWartosc> SprawdzDlugosciPol(const QWidget* ramka) {
    if (!ramka) return std::nullopt;
    QList<QWidget*> pola;
    // A box the frame hides (a closed panel inside it) is not what this save writes.
    for (QWidget* w : ramka->findChildren<QWidget*>())
        if (w->property(Dlugosc).isValid() && w->isVisibleTo(ramka)) pola << w;
    if (ramka->property(Dlugosc).isValid()) pola.prepend(const_cast<QWidget*>(ramka));
    // In the order the clerk goes through them: the first one she meets is named.
    QList<QWidget*> porzadek;
    for (QWidget* w = ramka->window()->nextInFocusChain(); w && w != ramka->window(); w = w->nextInFocusChain())
        if (auto* p = const_cast<QWidget*>(pudelko(w)); pola.contains(p) && !porzadek.contains(p)) porzadek << p;
    for (QWidget* w : pola)
        if (!porzadek.contains(w)) porzadek << w;
    for (QWidget* w : porzadek) {
        const int n = w->property(Dlugosc).toInt();
        // The saves write a value without the blanks around it.
        if (TekstPolaKolumny(w).trimmed().size() <= n) continue;
        QString podpis = w->property(Podpis).toString();
        if (podpis.isEmpty()) podpis = PodpisPola(w);
        return ZaDlugaWartosc{w, QStringLiteral("Pole „%1” mieści najwyżej %2.").arg(podpis, LiczbaZnakow(n))};
    }
    return std::nullopt;
}

}  // namespace tavrel
