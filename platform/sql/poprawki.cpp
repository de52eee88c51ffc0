#include "platform/sql/poprawki.h"

#include "platform/sql/rodzaj_czynnosci.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/liczby.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QScopeGuard>
#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>

namespace tavrel::sql {

namespace {

std::atomic<quint64> chwila{0};

// A holder of rows read (a list): asked for the row of a table (any letter case) with an
// identity that it read on a connection (Database::connectionName), nothing when it holds none;
// and given a row of a table as it is stored, read again once a refusal of it was shown.
struct ZrodloOdczytow {
    std::function<std::optional<Odczytany>(const QString& polaczenie, const QString& tabela, qint64 id)> odczyt;
    std::function<void(const QString& polaczenie, const QString& tabela, const Row& wiersz)> ponownie;
};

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

// The stored values a clerk was shown at a refusal, or wrote here (once the write was
// committed): a read of their own.
QHash<Klucz, Odczytany>& pokazane() {
    static QHash<Klucz, Odczytany> p;
    return p;
}

// The corrections written and committed so far (a save that wrote one has stored what the
// clerk typed).
quint64 zapisanePoprawki = 0;

Klucz klucz(const QString& polaczenie, const QString& tabela, qint64 id) { return {polaczenie, tabela.toLower(), id}; }

// The row on this connection as this workstation knows it now: the latest of the lists'
// reads, or what the clerk was shown at a refusal or wrote since, whichever came last (a
// write counts once its transaction committed; one undone leaves the read before it). The
// captions and boxes are the list's. Only while a list holds the row: a connection's name
// is given again to a later connection once the databases on it are closed, and what was
// shown on the first says nothing of the rows of the next.
std::optional<Odczytany> znany(const Klucz& k, const QString& tabela) {
    std::optional<Odczytany> najnowszy;
    for (const ZrodloOdczytow& z : std::as_const(zrodla()))
        if (auto o = z.odczyt(k.polaczenie, tabela, k.id); o && (!najnowszy || o->kiedy > najnowszy->kiedy)) najnowszy = std::move(o);
    if (!najnowszy) {
        pokazane().remove(k);
        return std::nullopt;
    }
    const auto it = pokazane().find(k);
    if (it == pokazane().end()) return najnowszy;
    if (it->kiedy > najnowszy->kiedy) return Odczytany{it->wiersz, it->kiedy, najnowszy->podpisy, najnowszy->pola, najnowszy->razem};
    pokazane().erase(it);  // read again by a list since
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
    // a stored moment, else a date typed in a box, in the program's format or as the clerk may type it
    QDateTime d = ChwilaZWartosci(v);
    if (!d.isValid())
        if (const auto z = DataPola(v.toString().trimmed())) d = z->startOfDay();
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
        // the text typed in a box of the program's number format (a point as older files wrote it)
        const auto t = LiczbaWpisana((lx ? b : a).toString(), Gramatyka::ZKropka);
        return t && *t == (lx ? x : y);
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

// The saves repeating themselves now running, the innermost last: the correction refused
// within it, for it to show once it has ended.
QList<PrzechwytOdmowy*>& ponawiane() {
    static QList<PrzechwytOdmowy*> p;
    return p;
}

const WidokOdmowyPoprawki* widokOdmowy = nullptr;

// The rows of a save of several rows as one (ZapiszRazem): each with its stored values and
// what the save writes, whether refused or not (a refusal lists every one of them that
// differs), and whether one was refused.
struct ZapisRazem {
    QList<OdmowaWiersza> wiersze;
    bool odmowa = false;
};
// Those now running, the innermost last.
QList<ZapisRazem*>& zbierane() {
    static QList<ZapisRazem*> z;
    return z;
}

}  // namespace

quint64 ChwilaOdczytu() { return ++chwila; }

WierszeOdczytane::WierszeOdczytane()
    : znak_(DodajZrodloOdczytow({[this](const QString& polaczenie, const QString& tabela, qint64 id) { return odczyt(polaczenie, tabela, id); },
                                 [this](const QString& polaczenie, const QString& tabela, const Row& wiersz) {
                                     czytajPonownie(polaczenie, tabela, wiersz);
                                 }})) {}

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

void WierszeOdczytane::ustawPola(const QList<std::pair<QString, QObject*>>& pola, const QString& kolumnaKlucza,
                                 const QVariant& klucz) {
    PolaWierszy p{kolumnaKlucza, klucz, {}};
    for (const auto& [kolumna, pole] : pola) p.pola.insert(kolumna.toLower(), pole);
    pola_.removeIf([&](const PolaWierszy& q) {
        return q.kolumnaKlucza.compare(kolumnaKlucza, Qt::CaseInsensitive) == 0 && q.klucz == klucz;
    });
    pola_ << p;
}

void WierszeOdczytane::czytajPonownie(const QString& polaczenie, const QString& tabela, const Row& wiersz) {
    if (!baza_.isOpen() || baza_.connectionName() != polaczenie || tabela_.compare(tabela, Qt::CaseInsensitive) != 0) return;
    const qint64 id = wiersz.value(Wiersz).toLongLong();
    for (qsizetype i = 0; i < wiersze_.size(); ++i) {
        if (!wiersze_[i].has(Wiersz) || wiersze_[i].value(Wiersz).toLongLong() != id) continue;
        wczytany(int(i), wiersz);
        if (pokaz_) pokaz_(int(i), wiersz);
    }
}

std::optional<Odczytany> WierszeOdczytane::odczyt(const QString& polaczenie, const QString& tabela, qint64 id) const {
    if (!baza_.isOpen() || baza_.connectionName() != polaczenie || tabela_.compare(tabela, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    for (qsizetype i = 0; i < wiersze_.size(); ++i) {
        const Row& w = wiersze_[i];
        if (!w.has(Wiersz) || w.value(Wiersz).toLongLong() != id) continue;
        Odczytany o{w, chwile_[i], podpisy_, {}, razem_};
        for (const PolaWierszy& p : pola_)
            if (p.kolumnaKlucza.isEmpty() || (w.has(p.kolumnaKlucza) && rowne(w.value(p.kolumnaKlucza), p.klucz)))
                o.pola.insert(p.pola);
        return o;
    }
    return std::nullopt;
}

// The correction refused within the innermost save that repeats itself, for it to show.
void Przechwycono(OdmowaPoprawki o) { ponawiane().last()->odmowa_ = std::move(o); }

namespace {

// A tick as stored: "T", a true flag, a number other than 0.
QString tekstZaznaczenia(const QVariant& v) {
    double d = 0;
    const QString t = v.toString().trimmed();
    const bool tak = liczba(v, d) ? d != 0
                                  : t.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0 ||
                                        t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1");
    return tak ? QStringLiteral("zaznaczone") : QStringLiteral("niezaznaczone");
}

const QString TekstZmiany = QStringLiteral("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy.");

// The refusal of the rows refused: within a save that repeats itself, handed to it and
// raised as an error its handlers show nothing of; outside one, raised with the whole text,
// which its handler shows, the stored values the ones a second save compares with.
[[noreturn]] void odmow(const Database& baza, QList<OdmowaWiersza> wiersze) {
    OdmowaPoprawki o{baza.connectionName(), std::move(wiersze)};
    if (!ponawiane().isEmpty()) {
        Przechwycono(std::move(o));
        Blad b(nr::ZmienionyRekord, TekstZmiany);
        b.pokazujeWywolujacy = true;
        throw b;
    }
    QString t = OpisOdmowyPoprawki(o);
    if (!o.usuniety()) {
        t += QStringLiteral("\n\nNic nie zapisano; wpisane wartości zostają w ramce. Ponowne naciśnięcie Zapisz zapisze je w "
                            "miejsce zapisanych.");
        PokazanoOdmowe(o);
    }
    throw Blad(nr::ZmienionyRekord, t);
}

// The correction of the rows found by `kolumna` (the row's identity when empty) holding
// `wartoscKlucza`: read, compared each with what this workstation knows of it, then
// written. A refusal lists every row found, each with what it would have been written.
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
        ZapisRazem wiersze;
        if (teraz.isEmpty()) {
            wiersze.wiersze << OdmowaWiersza{tabela, kolumna.isEmpty() ? wartoscKlucza.toLongLong() : -1, true, {}, wartosci, {}, {}};
            wiersze.odmowa = true;
        }
        QList<std::pair<Klucz, Odczytany>> zapisane;
        for (const Row& w : teraz) {
            const Klucz k = klucz(baza.connectionName(), tabela, w.value(Wiersz).toLongLong());
            const std::optional<Odczytany> przed = znany(k, tabela);
            // The stored row is as this workstation knows it when each column this save
            // writes holds what it knows, or what this save writes anyway.
            const auto jakZnany = [&](const Odczytany& o) {
                for (auto it = wartosci.cbegin(); it != wartosci.cend(); ++it) {
                    if (!o.wiersz.has(it.key())) continue;
                    const QVariant zapisany = wartoscWiersza(w, it.key());
                    if (!rowne(zapisany, o.wiersz.value(it.key())) && !rowne(zapisany, it.value())) return false;
                }
                return true;
            };
            const Odczytany opis = przed.value_or(Odczytany{});
            wiersze.wiersze << OdmowaWiersza{tabela, k.id, false, w, wartosci, opis.podpisy, opis.pola, opis.razem};
            if (przed && !jakZnany(*przed)) wiersze.odmowa = true;
            zapisane.append({k, opis});
        }
        // Within a save of several rows as one, gathered with the other rows, and not
        // written when refused.
        if (!zbierane().isEmpty()) {
            zbierane().last()->wiersze << wiersze.wiersze;
            zbierane().last()->odmowa |= wiersze.odmowa;
            if (wiersze.odmowa) return;
        } else if (wiersze.odmowa) {
            odmow(baza, wiersze.wiersze);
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
        // What is stored now is, once committed, this workstation's own read of the rows:
        // the next save of the frame compares with what this one wrote, never again with
        // what was read before it. The columns it did not write keep what was known of them
        // (another workstation's values of them, met here unseen, are not taken as seen), and
        // a column the list does not read stays one no save compares.
        for (qsizetype i = 0; i < teraz.size(); ++i) {
            const Row& znanyPrzed = zapisane[i].second.wiersz;
            QSqlRecord r = (znanyPrzed.count() > 0 ? znanyPrzed : teraz[i]).record();
            for (auto it = wartosci.cbegin(); it != wartosci.cend(); ++it)
                if (const int k = r.indexOf(it.key()); k >= 0) r.setValue(k, it.value());
            const Klucz k = zapisane[i].first;
            const Odczytany o{Row(r), ChwilaOdczytu(), zapisane[i].second.podpisy, zapisane[i].second.pola, zapisane[i].second.razem};
            baza.poZatwierdzeniuTransakcji([k, o] {
                pokazane().insert(k, o);
                ++zapisanePoprawki;
            });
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

void ZapiszRazem(const Database& baza, const std::function<void()>& zapisy) {
    baza.transaction([&] {
        // Within another such save the rows are that one's.
        if (!zbierane().isEmpty()) return zapisy();
        ZapisRazem wiersze;
        zbierane().append(&wiersze);
        {
            const auto koniec = qScopeGuard([] { zbierane().removeLast(); });
            zapisy();
        }
        if (wiersze.odmowa) odmow(baza, wiersze.wiersze);
    });
}

std::optional<Row> ZnanyWiersz(const Database& baza, const QString& tabela, qint64 id) {
    const auto o = znany(klucz(baza.connectionName(), tabela, id), tabela);
    if (!o) return std::nullopt;
    return o->wiersz;
}

bool OdmowaPoprawki::usuniety() const {
    return std::any_of(wiersze.cbegin(), wiersze.cend(), [](const OdmowaWiersza& w) { return w.usuniety; });
}

void PokazanoOdmowe(const OdmowaPoprawki& o) {
    for (const OdmowaWiersza& w : o.wiersze)
        if (!w.usuniety) pokazane().insert(klucz(o.polaczenie, w.tabela, w.id), {w.zapisany, ChwilaOdczytu(), w.podpisy, w.pola, w.razem});
    // The lists show what is stored (a holder may go or come as one shows it).
    for (const OdmowaWiersza& w : o.wiersze) {
        if (w.usuniety || !w.zapisany.has(Wiersz)) continue;
        for (const int znak : zrodla().keys()) {
            const auto it = zrodla().constFind(znak);
            if (it == zrodla().constEnd()) continue;
            const auto ponownie = it->ponownie;
            ponownie(o.polaczenie, w.tabela, w.zapisany);
        }
    }
}

quint64 ZapisanePoprawki() { return zapisanePoprawki; }

PrzechwytOdmowy::PrzechwytOdmowy() { ponawiane().append(this); }

PrzechwytOdmowy::~PrzechwytOdmowy() { ponawiane().removeOne(this); }

void ustawWidokOdmowyPoprawki(const WidokOdmowyPoprawki* widok) { widokOdmowy = widok; }

QString OpisOdmowyPoprawki(const OdmowaPoprawki& o) {
    if (o.usuniety())
        return TekstZmiany + QStringLiteral("\n\nZapis usunięto tam: nie ma go już w bazie i wpisanych wartości nie można w nim "
                                            "zapisać. Zostają one w ramce; zamknij ją przyciskiem Anuluj.");
    // Without the desktop's view: the list's caption, else the column's name.
    const auto opisListy = [](const OdmowaWiersza& w, const QString& kolumna) {
        const auto lista = w.podpisy.constFind(kolumna.toLower());
        if (lista == w.podpisy.constEnd()) return OpisKolumny{kolumna, {}, false, false, {}};
        return OpisKolumny{*lista, {}, lista->isEmpty(), false, {}};
    };
    struct Roznica {
        OpisKolumny p;
        QString wartosci;
    };
    QList<Roznica> lista;
    for (const OdmowaWiersza& w : o.wiersze)
        for (auto it = w.wpisane.cbegin(); it != w.wpisane.cend(); ++it) {
            const QVariant zapisany = wartoscWiersza(w.zapisany, it.key());
            if (rowne(zapisany, it.value())) continue;
            // A column read with another (the age's text with the age): the other's line tells
            // it where the other differs too, else it is told under the other's name.
            QString kolumna = it.key();
            if (const QString z = w.razem.value(kolumna.toLower()); !z.isEmpty()) {
                bool rozna = false;
                for (auto j = w.wpisane.cbegin(); j != w.wpisane.cend(); ++j)
                    if (j.key().compare(z, Qt::CaseInsensitive) == 0) {
                        rozna = !rowne(wartoscWiersza(w.zapisany, j.key()), j.value());
                        kolumna = j.key();
                    }
                if (rozna) continue;
                if (kolumna == it.key()) kolumna = z;
            }
            const OpisKolumny p = widokOdmowy ? widokOdmowy->kolumna(w, kolumna, it.value()) : opisListy(w, kolumna);
            if (p.ukryte) continue;
            const auto tekst = [&](const QVariant& v) {
                if (p.zaznaczenie) return tekstZaznaczenia(v);
                if (p.opcja)
                    if (const QString o = p.opcja(v.toString()); !o.isEmpty()) return QStringLiteral("„%1”").arg(o);
                return tekstWartosci(v);
            };
            const Roznica r{p, QStringLiteral("zapisano %1, wpisano %2").arg(tekst(zapisany), tekst(it.value()))};
            // each field once: one box, or one caption with the same values, one line
            const bool jest = std::any_of(lista.cbegin(), lista.cend(), [&](const Roznica& q) {
                return (r.p.pole && q.p.pole == r.p.pole) ||
                       (q.p.podpis == r.p.podpis && q.p.naglowek == r.p.naglowek && q.wartosci == r.wartosci);
            });
            if (!jest) lista << r;
        }
    // In the order the clerk reads the window; the fields of no known place after them.
    std::stable_sort(lista.begin(), lista.end(), [](const Roznica& a, const Roznica& b) {
        const auto miejsce = [](const Roznica& r) { return r.p.miejsce < 0 ? std::numeric_limits<int>::max() : r.p.miejsce; };
        return miejsce(a) < miejsce(b);
    });
    // Two lines of one caption (the seat's and the keeper's "Miejscowość") are told apart by
    // the heading of the section or frame each box stands in, where the headings differ.
    QStringList roznice;
    for (const Roznica& r : lista) {
        QString podpis = r.p.podpis;
        QStringList naglowki;
        for (const Roznica& inna : lista)
            if (inna.p.podpis == podpis) naglowki << inna.p.naglowek;
        const QString& naglowek = r.p.naglowek;
        if (naglowki.size() > 1 && !naglowek.isEmpty() && naglowki.count(naglowek) == 1)
            podpis = QStringLiteral("%1 (%2)").arg(podpis, naglowek);
        roznice << QStringLiteral("%1: %2").arg(podpis, r.wartosci);
    }
    QString t = TekstZmiany;
    if (!roznice.isEmpty()) t += QStringLiteral("\n\nZapisane teraz wartości i wpisane tutaj:\n") + roznice.join(u'\n');
    return t;
}

}  // namespace tavrel::sql
