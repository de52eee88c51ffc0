#include "platform/sql/poprawki.h"

#include "platform/sql/rodzaj_czynnosci.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/podpis_pola.h"
#include "platform/desktop/pola/wybor_opcji.h"
#include "platform/desktop/klawisze/zmiany_ramek.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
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
        if (auto o = z(k.polaczenie, tabela, k.id); o && (!najnowszy || o->kiedy > najnowszy->kiedy)) najnowszy = std::move(o);
    if (!najnowszy) {
        pokazane().remove(k);
        return std::nullopt;
    }
    const auto it = pokazane().find(k);
    if (it == pokazane().end()) return najnowszy;
    if (it->kiedy > najnowszy->kiedy) return Odczytany{it->wiersz, it->kiedy, najnowszy->podpisy, najnowszy->pola};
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

// The saves repeating themselves now running, the innermost last: the correction refused
// within it, for it to show once it has ended.
QList<std::optional<OdmowaPoprawki>>& ponawiane() {
    static QList<std::optional<OdmowaPoprawki>> p;
    return p;
}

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

void WierszeOdczytane::ustawPola(const QList<std::pair<QString, QWidget*>>& pola, const QString& kolumnaKlucza,
                                 const QVariant& klucz) {
    PolaWierszy p{kolumnaKlucza, klucz, {}};
    for (const auto& [kolumna, pole] : pola) p.pola.insert(kolumna.toLower(), pole);
    pola_.removeIf([&](const PolaWierszy& q) {
        return q.kolumnaKlucza.compare(kolumnaKlucza, Qt::CaseInsensitive) == 0 && q.klucz == klucz;
    });
    pola_ << p;
}

std::optional<Odczytany> WierszeOdczytane::odczyt(const QString& polaczenie, const QString& tabela, qint64 id) const {
    if (!baza_.isOpen() || baza_.connectionName() != polaczenie || tabela_.compare(tabela, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    for (qsizetype i = 0; i < wiersze_.size(); ++i) {
        const Row& w = wiersze_[i];
        if (!w.has(Wiersz) || w.value(Wiersz).toLongLong() != id) continue;
        Odczytany o{w, chwile_[i], podpisy_, {}};
        for (const PolaWierszy& p : pola_)
            if (p.kolumnaKlucza.isEmpty() || (w.has(p.kolumnaKlucza) && rowne(w.value(p.kolumnaKlucza), p.klucz)))
                o.pola.insert(p.pola);
        return o;
    }
    return std::nullopt;
}


namespace {

// The box of the open windows named after `kolumna` (TextMailDAD for MailDAD), in the
// active window first; or of the active window alone.
QWidget* poleKolumny(const QString& kolumna, bool tylkoAktywne = false) {
    QList<QWidget*> okna;
    if (QWidget* w = QApplication::activeWindow()) okna << w;
    if (QWidget* f = QApplication::focusWidget(); f && !tylkoAktywne) okna << f->window();
    if (!tylkoAktywne)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) okna << w;
    for (QWidget* okno : okna)
        for (QWidget* w : okno->findChildren<QWidget*>())
            if (KolumnaZNazwyPola(w->objectName()).compare(kolumna, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

// The box of the window saving (the active one) that shows the text `wpisane` the save
// writes, when exactly one does: a line or list box holding it, or a checked option whose
// caption it is (its frame then stands for the column). A column the window shows under
// another name (Ulica in the box captioned "Adres") is so found by what the clerk typed.
const QWidget* poleZWartoscia(const QVariant& wpisane) {
    const QString t = wpisane.toString().trimmed();
    QWidget* okno = QApplication::activeWindow();
    if (t.isEmpty() || !okno) return nullptr;
    const QWidget* znalezione = nullptr;
    int ile = 0;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        QString pokazane;
        const QWidget* pole = w;
        if (auto* e = qobject_cast<QLineEdit*>(w)) pokazane = e->text();
        else if (auto* c = qobject_cast<QComboBox*>(w)) pokazane = c->currentText();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) pokazane = p->toPlainText();
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable() && b->isChecked() && b->autoExclusive()) {
            pokazane = b->text().remove(u'&');
            pole = qobject_cast<QGroupBox*>(b->parentWidget());
        }
        if (!pole || pokazane.trimmed() != t) continue;
        // a combo box's own line edit is the combo box
        if (qobject_cast<QComboBox*>(w->parentWidget()) && qobject_cast<QLineEdit*>(w)) continue;
        znalezione = pole;
        ++ile;
    }
    return ile == 1 ? znalezione : nullptr;
}

// A frame's title as the clerk reads it, without its accelerator mark and closing colon.
QString tytulRamki(const QGroupBox* g) {
    QString t = g->title();
    t.remove(u'&');
    t = t.trimmed();
    if (t.endsWith(u':')) t.chop(1);
    return t.trimmed();
}

// How the clerk knows a column of a refused row: by the caption of the box the window shows
// it in (the window's own box for it, else a box of the window saving named after it, else
// its one box that shows what was typed, else the list's caption, else a box of another
// open window named after it), never by the column's
// name; a tick box's values as ticked or not; a value shown as a choice among option
// buttons (a frame the window gave, or the frame of the option checked) by the frame's
// title and each value by its option's caption. A column its list captions empty (a
// password's code) is not shown.
struct PoleOdmowy {
    QString podpis;
    bool ukryte = false;
    bool zaznaczenie = false;
    const QWidget* wybor = nullptr;  // the frame of option buttons that shows the values
    const QWidget* pole = nullptr;   // the box the caption is that of
};

PoleOdmowy poleOdmowy(const OdmowaWiersza& w, const QString& kolumna, const QVariant& wpisane) {
    const QString k = kolumna.toLower();
    const auto lista = w.podpisy.constFind(k);
    if (lista != w.podpisy.constEnd() && lista->isEmpty()) return {{}, true};
    const auto zPola = [](const QWidget* pole) -> std::optional<PoleOdmowy> {
        if (!pole) return std::nullopt;
        if (const auto* ramka = qobject_cast<const QGroupBox*>(pole)) {
            const QString t = tytulRamki(ramka);
            if (t.isEmpty()) return std::nullopt;
            return PoleOdmowy{t, false, false, RamkaOpcji(ramka) ? ramka : nullptr, ramka};
        }
        const QString p = PodpisWOknie(pole);
        if (p.isEmpty()) return std::nullopt;
        const auto* przycisk = qobject_cast<const QAbstractButton*>(pole);
        return PoleOdmowy{p, false, przycisk && przycisk->isCheckable(), nullptr, pole};
    };
    if (auto p = zPola(qobject_cast<const QWidget*>(w.pola.value(k).data()))) return *p;
    if (auto p = zPola(poleKolumny(kolumna, true))) return *p;
    if (auto p = zPola(poleZWartoscia(wpisane))) return *p;
    // The list's caption: the box named after the column, in any open window, stands where
    // the clerk reads it (its section's heading tells two alike apart).
    if (lista != w.podpisy.constEnd()) return {*lista, false, false, nullptr, poleKolumny(kolumna)};
    if (auto p = zPola(poleKolumny(kolumna))) return *p;
    return {kolumna};
}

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
const QString PytanieNadpisania =
    QStringLiteral("\n\nCzy zapisać wpisane tutaj wartości w miejsce zapisanych?\n"
                   "Tak: wpisane wartości zastąpią zapisane.\n"
                   "Nie: nic nie zostanie zapisane, wpisane wartości zostają w ramce do ponownego zapisu.");

// The clerk has seen the stored values: a second save compares with them.
void pokazano(const OdmowaPoprawki& o) {
    for (const OdmowaWiersza& w : o.wiersze)
        if (!w.usuniety) pokazane().insert(klucz(o.polaczenie, w.tabela, w.id), {w.zapisany, ChwilaOdczytu(), w.podpisy, w.pola});
}

// The refusal of the rows refused: within a save that repeats itself, handed to it and
// raised as an error its handlers show nothing of; outside one, raised with the whole text,
// which its handler shows, the stored values the ones a second save compares with.
[[noreturn]] void odmow(const Database& baza, QList<OdmowaWiersza> wiersze) {
    OdmowaPoprawki o{baza.connectionName(), std::move(wiersze)};
    if (!ponawiane().isEmpty()) {
        ponawiane().last() = o;
        Blad b(nr::ZmienionyRekord, TekstZmiany);
        b.pokazujeWywolujacy = true;
        throw b;
    }
    QString t = TekstOdmowyPoprawki(o);
    if (!o.usuniety()) {
        t.chop(PytanieNadpisania.size());
        t += QStringLiteral("\n\nNic nie zapisano; wpisane wartości zostają w ramce. Ponowne naciśnięcie Zapisz zapisze je w "
                            "miejsce zapisanych.");
        pokazano(o);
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
            wiersze.wiersze << OdmowaWiersza{tabela, k.id, false, w, wartosci, opis.podpisy, opis.pola};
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
            const Odczytany o{Row(r), ChwilaOdczytu(), zapisane[i].second.podpisy, zapisane[i].second.pola};
            baza.poZatwierdzeniuTransakcji([k, o] {
                pokazane().insert(k, o);
                ++zapisanePoprawki;
            });
        }
    });
    return ile;
}

// The title of the refusal's box: that of the window saving, else "ZAPIS".
QString tytulOkna(const QWidget* okno) {
    const QWidget* w = okno ? okno->window() : QApplication::activeWindow();
    const QString t = w ? w->windowTitle().trimmed() : QString();
    return t.isEmpty() ? QStringLiteral("ZAPIS") : t;
}

// The refusal's box: whether the clerk chose to save over the stored values.
bool zapytaj(const OdmowaPoprawki& o, const QWidget* okno) {
    const QString tytul = tytulOkna(okno);
    if (o.usuniety()) {
        msg::ask({tytul, TekstOdmowyPoprawki(o), msg::Icon::Warning});
        return false;
    }
    const msg::Answer a = msg::ask({tytul, TekstOdmowyPoprawki(o), msg::Icon::Warning, msg::Buttons::YesNo, msg::Answer::No});
    pokazano(o);
    return a == msg::Answer::Yes;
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

QString TekstOdmowyPoprawki(const OdmowaPoprawki& o) {
    if (o.usuniety())
        return TekstZmiany + QStringLiteral("\n\nZapis usunięto tam: nie ma go już w bazie i wpisanych wartości nie można w nim "
                                            "zapisać. Zostają one w ramce; zamknij ją przyciskiem Anuluj.");
    struct Roznica {
        PoleOdmowy p;
        QString wartosci;
    };
    QList<Roznica> lista;
    for (const OdmowaWiersza& w : o.wiersze)
        for (auto it = w.wpisane.cbegin(); it != w.wpisane.cend(); ++it) {
            const QVariant zapisany = wartoscWiersza(w.zapisany, it.key());
            if (rowne(zapisany, it.value())) continue;
            const PoleOdmowy p = poleOdmowy(w, it.key(), it.value());
            if (p.ukryte) continue;
            const auto tekst = [&](const QVariant& v) {
                if (p.zaznaczenie) return tekstZaznaczenia(v);
                if (p.wybor)
                    if (const QString o = TekstOpcji(p.wybor, v.toString()); !o.isEmpty()) return QStringLiteral("„%1”").arg(o);
                return tekstWartosci(v);
            };
            lista << Roznica{p, QStringLiteral("zapisano %1, wpisano %2").arg(tekst(zapisany), tekst(it.value()))};
        }
    // Two lines of one caption (the seat's and the keeper's "Miejscowość") are told apart by
    // the heading of the section or frame each box stands in, where the headings differ.
    QStringList roznice;
    for (const Roznica& r : lista) {
        QString podpis = r.p.podpis;
        QStringList naglowki;
        for (const Roznica& inna : lista)
            if (inna.p.podpis == podpis) naglowki << NaglowekSekcji(inna.p.pole);
        const QString naglowek = NaglowekSekcji(r.p.pole);
        if (naglowki.size() > 1 && !naglowek.isEmpty() && naglowki.count(naglowek) == 1)
            podpis = QStringLiteral("%1 (%2)").arg(podpis, naglowek);
        roznice << QStringLiteral("%1: %2").arg(podpis, r.wartosci);
    }
    QString t = TekstZmiany;
    if (!roznice.isEmpty()) t += QStringLiteral("\n\nZapisane teraz wartości i wpisane tutaj:\n") + roznice.join(u'\n');
    return t + PytanieNadpisania;
}

bool ZapisPonawiany(const std::function<void()>& zapis, const QWidget* okno) {
    const quint64 przed = zapisanePoprawki;
    // A frame's save writes what the clerk typed: a lost link met anywhere in it keeps it.
    const RodzajCzynnosci czynnosc(Czynnosc::Zapis);
    for (;;) {
        std::optional<OdmowaPoprawki> odmowa;
        ponawiane().append(std::nullopt);
        try {
            const auto koniec = qScopeGuard([&] { odmowa = ponawiane().takeLast(); });
            zapis();
        } catch (const Blad& b) {
            // A refusal the save left to its caller is answered here all the same.
            if (!b.pokazujeWywolujacy) throw;
        }
        if (!odmowa) {
            // What the frame holds is stored: dropping it now drops nothing typed.
            if (okno && zapisanePoprawki != przed) ZapisanoZmiany(okno);
            return true;
        }
        if (!zapytaj(*odmowa, okno)) return false;
    }
}

void PolaczZapis(QAbstractButton* przycisk, QObject* kontekst, std::function<void()> zapis) {
    QObject::connect(przycisk, &QAbstractButton::clicked, kontekst,
                     [przycisk, zapis = std::move(zapis)] { ZapisPonawiany(zapis, przycisk); });
}

}  // namespace tavrel::sql
