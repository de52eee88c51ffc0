#include "programmes/common/pigs/pliki_partii_swin.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "programmes/common/pigs/OknoPartiiSwin.h"
#include "programmes/common/kontrola_wymiany.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/zrodlo_danych.h"
// The pig batch window's controls, for the side that lives beside the programme's
// declaration rather than beside the form.
#include "ui_OknoPartiiSwin.h"

namespace tavrel::wspolne {

OknoWymiany OknoWymianySwin(OknoPartiiSwin& o) {
    return {&o, o.zrodloPartii(), o.zrodloSiedzib(), o.kontrolki().DBGridPartiaG};
}

std::function<void(bool)> KlawiszeImportuSwin(OknoPartiiSwin& o) {
    return [&o](bool w) { o.Klawisze(w, false); };
}

AutoWczytanie WczytanieSwin(OknoPartiiSwin& o) { return {&o.TrybWczytania, &o.SciezkaNaglowka}; }

// The declared sample count against the samples entered (a count that is no whole number
// from 0 to 32767 differs), then the file and the mail.
void WyslijPlikPartiiSwin(OknoPartiiSwin& o, const PlikiPartiiSwin& p) {
    SprawdzZapiszIWyslijPlikPartii(OknoWymianySwin(o), o.dataRobocza(), p.wysylka);
}

void WczytajPlikPartiiSwin(OknoPartiiSwin& o, const PlikiPartiiSwin& p) {
    Ui::OknoPartiiSwin& ui = o.kontrolki();
    ImportDoPartii d{ui.LabPartia, ui.TextNrPartiiG, ui.FrameCzekaj, KlawiszeImportuSwin(o), WczytanieSwin(o),
                     p.duplikaty, p.czytaj, [&o](qint64 partiaG) { o.PokazSiedzibe(partiaG); }};
    WczytajPlikDoPartii(OknoWymianySwin(o), d);
}

NaglowekPartiiSwin CzytajNaglowekPartiiSwin(const QString& linia, int ostatnie) {
    const QString l = linia.trimmed();
    NaglowekPartiiSwin n;
    for (auto [pole, cel] : std::initializer_list<std::pair<int, QString*>>{
             {1, &n.powiat}, {2, &n.iloscProbek}, {3, &n.lecznica}, {4, &n.lekarz}, {5, &n.kodKraju},
             {6, &n.tkanka}, {7, &n.dataPobr}, {8, &n.uwagi}})
        *cel = wymiana::Pole(l, pole);
    // The later fields came with later versions: a field no separator closes ends them.
    const qsizetype separatory = l.count(wymiana::Separator);
    const auto pole = [&](int i) -> std::optional<QString> {
        if (i >= separatory) return std::nullopt;
        return wymiana::Pole(l, i);
    };
    const auto t = [](const QString& v) { return v == QLatin1String("T"); };
    if (const auto v = pole(9)) n.naUzdrowieniu = t(*v);
    if (const auto v = pole(11)) n.oznaczenie = *v;
    if (const auto v = pole(12)) n.platne = t(*v);
    n.zwierzeta = pole(13);
    n.celBadania = pole(14);
    n.probkePobrano = pole(15);
    n.staraWersja = separatory <= ostatnie;
    return n;
}

msg::Box StaraWersjaNaglowkaSwin() {
    return {QStringLiteral("INFORMACJA"),
            QStringLiteral("Przysłany plik został stworzony w starszej, nieaktualnej wersji programu!\r"
                           "Nie została wczytana informacja o badaniu na uzdrowienie!\r"
                           "Poinformuj PIW oraz informatyka DAD aby zaktualizowano wersję do najnowszej!"),
            msg::Icon::Information};
}

void WczytajNaglowekPartiiSwin(OknoPartiiSwin& o, const QString& znacznik, int ostatnie) {
    Ui::OknoPartiiSwin& ui = o.kontrolki();
    try {
        const auto plik = WybierzPlikImportu(&o);
        if (!plik) return;
        const QStringList linie = wymiana::CzytajLinie(*plik);
        const int i = NaglowekPliku(linie, znacznik);
        if (i < 0) return wymiana::PokazZlyFormat();
        o.SciezkaNaglowka = *plik;
        const NaglowekPartiiSwin n = CzytajNaglowekPartiiSwin(linie[i], ostatnie);
        o.nowaPartia();
        ui.TextPowiat->setText(n.powiat);
        ui.TextIloscProbek->setText(n.iloscProbek);
        ui.ComboLecznica->setEditText(n.lecznica);
        ui.ComboLekarz->setEditText(n.lekarz);
        ui.ComboKodKraju->setEditText(n.kodKraju);
        ui.ComboTkanka->setEditText(n.tkanka);
        ui.TextDataPobr->setText(n.dataPobr);
        if (n.powiat != o.kodAktywny()) PokazPowiatNaglowka(n.powiat);
        const auto data = CzytajDate(n.dataPobr.trimmed());
        if (!data || !wymiana::TenSamMiesiac(*data, o.dataRobocza())) {
            if (!data) throw BladTypu();
            wymiana::PokazInnyMiesiac(data->toString(QStringLiteral("MM")));
            o.anulujPartie();
            return;
        }
        ui.TextUwagi->setPlainText(n.uwagi);
        if (n.naUzdrowieniu) ui.CheckNaUzdr->setChecked(*n.naUzdrowieniu);
        if (n.oznaczenie) ui.ComboOznaczenie->setEditText(*n.oznaczenie);
        if (n.platne) ui.CheckPlatne->setChecked(*n.platne);
        if (n.zwierzeta) ui.ComboZwierzeta->setEditText(*n.zwierzeta);
        if (o.poleCelu()) {
            ui.ComboCelBadania->setEditText(n.celBadania.value_or(QString()));
            ui.ComboProbkePobrano->setEditText(n.probkePobrano.value_or(QString()));
        }
        if (n.staraWersja) msg::ask(StaraWersjaNaglowkaSwin());
        if (ui.CheckWczyt->isChecked()) o.TrybWczytania = QStringLiteral("WczytAuto");
    } catch (const Blad& b) {
        wymiana::PokazBladImportu(b);
    }
}

void WczytajWynikiPartiiSwin(OknoPartiiSwin& o, const OpisWynikowSwin& opis) {
    wymiana::PrzebiegImportu przebieg(KlawiszeImportuSwin(o), o.kontrolki().FrameCzekaj);
    try {
        const auto plik = PlikImportu(&o, WczytanieSwin(o));
        o.TrybWczytania.clear();
        if (!plik) return;
        const QStringList linie = wymiana::CzytajLinie(*plik);
        przebieg.pokazCzekanie();
        const qint64 wybrana = o.zrodloPartii()->pusty() ? 0 : o.zrodloPartii()->pole(QStringLiteral("Partia")).toLongLong();
        const QList<qint64> partie =
            WczytajWynikiSwin(opis, g().BazaProgramu, linie, o.kodAktywny(), o.dataRobocza(), wybrana, QDate::currentDate());
        przebieg.ukryjCzekanie();
        if (partie.isEmpty()) return;
        PowiazPartieNa(o.zrodloPartii(), o.zrodloPartii()->pusty() ? -1 : o.zrodloPartii()->id());
        o.OdswiezStada();
    } catch (const Blad& b) {
        o.TrybWczytania.clear();
        przebieg.ukryjCzekanie();
        wymiana::PokazBladImportu(b, true);
    }
}

namespace {

void podlaczPliki(OknoPartiiSwin& o, const PlikiPartiiSwin& p) {
    Ui::OknoPartiiSwin& ui = o.kontrolki();
    QObject::connect(ui.ComWczytPart, &QPushButton::clicked, &o,
                     [&o, p] { WczytajNaglowekPartiiSwin(o, p.znacznik, p.ostatniePoleNaglowka); });
    QObject::connect(ui.ComMail, &QPushButton::clicked, &o, [&o, p] { WyslijPlikPartiiSwin(o, p); });
    QObject::connect(ui.ComPlik, &QPushButton::clicked, &o, [&o, p] { WczytajPlikPartiiSwin(o, p); });
    QObject::connect(ui.ComWczytWynik, &QPushButton::clicked, &o, [&o, p] { WczytajWynikiPartiiSwin(o, p.wyniki); });
}

}  // namespace

void UstawPlikiPartiiSwin(const QMetaObject& okno, std::function<PlikiPartiiSwin()> pliki) {
    UstawStronePlikowa(okno, [pliki = std::move(pliki)](QDialog& o) {
        podlaczPliki(static_cast<OknoPartiiSwin&>(o), pliki());
    });
}

}  // namespace tavrel::wspolne
