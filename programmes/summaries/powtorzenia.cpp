/*
 * Gathers report lines in memory over month databases and writes them to SerWynik in one
 * insertion. Both listings identify a value by its Klucz, and both keep the order in which the
 * keys were first met in a list beside the hash, because a QHash has no dependable order.
 * PowtarzajaceSie needs two walks over the same databases; HistoriaStad is filled by scal and
 * ustaw and then written by zapisz.
 */
#include "programmes/summaries/powtorzenia.h"

#include "core/globals.h"
#include "core/tekst.h"
#include "programmes/summaries/reguly.h"
#include "platform/dateformat.h"

namespace tavrel::zestawienia {

void PowtarzajaceSie(const Przejscie& przejdz, const std::function<QStringList(const sql::Database&)>& klucze,
                     const std::function<QList<LiniaWartosci>(const sql::Database&, const QSet<QString>& powtorzone)>& linie) {
    QHash<QString, int> ile;
    QStringList kolejnosc;  // keys in the order first met
    przejdz([&](const sql::Database& baza) {
        for (const QString& w : klucze(baza)) {
            const QString k = Klucz(w);
            // The values A1, B2, a1 give the counts 2 and 1 and the order A1, B2: the
            // post-increment yields 0 only at the first meeting, so a key enters the order once.
            if (ile[k]++ == 0) kolejnosc << k;
        }
    });
    QSet<QString> powtorzone;
    for (auto it = ile.cbegin(); it != ile.cend(); ++it)
        if (it.value() > 1) powtorzone.insert(it.key());
    // Nothing repeated: the second walk is spared and SerWynik stays as it was.
    if (powtorzone.isEmpty()) return;
    QHash<QString, QList<QVariantMap>> grupy;
    przejdz([&](const sql::Database& baza) {
        for (const LiniaWartosci& l : linie(baza, powtorzone)) grupy[Klucz(l.wartosc)].append(l.linia);
    });
    QList<QVariantMap> wiersze;
    for (const QString& k : kolejnosc) wiersze += grupy.value(k);
    g().BazaRobot.insertAll(QStringLiteral("SerWynik"), wiersze);
}

void HistoriaStad::scal(const sql::Row& s, const QVariant& lekarz, const QDate& data, const QList<int>& kolumny) {
    const QString nr = s.text(QStringLiteral("NrGospod"));
    const QString k = Klucz(nr);
    auto it = indeks.find(k);
    if (it == indeks.end()) {
        Linia l;
        l.tozsamosc = {{QStringLiteral("NrGospod"), s.value(QStringLiteral("NrGospod"))},
                       {QStringLiteral("Wlasciciel"), s.value(QStringLiteral("Wlasciciel"))},
                       {QStringLiteral("MIEJSCOWOSCPOBR"), s.value(QStringLiteral("MiejscowoscPobr"))},
                       {QStringLiteral("NrPosesja"), s.value(QStringLiteral("NrPosesja"))},
                       {QStringLiteral("LEKARZ"), lekarz}};
        linie.append(l);
        it = indeks.insert(k, int(linie.size()) - 1);
    }
    // The line exists by now, so a herd seat without a date is still listed with its identity.
    if (!data.isValid()) return;
    Linia& l = linie[it.value()];
    const QString tekst = data.toString(PodajFormatDaty());
    for (int kol : kolumny) {
        // kol has to be 1 to 6, as it indexes the six slots as kol - 1. The first date is the
        // first met, not the earliest: a March date read before a January one stays first.
        const int i = kol - 1;
        if (!l.pierwsza[i].isValid()) {
            l.pierwsza[i] = data;
            l.lista[i] = tekst;
        } else if (!l.lista[i].contains(tekst, Qt::CaseInsensitive)) {
            l.lista[i] += u'\r' + tekst;
        }
    }
}

// Replaces whatever scal gathered in the column and creates no line.
void HistoriaStad::ustaw(const QString& nrGospod, int kolumna, const QDate& data) {
    const auto it = indeks.constFind(Klucz(nrGospod));
    if (it == indeks.cend() || kolumna < 1 || kolumna > 6 || !data.isValid()) return;
    Linia& l = linie[it.value()];
    l.pierwsza[kolumna - 1] = data;
    l.lista[kolumna - 1] = data.toString(PodajFormatDaty());
}

bool HistoriaStad::ma(const QString& nrGospod) const { return indeks.contains(Klucz(nrGospod)); }

QDate HistoriaStad::pierwsza(const QString& nrGospod, int kolumna) const {
    const auto it = indeks.constFind(Klucz(nrGospod));
    return it == indeks.cend() || kolumna < 1 || kolumna > 6 ? QDate() : linie[it.value()].pierwsza[kolumna - 1];
}

QString HistoriaStad::wlasciciel(const QString& nrGospod) const {
    const auto it = indeks.constFind(Klucz(nrGospod));
    return it == indeks.cend() ? QString() : linie[it.value()].tozsamosc.value(QStringLiteral("Wlasciciel")).toString();
}

// QString::arg fills both marks of %1%1, so slot 0 goes to DataPobr1 and DataPobr11, and slot 5 to
// DataPobr6 and DataPobr66. A second call would append the lines again.
void HistoriaStad::zapisz(const sql::Database& robot) const {
    QList<QVariantMap> wiersze;
    wiersze.reserve(linie.size());
    for (const Linia& l : linie) {
        QVariantMap w = l.tozsamosc;
        for (int i = 0; i < 6; ++i) {
            // Every line names the same columns (a date it lacks as Null, which the column
            // holds anyway), so that the lines go in through one prepared statement.
            w.insert(QStringLiteral("DataPobr%1").arg(i + 1),
                     l.pierwsza[i].isValid() ? QVariant(l.pierwsza[i]) : QVariant(QMetaType(QMetaType::QDate)));
            // A slot without a sampling holds the empty text, not Null.
            w.insert(QStringLiteral("DataPobr%1%1").arg(i + 1), l.lista[i].isNull() ? QStringLiteral("") : l.lista[i]);
        }
        wiersze.append(w);
    }
    robot.insertAll(QStringLiteral("SerWynik"), wiersze);
}

}  // namespace tavrel::zestawienia
