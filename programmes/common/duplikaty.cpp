/*
 * Checks an import file against the database before it is loaded and asks the user about each
 * entry found there. SzukajDuplikatow compares samples within their herd seat, SzukajNaglowkow
 * compares header lines by one key; both only read, and put their questions through a callback, so
 * they hold no dialog code. CzyWczytIstn and CzyWczytIstnNaglowki supply the message boxes and run
 * the scans through skanujPlik, which reads the file, handles the waiting frame and errors, and
 * returns true when the import must not start.
 */
#include "programmes/common/duplikaty.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "platform/desktop/okna/messages.h"
#include "platform/dateformat.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

namespace tavrel::wspolne {

WynikSkanu SzukajDuplikatow(const sql::Database& baza, const QStringList& linie, const UkladDuplikatow& u,
                            const std::function<bool(const Duplikat&)>& pytaj) {
    if (linie.isEmpty()) return WynikSkanu::ZlyFormat;
    // Only the first line is tested for the format, before any query is run.
    if (!wymiana::Dopelnij(linie.first(), u.separatory).startsWith(u.naglowek)) return WynikSkanu::ZlyFormat;

    // The month's samples by ear tag (letter case ignored, as the database compares), their
    // herd seats and batches: read once for the whole file.
    QHash<QString, QList<qint64>> probki;
    const QString k = sql::Database::q(u.kolumnaProbki);
    for (const sql::Row& r : baza.select(QStringLiteral("SELECT ") + k + QStringLiteral(", ") + sql::Database::q(u.kolumnaSiedziby) +
                                         QStringLiteral(" FROM Badanie ORDER BY ") + k + QStringLiteral(", ") + baza.id()))
        probki[r.value(0).toString().toLower()].append(r.value(1).toLongLong());
    QHash<qint64, sql::Row> siedziby;
    // QHash::insert would replace an earlier row, so the check keeps the first one by id when a
    // PartiaG number repeats. The batches below are read the same way.
    for (const sql::Row& r : baza.select(QStringLiteral("SELECT PartiaG, Partia, NrGospod, Wlasciciel, MiejscowoscPobr, NrPosesja "
                                                        "FROM PartiaG ORDER BY ") + baza.id()))
        if (!siedziby.contains(r.value(0).toLongLong())) siedziby.insert(r.value(0).toLongLong(), r);
    QHash<qint64, QVariant> partie;
    for (const sql::Row& r : baza.select(QStringLiteral("SELECT Partia, ") + sql::Database::q(u.kolumnaDaty) +
                                         QStringLiteral(" FROM Partia ORDER BY ") + baza.id()))
        if (!partie.contains(r.value(0).toLongLong())) partie.insert(r.value(0).toLongLong(), r.value(1));

    // Carried from line to line: a herd seat line sets it, and it holds for the sample lines after
    // it until the next seat line. The scan thus depends on the file's order.
    QString nrGospod;
    for (const QString& surowa : linie) {
        // The layout decides twice: whether a line of blanks alone counts as empty, and whether an
        // empty line is skipped or ends the scan.
        if (u.koniecPoPrzycieciu ? surowa.trimmed().isEmpty() : surowa.isEmpty()) {
            if (u.pustePomijane) continue;
            break;
        }
        const QString l = wymiana::Dopelnij(surowa, u.separatory);
        if (wymiana::Znacznik(l, u.znacznikSiedziby)) {
            nrGospod = wymiana::Pole(l, u.poleNrGospod);
            // The layout may convert the number to the form the database holds; without such a
            // function it is used as read.
            if (u.nrGospod) nrGospod = u.nrGospod(nrGospod);
            continue;
        }
        if (wymiana::Znacznik(l, u.znacznikNaglowka)) continue;
        if (u.czytana && !u.czytana(l)) continue;
        const QString kolczyk = wymiana::Pole(l, u.poleKolczyka);
        // Without this, a sample with an empty field would match the database samples whose own
        // field is empty.
        if (u.pomijajPuste && kolczyk.isEmpty()) continue;
        const auto it = probki.constFind(kolczyk.toLower());
        if (it == probki.constEnd()) continue;
        // The tag alone is not a duplicate: its seat must exist, carry the same NrGospod as the
        // current seat line, and belong to a known batch. A tag found only under another herd
        // number raises no question.
        for (qint64 partiaG : *it) {
            const auto s = siedziby.constFind(partiaG);
            if (s == siedziby.constEnd() || s->text(QStringLiteral("NrGospod")) != nrGospod) continue;
            const qint64 partia = s->value(QStringLiteral("Partia")).toLongLong();
            const auto p = partie.constFind(partia);
            if (p == partie.constEnd()) continue;
            const Duplikat d{u.poczatekPytania, u.srodekPytania, kolczyk, nrGospod, s->text(QStringLiteral("Wlasciciel")),
                             s->text(QStringLiteral("MiejscowoscPobr")), s->text(QStringLiteral("NrPosesja")),
                             QString::number(partia), DataZWartosci(*p), u.podpisDaty};
            if (!pytaj(d)) return WynikSkanu::Odmowa;
            // One question per file line is enough. If the tag stands in two matching seats, the
            // first in the list is reported and a "yes" moves on to the next line.
            break;
        }
    }
    return WynikSkanu::Dalej;
}

namespace {

// The scan of a file with the boxes both modes share: the waiting frame while it reads, the
// format warning with its middle line, an error shown as its number and description. True
// when the import must not start.
bool skanujPlik(const QString& plik, QWidget* ramkaCzekaj, const QString& liniaFormatu,
                const std::function<WynikSkanu(const QStringList&)>& skanuj) {
    auto ukryj = [&] {
        if (ramkaCzekaj) ramkaCzekaj->hide();
    };
    // The file is read before the frame appears, so a file that cannot be read brings only the
    // error box.
    try {
        const QStringList linie = wymiana::CzytajLinie(plik);
        if (ramkaCzekaj) {
            ramkaCzekaj->show();
            ramkaCzekaj->raise();
        }
        // Lets the frame paint before the scan blocks the event loop. User input is held back, so
        // no click can start another action meanwhile.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const WynikSkanu w = skanuj(linie);
        // Hidden before the format warning, so that the frame does not stay up next to it.
        // Questions asked during the scan do appear while the frame is showing.
        ukryj();
        if (w == WynikSkanu::ZlyFormat) wymiana::PokazZlyFormat(liniaFormatu);
        // A wrong format and a refusal both stop the import; only a scan that ran to its end lets
        // it start.
        return w != WynikSkanu::Dalej;
    } catch (const Blad& b) {
        ukryj();
        PokazKomunikat(NumerIOpis(b), QStringLiteral("Tavrel"));
        // An error counts as a stop too, since the check was not completed.
        return true;
    }
}

}  // namespace

bool CzyWczytIstn(const sql::Database& baza, const QString& plik, const UkladDuplikatow& u, QWidget* ramkaCzekaj) {
    return skanujPlik(plik, ramkaCzekaj, QStringLiteral("Być może plik został stworzony w starszej nieaktualnej już wersji programu! "),
                      [&](const QStringList& linie) {
                          // "No" is the preset answer, and anything except "Yes" ends the scan as
                          // a refusal.
                          return SzukajDuplikatow(baza, linie, u, [&](const Duplikat& d) {
                              return msg::ask({QStringLiteral("Kontrola poprawności!"), TekstDuplikatu(d), msg::Icon::Information,
                                               msg::Buttons::YesNo, msg::Answer::No}) == msg::Answer::Yes;
                          });
                      });
}

WynikSkanu SzukajNaglowkow(const sql::Database& baza, const QStringList& linie, const UkladNaglowkow& u,
                           const std::function<bool(const sql::Row&)>& pytaj) {
    if (linie.isEmpty() || !wymiana::Dopelnij(linie.first(), u.separatory).startsWith(u.znacznik)) return WynikSkanu::ZlyFormat;
    QHash<QString, sql::Row> wiersze;
    // Whole rows are read because the caller's question may use any column of the table.
    for (const sql::Row& r : baza.select(QStringLiteral("SELECT * FROM ") + sql::Database::q(u.tabela) +
                                         QStringLiteral(" ORDER BY ") + baza.id())) {
        const QString k = r.text(u.kolumnaKlucza);
        // The first row by id wins for a repeated key. Keys are compared with letter case here,
        // unlike the ear tags of SzukajDuplikatow.
        if (!wiersze.contains(k)) wiersze.insert(k, r);
    }
    for (const QString& surowa : linie) {
        const QString l = wymiana::Dopelnij(surowa, u.separatory);
        // Lines without the marker are passed over, empty ones included, so a blank line does not
        // end this scan and headers further down are still checked.
        if (!l.startsWith(u.znacznik)) continue;
        const auto it = wiersze.constFind(wymiana::Pole(l, u.poleKlucza));
        // An unknown key asks nothing. A key that occurs in two header lines is asked about twice.
        if (it != wiersze.constEnd() && !pytaj(*it)) return WynikSkanu::Odmowa;
    }
    return WynikSkanu::Dalej;
}

bool CzyWczytIstnNaglowki(const sql::Database& baza, const QString& plik, const UkladNaglowkow& u, const QString& tytul,
                          const std::function<QString(const sql::Row&)>& pytanie, const QString& liniaFormatu,
                          QWidget* ramkaCzekaj) {
    return skanujPlik(plik, ramkaCzekaj, liniaFormatu, [&](const QStringList& linie) {
        return SzukajNaglowkow(baza, linie, u, [&](const sql::Row& r) {
            return msg::ask({tytul, pytanie(r), msg::Icon::Information, msg::Buttons::YesNo, msg::Answer::No}) == msg::Answer::Yes;
        });
    });
}

QString TekstDuplikatu(const Duplikat& d) {
    // The two opening texts come from the layout and must bring their own blanks, as none is added
    // around the tag or the herd number.
    return d.poczatek + d.kolczyk + d.srodek + d.nrGospod +
           QStringLiteral(" (") + d.wlasciciel + QStringLiteral(", ") + d.miejscowosc + u' ' + d.nrPosesja +
           QStringLiteral(")\njuż istnieje w partii nr:  ") + d.partia + QStringLiteral(", ") + d.podpisDaty + QStringLiteral("  ") +
           dataTekst(d.dataPobr) +
           QStringLiteral("\nCzy szukać dalej istniejących pozycji?\n"
                          "Wciśnięcie TAK pozwoli na zapisanie danych pomimo wcześniejszego ich wystąpienia oraz rozpocznie "
                          "szukanie następnej istniejącej pozycji! \n"
                          "Wciśnięcie NIE spowoduje przerwanie procesu wczytywania pliku!");
}

UkladDuplikatow UkladKodowKreskowych(const QString& znacznik, int pole) {
    // Members not set below keep the defaults of UkladDuplikatow, including those for the herd
    // seat line.
    UkladDuplikatow u;
    u.poleKolczyka = pole;
    u.kolumnaProbki = QStringLiteral("KodKreskowy");
    u.pomijajPuste = true;
    u.poczatekPytania = QStringLiteral("Kod kreskowy: ");
    u.srodekPytania = QStringLiteral(" przypisany do próbki pochodzącej z siedziby stada: ");
    // The separator belongs to the test: with the marker "AB", a first line starting "AB|" passes
    // and one starting "ABC|" is a wrong format. The bare marker is kept as well, to skip such
    // lines during the scan.
    u.naglowek = znacznik + u'|';
    u.znacznikNaglowka = znacznik;
    return u;
}

}  // namespace tavrel::wspolne
