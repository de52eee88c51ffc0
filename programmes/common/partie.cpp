#include "programmes/common/partie.h"

namespace tavrel::wspolne {

std::optional<Odmowa> PartiaIstnieje(const sql::Database& program, int nrPartii, int numer) {
    if (!program.first(QStringLiteral("SELECT 1 FROM Partia WHERE Partia = ?"), {nrPartii})) return std::nullopt;
    return Odmowa{numer,
                  msg::Box{QString(),
                           QStringLiteral("Partia o numerze: ") + QString::number(nrPartii) +
                               QStringLiteral(" już istnieje.\nZwiększ nr partii o 1!"),
                           msg::Icon::Warning},
                  QStringLiteral("TextNrPartii"), false};
}

qint64 ProponowanyNrPartii(const sql::Database& program) {
    const QVariant max = program.scalar(QStringLiteral("SELECT max(Partia) FROM Partia"));
    return max.isNull() ? 1 : max.toLongLong() + 1;
}

QString ZnakWPartii(const QString& iloscProbek, const QString& oznaczenie, const QString& powiat,
                    const QString& lecznica, const QString& lekarz, const QString& kodKraju, const QString& tkanka,
                    const QString& uwagi) {
    return PodpisZeZnakiem({{QStringLiteral("Ilość próbek"), iloscProbek},
                            {QStringLiteral("Oznaczenie kodowe"), oznaczenie},
                            {QStringLiteral("Kod powiatu"), powiat},
                            {QStringLiteral("Lecznica"), lecznica},
                            {QStringLiteral("Lekarz"), lekarz},
                            {QStringLiteral("Kod kraju"), kodKraju},
                            {QStringLiteral("Materiał"), tkanka},
                            {QStringLiteral("Uwaga"), uwagi}});
}

std::optional<Odmowa> InnyPowiat(const QString& powiat, const QString& kodAktywny) {
    if (powiat == kodAktywny) return std::nullopt;
    return OdmowaOstrzezenie(1,
                             QStringLiteral("Aktualnie program ustawiony jest na pracę z powiatem o kodzie: ") + kodAktywny +
                                 QStringLiteral("\nPróbujesz zapisać dane przeznaczone dla powiatu: ") + powiat +
                                 QStringLiteral("\nZmień kod powiatu z którym aktualnie chcesz pracować") +
                                 QStringLiteral("\nlub Anuluj proces zapisywania!"),
                             QStringLiteral("ComAnulujFr"));
}

}  // namespace tavrel::wspolne
