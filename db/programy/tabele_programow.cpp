// The district column rule and the create order of each programme file.
#include "db/programy/tabele_programow.h"

#include "db/programy/deklaracje.h"

namespace tavrel::db::programy {

sql::Column KolumnaPowiat(const QString& kodPiw) {
    if (kodPiw.startsWith(QLatin1Char('0'))) return {QStringLiteral("POWIAT"), sql::Typ::Text, 4, true};
    return {QStringLiteral("POWIAT"), sql::Typ::Integer, 0, false};
}

QList<sql::Table> UkladAuj(const QString& kodPiw) { return {BadanieAuj(), PartiaGAuj(), PartiaAuj(kodPiw)}; }
QList<sql::Table> UkladWlosien() { return {PartiaWlosien(), BadanieWlosien()}; }
QList<sql::Table> UkladBTV(const QString& kodPiw) { return {BadanieBTV(), PartiaGBTV(), PartiaBTV(kodPiw)}; }
QList<sql::Table> UkladWscieklizna() { return {PartiaWscieklizna(), BadanieWscieklizna()}; }
QList<sql::Table> UkladSzczep(const QString& kodPiw) {
    return {PartiaSzczep(kodPiw), BadanieSzczep(), SprStadSzczep(), SprBadZwalcz(), Statusy(), StalyMonitoring()};
}
QList<sql::Table> UkladCSF14() { return {ProbkaCSF14()}; }
QList<sql::Table> UkladRaportPLW() { return {RaportPLW()}; }
QList<sql::Table> UkladSalmonella() {
    return {SalmonellaFerma(), SalmonellaStado(), SalmonellaBadanie(), SalmonellaKurnik()};
}
QList<sql::Table> UkladAsfMiesiac(const QString& kodPiw) {
    return {BadanieAsfMiesiac(), PartiaGAsfMiesiac(), PartiaAsfMiesiac(kodPiw)};
}
QList<sql::Table> UkladASF14() {
    return {ProbkaASF14(QStringLiteral("ASFDO")), ProbkaASF14(QStringLiteral("ASFDP")),
            ProbkaASF14(QStringLiteral("ASFSZ")), ProbkaASF14(QStringLiteral("ASFSP"))};
}
QList<sql::Table> UkladASF14_New() {
    return {Perlustracja(), PerlustracjaProbkobranie(), PerlustracjaKontrola(), PerlustracjaUchybienia(),
            Wywoz(),        WywozProbkobranie()};
}
QList<sql::Table> UkladCSF(const QString& kodPiw) { return {BadanieCSF(), PartiaGCSF(), PartiaCSF(kodPiw)}; }
QList<sql::Table> UkladAIV(const QString& kodPiw) { return {PartiaAIV(kodPiw), PartiaGAIV(), BadanieAIV()}; }

}  // namespace tavrel::db::programy
