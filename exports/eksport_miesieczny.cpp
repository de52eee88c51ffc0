#include "exports/eksport_miesieczny.h"

#include "core/archiwum.h"
#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "db/naglowki.h"
#include "core/poczta.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/cattle/plik_partii_serologii.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <climits>
#include <optional>

namespace tavrel::eksport {

namespace {

const QString Tytul = QStringLiteral("Wysyłanie!");
const QString Filtry = QStringLiteral("All Files (*.*)|*.*|Plik tekstowy (*.txt)|*.txt");

QString mm(const QDate& d) { return d.toString(QStringLiteral("MM")); }
QString yyyy(const QDate& d) { return d.toString(QStringLiteral("yyyy")); }

QString wartosc(const sql::Row& r, const QString& kolumna) {
    if (kolumna.isEmpty()) return {};
    // A carriage return or a tab would split or shift the line; a lone line feed stays, as
    // the office's reader ends a line only at CR LF (a remark typed over two lines).
    return wymiana::WartoscPola(wymiana::TekstPola(r, kolumna), wymiana::PodzialWartosci::TylkoCr);
}

QString linia(const sql::Row& r, const QStringList& pola) {
    QString l;
    for (const QString& p : pola) l += wartosc(r, p) + wymiana::Separator;
    return l;
}

QString znacznik(const QString& tabela) { return u'[' + tabela + u']'; }

// The herd numbers of the month's herd seats by their PartiaG, to name a sample by its herd.
using Siedziby = QHash<QString, QString>;

// What a row of a section stands for, as the clerk knows it: a sample by its number (after
// its herd seat's, when its line holds the seat), a herd seat by its number, a batch by its own.
QString rekord(const sql::Row& r, const Siedziby& siedziby) {
    const auto t = [&r](const char* k) { return r.has(QLatin1String(k)) ? r.text(QLatin1String(k)).trimmed() : QString(); };
    if (!t("NrProbki").isEmpty()) {
        const QString nrGospod = siedziby.value(t("PartiaG"));
        return (nrGospod.isEmpty() ? QString() : QStringLiteral("siedziba stada ") + nrGospod + QStringLiteral(", ")) +
               QStringLiteral("próbka nr ") + t("NrProbki");
    }
    if (!t("NrGospod").isEmpty()) return QStringLiteral("siedziba stada ") + t("NrGospod");
    if (!t("Partia").isEmpty()) return QStringLiteral("partia ") + t("Partia");
    return {};
}


QList<sql::Row> wiersze(const sql::Database& baza, const QString& tabela) {
    return baza.select(QStringLiteral("SELECT * FROM ") + sql::Database::q(tabela) + QStringLiteral(" ORDER BY ") +
                       baza.id());
}

// The lines of a section: its opening line (given) and one line per row, the progress told.
void sekcja(wymiana::Linie& out, const QString& otwarcie, const QString& tabela, const QList<const sql::Row*>& rows,
            const QStringList& pola, const Postep& p, const Siedziby& siedziby) {
    if (rows.isEmpty()) return;
    // The file's first line stands for the district, its town as the district register has it.
    if (out.isEmpty() && tabela == QLatin1String("Partia"))
        out.dopisz(otwarcie, {QStringLiteral("powiat ") + otwarcie.section(wymiana::Separator, 1, 1),
                              {QString(), QString(), db::NaglowekPola(QStringLiteral("Miasto"))}});
    else
        out << otwarcie;
    if (p.tabela) p.tabela(tabela, int(rows.size()));
    const QStringList nazwy = db::NaglowkiPol(pola);
    int n = 0;
    for (const sql::Row* r : rows) {
        if (p.wiersz) p.wiersz(++n);
        out.dopisz(linia(*r, pola), {rekord(*r, siedziby), nazwy});
    }
}

QList<const sql::Row*> wskazniki(const QList<sql::Row>& rows) {
    QList<const sql::Row*> w;
    w.reserve(rows.size());
    for (const sql::Row& r : rows) w << &r;
    return w;
}

std::optional<qint64> klucz(const sql::Row& r, const QString& kolumna) {
    const QVariant v = r.value(kolumna);
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toLongLong();
}

// Rows in ascending order of a number column, a missing number first, ties in stored order.
void rosnaco(QList<const sql::Row*>& rows, const QString& kolumna) {
    std::stable_sort(rows.begin(), rows.end(), [&](const sql::Row* a, const sql::Row* b) {
        return klucz(*a, kolumna).value_or(LLONG_MIN) < klucz(*b, kolumna).value_or(LLONG_MIN);
    });
}

void grupowany(wymiana::Linie& out, const sql::Database& baza, const Deklaracja& d, const QString& naglowek,
               const Postep& p, const Siedziby& numery) {
    const Sekcja& sp = d.sekcje.at(0);
    const Sekcja& sg = d.sekcje.at(1);
    const Sekcja& sb = d.sekcje.at(2);
    const QList<sql::Row> partie = wiersze(baza, sp.tabela);
    const QList<sql::Row> siedziby = wiersze(baza, sg.tabela);
    const QList<sql::Row> probki = wiersze(baza, sb.tabela);

    if (p.tabela) p.tabela(sp.tabela, -1);
    sekcja(out, naglowek, sp.tabela, wskazniki(partie), sp.pola, p, numery);

    QHash<qint64, QList<const sql::Row*>> siedzibyPartii;
    for (const sql::Row& s : siedziby)
        if (const auto k = klucz(s, QStringLiteral("Partia"))) siedzibyPartii[*k] << &s;
    QHash<qint64, QList<const sql::Row*>> probkiSiedziby;
    for (const sql::Row& b : probki)
        if (const auto k = klucz(b, QStringLiteral("PartiaG"))) probkiSiedziby[*k] << &b;

    if (p.tabela) p.tabela(sg.tabela, -1);
    for (const sql::Row& partia : partie)
        if (const auto k = klucz(partia, QStringLiteral("Partia")))
            sekcja(out, znacznik(sg.tabela), sg.tabela, siedzibyPartii.value(*k), sg.pola, p, numery);

    if (p.tabela) p.tabela(sb.tabela, -1);
    for (const sql::Row& partia : partie) {
        const auto k = klucz(partia, QStringLiteral("Partia"));
        if (!k) continue;
        QList<const sql::Row*> jego = siedzibyPartii.value(*k);
        rosnaco(jego, QStringLiteral("PartiaG"));
        for (const sql::Row* s : jego) {
            const auto id = klucz(*s, QStringLiteral("PartiaG"));
            if (!id) continue;
            QList<const sql::Row*> swoje = probkiSiedziby.value(*id);
            rosnaco(swoje, QStringLiteral("NrProbki"));
            sekcja(out, znacznik(sb.tabela), sb.tabela, swoje, sb.pola, p, numery);
        }
    }
}

// The main window's waiting and progress frames and the hourglass, for as long as the
// object lives (or until ukryj()).
class Ramki {
public:
    Ramki() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (QWidget* okno = g().OknoGlowne) {
            czekaj = okno->findChild<QWidget*>(QStringLiteral("FrameCzekaj"));
            doDad = okno->findChild<QWidget*>(QStringLiteral("FrameDoDAD"));
            tab = okno->findChild<QLabel*>(QStringLiteral("LabTab"));
            il = okno->findChild<QLabel*>(QStringLiteral("LabIl"));
            pasek = okno->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
            if (auto* l = okno->findChild<QLabel*>(QStringLiteral("LabelPrCz")))
                l->setText(QStringLiteral("Przetwarzanie danych. Proszę czekać ..."));
        }
        for (QWidget* w : {czekaj, doDad})
            if (w) {
                w->show();
                w->raise();
            }
        odswiez();
    }
    ~Ramki() { ukryj(); }
    void ukryj() {
        if (!widoczne) return;
        widoczne = false;
        for (QWidget* w : {czekaj, doDad})
            if (w) w->hide();
        QApplication::restoreOverrideCursor();
    }
    Postep postep() {
        return {[this](const QString& t, int n) {
                    if (tab) tab->setText(n < 0 ? t : t + QStringLiteral(" (") + QString::number(n) + u')');
                    if (n < 0) {
                        if (il) il->setText(QStringLiteral("0"));
                    } else if (pasek) {
                        pasek->setRange(0, std::max(n, 1));
                        pasek->setValue(0);
                    }
                    odswiez();
                },
                [this](int w) {
                    if (il) il->setText(QString::number(w));
                    if (pasek) pasek->setValue(w);
                    // Repainting after every row would cost more than the writing itself.
                    if (w % 50 == 0) odswiez();
                }};
    }
    static void odswiez() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

private:
    QWidget* czekaj = nullptr;
    QWidget* doDad = nullptr;
    QLabel* tab = nullptr;
    QLabel* il = nullptr;
    QProgressBar* pasek = nullptr;
    bool widoczne = true;
};

// The current folder as it was, back at every end (the save dialog may move it).
struct BiezacyFolder {
    QString folder = QDir::currentPath();
    ~BiezacyFolder() { QDir::setCurrent(folder); }
};

// The archive of the file; nothing when none was made (the archiver's box, or this one, has
// said so): the plain file is then neither offered nor mailed in its place.
std::optional<QString> spakowany(const QString& plik) {
    try {
        const QString archiwum = SzyfrujPlik(plik);
        if (archiwum != plik) return archiwum;
    } catch (const Blad&) {
        return std::nullopt;  // its box has been shown
    }
    PokazKomunikat(QStringLiteral("Plik nie został spakowany i nie zostanie wysłany:\n") + plik,
                   QStringLiteral("EKSPORT DO PLIKU"), msg::Icon::Information);
    return std::nullopt;
}

}  // namespace

QString Miasto(const sql::Database& stale, const QString& kodPiw) {
    if (!stale.isOpen()) return {};
    const auto r = stale.first(QStringLiteral("SELECT Miasto FROM PIW WHERE IDPIW = ?"), {kodPiw});
    return r ? r->text(QStringLiteral("Miasto")) : QString();
}

QString NazwaPliku(const Deklaracja& d, const QString& kodPiw, const QString& miasto, const QDate& robocza) {
    return QStringLiteral("PIW") + kodPiw + u'-' + miasto + u'_' + d.nazwa + QStringLiteral("_Miesiac_") + mm(robocza) +
           u'-' + yyyy(robocza);
}

QString Temat(const Deklaracja& d, const QDate& robocza) {
    return d.temat + QStringLiteral(" - Dane za okres ") + yyyy(robocza) + u'-' + mm(robocza);
}

wymiana::Linie Linie(const sql::Database& baza, const Deklaracja& d, const QString& kodPiw, const QString& miasto,
                     const QDate& robocza, const Postep& postep) {
    const QString naglowek = QStringLiteral("[Partia]|") + kodPiw + u'|' + miasto + u'|' + mm(robocza) + u'|' +
                             d.znacznik + u'|';
    wymiana::Linie out;
    baza.snapshot([&] {
        Siedziby numery;
        if (std::any_of(d.sekcje.cbegin(), d.sekcje.cend(), [](const Sekcja& s) { return s.tabela == QLatin1String("PartiaG"); }))
            for (const sql::Row& r : baza.select(QStringLiteral("SELECT PartiaG, NrGospod FROM PartiaG")))
                numery.insert(r.text(QStringLiteral("PartiaG")), r.text(QStringLiteral("NrGospod")).trimmed());
        if (d.uklad == Uklad::Grupowany) {
            grupowany(out, baza, d, naglowek, postep, numery);
            return;
        }
        for (const Sekcja& s : d.sekcje) {
            if (postep.tabela) postep.tabela(s.tabela, -1);
            const QList<sql::Row> rows = wiersze(baza, s.tabela);
            sekcja(out, out.isEmpty() && s.tabela == QLatin1String("Partia") ? naglowek : znacznik(s.tabela), s.tabela,
                   wskazniki(rows), s.pola, postep, numery);
        }
    });
    return out;
}

bool SprPusteProbki() {
    db::Czekaj c(QStringLiteral("Sprawdzanie wyników. Proszę czekać ..."));
    try {
        return wspolne::SprawdzBledneProbki(g().BazaProgramu);
    } catch (const Blad& b) {
        // A check that could not be made lets nothing out.
        wymiana::PokazBladEksportu(b);
        return false;
    }
}

void Eksportuj(const Deklaracja& d) {
    const db::Okres o = db::OkresRoboczy();
    if (!d.pytanie.isEmpty() &&
        !Pytanie(QStringLiteral("Czy wysłać dane (") + d.pytanie + u' ' + o.miesiac + u' ' + yyyy(o.data) +
                     QStringLiteral(") do DAD?"),
                 Tytul))
        return;
    {
        db::Klepsydra k;
        // A month the chain could not open ends here: BazaProgramu may still be another
        // programme's database with tables of the same names.
        if (!d.lancuch(o)) return;
    }
    const sql::Database baza = g().BazaProgramu;
    try {
        if (baza.scalar(QStringLiteral("SELECT COUNT(*) FROM Partia")).toLongLong() == 0) {
            PokazInfo(QStringLiteral("Brak danych do wysyłki z modułu ") + d.modulBrakuDanych + QStringLiteral(" za m-c ") +
                          o.miesiac + u'!',
                      QStringLiteral("INFORMACJA"));
            return;
        }
    } catch (const Blad& b) {
        wymiana::PokazBladEksportu(b);
        return;
    }

    BiezacyFolder folder;
    try {
        if (d.sprawdz && !d.sprawdz()) return;
        const QString miasto = Miasto(g().BazaStale, o.kodPiw);
        const QString dzien = wymiana::UtworzFolderDnia(QDate::currentDate());
        const auto sciezka =
            wymiana::WybierzZapis(g().OknoGlowne, dzien + NazwaPliku(d, o.kodPiw, miasto, o.data), {Filtry, 2});
        if (!sciezka) return;
        const bool pakuj = wymiana::Szyfrowanie();
        QString plik = *sciezka;
        {
            Ramki ramki;
            const wymiana::Linie linie = Linie(baza, d, o.kodPiw, miasto, o.data, ramki.postep());
            wymiana::ZapiszLinie(plik, linie);
            Ramki::odswiez();
            if (pakuj && !d.pakujPoRamkach) {
                const auto a = spakowany(plik);
                if (!a) return;
                plik = *a;
                Ramki::odswiez();
            }
        }
        if (pakuj && d.pakujPoRamkach) {
            const auto a = spakowany(plik);
            if (!a) return;
            plik = *a;
        }
        QString adresat = EtykietaGlowna(QStringLiteral("LabelMailDAD"));
        if (adresat.isEmpty()) adresat = AdresZastepczy;
        // "Spakowano" only over an archive that is there; an unpacked file is said where it lies.
        const bool archiwum = pakuj && plik != *sciezka && QFileInfo::exists(plik);
        const QString gotowy = archiwum ? d.gotowy : NiespakowanyGotowy;
        if (!Pytanie(gotowy + plik + QStringLiteral("!\nCzy wysłać teraz?"), Tytul)) return;
        Send_Mail(adresat, Temat(d, o.data), QStringLiteral(" "), plik);
    } catch (const Blad& b) {
        wymiana::PokazBladEksportu(b);
    }
}

}  // namespace tavrel::eksport
