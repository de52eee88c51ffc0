/*
 * Turns sample rows into one HTML page that holds a map script and a plain table. WierszeMapy
 * picks the rows, UstawieniaMapyZPlikuUstawien reads the addresses and the key, and
 * TworzStroneMapy joins both into one text, piece by piece. For each row StopnieDziesietne makes
 * two decimal coordinates; a row lacking either is left off the page, and KomunikatPominietych
 * words the message for such rows. Place names and addresses are escaped by html, by TekstSkryptu
 * or by both, depending on where they land. No file is written here: the page is returned as bytes
 * and NazwaMapy only supplies a name.
 */
#include "programmes/asf/mapa_asf14.h"

#include "platform/liczby.h"

#include <QSettings>

namespace tavrel::asf {

namespace {

// Escapes <, >, & and the double quote but leaves the apostrophe, so an attribute filled with it
// must stand in double quotes, as the script's src does.
QString html(const QString& t) { return t.toHtmlEscaped(); }

}  // namespace

// Computes in whole millionths of a degree and builds the text from integers. 52, 7 and 24,4 give
// 52.1234444..., then 52123444, then "52.123444".
std::optional<QString> StopnieDziesietne(const QString& stopnie, const QString& minuty, const QString& sekundy) {
    if (stopnie.isEmpty() || minuty.isEmpty() || sekundy.isEmpty()) return std::nullopt;
    // degrees and minutes whole, the seconds with a decimal comma or point
    const auto st = CalkowitaWpisana(stopnie, Gramatyka::CalaZWykladnikiem);
    const auto mi = CalkowitaWpisana(minuty, Gramatyka::CalaZWykladnikiem);
    const auto se = LiczbaWpisana(sekundy, Gramatyka::ZWykladnikiemIKropka);
    if (!st || !mi || !se) return std::nullopt;
    const double v = double(*st) + double(*mi) / 60.0 + *se / 3600.0;
    // The conversion can come back empty, and then the position counts as unusable, like a part
    // that is no number.
    const auto mln = calkowita(v * 1e6);
    if (!mln) return std::nullopt;
    const qint64 n = *mln;
    // The sign is taken off first and put back at the end. For n = -500000 the whole part is 0,
    // which could not carry the minus by itself.
    const qint64 a = n < 0 ? -n : n;
    QString t = QString::number(a / 1000000);
    // Padding to six digits keeps the zeros after the point: 1005000 leaves 5000, padded to
    // "005000" and cut to "005", which gives "1.005". For a whole degree the cutting empties the
    // text, and no point is written.
    QString ulamek = QStringLiteral("%1").arg(a % 1000000, 6, 10, QChar(u'0'));
    while (ulamek.endsWith(u'0')) ulamek.chop(1);
    if (!ulamek.isEmpty()) t += u'.' + ulamek;
    return n < 0 ? u'-' + t : t;
}

// Goes through the text once and writes to a second string, so a backslash added here is not
// escaped again.
QString TekstSkryptu(const QString& t) {
    QString s;
    for (const QChar c : t) {
        switch (c.unicode()) {
        case '\\': s += QStringLiteral("\\\\"); break;
        case '"': s += QStringLiteral("\\\""); break;
        case '\'': s += QStringLiteral("\\'"); break;
        case '\r': s += QStringLiteral("\\r"); break;
        case '\n': s += QStringLiteral("\\n"); break;
        // U+2028 and U+2029 count as line ends in JavaScript and could break a string literal in
        // older engines.
        case 0x2028: s += QStringLiteral("\\u2028"); break;
        case 0x2029: s += QStringLiteral("\\u2029"); break;
        // Looks at the last character written: only a slash right after "<" gets a backslash.
        // "</script>" becomes "<\/script>", which the script reads as the same text but which does
        // not end the script element. Slashes in addresses stay as they are.
        case '/': s += (s.endsWith(u'<') ? QStringLiteral("\\/") : QStringLiteral("/")); break;
        default: s += c;
        }
    }
    return s;
}

// A setting that is not there gives an empty text; TworzStroneMapy takes an empty script address
// or key as no map service.
UstawieniaMapy UstawieniaMapyZPlikuUstawien() {
    QSettings s(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
    auto v = [&](const char* k) { return s.value(QString::fromLatin1(k)).toString().trimmed(); };
    // Filled by position, so the order here must follow the order of the fields in UstawieniaMapy.
    return {v("mapa/skrypt"), v("mapa/klucz"), v("mapa/osm"), v("mapa/ump"), v("mapa/granice")};
}

// nrZaznaczonej matters only for Zaznaczona. The queries set no order, so the sequence of the rows
// on the page is whatever the database returns.
QList<sql::Row> WierszeMapy(const sql::Database& baza, const QString& tabela, WyborMapy w, const QVariant& nrZaznaczonej) {
    const QString sql = QStringLiteral("SELECT * FROM ") + sql::Database::q(tabela);
    switch (w) {
    // The comparison ignores the case of the stored result; a row with a Null result is not
    // selected.
    case WyborMapy::Dodatnie: return baza.select(sql + QStringLiteral(" WHERE lower(Wynik) = 'dodatni'"));
    case WyborMapy::Zaznaczona: return baza.select(sql + QStringLiteral(" WHERE NrProbki = ?"), {nrZaznaczonej});
    case WyborMapy::Wszystkie: break;
    }
    return baza.select(sql);
}

// Each part is padded with zeros, so 9:05:03 becomes 090503 and the names sort by date and time.
// Two pages made with the same date within one second get the same name.
QString NazwaMapy(const QDate& robocza, const QTime& czas) {
    return QStringLiteral("Mapa-") + robocza.toString(QStringLiteral("yyyyMMdd")) + u'-' +
           czas.toString(QStringLiteral("HHmmss")) + QStringLiteral(".html");
}

// An empty list still gives the opening sentence, so the text makes sense only when at least one
// sample was left off.
QString KomunikatPominietych(const QStringList& numery) {
    QString l;
    for (const QString& n : numery) l += n + QStringLiteral(", ");
    return QStringLiteral("Stwierdzono nieprawidłowe współrzędne GPS w próbkach nr: ") + u'\r' + l;
}

// Appends to p strictly in page order. The rows are walked once, in the middle of the script, and
// their table lines are kept aside until the body is written.
StronaMapy TworzStroneMapy(const QList<sql::Row>& wiersze, int promien1, int promien2, const UstawieniaMapy& u) {
    const QString CR = QStringLiteral("\r");
    const QString CRLF = QStringLiteral("\r\n");
    StronaMapy s;
    QString p;
    // Piece 1: head and styles.
    p += QStringLiteral("<html>") + CR + QStringLiteral("<head>") + CR + QStringLiteral("<meta charset=\"utf-8\">") + CR +
         QStringLiteral("<title>Mapa próbek ASF</title>") + CR + QStringLiteral("<style>") + CR +
         QStringLiteral("html, body { margin: 0; padding: 0; }") + CR +
         QStringLiteral("#header { font-size: 25px; font-weight: 50; text-align: left; padding-top: 10px; "
                        "padding-bottom: 10px; border-bottom: 3px solid #1969ba; background: #232323; }") + CR +
         QStringLiteral("#header a { color: #ffffff; text-decoration: none; }") + CR +
         QStringLiteral("#header a:hover { color: #c5e2ff; }") + CR +
         QStringLiteral("#brak_mapy { background: #fff3c4; padding: 6px; font-family: sans-serif; }") + CR +
         QStringLiteral("table.probki { border-collapse: collapse; margin: 8px; font-family: sans-serif; }") + CR +
         QStringLiteral("table.probki td, table.probki th { border: 1px solid #666; padding: 2px 6px; }") + CR +
         QStringLiteral("</style>") + CRLF;
    // Piece 2: the map service's script and the tile layers.
    const bool zKluczem = !u.skrypt.isEmpty() && !u.klucz.isEmpty();
    // Without an address or a key no script element is written and the name google stays undefined
    // in the browser. The script below therefore tests it with typeof, which does not fail on an
    // undeclared name.
    if (zKluczem)
        p += QStringLiteral("<script src=\"") + html(u.skrypt) + QStringLiteral("?key=") + html(u.klucz) +
             QStringLiteral("\"></script>") + CR;
    p += QStringLiteral("<script type=\"text/javascript\">") + CR;
    // The four places are filled in one pass, so a "%3" inside an address is not replaced in turn.
    // The zoom level follows the address directly, which means the setting has to bring its own
    // closing slash; the path then reads like 11/1140/670.png.
    auto warstwa = [&](const char* nazwa, const QString& adres, const char* alt, const char* tytul) {
        return QStringLiteral("var %1 = typeof google === 'undefined' ? null : new google.maps.ImageMapType({getTileUrl: "
                              "function(coord, zoom) { return \"%2\" + zoom + \"/\" + coord.x + \"/\" + coord.y + \".png\"; "
                              "}, tileSize: new google.maps.Size(256, 256), isPng: true, maxZoom: 20, alt: \"%3\", name: "
                              "\"%4\"});")
                   .arg(QLatin1String(nazwa), TekstSkryptu(adres), QLatin1String(alt), QLatin1String(tytul)) +
               CR;
    };
    // The variable names given here are used again in initialize(), where the two layers are
    // registered under "OSM" and "UMP".
    p += warstwa("osmMapType", u.osm, "OpenStreetMap layer", "OpenStreetMap");
    p += warstwa("umpMapType", u.ump, "UMP layer", "UMP");
    // Starting centre of the map. The samples do not move it; only codeAddress() does.
    p += QStringLiteral("var wspolrzedne = typeof google === 'undefined' ? null : new google.maps.LatLng(52.123456, "
                        "22.123456);") +
         CRLF;
    // Piece 3: the functions.
    p += QStringLiteral("var znacznik = ''; var nazwa_znacznika = ''; var ognisko = '';") + CR;
    // Takes the icon, title and label from the three global variables above, so each sample's line
    // has to set them before its call. An empty znacznik gives the default icon. The circles want
    // metres: a radius of 3 km is written as 3000, multiplied in 64 bits so that a large int does
    // not overflow.
    p += QStringLiteral("function createMarker(punkt, tekst, mapa) {") + CR +
         QStringLiteral(" var marker = new google.maps.Marker({position: punkt, map: mapa, icon: znacznik || null, title: "
                        "nazwa_znacznika, label: {text: ognisko, color: \"#000000\", fontSize: \"12px\", fontWeight: "
                        "\"bold\"}});") +
         CR +
         QStringLiteral(" new google.maps.Circle({map: mapa, center: punkt, radius: %1, strokeColor: \"#013696\", "
                        "strokeOpacity: 1, strokeWeight: 1, fillColor: \"#4dfdff\", fillOpacity: 0.15});")
             .arg(qint64(promien1) * 1000) +
         CR +
         QStringLiteral(" new google.maps.Circle({map: mapa, center: punkt, radius: %1, strokeColor: \"#639601\", "
                        "strokeOpacity: 1, strokeWeight: 1, fillColor: \"#fff66d\", fillOpacity: 0.05});")
             .arg(qint64(promien2) * 1000) +
         CR +
         QStringLiteral(" google.maps.event.addListener(marker, \"click\", function() { new google.maps.InfoWindow({content: "
                        "tekst, maxWidth: 500}).open(mapa, marker); });") +
         CR + QStringLiteral(" return marker;") + CR + QStringLiteral("}") + CR;
    // Global because initialize() sets them and codeAddress(), called by the button, reads them.
    // Until the map is ready geocoder is undefined and the button does nothing.
    p += QStringLiteral("var map; var geocoder;") + CR;
    p += QStringLiteral("function codeAddress() {") + CR +
         QStringLiteral(" if (!geocoder) return;") + CR +
         QStringLiteral(" geocoder.geocode({address: document.getElementById(\"address\").value}, function(wyniki, stan) {") +
         CR + QStringLiteral("  if (stan == \"OK\") map.setCenter(wyniki[0].geometry.location);") + CR +
         QStringLiteral("  else alert(\"Nie znaleziono adresu: \" + stan);") + CR + QStringLiteral(" });") + CR +
         QStringLiteral("}") + CR;
    // Run by the body's onload. This piece leaves the function open: the sample lines of piece 4
    // become its last statements, and the brace at the start of piece 5 closes it. The early
    // return thus also keeps the sample lines from running without the map service.
    p += QStringLiteral("function initialize() {") + CR +
         QStringLiteral(" if (typeof google === 'undefined') { document.getElementById(\"brak_mapy\").style.display = "
                        "\"block\"; return; }") +
         CR +
         QStringLiteral(" var opcjeMapy = {zoom: 11, center: wspolrzedne, scaleControl: true, mapTypeControlOptions: "
                        "{style: google.maps.MapTypeControlStyle.HORIZONTAL_BAR, mapTypeIds: [\"OSM\", \"UMP\", "
                        "google.maps.MapTypeId.ROADMAP, google.maps.MapTypeId.SATELLITE, google.maps.MapTypeId.HYBRID, "
                        "google.maps.MapTypeId.TERRAIN]}};") +
         CR + QStringLiteral(" map = new google.maps.Map(document.getElementById(\"map_canvas\"), opcjeMapy);") + CR +
         QStringLiteral(" map.mapTypes.set(\"OSM\", osmMapType);") + CR +
         QStringLiteral(" map.mapTypes.set(\"UMP\", umpMapType);") + CR + QStringLiteral(" map.setMapTypeId(\"OSM\");") +
         CR + QStringLiteral(" geocoder = new google.maps.Geocoder();") + CR +
         QStringLiteral(" var wojewodztwa = new google.maps.KmlLayer({url: \"%1/kml/wojew.kml\", suppressInfoWindows: true, "
                        "preserveViewport: true}); wojewodztwa.setMap(map);")
             .arg(TekstSkryptu(u.granice)) +
         CR +
         QStringLiteral(" var powiaty = new google.maps.KmlLayer({url: \"%1/kml/dz1_pow.kml\", suppressInfoWindows: true, "
                        "preserveViewport: true}); powiaty.setMap(map);")
             .arg(TekstSkryptu(u.granice)) +
         CRLF;
    // Piece 4: one line per sample with a position.
    QString tabela;
    // Each row either raises pokazane or adds to pominiete, so the two together equal the number
    // of rows.
    for (const sql::Row& r : wiersze) {
        auto t = [&](const char* k) { return r.text(QString::fromLatin1(k)); };
        const auto n = StopnieDziesietne(t("NStopnie"), t("NMinuty"), t("NSekundy"));
        const auto e = StopnieDziesietne(t("EStopnie"), t("EMinuty"), t("ESekundy"));
        // Both coordinates are needed; one bad part among the six drops the sample from the map
        // and from the table.
        if (!n || !e) {
            s.pominiete << t("NrProbki");
            continue;
        }
        ++s.pokazane;
        // The information window reads its text as HTML, so the commune is escaped for markup
        // first and for the script string second. The place name feeds the marker's label and gets
        // the script escape only. The coordinates go in as bare numbers, which is why they need a
        // point: a comma would split them into further arguments.
        p += QStringLiteral(" znacznik = \"\"; nazwa_znacznika = \"Test nazwa\"; ognisko = \"") + TekstSkryptu(t("Miejscowosc")) +
             QStringLiteral("\"; var punkt = new google.maps.LatLng(") + *n + QStringLiteral(", ") + *e +
             QStringLiteral("); createMarker(punkt, 'Gmina: ") + TekstSkryptu(html(t("Gmina"))) +
             QStringLiteral("', map);") + CRLF;
        // Collected in the same pass as the markers, so the table lists the same samples with the
        // same coordinates.
        tabela += QStringLiteral("<tr><td>") + html(t("NrProbki")) + QStringLiteral("</td><td>") + html(t("Miejscowosc")) +
                  QStringLiteral("</td><td>") + html(t("Gmina")) + QStringLiteral("</td><td>") + *n +
                  QStringLiteral("</td><td>") + *e + QStringLiteral("</td></tr>") + CR;
    }
    // Piece 5: the body, with the offline notice and the table of the samples shown.
    p += QStringLiteral("}") + CR + QStringLiteral("</script>") + CR + QStringLiteral("</head>") + CR +
         QStringLiteral("<body bgcolor=\"bbbbbb\" onload=\"initialize()\">") + CR;
    // With a key the notice starts hidden, and initialize() shows it if the service's script did
    // not load. Without a key it is visible from the start and gives the other reason.
    p += QStringLiteral("<div id=\"brak_mapy\" style=\"display:") + (zKluczem ? QStringLiteral("none") : QStringLiteral("block")) +
         QStringLiteral("\">Mapa nie może zostać wyświetlona: ") +
         (zKluczem ? QStringLiteral("brak połączenia z serwisem map.")
                   : QStringLiteral("nie ustawiono adresu i klucza serwisu map.")) +
         QStringLiteral(" Próbki wymieniono w tabeli poniżej.</div>") + CR;
    // Shows the radii in kilometres as passed in, while the circles in the script use metres.
    p += QStringLiteral("<div id=\"header\"><a>  Promień ") + QString::number(promien1) + QStringLiteral("km, Promień ") +
         QString::number(promien2) +
         QStringLiteral("km  <div style=\"text-align:left; float:right\"><input type=\"text\" name=\"address\" "
                        "id=\"address\"><input type=\"button\" value=\"Pokaz adres   \" onclick=\"codeAddress()\"></div></a></div>") +
         CR;
    // The id must stay "map_canvas", since initialize() looks the element up by that name.
    p += QStringLiteral("<div style=\"text-align:center; float:left\"><div id=\"map_canvas\" style=\"width:1300px; "
                        "height:95vh\"></div></div>") +
         CR;
    p += QStringLiteral("<div style=\"clear:both\"><table class=\"probki\"><tr><th>Nr próbki</th><th>Miejscowość</th>"
                        "<th>Gmina</th><th>Szerokość N</th><th>Długość E</th></tr>") +
         CR + tabela + QStringLiteral("</table></div>") + CR;
    p += QStringLiteral("</body>") + CR + QStringLiteral("</html>") + CRLF;
    // The encoding has to match the charset declared in the head, or Polish letters would come out
    // wrong.
    s.html = p.toUtf8();
    return s;
}

}  // namespace tavrel::asf
