// The map page of single ASF samples: the samples' positions turned from degrees, minutes
// and seconds into decimal degrees, and a self-contained HTML page (UTF-8, no byte-order
// mark) that draws them in the browser with the map service's script: two tile layers,
// the voivodeship and district borders, and per sample a labelled marker with two circles
// and an information window. The page also lists the samples shown in a plain table and
// says at its top when the map cannot be drawn (no key, no connection), so it is useful
// offline. The map service's script address and key, the tile servers and the border
// server are settings (mapa/skrypt, mapa/klucz, mapa/osm, mapa/ump, mapa/granice).
#pragma once
#include "platform/sql/database.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace tavrel::asf {

// Degrees + minutes / 60 + seconds / 3600 rounded to six places (a half to the even
// digit), written with a point in its shortest form; the seconds take a point or a comma.
// Nothing when a part is empty or is no number (degrees and minutes whole numbers).
std::optional<QString> StopnieDziesietne(const QString& stopnie, const QString& minuty, const QString& sekundy);

// A text inside a script string between quotes or apostrophes: the quotes, the backslash,
// line breaks and "</" escaped.
QString TekstSkryptu(const QString& t);

// What the page needs of the installation.
struct UstawieniaMapy {
    QString skrypt, klucz, osm, ump, granice;
};
UstawieniaMapy UstawieniaMapyZPlikuUstawien();

// Which samples the page shows.
enum class WyborMapy { Dodatnie, Zaznaczona, Wszystkie };

struct StronaMapy {
    QByteArray html;
    QStringList pominiete;  // numbers of the samples without a usable position
    int pokazane = 0;
};
// The page of the rows (their NrProbki, N/E degrees, minutes, seconds, Miejscowosc, Gmina)
// with circles of `promien1` and `promien2` kilometres.
StronaMapy TworzStroneMapy(const QList<sql::Row>& wiersze, int promien1, int promien2, const UstawieniaMapy& u);
// The rows of the kind's table the choice shows (the selected sample by its number).
QList<sql::Row> WierszeMapy(const sql::Database& baza, const QString& tabela, WyborMapy w, const QVariant& nrZaznaczonej);
// "Mapa-<yyyymmdd>-<hhmmss>.html".
QString NazwaMapy(const QDate& robocza, const QTime& czas);
// The left-off samples' message text.
QString KomunikatPominietych(const QStringList& numery);

}  // namespace tavrel::asf
