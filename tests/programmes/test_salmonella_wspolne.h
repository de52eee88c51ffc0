// The Salmonella register window under test (also on the server): the category's year file
// made the programme database, the window opened on a category as the menu entry opens it,
// rows written straight into the year file, and the window's lists and controls read.
#pragma once
#include "programmes/common/zrodlo_danych.h"
#include "programmes/salmonella/FormRaportSalmonella.h"
#include "programmes/salmonella/kategorie.h"
#include "test_ognisko_wspolne.h"

namespace tavrel::test {

using salmonella::FormRaportSalmonella;
using salmonella::Kategoria;
using salmonella::KategoriaKodu;

class OknoSalmonelli : public OknoPodTestem<FormRaportSalmonella> {
public:
    explicit OknoSalmonelli(const QString& kod = QStringLiteral("KB")) { s.plikSalmonelli(kod); }
    // A control of the register itself, not of the test window it holds (which names some
    // of its boxes alike).
    template <typename T>
    T* c(const char* nazwa) const {
        for (T* w : okno->template findChildren<T*>(QString::fromLatin1(nazwa)))
            if (w->window() == okno) return w;
        qFatal("Brak kontrolki %s", nazwa);
    }
    QLineEdit* e(const char* n) const { return c<QLineEdit>(n); }
    QComboBox* combo(const char* n) const { return c<QComboBox>(n); }
    void klik(const char* n) const { c<QPushButton>(n)->click(); }
    QStringList lista(const char* n) const {
        QStringList l;
        for (int i = 0; i < combo(n)->count(); ++i) l << combo(n)->itemText(i);
        return l;
    }
    FormRaportSalmonella* otworz(const QString& kod = QStringLiteral("KB")) {
        const Kategoria& k = *KategoriaKodu(kod);
        if (!okno) okno = new FormRaportSalmonella(&s.glowne);
        okno->przygotuj(QStringLiteral("RAPORT - SALMONELLA - ") + k.tytul, k.klasa, k.podklasa);
        okno->hide();
        okno->show();
        s.fx.messages.clear();
        return okno;
    }
    void ferma(qint64 id, const QString& wni, const QString& nazwisko = {}) const {
        s.b().insert(QStringLiteral("Ferma"), {{"IdFerma", id}, {"WNI", wni}, {"Nazwisko", nazwisko}, {"Imie", "Jan"}});
    }
    void stado(qint64 id, qint64 ferma, int kurnik, int kolejne) const {
        s.b().insert(QStringLiteral("Stado"),
                     {{"IdStado", id}, {"IdFerma", ferma}, {"Kurnik", kurnik}, {"KolejneStado", kolejne}, {"Rok", "2024"}});
    }
    void badanie(qint64 id, qint64 ferma, int kurnik, int kolejne) const {
        s.b().insert(QStringLiteral("Badanie"),
                     {{"IdBadanie", id}, {"IdFerma", ferma}, {"Kurnik", kurnik}, {"KolejneStado", kolejne}, {"Rok", "2024"}});
    }
    static QList<qint64> idy(const wspolne::ZrodloDanych* z, const char* pole) {
        QList<qint64> l;
        for (int i = 0; i < z->ile(); ++i) l << z->wiersz(i).value(QString::fromLatin1(pole)).toLongLong();
        return l;
    }
    QString podpis(const char* n) const { return c<QLabel>(n)->text(); }
    bool widoczny(const char* n) const { return !c<QWidget>(n)->isHidden(); }
    bool wlaczone() const {
        for (const char* n : {"ComDodaj", "ComPopraw", "ComUsun", "ComZnajdz", "ComDodajS", "ComPoprawS", "ComUsunS",
                              "ComDodajB", "ComPoprawB", "ComUsunB", "ComZamk", "DBGridFerma", "DBGridStado"})
            if (!c<QWidget>(n)->isEnabled()) return false;
        return true;
    }
    int ileFerm() const { return s.ile(QStringLiteral("Ferma")); }
    Ognisko s;
};


}  // namespace tavrel::test
