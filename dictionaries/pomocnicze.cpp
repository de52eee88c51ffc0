/*
 * Moves values between the boxes of register windows and database rows, and places the widgets of
 * those windows to fit their size. The postal-code box is either masked or free text, and the
 * functions that read it tell the two apart by its input mask alone. The search choice keeps a
 * field's name as item data beside the shown heading, so a field is found again whichever of the
 * two the box holds.
 */
#include "dictionaries/pomocnicze.h"
#include "platform/sql/poprawki.h"

#include "db/naglowki.h"
#include "platform/desktop/klawisze/zmiany_ramek.h"

#include <QAbstractButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

namespace tavrel::slowniki {

QString Obetnij(const QString& tekst) {
    // The second loop stops at `od`, so a text of blanks alone gives an empty one. For "  ab " the
    // bounds end at 2 and 4, which leaves "ab".
    qsizetype od = 0, doKonca = tekst.size();
    while (od < doKonca && tekst[od] == u' ') ++od;
    while (doKonca > od && tekst[doKonca - 1] == u' ') --doKonca;
    return tekst.mid(od, doKonca - od);
}

qint64 ZapiszWiersz(const sql::Database& baza, const QString& tabela, std::optional<qint64> id,
                    const QVariantMap& pola) {
    QVariantMap wartosci;
    for (auto it = pola.begin(); it != pola.end(); ++it) {
        const QVariant& v = it.value();
        // A null text becomes an empty one, so the column does not receive NULL; values of other
        // types pass unchanged, null ones included.
        wartosci.insert(it.key(), v.typeId() == QMetaType::QString ? QVariant(NieNull(v.toString())) : v);
    }
    if (!id) return baza.insert(tabela, wartosci);
    sql::ZapiszPoprawke(baza, tabela, *id, wartosci);
    return *id;
}

void UstawMaskePoczty(QLineEdit* pole) {
    // The old mask goes first, so the box is emptied as plain text. In the new one each 9 takes a
    // digit and "_" marks an unfilled place.
    pole->setInputMask(QString());
    pole->clear();
    pole->setInputMask(QStringLiteral("99-999;_"));
}

void ZdejmijMaske(QLineEdit* pole, const QString& tekst) {
    // With the mask still on, setText would drop the characters it does not admit, such as
    // letters.
    pole->setInputMask(QString());
    pole->setText(tekst);
}

QString TekstMaski(const QLineEdit* pole) {
    // Under a mask text() leaves out the blanks: with only a 1 typed it gives "1-", while
    // displayText() gives "1_-___".
    return pole->inputMask().isEmpty() ? pole->text() : pole->displayText();
}

QString KodPocztowyDoZapisu(const QLineEdit* pole) {
    if (!pole->inputMask().isEmpty()) {
        bool cyfra = false;
        // The mask's hyphen is there even in an untouched box, so only a digit shows that
        // something was typed.
        for (QChar c : pole->displayText()) cyfra = cyfra || c.isDigit();
        if (!cyfra) return QStringLiteral("");
    }
    return NieNull(TekstMaski(pole));
}

qint64 NastepnyNumer(const sql::Database& baza, const QString& tabela, const QString& kolumna) {
    const QVariant v =
        baza.scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(sql::Database::q(kolumna), sql::Database::q(tabela)));
    // max() over no rows is NULL, hence 1. Gaps are not refilled: 1, 2 and 7 give 8.
    return v.isNull() ? 1 : v.toLongLong() + 1;
}

QString TekstKontrolki(const QWidget* k) {
    if (auto* e = qobject_cast<const QLineEdit*>(k)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(k)) return c->currentText();
    if (auto* l = qobject_cast<const QLabel*>(k)) return l->text();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(k)) return t->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(k)) return t->toPlainText();
    if (auto* b = qobject_cast<const QAbstractButton*>(k)) return b->text();
    return {};
}

void UstawTekstKontrolki(QWidget* k, const QString& tekst) {
    if (auto* e = qobject_cast<QLineEdit*>(k)) e->setText(tekst);
    else if (auto* c = qobject_cast<QComboBox*>(k)) {
        // setEditText has no effect on a list that is not editable, so there the item with exactly
        // this text is selected; without a match findText gives -1 and nothing stays selected.
        if (c->isEditable()) c->setEditText(tekst);
        else c->setCurrentIndex(c->findText(tekst));
    } else if (auto* l = qobject_cast<QLabel*>(k)) l->setText(tekst);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(k)) t->setPlainText(tekst);
    else if (auto* t = qobject_cast<QTextEdit*>(k)) t->setPlainText(tekst);
    else if (auto* b = qobject_cast<QAbstractButton*>(k)) b->setText(tekst);
}

void UlozRejestr(const UkladRejestru& u) {
    const int W = u.okno->width(), H = u.okno->height();
    auto naSrodek = [&](QWidget* w) {
        if (w) w->move(std::max(0, W / 2 - w->width() / 2), w->y());
    };
    // (the edit frame follows the grid it covers: RamkaNadLista)
    naSrodek(u.tytul);
    QWidget* z = u.zamknij;
    const int zh = z->height();
    // (a button never nearer the window's edges than a margin, nor the grid lower than
    // its headings and two rows: a window too small for them has them over one another,
    // which its least size does not allow; the button row a margin above the window's foot,
    // no empty band under it)
    constexpr int Margines = 10;
    const int top = std::max(0, H - zh - Margines);
    z->move(std::max(0, W - z->width() - Tw(650)), top);
    const int g = std::clamp(int(std::lround(z->width() / 20.0)), 0, 255);
    int lewa = z->x();
    for (QWidget* b : u.przyciski) {
        // `lewa` runs on unclamped; only the placement is held at the margin. In an 800 by 600
        // window with Z 100 by 30, Z stands at 657, 560 and the gap is 5, so a neighbour 100 wide
        // goes to 552.
        lewa = lewa - b->width() - g;
        b->move(std::max(Margines, lewa), top);
    }
    int navTop = top;
    if (u.nawigator) {
        if (u.nawigatorNadLinia) navTop = std::max(0, top - zh - g);
        u.nawigator->move(u.siatka->x(), navTop);
    }
    // Only the size changes, the grid's position stays. With the same numbers it becomes 760 by
    // 485, or 760 by 450 when the navigator stands above the line at 525.
    u.siatka->resize(std::max(0, W - Tw(600)), std::max(3 * zh, int(navTop - 2.5 * zh)));
}

void WypelnijSzukajWg(QComboBox* wybor, QLineEdit* szukane, const QStringList& pola) {
    BezPilnowaniaZmian(wybor);
    BezPilnowaniaZmian(szukane);
    wybor->clear();
    for (const QString& pole : pola) {
        const QString naglowek = db::NaglowekPola(pole);
        wybor->addItem(naglowek.isEmpty() ? pole : naglowek, pole);
    }
}

void UstawSzukajWg(QComboBox* wybor, const QString& pole) {
    const int i = wybor->findData(pole);
    wybor->setCurrentIndex(i);
    if (wybor->isEditable() && i >= 0) wybor->setEditText(wybor->itemText(i));
}

QString PoleSzukajWg(const QComboBox* wybor, const QString& inne) {
    const QString tekst = wybor->currentText().trimmed();
    for (int i = 0; i < wybor->count(); ++i) {
        // An item typed in and entered carries no field: it names none.
        const QString pole = wybor->itemData(i).toString();
        if (pole.isEmpty()) continue;
        if (tekst.compare(wybor->itemText(i).trimmed(), Qt::CaseInsensitive) == 0 ||
            tekst.compare(pole, Qt::CaseInsensitive) == 0)
            return pole;
    }
    return inne;
}

void PokazKodPocztowy(QLineEdit* pole, const sql::Row& wiersz) {
    const QString kolumna = QStringLiteral("KodPocztowy");
    // An empty text in the row is not null, so it is shown as free text without the mask.
    if (!wiersz.has(kolumna) || wiersz.value(kolumna).isNull()) UstawMaskePoczty(pole);
    else ZdejmijMaske(pole, wiersz.text(kolumna));
}

void DopiszAdres(QVariantMap& pola, const QLineEdit* miasto, const QLineEdit* ulica, const QLineEdit* telefon) {
    // Trimmed before the cut, so leading blanks do not use up the 50 characters. The street is cut
    // untrimmed, and the telephone is not cut at all.
    pola.insert(QStringLiteral("Miasto"), Lewe(Obetnij(miasto->text()), 50));
    pola.insert(QStringLiteral("Ulica"), Lewe(ulica->text(), 50));
    pola.insert(QStringLiteral("Telefon"), Obetnij(telefon->text()));
}

}  // namespace tavrel::slowniki
