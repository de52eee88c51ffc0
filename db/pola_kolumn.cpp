#include "db/pola_kolumn.h"

#include "platform/dlugosc_pola.h"

#include <QComboBox>
#include <QLineEdit>

namespace tavrel::db {

namespace {

const sql::Column* kolumna(const sql::Table& t, const QString& nazwa) {
    for (const sql::Column& k : t.columns)
        if (k.name.compare(nazwa, Qt::CaseInsensitive) == 0) return &k;
    return nullptr;
}

// The column a box's name names: "TextGmina" → "Gmina", "ComboStatus" → "Status".
QString nazwaKolumny(const QString& pole) {
    for (const QLatin1String p : {QLatin1String("Text"), QLatin1String("Combo")})
        if (pole.startsWith(p) && pole.size() > p.size()) return pole.mid(p.size());
    return {};
}

}  // namespace

int SzerokoscKolumny(const sql::Column& k) {
    if (k.type != sql::Typ::Text) return 0;
    return k.size > 0 ? k.size : 255;
}

int PowiazPolaZKolumnami(QWidget* ramka, const sql::Table& tabela, const QList<PoleKolumny>& inne) {
    QList<QWidget*> pola;
    for (QLineEdit* e : ramka->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget())) pola << e;
    for (QComboBox* c : ramka->findChildren<QComboBox*>())
        if (c->isEditable()) pola << c;
    int powiazane = 0;
    for (QWidget* p : pola) {
        const PoleKolumny* para = nullptr;
        for (const PoleKolumny& i : inne)
            if (i.pole == p->objectName()) para = &i;
        const sql::Column* k = kolumna(tabela, para ? para->kolumna : nazwaKolumny(p->objectName()));
        if (!k) continue;
        int n = SzerokoscKolumny(*k);
        if (n == 0) continue;
        if (para && para->krotsze > 0) n = std::min(n, para->krotsze);
        UstawDlugoscKolumny(p, n);
        ++powiazane;
    }
    return powiazane;
}

}  // namespace tavrel::db
