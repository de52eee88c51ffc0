// What the tests of the Aujeszky batch window's file side share: the fixture batch with its
// herd seats and samples, the mail and the file dialogs recorded, and files written for
// the imports.
#pragma once
#include "core/globals.h"
#include "core/slowniki.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "programmes/aujeszky/FormPartiaAuj.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/fixture.h"
#include "test_aujeszky_wspolne.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace tavrel::test {

// Batch 5 of March: three herd seats, the first with samples entered as 3, 1, 2 and a
// remark over two lines, the second without samples and a line break in its locality, the
// third with every pig count.
struct WymianaAuj {
    explicit WymianaAuj(const QString& kod = QStringLiteral("1401"), bool zPartia = true) : s(kod) {
        QDir().mkpath(s.fx.local(R"(C:\Tavrel\Eksport)"));
        mail::setNadawca([this](const mail::Wiadomosc& w) {
            wyslane << w;
            return mail::Wynik{};
        });
        if (zPartia) partiaPiec();
    }
    ~WymianaAuj() { mail::setNadawca({}); }

    void partiaPiec() {
        const sql::Database& b = g().BazaProgramu;
        Auj::partia(b, 5, Marzec,
                    {{"IlProbek", "4"}, {"LECZNICA", "Vet-Med"}, {"LEKARZ", "Jan Kos"}, {"Uwagi", "pilne\r\nważne"},
                     {"BadanieNr", "M"}, {"BadanieNrX", "2"}, {"Platne", "T"}});
        b.insert("PartiaG", {{"PartiaG", 11}, {"Partia", 5}, {"NrGospod", "123456789-001"}, {"MiejscowoscPobr", "Nowa Wieś"},
                             {"Wlasciciel", "Kowalski\rJan"}, {"NrPosesja", "Polna 5"}, {"Wolne", "W"}, {"Rodzaj", "tuczne"},
                             {"Ogolem", 120}, {"Budynkow", 2}, {"BudynekNr", "1"}, {"Status", "aktywne"}, {"WBudynku", 60},
                             {"LochKnur", 5}, {"Tucznikow", 50}, {"Loch", 4}, {"Knurow", 1}, {"Prosiat", 0},
                             {"Warchlakow", 5}, {"Gmina", "Zgierz"}});
        auto probka = [&](int partiaG, int nrStado, int nr, const QVariantMap& inne) {
            QVariantMap w{{"PartiaG", partiaG}, {"NrStado", nrStado}, {"NrProbki", nr}, {"Gatunek", "świnia"}};
            w.insert(inne);
            b.insert("Badanie", w);
        };
        probka(11, 3, 3, {{"NrKolczyka", "PL003"}, {"Plec", "knur"}, {"Wiek", 6.0}, {"WiekTyp", "m-c"}, {"KodKreskowy", "K3"}});
        probka(11, 1, 1, {{"NrKolczyka", "PL001"}, {"Plec", "locha"}, {"Wiek", 2.5}, {"WiekTyp", "lat"},
                          {"Uwagi", "uwaga\r\ndruga"}, {"KodKreskowy", "K1"}, {"ObjawyChorobowe", "brak"}});
        probka(11, 2, 2, {{"NrKolczyka", "PL002"}, {"KodKreskowy", "K2"}});
        b.insert("PartiaG", {{"PartiaG", 12}, {"Partia", 5}, {"NrGospod", "123456789-002"}, {"MiejscowoscPobr", "Las\rek"},
                             {"Wlasciciel", "Nowak Ewa"}});
        b.insert("PartiaG", {{"PartiaG", 13}, {"Partia", 5}, {"NrGospod", "123456789-003"}, {"MiejscowoscPobr", "Borki"},
                             {"Uwagi", "dwa budynki"}, {"Wlasciciel", "Wiśniewski Adam"}, {"NrPosesja", "Leśna 3"},
                             {"MiejscowoscPobr1", "Zgierz"}, {"NrPosesja1", "Długa 1"}, {"Wolne", "U"}, {"Rodzaj", "mieszane"},
                             {"Ogolem", 30}, {"Budynkow", 1}, {"BudynekNr", "2"}, {"WBudynku", 30}, {"Powtorne", "T"},
                             {"Szczepienie", "tak"}, {"Gmina", "Parzęczew"}});
        probka(13, 1, 4, {{"NrKolczyka", "PL004"}, {"Plec", "locha"}, {"Wiek", 1.25}, {"WiekTyp", "lat"}, {"KodKreskowy", "K4"},
                          {"NrIndywidualny", "IND4"}, {"ObjawyChorobowe", "kaszel"}});
    }

    QString eksport(const QString& nazwa) const { return s.fx.local(R"(C:\Tavrel\Eksport\)" + nazwa); }
    wspolne::ZrodloDanych* zrodlo(const char* n) const { return s.c<wspolne::ZrodloDanych>(n); }
    // The window open on batch `nr`, the boxes of the opening forgotten.
    void otworz(int nr = 5) {
        s.otworz();
        if (const int i = zrodlo("DataPartia")->znajdz("Partia", nr); i >= 0) zrodlo("DataPartia")->ustawPozycje(i);
        // The opening's question about the due lists (districts 14, 02, 30) is not under test here.
        s.fx.messages.clear();
    }
    void adresLaboratorium(const QString& adres) const {
        g().BazaStale.exec("DELETE FROM PODATNIK");
        g().BazaStale.insert("PODATNIK", {{"MailLabAuj", adres}});
    }
    // Writes the order file of the current batch to `nazwa` under the export folder, No to the mail.
    QString zapisz(const QString& nazwa) {
        const QString cel = eksport(nazwa);
        pliki.choose(cel);
        s.klik("ComMail");
        return cel;
    }
    int ile(const QString& tabela) const { return Auj::ile(g().BazaProgramu, tabela); }

    Auj s;
    desktop::Recorder pliki;
    QList<mail::Wiadomosc> wyslane;
};

// Writes lines (CR LF after each) in Windows-1250 to a file of the fixture.
inline QString plik(const Auj& s, const QString& nazwa, const QStringList& linie) {
    const QString p = s.fx.local(R"(C:\Tavrel\Eksport\)" + nazwa);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    for (const QString& l : linie) f.write(cp1250::encode(l + QStringLiteral("\r\n")));
    return p;
}

}  // namespace tavrel::test
