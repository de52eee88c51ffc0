#include "platform/desktop/pola/wartosc_pochodna.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace tavrel {

namespace {

// What a derived box was last formed from, held by the box: each source with its text then,
// brought up to date whenever the program (not the clerk's typing) changes it: a text put in,
// a box cleared for a new frame or a new sample (which Qt counts as modified, as typing),
// so that a date typed anew into a cleared box is a change, the same date as before too.
class ZrodlaPochodnej : public QObject {
public:
    explicit ZrodlaPochodnej(QWidget* pochodna) : QObject(pochodna) {}

    struct Zrodlo {
        QPointer<QLineEdit> pole;
        QString tekst;
        bool wpisane = false;  // the change under way is the clerk's typing (Qt says so first)
    };
    QList<Zrodlo> zrodla;

    Zrodlo* znajdz(const QLineEdit* pole) {
        for (Zrodlo& z : zrodla)
            if (z.pole == pole) return &z;
        return nullptr;
    }
    Zrodlo& zrodlo(QLineEdit* pole) {
        if (Zrodlo* z = znajdz(pole)) return *z;
        // first asked: the text the program put there; one the clerk typed since differs from
        // it (a text holds no NUL)
        zrodla.append({pole, pole->isModified() ? QString(QChar(0)) : pole->text()});
        QObject::connect(pole, &QLineEdit::textEdited, this, [this, pole] {
            if (Zrodlo* z = znajdz(pole)) z->wpisane = true;
        });
        QObject::connect(pole, &QLineEdit::textChanged, this, [this, pole](const QString& t) {
            Zrodlo* z = znajdz(pole);
            if (!z) return;
            if (!z->wpisane) z->tekst = t;
            z->wpisane = false;
        });
        return zrodla.last();
    }
};

ZrodlaPochodnej* zrodlaPochodnej(QWidget* pochodna) {
    for (QObject* d : pochodna->children())
        if (auto* z = dynamic_cast<ZrodlaPochodnej*>(d)) return z;
    return new ZrodlaPochodnej(pochodna);
}

}  // namespace

bool ZrodlaZmienione(QWidget* pochodna, const QList<QLineEdit*>& zrodla) {
    if (!pochodna) return true;
    ZrodlaPochodnej* stan = zrodlaPochodnej(pochodna);
    bool zmienione = false;
    for (QLineEdit* pole : zrodla) {
        if (!pole) continue;
        ZrodlaPochodnej::Zrodlo& z = stan->zrodlo(pole);
        if (z.tekst != pole->text()) zmienione = true;
        z.tekst = pole->text();
    }
    return zmienione;
}

}  // namespace tavrel
