/*
 * Keeps a batch search to one of two kinds: by ear tag, or by herd number, owner and sampling
 * date. The boxes' own change signals empty the other kind, and the date button does the same
 * through DataSzukania.
 */
#include "programmes/common/ramka_szukania.h"

#include "core/FormKalendarz1.h"
#include "core/pickers.h"
#include "dictionaries/wybor.h"
#include "platform/desktop.h"
#include "programmes/common/klawisze.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "platform/dateformat.h"
#include "platform/ekran.h"
#include "platform/messages.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/zrodlo_danych.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace tavrel::wspolne {

void WyczyscSzukanie(const PolaSzukania& p) {
    p.nrGosp->clear();
    p.wlasciciel->clear();
    p.kolczyk->clear();
    p.data->clear();
    p.nrGosp->setFocus();
}

KryteriaSzukania CzytajKryteria(const PolaSzukania& p) {
    KryteriaSzukania k;
    k.nrGosp = p.nrGosp->text();
    k.wlasciciel = p.wlasciciel->text();
    k.nrKolczyka = p.kolczyk->text();
    k.data = p.data->text();
    return k;
}

// The lambdas copy the struct, so the caller's may be temporary, but the controls it points to
// must live as long as the connections, which end with `okno`.
void PolaczSzukanie(QDialog* okno, const PolaSzukania& p, QAbstractButton* przyciskDaty, const QLabel* labData) {
    QObject::connect(przyciskDaty, &QAbstractButton::clicked, okno, [okno, p, labData] { DataSzukania(okno, p, labData); });
    QObject::connect(p.kolczyk, &QLineEdit::textChanged, okno, [p](const QString& t) {
        // Typing a tag clears the owner, whose signal arrives with an empty text and stops;
        // without this test the clearing would run back and wipe the tag.
        if (t.isEmpty()) return;
        p.nrGosp->clear();
        p.wlasciciel->clear();
        p.data->clear();
    });
    for (QLineEdit* e : {p.nrGosp, p.wlasciciel})
        QObject::connect(e, &QLineEdit::textChanged, okno, [p](const QString& t) {
            if (!t.isEmpty()) p.kolczyk->clear();
        });
}

void DataSzukania(QWidget* okno, const PolaSzukania& p, const QLabel* labData) {
    // The date is a label and sends no textChanged, so the tag is emptied here directly.
    p.kolczyk->clear();
    FormKalendarz1* k = FormKalendarz1::instancja();
    const QRect r = okno->frameGeometry();
    k->move(r.x() + (r.width() - k->width()) / 2, r.y() + (r.height() - k->height()) / 2);
    QString tekst = p.data->text().isEmpty() ? labData->text() : p.data->text();
    p.data->setText(dataTekst(PokazKalendarz1(tekst, QString())));
}

}  // namespace tavrel::wspolne
