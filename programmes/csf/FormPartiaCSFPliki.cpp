// The file side of the classical swine fever batch window: the pig batch windows' file side
// (programmes/common/pigs/pliki_partii_swin.h) with this programme's order file, pre-scan, header
// and result file (wymiana_csf.h).
#include "programmes/csf/FormPartiaCSFPliki.h"

#include "core/globals.h"
#include "core/slowniki.h"
#include "programmes/common/pigs/pliki_partii_swin.h"
#include "programmes/csf/FormPartiaCSF.h"
#include "programmes/csf/wymiana_csf.h"

namespace tavrel::csf {

namespace {

wspolne::PlikiPartiiSwin pliki() {
    wspolne::PlikiPartiiSwin w;
    w.wysylka.nazwa = [](const sql::Row& partia, const QDate& robocza) {
        return NazwaPlikuPartiiCsf(partia.text(QStringLiteral("Powiat")), robocza, partia.text(QStringLiteral("Partia")),
                                   WersjaPliku());
    };
    w.wysylka.linie = [](const sql::Row& partia, const QList<qint64>& siedziby) {
        return LiniePlikuPartiiCsf(g().BazaProgramu, partia, siedziby);
    };
    w.wysylka.temat = TematPlikuPartiiCsf;
    w.wysylka.kolumnaAdresu = QStringLiteral("MailLabCSF");
    w.wysylka.laboratorium = QStringLiteral("CSF");
    w.wysylka.pakowany = false;
    w.duplikaty = &UkladDuplikatowCsf();
    w.czytaj = [](const QStringList& linie, qint64 partia) { return WczytajPlikPartiiCsf(g().BazaProgramu, linie, partia); };
    // The header's animals (field 13) came with the current version.
    w.znacznik = ZnacznikPartiiCsf;
    w.ostatniePoleNaglowka = 13;
    w.wyniki = OpisWynikowCsf();
    return w;
}

}  // namespace

void PodlaczWymianePlikowCsf() { wspolne::UstawPlikiPartiiSwin<FormPartiaCSF>(pliki); }

}  // namespace tavrel::csf
