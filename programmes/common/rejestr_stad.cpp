#include "programmes/common/rejestr_stad.h"

#include "db/maszyneria.h"
#include "db/stado.h"

namespace tavrel::wspolne {

ZnalezionaSiedziba ZWierszaStada(const sql::Row& r) {
    auto t = [&](const char* pole) { return r.text(QString::fromLatin1(pole)); };
    ZnalezionaSiedziba s;
    s.nrGospod = t("NR_STADA");
    s.wlasciciel = t("NAZWISKOLUBNAZWA").trimmed().left(30) + u' ' + t("IMIELUBNAZWASKROCONA").trimmed();
    s.miejscowosc = t("MIEJSCOWOSC").left(30);
    if (r.has(QStringLiteral("Gmina"))) s.gmina = t("Gmina").left(50);
    s.nrPosesja = t("ULICA").trimmed().left(20) + u' ' + t("POSESJA").trimmed() + u' ' + t("LOKAL").trimmed();
    return s;
}

std::optional<ZnalezionaSiedziba> SzukajWRejestrzeStad(const QString& nrGospod, const QString& kodPiw,
                                                       const QDate& data, const QString& tabela) {
    const QString stado = db::SciezkaRoku(QStringLiteral("Stado"), kodPiw, data.year());
    if (!db::PlikIstnieje(stado)) db::ComTworzBazeStado({data, kodPiw, db::MiesiacWielkimi(data.month())});
    const sql::Database rejestr = db::OtworzBaze(stado);
    const auto r = rejestr.first(
        QStringLiteral("SELECT * FROM %1 WHERE NR_STADA = ?").arg(sql::Database::q(tabela)), {nrGospod});
    if (!r) return std::nullopt;
    return ZWierszaStada(*r);
}

}  // namespace tavrel::wspolne
