// What the tests of the ASF farm window's file side share: the fixture batch with its farms
// and samples, the mail and the file dialogs recorded, and files written for the imports.
#pragma once
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "programmes/common/zrodlo_danych.h"
#include "test_asf_wspolne.h"

#include <QDir>
#include <QFile>

namespace tavrel::test {

// Batch 5 of March: three farms, the first with samples entered as 3, 1, 2, remarks over
// two lines and an interview holding a carriage return, the second without samples (an
// older file's farm: no head count, no count to take), the third with every count.
struct WymianaAsf {
    explicit WymianaAsf(const QString& kod = QStringLiteral("1401"), bool zPartia = true) : s(kod) {
        QDir().mkpath(s.fx.local(R"(C:\Tavrel\Eksport)"));
        mail::setNadawca([this](const mail::Wiadomosc& w) {
            wyslane << w;
            return mail::Wynik{};
        });
        if (zPartia) partiaPiec();
    }
    ~WymianaAsf() { mail::setNadawca({}); }

    static void partiaPiec() {
        const sql::Database& b = g().BazaProgramu;
        Asf::partia(b, 5, MarzecAsf,
                    {{"IlProbek", "4"}, {"LECZNICA", "Vet-Med — Łódź, Polna 1"}, {"LEKARZ", "Jan Kos"},
                     {"DataDoLab", QDate(2024, 3, 16)}, {"GodzDoLab", "08:30"},
                     {"MaterialPobrany1A", "krew z antykoagulantem"}, {"MaterialPobrany1B", "EDTA"},
                     {"MaterialPobrany1C", "5 ml"}, {"MaterialPobrany2A", "narządy wewnętrzne"},
                     {"PobranoOd", "zwierzęta żywe"}, {"Warunki", "schłodzone"}, {"Informacje", "koperta 12/24"},
                     {"ObszarZagrozeniaTN", "Tak"}, {"StrefaProgramu", "strefa ochronna (czerwony)"},
                     {"RodzajBadania", "monitoring"}, {"NumerSprawy", "ZW.5.2024"}, {"Laboratorium", "ZHW Łódź"},
                     {"Uwagi", "pilne\r\nważne"}});
        Asf::ferma(b, 11, 5, "123456789-001",
                   {{"Wlasciciel", "Kowalski\rJan"}, {"MiejscowoscPobr1", "Zgierz"}, {"NrPosesja1", "Długa 1"},
                    {"Gmina", "Zgierz"}, {"Rodzaj", "tuczarnia"}, {"Status", "aktywne"}, {"Ogolem", 120}, {"Budynkow", 2},
                    {"WBudynku", 60}, {"Tucznikow", 50}, {"Loch", 4}, {"Knurow", 1}, {"Prosiat", 0}, {"Warchlakow", 5},
                    {"Probkobranie", "Normalne"}, {"DoPobrania", 3}, {"Obecnosc", "Tak"}, {"CelBadania", "monitoring"},
                    {"ObszarOdOgniskaTN", "Nie"}, {"ZalacznikDoWzoru", "Tak"}, {"Uwagi", "brama\r\nod pola"}});
        Asf::probka(b, 11, 3, 3, "K3", {{"NrKolczyka", "PL003"}, {"Plec", "knur"}, {"Wiek", 6.0}, {"WiekTyp", "m-c"},
                                        {"BadajPCR", "T"}, {"BadajElisa", "N"}});
        Asf::probka(b, 11, 1, 1, "K1", {{"NrKolczyka", "PL001"}, {"Plec", "locha"}, {"Wiek", 1.5}, {"WiekTyp", "lat"},
                                        {"Uwagi", "uwaga\r\ndruga"}, {"Wywiad", "kaszel\rgorączka"}, {"BadajPCR", "T"},
                                        {"BadajElisa", "T"}});
        Asf::probka(b, 11, 2, 2, "K2", {{"NrKolczyka", "PL002"}, {"NieBadaj", "T"}, {"PCR", "ujemny"}});
        Asf::ferma(b, 12, 5, "123456789-002",
                   {{"MiejscowoscPobr", "Las\rek"}, {"Wlasciciel", "Nowak Ewa"}, {"NrPosesja", QVariant()},
                    {"BudynekNr", QVariant()}, {"Ogolem", QVariant()}, {"DoPobrania", QVariant()}});
        Asf::ferma(b, 13, 5, "123456789-003",
                   {{"MiejscowoscPobr", "Borki"}, {"Wlasciciel", "Wiśniewski Adam"}, {"NrPosesja", "Leśna 3"},
                    {"Rodzaj", "Zarodowe"}, {"Status", "stado urzędowo wolne od wirusa choroby Aujeszkyego"},
                    {"Ogolem", 30}, {"Budynkow", 1}, {"BudynekNr", "2"}, {"WBudynku", 30}, {"Probkobranie", "Intensywne"},
                    {"DoPobrania", 1}, {"Uwagi", "dwa budynki"}});
        Asf::probka(b, 13, 1, 4, "K4", {{"NrKolczyka", "PL004"}, {"Plec", "locha"}, {"Wiek", 3.0}, {"WiekTyp", "lat"},
                                        {"NrIndywidualny", "IND4"}, {"PCR", "ujemny"}, {"Elisa", "ujemny"}});
    }

    QString eksport(const QString& nazwa) const { return s.fx.local(R"(C:\Tavrel\Eksport\)" + nazwa); }
    wspolne::ZrodloDanych* zrodlo(const char* n) const { return s.c<wspolne::ZrodloDanych>(n); }
    // The window open on batch `nr`.
    void otworz(int nr = 5) {
        s.otworz();
        if (const int i = zrodlo("DataPartia")->znajdz("Partia", nr); i >= 0) zrodlo("DataPartia")->ustawPozycje(i);
        s.fx.messages.clear();
    }
    void adresLaboratorium(const QString& adres) const {
        g().BazaStale.exec("DELETE FROM PODATNIK");
        g().BazaStale.insert("PODATNIK", {{"MailLabASF", adres}});
    }
    void szyfrowanie() const { g().BazaStale.insert("PARAMETRY", {{"KLUCZ", "Szyfr7z"}, {"PARAM3", true}}); }
    // Writes the order file of the current batch to `nazwa` under the export folder, No to the mail.
    QString zapisz(const QString& nazwa) {
        const QString cel = eksport(nazwa);
        pliki.choose(cel);
        s.klik("ComMail");
        return cel;
    }
    int ile(const QString& tabela) const { return Asf::ile(g().BazaProgramu, tabela); }
    bool widoczny(const char* n) const { return s.c<QWidget>(n)->isVisible(); }
    // Writes lines (CR LF after each) in Windows-1250 to a file of the export folder.
    QString plik(const QString& nazwa, const QStringList& linie) const {
        const QString p = eksport(nazwa);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        for (const QString& l : linie) f.write(cp1250::encode(l + QStringLiteral("\r\n")));
        return p;
    }

    Asf s;
    desktop::Recorder pliki;
    QList<mail::Wiadomosc> wyslane;
};

}  // namespace tavrel::test
