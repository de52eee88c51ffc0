#include "platform/poprawki.h"

#include "platform/errors.h"
#include "platform/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <atomic>

namespace tavrel::sql {

namespace {

std::atomic<quint64> chwila{0};

QMap<int, ZrodloOdczytow>& zrodla() {
    static QMap<int, ZrodloOdczytow> z;
    return z;
}
int ostatniZnak = 0;

struct Klucz {
    QString polaczenie, tabela;
    qint64 id;
    bool operator==(const Klucz&) const = default;
};
size_t qHash(const Klucz& k, size_t seed = 0) { return qHashMulti(seed, k.polaczenie, k.tabela, k.id); }

// The stored values a clerk was shown at a refusal, or wrote here: a read of their own.
QHash<Klucz, Odczytany>& pokazane() {
    static QHash<Klucz, Odczytany> p;
    return p;
}

std::optional<OdmowaPoprawki>& ostatnia() {
    static std::optional<OdmowaPoprawki> o;
    return o;
}

Klucz klucz(const QString& polaczenie, const QString& tabela, qint64 id) { return {polaczenie, tabela.toLower(), id}; }

// The latest read of the row on this connection: the lists' and what the clerk was shown
// since. Only while a list holds the row: a connection's name is given again to a later
// connection once the databases on it are closed, and what was shown on the first says
// nothing of the rows of the next.
std::optional<Odczytany> odczyt(const Klucz& k, const QString& tabela) {
    std::optional<Odczytany> najnowszy;
    for (const ZrodloOdczytow& z : std::as_const(zrodla()))
        if (auto o = z(k.polaczenie, tabela, k.id); o && (!najnowszy || o->kiedy > najnowszy->kiedy)) najnowszy = std::move(o);
    const auto it = pokazane().find(k);
    if (it == pokazane().end()) return najnowszy;
    if (najnowszy && it->kiedy > najnowszy->kiedy) return *it;
    pokazane().erase(it);  // read again by a list since, or held by none
    return najnowszy;
}

bool pusta(const QVariant& v) {
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

bool liczba(const QVariant& v, double& d) {
    switch (v.typeId()) {
    case QMetaType::Bool: d = v.toBool() ? 1 : 0; return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float: d = v.toDouble(); return true;
    default: return false;
    }
}

QDateTime chwilaWartosci(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
    const QString t = v.toString().trimmed();
    QDateTime d = QDateTime::fromString(t, Qt::ISODate);
    if (!d.isValid()) d = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid()) d = QDate::fromString(t.left(10), Qt::ISODate).startOfDay();
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy")).startOfDay();
    return d;
}

bool jestData(const QVariant& v) { return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate; }

// Two values of a column as one: no value and an empty text alike, numbers by their value
// (a typed text of the number too), dates by their moment.
bool rowne(const QVariant& a, const QVariant& b) {
    if (pusta(a) || pusta(b)) return pusta(a) && pusta(b);
    double x = 0, y = 0;
    const bool lx = liczba(a, x), ly = liczba(b, y);
    if (lx && ly) return x == y;
    if (lx != ly) {
        bool ok = false;
        const double t = (lx ? b : a).toString().trimmed().replace(u',', u'.').toDouble(&ok);
        return ok && t == (lx ? x : y);
    }
    if (jestData(a) || jestData(b)) {
        const QDateTime p = chwilaWartosci(a), q = chwilaWartosci(b);
        return p.isValid() && q.isValid() && p == q;
    }
    return a.toString() == b.toString();
}

QVariant wartoscWiersza(const Row& r, const QString& kolumna) { return r.has(kolumna) ? r.value(kolumna) : QVariant(); }

QString tekstWartosci(const QVariant& v) {
    if (pusta(v)) return QStringLiteral("(pusto)");
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime d = v.toDateTime();
        return d.time() == QTime(0, 0) ? d.date().toString(QStringLiteral("dd.MM.yyyy")) : d.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    }
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return QStringLiteral("„") + v.toString() + QStringLiteral("”");
}

// The open frame's own "Zapisz" (ComZapisz…) in the window the clerk works in: the one
// nearest the control that has the focus, else the one shown alone.
QAbstractButton* przyciskZapisu() {
    QWidget* fokus = QApplication::focusWidget();
    QWidget* okno = QApplication::activeModalWidget();
    if (!okno) okno = fokus ? fokus->window() : QApplication::activeWindow();
    QList<QWidget*> okna;
    if (okno) okna << okno;
    else
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) okna << w;
    QList<QAbstractButton*> kandydaci;
    for (QWidget* w : okna)
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->objectName().startsWith(QLatin1String("ComZapisz")) && b->isVisible() && b->isEnabled()) kandydaci << b;
    if (kandydaci.size() == 1) return kandydaci.first();
    for (QWidget* w = fokus; w; w = w->parentWidget())
        for (QAbstractButton* b : kandydaci)
            if (w->isAncestorOf(b)) return b;
    return nullptr;
}

}  // namespace

quint64 ChwilaOdczytu() { return ++chwila; }

int DodajZrodloOdczytow(ZrodloOdczytow zrodlo) {
    zrodla().insert(++ostatniZnak, std::move(zrodlo));
    return ostatniZnak;
}

void UsunZrodloOdczytow(int znak) { zrodla().remove(znak); }

namespace {

// The correction of the row found by `kolumna` (its identity when empty) holding `klucz`.
int zapiszPoprawke(const Database& baza, const QString& tabela, const QString& kolumna, const QVariant& wartoscKlucza,
                   const QVariantMap& wartosci) {
    int ile = 0;
    baza.transaction([&] {
        // The row locked for the write as it is read: another workstation's save of it waits.
        const QString zamek = baza.silnik() == Silnik::PostgreSQL ? QStringLiteral(" FOR UPDATE") : QString();
        const auto teraz = baza.first(QStringLiteral("SELECT %1, * FROM %2 WHERE %3 = ? ORDER BY %4%5")
                                          .arg(baza.idSelect(), Database::q(tabela),
                                               kolumna.isEmpty() ? baza.id() : Database::q(kolumna), baza.id(), zamek),
                                      {wartoscKlucza});
        const qint64 id = teraz ? teraz->value(Wiersz).toLongLong() : (kolumna.isEmpty() ? wartoscKlucza.toLongLong() : -1);
        const Klucz k = klucz(baza.connectionName(), tabela, id);
        const std::optional<Odczytany> przed = odczyt(k, tabela);
        bool zmieniony = !teraz;
        if (teraz && przed) {
            // A column changed meanwhile counts only where this save would write another value.
            for (auto it = wartosci.cbegin(); it != wartosci.cend() && !zmieniony; ++it) {
                if (!przed->wiersz.has(it.key())) continue;
                const QVariant zapisany = wartoscWiersza(*teraz, it.key());
                zmieniony = !rowne(zapisany, przed->wiersz.value(it.key())) && !rowne(zapisany, it.value());
            }
        }
        if (zmieniony) {
            OdmowaPoprawki o;
            o.polaczenie = k.polaczenie;
            o.tabela = tabela;
            o.id = id;
            o.usuniety = !teraz;
            if (teraz) o.zapisany = *teraz;
            o.wpisane = wartosci;
            if (przed) o.podpisy = przed->podpisy;
            ostatnia() = o;
            throw Blad(nr::ZmienionyRekord,
                       QStringLiteral("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy."));
        }
        ile = baza.update(tabela, id, wartosci);
        // What is stored now is this workstation's own read of the row.
        QSqlRecord r = teraz->record();
        for (auto it = wartosci.cbegin(); it != wartosci.cend(); ++it) {
            const int i = r.indexOf(it.key());
            if (i >= 0) r.setValue(i, it.value());
        }
        pokazane().insert(k, {Row(r), ChwilaOdczytu(), przed ? przed->podpisy : QHash<QString, QString>()});
    });
    return ile;
}

}  // namespace

int ZapiszPoprawke(const Database& baza, const QString& tabela, qint64 id, const QVariantMap& wartosci) {
    return zapiszPoprawke(baza, tabela, QString(), id, wartosci);
}

int ZapiszPoprawkeWedlug(const Database& baza, const QString& tabela, const QString& kolumna, const QVariant& klucz,
                         const QVariantMap& wartosci) {
    return zapiszPoprawke(baza, tabela, kolumna, klucz, wartosci);
}

std::optional<OdmowaPoprawki> OstatniaOdmowaPoprawki() { return ostatnia(); }

QString TekstOdmowyPoprawki(const OdmowaPoprawki& o) {
    QString t = QStringLiteral("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy.");
    if (o.usuniety)
        return t + QStringLiteral("\n\nZapis usunięto tam: nie ma go już w bazie i wpisanych wartości nie można w nim zapisać. "
                                  "Zostają one w ramce; zamknij ją przyciskiem Anuluj.");
    QStringList roznice;
    for (auto it = o.wpisane.cbegin(); it != o.wpisane.cend(); ++it) {
        const QVariant zapisany = wartoscWiersza(o.zapisany, it.key());
        if (rowne(zapisany, it.value())) continue;
        const QString podpis = o.podpisy.value(it.key().toLower(), it.key());
        roznice << QStringLiteral("%1: zapisano %2, wpisano %3").arg(podpis, tekstWartosci(zapisany), tekstWartosci(it.value()));
    }
    if (!roznice.isEmpty()) t += QStringLiteral("\n\nZapisane teraz wartości i wpisane tutaj:\n") + roznice.join(u'\n');
    return t + QStringLiteral("\n\nCzy zapisać wpisane tutaj wartości w miejsce zapisanych?\n"
                              "Tak: wpisane wartości zastąpią zapisane.\n"
                              "Nie: nic nie zostanie zapisane, wpisane wartości zostają w ramce do ponownego zapisu.");
}

bool PokazOdmowePoprawki(const QString& tytul) {
    const Blad b = biezacyBlad();
    if (b.numer != nr::ZmienionyRekord || !ostatnia()) return false;
    const OdmowaPoprawki o = *ostatnia();
    if (o.usuniety) {
        msg::ask({tytul, TekstOdmowyPoprawki(o), msg::Icon::Warning});
        return true;
    }
    const QPointer<QAbstractButton> zapisz = przyciskZapisu();
    const msg::Answer a =
        msg::ask({tytul, TekstOdmowyPoprawki(o), msg::Icon::Warning, msg::Buttons::YesNo, msg::Answer::No});
    // The clerk has seen the stored values: a second save compares with them.
    pokazane().insert(klucz(o.polaczenie, o.tabela, o.id), {o.zapisany, ChwilaOdczytu(), o.podpisy});
    if (a == msg::Answer::Yes && zapisz)
        QTimer::singleShot(0, zapisz, [zapisz] {
            if (zapisz && zapisz->isVisible() && zapisz->isEnabled()) zapisz->click();
        });
    return true;
}

}  // namespace tavrel::sql
