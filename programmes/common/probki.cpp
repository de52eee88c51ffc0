#include "programmes/common/probki.h"

#include "programmes/common/zrodlo_danych.h"

namespace tavrel::wspolne {

namespace {

const QString CR = QStringLiteral("\r");

Odmowa kontrola(int numer, const QString& tekst, const QString& pole) {
    return {numer, msg::Box{QStringLiteral("KONTROLA POPRAWNOŚCI"), tekst, msg::Icon::Warning}, pole, false};
}

// The identifier takes part in a lookup: a new sample, or a value the edit changed.
bool zmieniony(const KontekstProbki& k, const QString& wartosc, const QString& stara) {
    return k.nowa || wartosc.trimmed() != stara;
}

}  // namespace

std::optional<Odmowa> KodWMiesiacu(const QString& kodKreskowy, const KontekstProbki& k, int numer) {
    const QString kod = kodKreskowy.trimmed();
    if (kod.isEmpty() || !zmieniony(k, kod, k.staryKodKreskowy)) return {};
    const auto r = k.baza.first(QStringLiteral("SELECT b.NrProbki, g.Partia, g.NrGospod, g.Wlasciciel, p.DataPobr "
                                               "FROM Badanie b LEFT JOIN PartiaG g ON g.PartiaG = b.PartiaG "
                                               "LEFT JOIN Partia p ON p.Partia = g.Partia WHERE b.KodKreskowy = ?"),
                                {kod});
    if (!r) return {};
    const QString data = r->value(QStringLiteral("DataPobr")).isNull()
                             ? QString()
                             : TekstWartosci(r->value(QStringLiteral("DataPobr")), sql::Typ::Date);
    return kontrola(numer,
                    QStringLiteral("Kod kreskowy: ") + kodKreskowy + QStringLiteral(" już istnieje w partii nr:  ") +
                        r->text(QStringLiteral("Partia")) + CR + QStringLiteral("     Data pobrania próbek:  ") + data + CR +
                        QStringLiteral("     Nr siedziby stada:  ") + r->text(QStringLiteral("NrGospod")) + CR +
                        QStringLiteral("     Właściciel:  ") + r->text(QStringLiteral("Wlasciciel")) + CR +
                        QStringLiteral("     Próbka nr:  ") + r->text(QStringLiteral("NrProbki")) + CR + QStringLiteral("Popraw!"),
                    QStringLiteral("TextKodKreskowy"));
}

std::optional<Odmowa> NrStadoWSiedzibie(const QString& nrStado, const KontekstProbki& k, int numer) {
    if (!zmieniony(k, nrStado, k.staryNrStado)) return {};
    const auto nr = NaCalkowita16(nrStado);
    if (!nr) return {};
    if (!k.baza.first(QStringLiteral("SELECT 1 FROM Badanie WHERE PartiaG = ? AND NrStado = ?"), {k.partiaG, *nr}))
        return {};
    return kontrola(numer, QStringLiteral("Nr w stadzie: ") + nrStado + QStringLiteral(" już istnieje! Popraw!"),
                    QStringLiteral("TextNrStado"));
}

std::optional<Odmowa> NrProbkiWPartii(const QString& nrProbki, const KontekstProbki& k, int numer) {
    if (!zmieniony(k, nrProbki, k.staryNrProbki)) return {};
    const auto nr = NaCalkowita16(nrProbki);
    if (!nr) return {};
    if (!k.baza.first(QStringLiteral("SELECT 1 FROM Badanie b INNER JOIN PartiaG g ON g.PartiaG = b.PartiaG "
                                     "WHERE g.Partia = ? AND b.NrProbki = ?"),
                      {k.partia, *nr}))
        return {};
    return kontrola(numer,
                    QStringLiteral("Nr probki: ") + nrProbki + QStringLiteral(" w edytowanej partii już istnieje! Popraw!"),
                    QStringLiteral("TextNrProbki"));
}

WynikProbki ZapiszProbke(const sql::Database& baza, const QVariantMap& w,
                         const std::function<std::optional<Odmowa>()>& ponownie, std::optional<qint64> edytowany) {
    WynikProbki wynik;
    baza.transaction([&] {
        if (ponownie && (wynik.odmowa = ponownie())) return;
        if (edytowany) {
            baza.update(QStringLiteral("Badanie"), *edytowany, w);
            wynik.id = *edytowany;
        } else {
            wynik.id = baza.insert(QStringLiteral("Badanie"), w);
        }
    });
    return wynik;
}

QString PoprzedniKodKreskowy(const sql::Database& baza, qint64 partia, qint64 partiaG, bool maProbki) {
    std::optional<sql::Row> r;
    if (maProbki) {
        r = baza.first(QStringLiteral("SELECT KodKreskowy FROM Badanie WHERE PartiaG = ? ORDER BY NrStado DESC"), {partiaG});
    } else {
        // The batch's first herd seat (by id) that has samples.
        r = baza.first(QStringLiteral("SELECT b.KodKreskowy FROM Badanie b INNER JOIN PartiaG g ON g.PartiaG = b.PartiaG "
                                      "WHERE g.Partia = ? ORDER BY g.PartiaG, b.NrStado DESC"),
                       {partia});
    }
    return r ? r->text(QStringLiteral("KodKreskowy")) : QString();
}

QString KolczykZNrGospod(const QString& nrGospod) {
    QString k = nrGospod;
    k.remove(u'-');
    return k.left(2).toUpper() == QLatin1String("PL") ? k : QStringLiteral("PL") + k;
}

msg::Box KodNieNumeryczny() {
    return {QStringLiteral("INFORMACJA"),
            QStringLiteral("Pole 'Kod kreskowy' w zapisanej poprzednio próbce nie jest wartością numeryczną!") + CR +
                QStringLiteral("Nie mogę automatycznie zwiększyć o 1!"),
            msg::Icon::Information};
}

}  // namespace tavrel::wspolne
