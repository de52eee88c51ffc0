#include "platform/poprawki.h"

#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/podpis_pola.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QScopeGuard>
#include <algorithm>
#include <atomic>
#include <functional>

namespace tavrel::sql {

namespace {

std::atomic<quint64> chwila{0};

// A holder of rows read (a list): asked for the row of a table (any letter case) with an
// identity that it read on a connection (Database::connectionName), nothing when it holds none.
using ZrodloOdczytow = std::function<std::optional<Odczytany>(const QString& polaczenie, const QString& tabela, qint64 id)>;

QMap<int, ZrodloOdczytow>& zrodla() {
    static QMap<int, ZrodloOdczytow> z;
    return z;
}
int ostatniZnak = 0;

int DodajZrodloOdczytow(ZrodloOdczytow zrodlo) {
    zrodla().insert(++ostatniZnak, std::move(zrodlo));
    return ostatniZnak;
}

void UsunZrodloOdczytow(int znak) { zrodla().remove(znak); }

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

// This workstation's reads of the row on this connection: the latest of the lists', and
// after it what the clerk was shown or wrote since (a write whose transaction was undone
// later leaves the list's read the one that holds). Only while a list holds the row: a
// connection's name is given again to a later connection once the databases on it are
// closed, and what was shown on the first says nothing of the rows of the next.
QList<Odczytany> odczyty(const Klucz& k, const QString& tabela) {
    std::optional<Odczytany> najnowszy;
    for (const ZrodloOdczytow& z : std::as_const(zrodla()))
        if (auto o = z(k.polaczenie, tabela, k.id); o && (!najnowszy || o->kiedy > najnowszy->kiedy)) najnowszy = std::move(o);
    if (!najnowszy) {
        pokazane().remove(k);
        return {};
    }
    QList<Odczytany> wynik{*najnowszy};
    const auto it = pokazane().find(k);
    if (it == pokazane().end()) return wynik;
    if (it->kiedy > najnowszy->kiedy) wynik << *it;
    else pokazane().erase(it);  // read again by a list since
    return wynik;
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
        return d.time() == QTime(0, 0) ? dataTekst(d.date()) : dataTekst(d.date()) + d.toString(QStringLiteral(" HH:mm"));
    }
    if (v.typeId() == QMetaType::QDate) return dataTekst(v.toDate());
    return QStringLiteral("„") + v.toString() + QStringLiteral("”");
}

// The saves repeating themselves now running, the innermost last: whether its clerk chose
// to save over at a refusal within it.
QList<bool>& ponawiane() {
    static QList<bool> p;
    return p;
}

}  // namespace

quint64 ChwilaOdczytu() { return ++chwila; }

WierszeOdczytane::WierszeOdczytane()
    : znak_(DodajZrodloOdczytow([this](const QString& polaczenie, const QString& tabela, qint64 id) {
          return odczyt(polaczenie, tabela, id);
      })) {}

WierszeOdczytane::~WierszeOdczytane() { UsunZrodloOdczytow(znak_); }

void WierszeOdczytane::wczytane(const Database& baza, const QString& tabela, const QList<Row>& wiersze) {
    baza_ = baza;
    tabela_ = tabela;
    wiersze_ = wiersze;
    chwile_ = QList<quint64>(wiersze_.size(), ChwilaOdczytu());
}

void WierszeOdczytane::wczytany(int i, const Row& wiersz) {
    if (i < 0 || i >= wiersze_.size()) return;
    wiersze_[i] = wiersz;
    chwile_[i] = ChwilaOdczytu();
}

void WierszeOdczytane::dodany(const Row& wiersz) {
    wiersze_ << wiersz;
    chwile_ << ChwilaOdczytu();
}

void WierszeOdczytane::wczytanyWiersz(const Database& baza, const QString& tabela, const Row& wiersz) {
    if (baza_.connectionName() != baza.connectionName() || tabela_.compare(tabela, Qt::CaseInsensitive) != 0) wczytane(baza, tabela, {});
    const qint64 id = wiersz.value(Wiersz).toLongLong();
    for (qsizetype i = 0; i < wiersze_.size(); ++i)
        if (wiersze_[i].value(Wiersz).toLongLong() == id) return wczytany(int(i), wiersz);
    dodany(wiersz);
}

void WierszeOdczytane::wyczysc() {
    baza_ = Database();
    tabela_.clear();
    wiersze_.clear();
    chwile_.clear();
}

std::optional<Odczytany> WierszeOdczytane::odczyt(const QString& polaczenie, const QString& tabela, qint64 id) const {
    if (!baza_.isOpen() || baza_.connectionName() != polaczenie || tabela_.compare(tabela, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    for (qsizetype i = 0; i < wiersze_.size(); ++i)
        if (wiersze_[i].has(Wiersz) && wiersze_[i].value(Wiersz).toLongLong() == id) return Odczytany{wiersze_[i], chwile_[i], podpisy_};
    return std::nullopt;
}


namespace {

// The correction of the rows found by `kolumna` (the row's identity when empty) holding
// `wartoscKlucza`: read, compared each with this workstation's read of it, then written.
int zapiszPoprawke(const Database& baza, const QString& tabela, const QString& kolumna, const QVariant& wartoscKlucza,
                   const QVariantMap& wartosci) {
    int ile = 0;
    baza.transaction([&] {
        // The rows locked for the write as they are read: another workstation's save waits.
        const QString zamek = baza.silnik() == Silnik::PostgreSQL ? QStringLiteral(" FOR UPDATE") : QString();
        const QString gdzie = kolumna.isEmpty() ? baza.id() : Database::q(kolumna);
        const QList<Row> teraz = baza.select(QStringLiteral("SELECT %1, * FROM %2 WHERE %3 = ? ORDER BY %4%5")
                                                 .arg(baza.idSelect(), Database::q(tabela), gdzie, baza.id(), zamek),
                                             {wartoscKlucza});
        const auto odmow = [&](qint64 id, const Row* zapisany, const std::optional<Odczytany>& przed) {
            OdmowaPoprawki o;
            o.polaczenie = baza.connectionName();
            o.tabela = tabela;
            o.id = id;
            o.usuniety = !zapisany;
            if (zapisany) o.zapisany = *zapisany;
            o.wpisane = wartosci;
            if (przed) o.podpisy = przed->podpisy;
            ostatnia() = o;
            throw Blad(nr::ZmienionyRekord,
                       QStringLiteral("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy."));
        };
        if (teraz.isEmpty()) odmow(kolumna.isEmpty() ? wartoscKlucza.toLongLong() : -1, nullptr, std::nullopt);
        QList<std::pair<Klucz, QHash<QString, QString>>> zapisane;
        for (const Row& w : teraz) {
            const Klucz k = klucz(baza.connectionName(), tabela, w.value(Wiersz).toLongLong());
            const QList<Odczytany> przed = odczyty(k, tabela);
            // The stored row is as one of the reads when each column this save writes holds
            // what that read holds, or what this save writes anyway.
            const auto jakOdczyt = [&](const Odczytany& o) {
                for (auto it = wartosci.cbegin(); it != wartosci.cend(); ++it) {
                    if (!o.wiersz.has(it.key())) continue;
                    const QVariant zapisany = wartoscWiersza(w, it.key());
                    if (!rowne(zapisany, o.wiersz.value(it.key())) && !rowne(zapisany, it.value())) return false;
                }
                return true;
            };
            if (!przed.isEmpty() && std::none_of(przed.cbegin(), przed.cend(), jakOdczyt)) odmow(k.id, &w, przed.first());
            zapisane.append({k, przed.isEmpty() ? QHash<QString, QString>() : przed.first().podpisy});
        }
        if (kolumna.isEmpty()) {
            ile = baza.update(tabela, wartoscKlucza.toLongLong(), wartosci);
        } else {
            QStringList ustaw;
            QVariantList p;
            for (auto it = wartosci.cbegin(); it != wartosci.cend(); ++it) {
                ustaw << Database::q(it.key()) + QStringLiteral(" = ?");
                p << it.value();
            }
            p << wartoscKlucza;
            ile = baza.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(Database::q(tabela), ustaw.join(u','), gdzie), p);
        }
        // What is stored now is this workstation's own read of the rows.
        for (qsizetype i = 0; i < teraz.size(); ++i) {
            QSqlRecord r = teraz[i].record();
            for (auto it = wartosci.cbegin(); it != wartosci.cend(); ++it) {
                const int k = r.indexOf(it.key());
                if (k >= 0) r.setValue(k, it.value());
            }
            pokazane().insert(zapisane[i].first, {Row(r), ChwilaOdczytu(), zapisane[i].second});
        }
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
        // A column given no caption (a password's code) is not shown.
        if (const auto p = o.podpisy.constFind(it.key().toLower()); p != o.podpisy.constEnd() && p->isEmpty()) continue;
        const QString podpis = o.podpisy.value(it.key().toLower(), it.key());
        roznice << QStringLiteral("%1: zapisano %2, wpisano %3").arg(podpis, tekstWartosci(zapisany), tekstWartosci(it.value()));
    }
    if (!roznice.isEmpty()) t += QStringLiteral("\n\nZapisane teraz wartości i wpisane tutaj:\n") + roznice.join(u'\n');
    return t + QStringLiteral("\n\nCzy zapisać wpisane tutaj wartości w miejsce zapisanych?\n"
                              "Tak: wpisane wartości zastąpią zapisane.\n"
                              "Nie: nic nie zostanie zapisane, wpisane wartości zostają w ramce do ponownego zapisu.");
}

namespace {

// The box of the open windows named after `kolumna` (TextMailDAD for MailDAD), in the
// active window first.
QWidget* poleKolumny(const QString& kolumna) {
    QList<QWidget*> okna;
    if (QWidget* w = QApplication::activeWindow()) okna << w;
    if (QWidget* f = QApplication::focusWidget()) okna << f->window();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) okna << w;
    for (QWidget* okno : okna)
        for (QWidget* w : okno->findChildren<QWidget*>())
            if (KolumnaZNazwyPola(w->objectName()).compare(kolumna, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

// A column its list gave no caption is named as the clerk knows its box: by the box's
// caption in the window, never by the column's name.
void podpisyZOkna(OdmowaPoprawki& o) {
    for (auto it = o.wpisane.cbegin(); it != o.wpisane.cend(); ++it) {
        const QString k = it.key().toLower();
        if (o.podpisy.contains(k)) continue;
        if (QWidget* pole = poleKolumny(it.key()); pole && EtykietaPola(pole)) o.podpisy.insert(k, PodpisPola(pole));
    }
}

}  // namespace

bool PokazOdmowePoprawki(const QString& tytul) {
    const Blad b = biezacyBlad();
    if (b.numer != nr::ZmienionyRekord || !ostatnia()) return false;
    OdmowaPoprawki o = *ostatnia();
    podpisyZOkna(o);
    if (o.usuniety) {
        msg::ask({tytul, TekstOdmowyPoprawki(o), msg::Icon::Warning});
        return true;
    }
    // The clerk sees the stored values: a second save compares with them.
    const auto pokazano = [&] { pokazane().insert(klucz(o.polaczenie, o.tabela, o.id), {o.zapisany, ChwilaOdczytu(), o.podpisy}); };
    if (ponawiane().isEmpty()) {
        QString t = TekstOdmowyPoprawki(o);
        t.truncate(t.lastIndexOf(QStringLiteral("\n\nCzy zapisać")));
        pokazano();
        msg::ask({tytul,
                  t + QStringLiteral("\n\nNic nie zapisano; wpisane wartości zostają w ramce. Ponowne naciśnięcie Zapisz zapisze je w miejsce "
                                     "zapisanych."),
                  msg::Icon::Warning});
        return true;
    }
    const msg::Answer a =
        msg::ask({tytul, TekstOdmowyPoprawki(o), msg::Icon::Warning, msg::Buttons::YesNo, msg::Answer::No});
    pokazano();
    if (a == msg::Answer::Yes) ponawiane().last() = true;
    return true;
}

void ZapisPonawiany(const std::function<void()>& zapis) {
    bool dalej = true;
    while (dalej) {
        ponawiane().append(false);
        const auto koniec = qScopeGuard([&] { dalej = ponawiane().takeLast(); });
        zapis();
    }
}

void PolaczZapis(QAbstractButton* przycisk, QObject* kontekst, std::function<void()> zapis) {
    QObject::connect(przycisk, &QAbstractButton::clicked, kontekst, [zapis = std::move(zapis)] { ZapisPonawiany(zapis); });
}

}  // namespace tavrel::sql
