/*
 * Translates Aujeszky samples into the coded fields of the laboratory's import file. GrupaCelabAuj
 * settles once per batch whether it is monitoring and gives the shared group builder a callback;
 * the callback runs PolaCelabAuj for a sample, which looks up the vaccination and clinical-signs
 * codes and lets the shared code complete the list.
 */
#include "programmes/aujeszky/celab_auj.h"


namespace tavrel::aujeszky {

QString SzczepienieCLab(const QString& s) {
    // The comparison is exact and case-sensitive, so "Tak" or an empty text falls through to
    // 719001.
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
    // Vaccination is read from the herd seat and the signs from the sample. A monitoring batch
    // with "tak" and "brak" gives 104001 = 1538001, 53001 = 717001 and 18001 = 284001, in that
    // order.
    QList<wspolne::PoleCelab> dalsze;
    if (monitoring) dalsze.append(wspolne::PoleCelab{"104001", "1538001"});
    dalsze.append(wspolne::PoleCelab{"53001", SzczepienieCLab(s.text(QStringLiteral("Szczepienie")))});
    dalsze.append(wspolne::PoleCelab{"18001", ObjawyCLab(p.text(QStringLiteral("ObjawyChorobowe")))});
    return wspolne::PolaCelabSwin(p, s, dalsze);
}

wspolne::GrupaCelab GrupaCelabAuj(const sql::Row& partia, const sql::Row& siedziba, const QList<sql::Row>& probki,
                                  const QString& nip, const QString& sha1) {
    const bool monitoring = partia.text(QStringLiteral("BadanieNr")) == QLatin1String("M");
    // The callback holds siedziba and the local monitoring by reference, so it may be called only
    // while this function is running.
    return wspolne::GrupaCelabSwin(partia, siedziba, probki, nip, sha1,
                                   [&](const sql::Row& p) { return PolaCelabAuj(p, siedziba, monitoring); });
}

}  // namespace tavrel::aujeszky
