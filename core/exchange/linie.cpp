/*
 * Reads exchange files into lines and fields, turns stored values into field text and writes files
 * back. A reader takes the lines from CzytajLinie, pads each with Dopelnij and picks fields with
 * Pole. ZapiszPola looks for the separator inside values, joins the fields into a Linie and hands
 * it to ZapiszLinie, which a writer with finished lines can call directly. There
 * PotwierdzStroneKodowa puts unwritable characters to the operator before ZapiszLiniePotwierdzone
 * touches the file. The descriptions kept in Linie serve to name places in that question and are
 * not written.
 */
#include "core/exchange/linie.h"

#include "core/exchange/komunikaty.h"
#include "core/tekst.h"
#include "core/wiek.h"
#include "platform/codepage.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "platform/desktop/okna/messages.h"

namespace tavrel::wymiana {

QStringList CzytajLinie(const QString& sciezka) {
    const QString tekst = cp1250::decode(cp1250::readFile(sciezka));
    // A file that lost its CRs on the way (a mail gateway, an editor) still has its lines.
    return cp1250::splitLines(tekst, tekst.contains(u'\r') ? cp1250::LoneLf::InLine : cp1250::LoneLf::EndsLine);
}

// With three separators "A|B" becomes "A|B|||": fields 0 to 3 are then closed, the last two empty,
// and Pole can read them without an error.
QString Dopelnij(const QString& linia, int separatory, QChar sep) { return linia.trimmed() + QString(separatory, sep); }

QString Pole(const QString& linia, int n, QChar sep) {
    const QString p = PobierzPole(linia, n, sep);
    return p.isNull() ? QStringLiteral("") : p;
}

Blad BladWiersza(const Blad& b, int wiersz, int pole) {
    const QString miejsce = QStringLiteral("wiersz ") + QString::number(wiersz);
    // When calls are nested, the innermost place wins, recognised by the "wiersz " prefix of the
    // description alone. The result is a plain Blad either way, so anything a derived error
    // carries is lost here.
    if (b.opis.startsWith(QStringLiteral("wiersz "))) return b;
    return Blad(b.numer, miejsce + (pole > 0 ? QStringLiteral(", pole ") + QString::number(pole) : QString()) +
                             QStringLiteral(": ") + b.opis);
}

// Each character is replaced on its own, so a CR LF pair becomes two blanks under CrILf, and a
// blank and a kept LF under TylkoCr.
QString WartoscPola(const QString& wartosc, PodzialWartosci p) {
    QString w = wartosc;
    w.replace(u'\r', u' ');
    if (p == PodzialWartosci::CrILf) w.replace(u'\n', u' ');
    w.replace(u'\t', u' ');
    return w;
}

QString ZlozLinie(const QStringList& pola, QChar sep, PodzialWartosci podzial) {
    QString l;
    for (const QString& p : pola) l += WartoscPola(p, podzial) + sep;
    return l;
}

QString TekstPola(const sql::Row& r, const QString& kolumna) {
    const QVariant v = r.value(kolumna);
    if (v.isNull() || !v.isValid()) return {};
    // The name decides, not the stored type: a column whose name starts with "Data" in any letter
    // case is formatted as a date, DataUr excepted.
    if (kolumna.startsWith(QLatin1String("Data"), Qt::CaseInsensitive) && kolumna.compare(QLatin1String("DataUr"), Qt::CaseInsensitive) != 0)
        return dataTekstWartosci(v);
    if (kolumna.compare(QLatin1String("Wiek"), Qt::CaseInsensitive) == 0 && v.typeId() != QMetaType::QString)
        return TekstWieku(r);
    return v.toString();
}

QString TekstWartosci(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QStringLiteral("");
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(PodajFormatDaty());
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        // Midnight is taken as "no time": 3 May 2024 00:00:00 gives the date alone, while 12:30:00
        // on that day is written with its time.
        return d.time() == QTime(0, 0) ? d.date().toString(PodajFormatDaty())
                                       : d.toString(PodajFormatDaty() + QStringLiteral(" HH:mm:ss"));
    }
    case QMetaType::Float:
        // A Single holds about seven significant digits; beyond them are the binary's own.
        return QString::number(QString::number(v.toFloat(), 'g', 7).toDouble(), 'g', QLocale::FloatingPointShortest)
            .replace(u'.', u',');
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
    default:
        return v.toString();
    }
}

// Looks at the raw values and leaves miejsce empty; the refusal's box then omits the bracketed
// place.
std::optional<NiedozwolonySeparator> ZnajdzSeparator(const QList<QStringList>& linie, QChar sep) {
    for (const QStringList& l : linie)
        for (const QString& p : l)
            if (p.contains(sep)) return NiedozwolonySeparator{p, sep, {}};
    return std::nullopt;
}

void PokazNiedozwolonySeparator(const NiedozwolonySeparator& n) {
    const QString gdzie = n.miejsce.isEmpty() ? QString() : QStringLiteral(" (") + n.miejsce + u')';
    PokazKomunikat(QStringLiteral("Wartość: ") + n.wartosc + gdzie + QStringLiteral("\nzawiera znak \"") + n.separator + QStringLiteral("\", niedozwolony w pliku wymiany!\n") +
                       QStringLiteral("Popraw dane i wykonaj eksport ponownie!"),
                   QStringLiteral("EKSPORT DO PLIKU"), msg::Icon::Information);
}

// The text is the key: a second equal line replaces the first one's description, and a line
// changed after this call no longer finds its own.
void Linie::dopisz(const QString& linia, const OpisLinii& opis) {
    append(linia);
    opisy.insert(linia, opis);
}

// The pointer leads into the hash, so use it before the next dopisz, which may move the entries.
const OpisLinii* Linie::opis(const QString& linia) const {
    const auto i = opisy.constFind(linia);
    return i == opisy.constEnd() ? nullptr : &*i;
}

QList<ZnakSpozaStrony> ZnakiSpozaStrony(const Linie& linie, const UkladLinii& u) {
    QList<ZnakSpozaStrony> z;
    QStringList nazwy;
    for (qsizetype i = 0; i < linie.size(); ++i) {
        // The names are taken before the test below, because a header the code page can carry is
        // skipped there and its names would be missing for the rows. wierszNazw counts from 1, i
        // from 0.
        if (i + 1 == u.wierszNazw) nazwy = linie[i].split(u.sep);
        if (cp1250::representable(linie[i])) continue;
        // Only a line holding such a character is split into its fields.
        const QStringList pola = linie[i].split(u.sep);
        for (qsizetype p = 0; p < pola.size(); ++p) {
            const QString& v = pola[p];
            QStringList znaki;
            for (qsizetype k = 0; k < v.size(); ++k) {
                // A character outside the basic plane is one character of two halves.
                const qsizetype n = v[k].isHighSurrogate() && k + 1 < v.size() && v[k + 1].isLowSurrogate() ? 2 : 1;
                const QString znak = v.mid(k, n);
                k += n - 1;
                if (!cp1250::representable(znak) && !znaki.contains(znak)) znaki << znak;
            }
            if (znaki.isEmpty()) continue;
            // The record and the field's name in its window where the writer described the
            // line; else the line's number and the field's (a sheet's by its column's name).
            const OpisLinii* opis = linie.opis(linie[i]);
            // The names line does not name its own fields: with wierszNazw = 1 the header (i = 0)
            // gets numbers and the row at i = 1 gets names.
            const QString zNazw = i >= u.wierszNazw && p < nazwy.size() ? nazwy[p].trimmed() : QString();
            QString wOknie = opis && p < opis->pola.size() ? opis->pola[p].trimmed() : QString();
            if (wOknie.isEmpty()) wOknie = zNazw;
            // The short form needs both a record and a field name. Otherwise each missing part
            // falls back to a number: at i = 2, p = 4 with nothing known the place reads "wiersz
            // 3, pole 5", and with a known record "partia 7, pole 5".
            if (opis && !opis->rekord.isEmpty() && !wOknie.isEmpty()) {
                z.append({v, opis->rekord + QStringLiteral(" – ") + wOknie, znaki});
                continue;
            }
            const QString nazwa = zNazw.isEmpty() ? QString::number(p + 1) : zNazw;
            const QString rekord = opis && !opis->rekord.isEmpty() ? opis->rekord : QStringLiteral("wiersz %1").arg(i + 1);
            z.append({v, rekord + QStringLiteral(", pole %1").arg(nazwa), znaki});
        }
    }
    return z;
}

bool ZapisacZnakiJakoPytajnik(const QList<ZnakSpozaStrony>& znaki) {
    constexpr int Pokazane = 10;
    QString t = QStringLiteral("Tych znaków nie można zapisać w pliku (strona kodowa Windows-1250):");
    for (qsizetype i = 0; i < znaki.size() && i < Pokazane; ++i)
        t += QStringLiteral("\n") + znaki[i].miejsce + QStringLiteral(": \"") + znaki[i].wartosc +
             QStringLiteral("\" (znak: ") + znaki[i].znaki.join(u' ') + u')';
    // With 13 values, ten are listed and this line reports the other 3.
    if (znaki.size() > Pokazane) t += QStringLiteral("\nPozostałych takich wartości: %1.").arg(znaki.size() - Pokazane);
    t += QStringLiteral("\nCzy zapisać plik ze znakiem \"?\" w ich miejscu?\n"
                        "Nie: plik nie zostanie zapisany; popraw dane i wykonaj eksport ponownie.");
    return msg::ask({QStringLiteral("EKSPORT DO PLIKU"), t, msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No}) ==
           msg::Answer::Yes;
}

// The number thrown is one that Cichy recognises, so PokazBladEksportu adds no second box after
// the operator's own refusal.
void PotwierdzStroneKodowa(const Linie& linie, const UkladLinii& u) {
    const QList<ZnakSpozaStrony> z = ZnakiSpozaStrony(linie, u);
    if (!z.isEmpty() && !ZapisacZnakiJakoPytajnik(z))
        throw Blad(BezKomunikatu, QStringLiteral("Zapis pliku zaniechany: wartości ze znakami spoza strony kodowej."));
}

void ZapiszLinie(const QString& sciezka, const Linie& linie, const UkladLinii& u) {
    PotwierdzStroneKodowa(linie, u);
    ZapiszLiniePotwierdzone(sciezka, linie, u);
}

void ZapiszLiniePotwierdzone(const QString& sciezka, const QStringList& linie, const UkladLinii& u) {
    // A carriage return would split its line for every reader, and a tab shift the fields of
    // a file not separated by tabs: whichever value brought one (a remark stored by an older
    // version, a line put together by hand), it is a blank there. A lone line feed stays: the
    // readers end a line at CR or CR LF only, and a format may keep one inside a value.
    QStringList zapisywane = linie;
    for (QString& l : zapisywane) {
        l.replace(u'\r', u' ');
        // In a tab layout the tabs are the field borders, and blanking them would run the fields
        // together.
        if (u.sep != u'\t') l.replace(u'\t', u' ');
    }
    cp1250::writeLines(sciezka, zapisywane);
}

OpisLinii OpiszLinie(const RekordyLinii& r, qsizetype i, const QStringList& pola) {
    const QString numer = pola.value(r.pole).trimmed();
    if (i < r.od || r.slowo.isEmpty() || numer.isEmpty()) return {};
    return {r.slowo + numer, r.nazwy};
}

std::optional<NiedozwolonySeparator> ZapiszPola(const QString& sciezka, const QList<QStringList>& linie, QChar sep,
                                                const RekordyLinii& rekordy) {
    QList<OpisLinii> opisy;
    opisy.reserve(linie.size());
    for (qsizetype i = 0; i < linie.size(); ++i) opisy << OpiszLinie(rekordy, i, linie[i]);
    return ZapiszPola(sciezka, linie, sep, opisy);
}

std::optional<NiedozwolonySeparator> ZapiszPola(const QString& sciezka, const QList<QStringList>& linie, QChar sep,
                                                const QList<OpisLinii>& opisy) {
    // This must come before the joining: once ZlozLinie has run, a separator from a value looks
    // like a field border. An empty result means the file was written; a declined code page
    // question leaves by exception instead.
    if (auto n = ZnajdzSeparator(linie, sep)) return n;
    Linie tekst;
    tekst.reserve(linie.size());
    for (qsizetype i = 0; i < linie.size(); ++i) tekst.dopisz(ZlozLinie(linie[i], sep), opisy.value(i));
    // No names line is given, so a field its description does not name is shown by number.
    ZapiszLinie(sciezka, tekst, {sep, 0});
    return std::nullopt;
}

}  // namespace tavrel::wymiana
