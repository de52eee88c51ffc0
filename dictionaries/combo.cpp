/*
 * Fills combo boxes from a database table, with the condition given as text and its values bound
 * as parameters. WypelnijComboPola makes one entry for each row, while WypelnijComboUnikalne joins
 * up to three columns and leaves out repeated entries. Both report a database error in a message
 * instead of passing it to the caller.
 */
#include "dictionaries/combo.h"

#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/okna/messages.h"

#include <QComboBox>

namespace tavrel::slowniki {

using sql::Database;

namespace {

// A blank condition gives no WHERE at all, so the whole table is read. Otherwise the text goes
// into the statement as it stands.
QString gdzie(const Filtr& f) {
    return f.warunek.trimmed().isEmpty() ? QString() : QStringLiteral(" WHERE ") + f.warunek;
}

const QString TytulCombo = QStringLiteral("Nie mogę wypełnić Combo: ");

}  // namespace

void WypelnijComboPola(QComboBox* combo, const sql::Database& baza, const QString& tabela, const Filtr& filtr,
                       const QString& pole1, const QString& pole2, const QString& separator,
                       const QString& pierwszaPozycja) {
    try {
        const auto wiersze = baza.select(
            QStringLiteral("SELECT * FROM %1%2 ORDER BY %3").arg(Database::q(tabela), gdzie(filtr), Database::q(pole1)),
            filtr.parametry);
        // When no row matches, the combo keeps its earlier entries and does not get
        // pierwszaPozycja either. A failed query leaves them too, since clear() comes only after
        // it.
        if (wiersze.isEmpty()) return;
        combo->clear();
        if (!pierwszaPozycja.isEmpty()) combo->addItem(pierwszaPozycja);
        for (const sql::Row& r : wiersze)
            combo->addItem(pole2.isEmpty() ? r.text(pole1) : r.text(pole1) + separator + r.text(pole2));
    } catch (const Blad&) {
        PokazBlad(TytulCombo + combo->currentText());
    }
    // (a list shown before it held these entries asks for its longest one now)
    ListaNaNoweWpisy(combo);
}

void WypelnijComboUnikalne(QComboBox* combo, const sql::Database& baza, const QString& tabela, const Filtr& filtr,
                           const QString& pole1, const QString& pole2, const QString& pole3,
                           const QString& separator) {
    try {
        combo->clear();
        combo->setCurrentText(QString());
        QStringList pola;
        for (const QString& p : {pole1, pole2, pole3})
            if (!p.isEmpty()) pola << p;
        // Sorting by all the joined columns brings equal entries next to each other, which the
        // comparison below relies on.
        QStringList porzadek;
        for (const QString& p : pola) porzadek << Database::q(p);
        const auto wiersze = baza.select(QStringLiteral("SELECT * FROM %1%2 ORDER BY %3")
                                             .arg(Database::q(tabela), gdzie(filtr), porzadek.join(QStringLiteral(", "))),
                                         filtr.parametry);
        QString poprzednia;
        bool pierwsza = true;
        for (const sql::Row& r : wiersze) {
            QStringList czesci;
            for (const QString& p : pola) czesci << r.text(p);
            const QString pozycja = czesci.join(separator);
            // Comparing with the entry before is enough in sorted rows: A, A, B gives A, B.
            // Without pierwsza, an empty first entry would equal the still empty poprzednia and be
            // lost.
            if (!pierwsza && pozycja == poprzednia) continue;
            combo->addItem(pozycja);
            poprzednia = pozycja;
            pierwsza = false;
        }
    } catch (const Blad&) {
        PokazBlad(TytulCombo + combo->currentText());
    }
    // (a list shown before it held these entries asks for its longest one now)
    ListaNaNoweWpisy(combo);
}

}  // namespace tavrel::slowniki
