// The district veterinary officer's outbreak report year file: one table of reports.
#include "db/programy/deklaracje.h"
#include "db/programy/tabele_programow.h"

namespace tavrel::db::programy {
using namespace dekl;

namespace {
// One group of animal counts per species, in the order the report keeps them; the bee
// colonies belong to the first two groups only.
QList<sql::Column> gatunki(const QString& grupa, bool pszczoly) {
    const auto d = [&](const char* g) {
        return sql::Column{grupa + QString::fromUtf8(g), sql::Typ::Long, 0, false};
    };
    const auto t = [&](const char* g, int rozmiar) {
        return sql::Column{grupa + QString::fromUtf8(g), sql::Typ::Text, rozmiar, true};
    };
    QList<sql::Column> l{d("Bydlo"), d("Swinie"),         d("Owce"),   d("Kozy"), d("Drob"),
                         d("Koniowate"), t("Akwakultura", 7), t("DzikieNazwa", 30), d("Dzikie")};
    if (pszczoly) l << d("Pszczoly");
    return l;
}
}  // namespace

sql::Table RaportPLW() {
    QList<sql::Column> k{
        // report header
        Calk("ID"),
        Tekst("Nazwa", 100),
        Tekst("PLWw", 50),
        Tekst("Telefon", 30),
        Tekst("Faks", 30),
        Calk("NrRaportu"),
        Tekst("Mc", 2),
        Tekst("JednostkaChorobowa", 30),
        Tekst("Rok", 4),
        Data("DataPrzekazania"),
        Tekst("GodzPrzekazania", 5),
        Tekst("KodPIW", 4),
        Tekst("NazwaChoroby", 80),
        // the outbreak
        Calk("NrOgniska"),
        Tekst("RodzajOgniska", 20),
        Calk("NrOgniska2"),
        Tekst("Adres", 150),
        Tekst("NStopnie", 2),
        Tekst("NMinuty", 2),
        Tekst("NSekundy", 5),
        Tekst("EStopnie", 2),
        Tekst("EMinuty", 2),
        Tekst("ESekundy", 5),
        Tekst("Obszar", 100),
        Data("DataPodejrzenia"),
        Data("DataStwierdzenia"),
        Data("DataWprowadzeniaCzynnika"),
        Tekst("ZrodloChoroby", 50),
        // measures taken
        Tekst("SZ1Nr", 20),
        Data("SZ1Data"),
        Tekst("SZ2Nr", 20),
        Data("SZ2Data"),
        Tekst("SZ2Choroba", 80),
        Tekst("SZ3Nr", 20),
        Data("SZ3Data"),
        Tekst("SZ3Choroba", 80),
        Tekst("SZ3Gospodarstwo", 50),
        Tekst("SZ4Nr", 20),
        Data("SZ4Data"),
        Tekst("SZ4Choroba", 80),
        Tekst("SZ4Gospodarstwo", 50),
    };
    // animals of the holding: susceptible, with clinical signs, dead, slaughtered, destroyed
    k << gatunki(QStringLiteral("Podatne"), true) << gatunki(QStringLiteral("Kliniczne"), true)
      << gatunki(QStringLiteral("Padle"), false) << gatunki(QStringLiteral("Uboj"), false)
      << gatunki(QStringLiteral("Zniszczone"), false);
    k << QList<sql::Column>{
        // slaughter, disposal and closing dates
        Data("DataPrzewidywanaUboju"),
        Data("DataZakonczeniaUboju"),
        Data("DataPrzewidywanaUnieszkodliwiania"),
        Data("DataZakonczeniaUnieszkodliwiania"),
        Data("DataWygaszeniaOgniska"),
        Data("DataZniesieniaSrodkow"),
        // pigs in the outbreak
        Tekst("OdlegloscOgniska", 30),
        Dlugi("OgolnaLiczbaMacioryLoszkiKnury"),
        Dlugi("OgolnaLiczbaTuczniki"),
        Dlugi("OgolnaLiczbaProsieta"),
        Dlugi("KliniczneMacioryLoszkiKnury"),
        Dlugi("KliniczneTuczniki"),
        Dlugi("KliniczneProsieta"),
        // texts of the second editing window
        Tekst("MetodaRozpoznania", 255),
        Tekst("MiejsceStwierdzeniaChoroby", 50),
        Tekst("PierwotnePrzypadki", 50),
        Memo("InformacjeDodatkowe"),
    };
    return {QStringLiteral("RaportPLW"), k};
}

// The tables in the order the file's create procedure makes them.
QList<sql::Table> UkladRaportPLW() { return {RaportPLW()}; }

}  // namespace tavrel::db::programy
