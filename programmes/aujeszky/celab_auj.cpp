#include "programmes/aujeszky/celab_auj.h"

#include "core/tekst.h"
#include "programmes/common/plik_partii.h"

namespace tavrel::aujeszky {

namespace {
using wspolne::XmlTekst;
const QString StatusWolne = QStringLiteral("stado urzędowo wolne od wirusa choroby Aujeszkyego");
}  // namespace

QString RodzajStadaCLab(const QString& rodzaj) {
    const QString r = rodzaj.toLower();
    if (r == QLatin1String("zarodowe")) return QStringLiteral("764001");
    if (r == QLatin1String("tuczarnia")) return QStringLiteral("761001");
    return QStringLiteral("760001");
}

QString StatusStadaCLab(const QString& status) {
    return status == StatusWolne ? QStringLiteral("717001") : QStringLiteral("718001");
}

QString SzczepienieCLab(const QString& s) {
    if (s == QLatin1String("tak")) return QStringLiteral("717001");
    if (s == QLatin1String("nie")) return QStringLiteral("718001");
    return QStringLiteral("719001");
}

QString ObjawyCLab(const QString& objawy) {
    static const QList<std::pair<QString, QString>> kody{
        {"brak", "284001"},          {"gorączka", "1312001"},        {"nie dotyczy", "286001"},
        {"nieswoiste", "706001"},    {"ronienie", "984001"},         {"typowe", "287001"},
        {"zapalenie gruczołu mlekowego", "982001"}, {"zapalenie płuc", "981001"},
        {"zapalenie stawów", "983001"}, {"zapalenie zatok", "985001"}};
    for (const auto& [tekst, kod] : kody)
        if (objawy == tekst) return kod;
    return QStringLiteral("285001");
}

QList<wspolne::PoleCelab> PolaCelabAuj(const sql::Row& p, const sql::Row& s, bool monitoring) {
    const QString indywidualny = p.text(QStringLiteral("NrIndywidualny"));
    QList<wspolne::PoleCelab> pola{
        {"15001", wspolne::PlecCLab(p.text(QStringLiteral("Plec")))},
        {"56001", wspolne::JednostkaCLab(p.text(QStringLiteral("WiekTyp")))},
        {"57001", wspolne::TekstPola(p, QStringLiteral("Wiek"))},
        {"16001", indywidualny.isEmpty() ? QStringLiteral("276001") : QStringLiteral("275001")},
        {"51001", XmlTekst(indywidualny.isEmpty() ? p.text(QStringLiteral("NrKolczyka")) : indywidualny)},
        {"58001", "719001"},
        {"59001", "958001"},
        {"67001", XmlTekst(s.text(QStringLiteral("NrGospod")))},
        {"48001", RodzajStadaCLab(s.text(QStringLiteral("Rodzaj")))},
        {"49001", s.text(QStringLiteral("Ogolem"))},
        {"50001", StatusStadaCLab(s.text(QStringLiteral("Status")))},
        {"6001", "66001"}};
    if (monitoring) pola.append(wspolne::PoleCelab{"104001", "1538001"});
    pola.append(wspolne::PoleCelab{"53001", SzczepienieCLab(s.text(QStringLiteral("Szczepienie")))});
    pola.append(wspolne::PoleCelab{"18001", ObjawyCLab(p.text(QStringLiteral("ObjawyChorobowe")))});
    return pola;
}

wspolne::GrupaCelab GrupaCelabAuj(const sql::Row& partia, const sql::Row& siedziba, const QList<sql::Row>& probki,
                                  const QString& nip, const QString& sha1) {
    wspolne::GrupaCelab g;
    g.porzadek = 9;
    g.kod = QStringLiteral("30001");
    g.dataPobr = CzytajDate(wspolne::TekstPola(partia, QStringLiteral("DataPobr"))).value_or(QDate());
    g.partiaG = siedziba.value(QStringLiteral("PartiaG")).toLongLong();
    g.powiat = partia.text(QStringLiteral("Powiat"));
    g.nip = nip;
    g.uwagi = siedziba.text(QStringLiteral("Uwagi"));
    g.sha1 = sha1;
    g.miejscowosc = siedziba.text(QStringLiteral("MiejscowoscPobr"));
    g.wlasciciel = siedziba.text(QStringLiteral("Wlasciciel"));
    g.nrPosesja = siedziba.text(QStringLiteral("NrPosesja"));
    g.nrGospod = siedziba.text(QStringLiteral("NrGospod"));
    g.liniamiCrLf = false;
    const bool monitoring = partia.text(QStringLiteral("BadanieNr")) == QLatin1String("M");
    for (const sql::Row& p : probki) {
        wspolne::ProbkaCelab pc;
        pc.opis = p.text(QStringLiteral("KodKreskowy"));
        pc.pola = PolaCelabAuj(p, siedziba, monitoring);
        g.probki << pc;
    }
    return g;
}

QString NazwaPlikuCelabAuj(const QString& partia, const QDate& dataPobr) {
    return QStringLiteral("CT_ChA_Partia") + partia + QStringLiteral("_DataPobrania") + dataPobr.toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace tavrel::aujeszky
