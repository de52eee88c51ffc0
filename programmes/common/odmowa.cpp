#include "programmes/common/odmowa.h"

namespace tavrel::wspolne {

msg::Box OstrzezenieZnaku(const QString& podpis) {
    return msg::Box{QStringLiteral("OSTRZEŻENIE"),
                    QStringLiteral("W polu ") + podpis + QStringLiteral(", znajduje się niedozwolony znak: |\n") +
                        QStringLiteral("Usuń znak | i zapisz ponownie!"),
                    msg::Icon::Warning};
}

}  // namespace tavrel::wspolne
