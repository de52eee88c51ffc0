/*
 * Turns sampling data into the coded XML text of the import and writes it to disk. LekarzDoCelab
 * and NipDoCelab fetch the register data; NaglowekCelab opens the root element, GrupaCelabTekst
 * yields one group at a time, and KoniecCelab closes the root. Escaping has two steps whose order
 * matters: XmlTekst on single values while the text is built, then OdwolaniaZnakowCelab on the
 * finished text inside ZapiszPlikCelab. The pig functions only fill a GrupaCelab with ready coded
 * fields, which GrupaCelabTekst then writes. A missing vet number, tax number or species code
 * brings up a box but does not stop the export.
 */
#include "programmes/common/celab.h"

#include "core/exchange/linie.h"
#include "core/tekst.h"
#include "platform/codepage.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/plik_partii.h"

#include <QSettings>

namespace tavrel::wspolne {

namespace {

// The value goes in as it stands, so free text has to pass through XmlTekst before it gets here.
// UstawieniaKolumnCelab relies on this, as its value is already escaped.
QString el(const QString& nazwa, const QString& wartosc) {
    return u'<' + nazwa + u'>' + wartosc + QStringLiteral("</") + nazwa + u'>';
}
QString wciecie(int n, const QString& t) { return QString(n, u' ') + t; }

// Lines joined by CR, the block ended by CR LF (with an empty line first when `pusta`).
QString blok(const QStringList& linie, bool pusta) {
    // The lines "a" and "b" give "a CR b CR LF"; with `pusta` they give "a CR b CR CR LF", where
    // the extra CR closes "b" and the CR LF stands as the empty line.
    return linie.join(u'\r') + (pusta ? QStringLiteral("\r") : QString()) + QStringLiteral("\r\n");
}

// The group text as the file holds it: each line (ended by CR or CR LF) followed by CR LF.
QString liniamiCrLf(const QString& t) {
    // Traced on a block with an empty line, "a CR b CR CR LF": the first CR yields "a CR LF", the
    // second "b CR LF", and the third, taken together with its LF, an empty line. An LF without a
    // CR before it is not a line end and stays inside its line.
    QString wynik;
    qsizetype start = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != u'\r') continue;
        wynik += t.mid(start, i - start) + QStringLiteral("\r\n");
        // Takes the LF of a CR LF pair along with its CR; otherwise the LF would begin the next
        // line.
        if (i + 1 < t.size() && t[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    // Text after the last CR is closed with CR LF too, so a block without a final line end loses
    // nothing.
    if (start < t.size()) wynik += t.mid(start) + QStringLiteral("\r\n");
    return wynik;
}

}  // namespace

UstawieniaCelab UstawieniaCelabu() {
    const QSettings s(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
    // The values fill UstawieniaCelab by position and are all strings, so their order here must
    // follow the order of its fields: the compiler would not notice a swap.
    return {s.value(QStringLiteral("celab/przestrzen"), QStringLiteral("https://laboratorium.example/schema/celab-cteren-probki")).toString(),
            s.value(QStringLiteral("celab/strona"), QStringLiteral("https://laboratorium.example:8443/serwis/importCelab.jsp")).toString(),
            s.value(QStringLiteral("celab/sha1"), QStringLiteral("{SHA}AAAAAAAAAAAAAAAAAAAAAAAAAAA=")).toString()};
}

// GrupaCelabTekst calls this for each sample that brings no fields of its own, so an unknown
// species shows the warning once per such sample and the group is still written, with "0" as the
// code.
QString GatunekCLab(const QString& gatunek) {
    const QString g = gatunek.toLower();
    // The spelling with "ł" needs a QStringLiteral, since that letter is outside Latin-1.
    if (g == QStringLiteral("bydło") || g == QLatin1String("bydlo")) return QStringLiteral("65001");
    if (g == QLatin1String("owce") || g == QLatin1String("owca")) return QStringLiteral("318001");
    if (g == QLatin1String("kozy") || g == QLatin1String("koza")) return QStringLiteral("307001");
    PokazOstrzezenie(QStringLiteral("Próba wysłania do CT gatunku: ") + gatunek + QStringLiteral("\nZgłoś problem do informatyka DAD."),
                     QStringLiteral("OSTRZEŻENIE"));
    return QStringLiteral("0");
}

// The whole word has to match and blanks are not trimmed. An empty or unknown sex therefore gets
// the same code as a male one, without any message.
QString PlecCLab(const QString& plec) {
    static const QStringList samice{"krowa", "jałówka", "owca", "koza", "klacz", "suka", "kotka", "samica", "locha", "prosię"};
    return samice.contains(plec.toLower()) ? QStringLiteral("272001") : QStringLiteral("271001");
}

// Unlike the species and the sex, the unit is compared with letter case: "Tyg" gives an empty
// code. The field 56001 is then still written, with an empty value.
QString JednostkaCLab(const QString& jednostka) {
    if (jednostka == QLatin1String("tyg")) return QStringLiteral("721001");
    if (jednostka == QLatin1String("m-c")) return QStringLiteral("722001");
    if (jednostka == QLatin1String("lat")) return QStringLiteral("723001");
    return {};
}

QString OdwolaniaZnakowCelab(const QString& tekst) {
    // Text that the code page covers completely is returned unchanged, so the loop runs only when
    // at least one character needs a reference.
    if (cp1250::representable(tekst)) return tekst;
    QString w;
    w.reserve(tekst.size());
    for (qsizetype k = 0; k < tekst.size(); ++k) {
        // A surrogate pair is one character in two units. Taken together, U+1F404 becomes the
        // single reference "&#128004;"; taken apart, its halves would give two references that
        // stand for no character.
        const qsizetype n = tekst[k].isHighSurrogate() && k + 1 < tekst.size() && tekst[k + 1].isLowSurrogate() ? 2 : 1;
        const QString znak = tekst.mid(k, n);
        // The loop itself adds one, so only the second unit of a pair is skipped here.
        k += n - 1;
        // An "&" is in the code page and passes through unchanged. XmlTekst must therefore have
        // run earlier; run afterwards, it would turn "&#248;" into "&amp;#248;".
        w += cp1250::representable(znak) ? znak : QStringLiteral("&#%1;").arg(znak.toUcs4().value(0));
    }
    return w;
}

void ZapiszPlikCelab(const QString& sciezka, const QString& tekst) { cp1250::writeText(sciezka, OdwolaniaZnakowCelab(tekst)); }

QString XmlTekst(const QString& t) {
    QString w = t;
    // The ampersand has to be replaced first: done last, it would also hit the "&" of "&lt;" and
    // "&gt;" and make "&amp;lt;" of them. Quotes are left alone, so the result suits element
    // content and not attribute values.
    w.replace(u'&', QLatin1String("&amp;"));
    w.replace(u'<', QLatin1String("&lt;"));
    w.replace(u'>', QLatin1String("&gt;"));
    return w;
}

std::pair<QString, QString> RozbijLekarza(const QString& lekarz) {
    const qsizetype p = lekarz.indexOf(u' ');
    // Without a blank there is no surname to look up, so the split throws before LekarzDoCelab
    // reaches the database.
    if (p < 0) throw Blad(nr::ZleWywolanie, QStringLiteral("Nieprawidłowe wywołanie procedury lub argument"));
    const QString r = lekarz.mid(p).trimmed();
    const qsizetype q = r.indexOf(u' ');
    if (q < 0) return {lekarz.left(p).trimmed(), r};
    // Positions as counted from 1: the first p + q characters are the first name.
    const qsizetype dlugosc = (p + 1) + (q + 1);
    return {lekarz.left(dlugosc).trimmed(), lekarz.mid(dlugosc - 1).trimmed()};
}

LekarzCelab LekarzDoCelab(const sql::Database& stale, const QString& lekarz) {
    const auto [imie, nazwisko] = RozbijLekarza(lekarz);
    LekarzCelab l;
    // The name is written as the batch has it, whether or not the register knows the vet. When no
    // row is found, the number, address, e-mail and telephone stay empty and their elements are
    // written empty.
    l.nazwa = lekarz;
    if (const auto r = stale.first(QStringLiteral("SELECT LekarzNr, Ulica, KodPocztowy, Miasto, Email, Telefon FROM Lekarz "
                                                  "WHERE Imie = ? AND Nazwisko = ?"),
                                   {imie, nazwisko})) {
        l.numer = r->text(QStringLiteral("LekarzNr"));
        l.adres1 = r->text(QStringLiteral("Ulica"));
        l.adres2 = r->text(QStringLiteral("KodPocztowy")) + u' ' + r->text(QStringLiteral("Miasto"));
        l.email = r->text(QStringLiteral("Email"));
        l.telefon = r->text(QStringLiteral("Telefon"));
    }
    // One test covers both cases: no such vet in the register, and a vet whose number is blank.
    if (l.numer.isEmpty())
        PokazInfo(QStringLiteral("Brak numeru lekarza!\nUzupełnij w menu Definicje->Lekarz i wyślij ponownie!"),
                  QStringLiteral("INFORMACJA"));
    return l;
}

QString NipDoCelab(const sql::Database& stale, const QString& powiat) {
    // A null NIP turns into an empty string here, so a blank and a null number lead to the same
    // box.
    const QString nip = stale.scalar(QStringLiteral("SELECT NIP FROM PIW WHERE IDPIW = ?"), {powiat}).toString();
    if (nip.isEmpty())
        PokazInfo(QStringLiteral("Stwierdzono brak nr NIP!\nW oknie głównym programu wejdź do menu Definicje->PIW i dopisz NIP!\n"
                                 "Następnie wykonaj zapis do pliku ponownie!"),
                  QStringLiteral("INFORMACJA"));
    return nip;
}

QString NaglowekCelab(const UstawieniaCelab& u, const LekarzCelab& l) {
    // The root element is opened but not closed, so the groups and then KoniecCelab have to
    // follow. The SHA-1 setting is not used here; it belongs to each group.
    const QStringList linie{
        QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\" ?>"),
        QStringLiteral("<celab_teren xmlns=\"") + u.przestrzen +
            QStringLiteral("\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"),
        QStringLiteral("<wersja>8.2009.12.14a</wersja>"),
        el(QStringLiteral("numer_lekarza"), XmlTekst(l.numer)),
        el(QStringLiteral("nazwa"), XmlTekst(l.nazwa)),
        el(QStringLiteral("adres1"), XmlTekst(l.adres1)),
        el(QStringLiteral("adres2"), XmlTekst(l.adres2)),
        el(QStringLiteral("email"), XmlTekst(l.email)),
        el(QStringLiteral("telefon"), XmlTekst(l.telefon))};
    // The first CR ends the telephone line like the lines before it, and the CR LF after it closes
    // the header.
    return linie.join(u'\r') + QStringLiteral("\r\r\n");
}

QString UstawieniaKolumnCelab() {
    // Built on the first call and kept, because the text depends on no argument and is repeated in
    // each group.
    static const QString u = [] {
        const QString W = QStringLiteral("wart3_01,wart2_02,wart2_03,wart1_04,wart1_05,wart3_06,wart3_07,wart3_08,wart1_09,wart3_10,"
                                         "wart2_11,wart3_12,wart2_13");
        const QList<std::pair<const char*, int>> szerokosci{
            {"lp", 87},        {"pob_data", 338}, {"opis", 549},     {"wart3_01", 494}, {"wart2_02", 199}, {"wart2_03", 274},
            {"wart1_04", 446}, {"wart1_05", 494}, {"wart3_06", 494}, {"wart3_07", 494}, {"wart3_08", 494}, {"wart1_09", 549},
            {"wart3_10", 494}, {"wart2_11", 338}, {"wart3_12", 494}, {"wart2_13", 338}};
        QStringList modify;
        // Each column gets two entries of the same width, one under its name and one with "_t"
        // added: "lp" with 87 gives lp.width and lp_t.width. The 16 columns make 32 entries,
        // parted by blanks.
        for (const auto& [k, s] : szerokosci) {
            const QString w = QStringLiteral(".width=&quot;") + QString::number(s) + QStringLiteral("&quot;");
            modify << QString::fromLatin1(k) + w << QString::fromLatin1(k) + QStringLiteral("_t") + w;
        }
        const QList<std::pair<QString, QString>> elementy{
            {"lista_all", "lp,pob_data,pob_czas,pob_miejsce,pob_miejsce_opis,material,wlasc_stado,wlasc_nazwa,wlasc_adres,a_kraj,"
                          "a_gus,opis," + W},
            {"lista_dod", W},
            {"lista_edy", "lp,pob_data,opis," + W},
            {"lista_def", "lp,pob_data,pob_miejsce,pob_miejsce_opis,material,wlasc_stado,wlasc_nazwa,wlasc_adres,a_kraj,a_gus,wart1_04"},
            {"lista_id", "15001,2001,3001,5001,18001,58001,59001,53001,67001,48001,49001,50001,90001"},
            {"kolczyk_pole", "wart1_04"},
            {"modify", modify.join(u' ')}};
        QString t;
        // The inner tags are written with their angle brackets already escaped, so they travel as
        // text inside "ustawienia". Passing the result through XmlTekst would escape it a second
        // time.
        for (const auto& [n, w] : elementy) t += QStringLiteral("&lt;") + n + QStringLiteral("&gt;") + w + QStringLiteral("&lt;/") + n + QStringLiteral("&gt;");
        return el(QStringLiteral("ustawienia"), t);
    }();
    return u;
}

QString GrupaCelabTekst(const GrupaCelab& g) {
    // The id strings together the ordinal, year and month, and the PartiaG number: ordinal 2,
    // March 2024 and number 57 give "2240357". The ordinal keeps groups of different kinds for the
    // same seat and month apart. With an invalid date the middle part is empty.
    const QString id = QString::number(g.porzadek) + g.dataPobr.toString(QStringLiteral("yyMM")) + QString::number(g.partiaG);
    // The block ends with "<probki>" open; the last block of the function closes it together with
    // the group. "liczba" is taken from the list itself, so it agrees with the number of records
    // written below.
    QString t = blok({wciecie(1, QStringLiteral("<cgrupa1 id=\"") + id + QStringLiteral("\">")),
                      wciecie(1, el(QStringLiteral("cteren1_id"), g.kod)),
                      wciecie(1, el(QStringLiteral("numer"), QString::number(g.partiaG))),
                      wciecie(1, el(QStringLiteral("liczba"), QString::number(g.probki.size()))),
                      wciecie(1, el(QStringLiteral("czy_urzad"), QStringLiteral("1"))),
                      wciecie(1, el(QStringLiteral("zlec_nip"), XmlTekst(g.nip))),
                      wciecie(1, el(QStringLiteral("opis"), XmlTekst(g.uwagi))),
                      wciecie(1, el(QStringLiteral("sha1"), g.sha1)),
                      wciecie(1, el(QStringLiteral("czy_pident"), QStringLiteral("tak"))),
                      wciecie(1, UstawieniaKolumnCelab() + QStringLiteral(" <probki>"))},
                     false);
    const QString data = g.dataPobr.isValid() ? g.dataPobr.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    // Samples are numbered from 1 in list order, so the caller's order decides each "lp".
    int lp = 0;
    for (const ProbkaCelab& p : g.probki) {
        const QString d10 = QString(10, u' ');
        // The record's tag shares its line with "lp", and the block leaves "<pola>" open for the
        // fields. The description falls back to nrStado only when `opis` is unset; one that is set
        // but empty is written empty.
        t += blok({d10 + QStringLiteral("<cprobka1>") + d10 + el(QStringLiteral("lp"), QString::number(++lp)),
                   d10 + el(QStringLiteral("pob_data"), data),
                   d10 + el(QStringLiteral("pob_urzad"), QStringLiteral("1")),
                   d10 + el(QStringLiteral("pob_miejsce"), QStringLiteral("1001")),
                   d10 + el(QStringLiteral("pob_miejsce_opis"), XmlTekst(g.miejscowosc)),
                   d10 + el(QStringLiteral("material"), QStringLiteral("185001")),
                   d10 + el(QStringLiteral("wlasc_nazwa"), XmlTekst(g.wlasciciel.trimmed())),
                   d10 + el(QStringLiteral("wlasc_adres"), XmlTekst((g.miejscowosc + u' ' + g.nrPosesja).trimmed())),
                   d10 + el(QStringLiteral("wlasc_stado"), XmlTekst(g.nrGospod)),
                   d10 + el(QStringLiteral("a_kraj"), QStringLiteral("PL")),
                   d10 + el(QStringLiteral("a_gus"), XmlTekst(g.powiat)),
                   d10 + el(QStringLiteral("opis"), XmlTekst(p.opis.value_or(p.nrStado))),
                   d10 + QStringLiteral("<pola>")},
                  false);
        // Only the chosen branch is evaluated, so a sample with its own fields never reaches
        // GatunekCLab and its warning. Values from `p.pola` are written as they are and must come
        // already escaped. A list that is set but empty gives a record without fields.
        const QList<PoleCelab> pola =
            p.pola ? *p.pola
                   : QList<PoleCelab>{{"15001", PlecCLab(p.plec)},   {"56001", JednostkaCLab(p.wiekTyp)}, {"57001", p.wiek},
                                      {"4001", XmlTekst(p.ciaza)},   {"16001", QStringLiteral("275001")},
                                      {"51001", XmlTekst(p.kolczyk)}, {"6001", GatunekCLab(p.gatunek)}};
        QStringList linie;
        const QString d12 = QString(12, u' ');
        for (const auto& [kod, wartosc] : pola)
            linie << d12 + QStringLiteral("<cpole>") << d12 + el(QStringLiteral("cpole1_id"), kod)
                  << d12 + el(QStringLiteral("wartosc"), wartosc) << d12 + QStringLiteral("</cpole>");
        linie << d10 + QStringLiteral("</pola>") << d10 + QStringLiteral("</cprobka1>");
        t += blok(linie, true);
    }
    t += blok({wciecie(4, QStringLiteral("</probki>")), wciecie(4, QStringLiteral("</cgrupa1>"))}, true);
    return g.liniamiCrLf ? liniamiCrLf(t) : t;
}

const QList<RodzajCelab>& RodzajeCelab() {
    // A kind may have several flags, as with the three of ordinal 3. The ordinal becomes the start
    // of the group's id, so it has to stay unique.
    static const QList<RodzajCelab> r{{1, "5001", {"BadajEBB"}},
                                      {2, "1001", {"BadajBr", "BadajBrOK"}},
                                      {3, "10001", {"BadajNZK", "BadajNos", "BadajZSt"}},
                                      {4, "14001", {"BadajQ"}},
                                      {5, "13001", {"BadajPar"}},
                                      {6, "12001", {"BadajIBRIPV"}}};
    return r;
}

// ------------------------------------------------------------------ pig herd seats

QString RodzajStadaCLab(const QString& rodzaj) {
    // Only letter case is evened out; an empty type falls to the general code like any unknown
    // one.
    const QString r = rodzaj.toLower();
    if (r == QLatin1String("zarodowe")) return QStringLiteral("764001");
    if (r == QLatin1String("tuczarnia")) return QStringLiteral("761001");
    return QStringLiteral("760001");
}

QString StatusStadaCLab(const QString& status) {
    // Compared letter for letter, so a difference in case or an extra blank already gives 718001.
    return status == QStringLiteral("stado urzędowo wolne od wirusa choroby Aujeszkyego") ? QStringLiteral("717001")
                                                                                          : QStringLiteral("718001");
}

QList<PoleCelab> PolaCelabSwin(const sql::Row& p, const sql::Row& s, const QList<PoleCelab>& dalsze) {
    // The individual number settles two fields that must agree: with it, 16001 is 275001 and 51001
    // carries that number; without it, 16001 is 276001 and 51001 carries NrKolczyka.
    const QString indywidualny = p.text(QStringLiteral("NrIndywidualny"));
    // Free text is escaped here because GrupaCelabTekst writes ready fields unchanged; the same
    // holds for what the caller passes in `dalsze`. The species is fixed, so GatunekCLab is not
    // asked.
    QList<PoleCelab> pola{
        {"15001", PlecCLab(p.text(QStringLiteral("Plec")))},
        {"56001", JednostkaCLab(p.text(QStringLiteral("WiekTyp")))},
        {"57001", wymiana::TekstPola(p, QStringLiteral("Wiek"))},
        {"16001", indywidualny.isEmpty() ? QStringLiteral("276001") : QStringLiteral("275001")},
        {"51001", XmlTekst(indywidualny.isEmpty() ? p.text(QStringLiteral("NrKolczyka")) : indywidualny)},
        {"58001", "719001"},
        {"59001", "958001"},
        {"67001", XmlTekst(s.text(QStringLiteral("NrGospod")))},
        {"48001", RodzajStadaCLab(s.text(QStringLiteral("Rodzaj")))},
        {"49001", s.text(QStringLiteral("Ogolem"))},
        {"50001", StatusStadaCLab(s.text(QStringLiteral("Status")))},
        {"6001", "66001"}};
    return pola + dalsze;
}

GrupaCelab GrupaCelabSwin(const sql::Row& partia, const sql::Row& siedziba, const QList<sql::Row>& probki,
                          const QString& nip, const QString& sha1,
                          const std::function<QList<PoleCelab>(const sql::Row& probka)>& pola) {
    GrupaCelab g;
    // Lies outside the 1 to 6 of RodzajeCelab, so the id of a pig group cannot begin like one of
    // theirs.
    g.porzadek = 9;
    g.kod = QStringLiteral("30001");
    // A date that cannot be read becomes an invalid QDate; the group is still built, with an empty
    // "pob_data" and no month in its id.
    g.dataPobr = CzytajDate(wymiana::TekstPola(partia, QStringLiteral("DataPobr"))).value_or(QDate());
    g.partiaG = siedziba.value(QStringLiteral("PartiaG")).toLongLong();
    g.powiat = partia.text(QStringLiteral("Powiat"));
    g.nip = nip;
    // Texts are copied raw from here on, since GrupaCelabTekst escapes them; escaping them here
    // would double it.
    g.uwagi = siedziba.text(QStringLiteral("Uwagi"));
    g.sha1 = sha1;
    g.miejscowosc = siedziba.text(QStringLiteral("MiejscowoscPobr"));
    g.wlasciciel = siedziba.text(QStringLiteral("Wlasciciel"));
    g.nrPosesja = siedziba.text(QStringLiteral("NrPosesja"));
    g.nrGospod = siedziba.text(QStringLiteral("NrGospod"));
    g.liniamiCrLf = false;
    for (const sql::Row& p : probki) {
        ProbkaCelab pc;
        // Set even when the bar code is empty, so the fallback to nrStado does not apply to pig
        // samples.
        pc.opis = p.text(QStringLiteral("KodKreskowy"));
        pc.pola = pola(p);
        g.probki << pc;
    }
    return g;
}

QString NazwaPlikuCelabSwin(const QString& partia, const QDate& dataPobr) {
    // No extension is added, and an invalid date leaves the name ending in "_DataPobrania".
    return QStringLiteral("CT_ChA_Partia") + partia + QStringLiteral("_DataPobrania") +
           dataPobr.toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace tavrel::wspolne
