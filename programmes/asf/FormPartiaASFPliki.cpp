// The file side of the first ASF register's batch window: the pig batch windows' file side
// (programmes/common/pigs/pliki_partii_swin.h) with this register's order file, pre-scan, header
// and result file (wymiana_asf.h).
#include "programmes/asf/FormPartiaASFPliki.h"

#include "core/globals.h"
#include "core/slowniki.h"
#include "programmes/asf/FormPartiaASF.h"
#include "programmes/asf/wymiana_asf.h"
#include "programmes/common/pigs/pliki_partii_swin.h"

namespace tavrel::asf {

namespace {

// The order file out and in, the header import (its recovery mark, field 9, the last one
// current files always close) and the results with the PCR result in field 13.
wspolne::PlikiPartiiSwin pliki() {
    wspolne::PlikiPartiiSwin p;
    p.wysylka.nazwa = [](const sql::Row& partia, const QDate& robocza) {
        return NazwaPlikuPartiiAsf(partia.text(QStringLiteral("Powiat")), robocza, partia.text(QStringLiteral("Partia")),
                                   WersjaPliku());
    };
    p.wysylka.linie = [](const sql::Row& partia, const QList<qint64>& siedziby) {
        return LiniePlikuPartiiAsf(g().BazaProgramu, partia, siedziby);
    };
    p.wysylka.temat = TematPlikuPartiiAsf;
    p.wysylka.kolumnaAdresu = QStringLiteral("MailLabASF");
    p.wysylka.laboratorium = QStringLiteral("ASF");
    p.wysylka.pakowany = false;
    p.duplikaty = &UkladDuplikatowAsf();
    p.czytaj = [](const QStringList& linie, qint64 partia) { return WczytajPlikPartiiAsf(g().BazaProgramu, linie, partia); };
    p.znacznik = ZnacznikPartiiAsf;
    p.ostatniePoleNaglowka = 9;
    p.wyniki = OpisWynikowAsf();
    return p;
}

}  // namespace

void PodlaczWymianePlikowAsf() { wspolne::UstawPlikiPartiiSwin<FormPartiaASF>(pliki); }

}  // namespace tavrel::asf
