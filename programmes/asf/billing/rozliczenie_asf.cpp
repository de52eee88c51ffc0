/*
 * Keeps one bill file description, built on first use, and runs the shared herd visit preparation
 * with the ASF source.
 */
#include "programmes/asf/billing/rozliczenie_asf.h"

namespace tavrel::rozliczenia::asf {

const OpisPlikuRachunkow& PlikRachunkowAsf() {
    static const OpisPlikuRachunkow o = PlikRachunkowSwin(QStringLiteral("RACHUNEKASF"));
    return o;
}

bool PrzygotujDaneAsf(const sql::Database& robot, const OkresRozliczenia& p) {
    return PrzygotujWizytyStad(robot, p, ZrodloWizytAsf);
}

}  // namespace tavrel::rozliczenia::asf
