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

}  // namespace tavrel::wspolne
