// The month's bill file mailed from every settlement's saved bills ("&Wyślij", the file saved,
// "Tak" to sending it now) when the district office's row holds no address: its `Email` null
// (as the row the program makes itself when the district code is saved) or empty. The mail
// goes to the mail program with an empty recipient for the clerk to fill in, as when she
// sends without an office row; no error box.
#include "db/deklaracje.h"
#include "programmes/asf/billing/FormModLiczAsf.h"
#include "programmes/asf/billing/rozliczenie_asf.h"
#include "programmes/aujeszky/billing/FormModLiczAuj.h"
#include "programmes/aujeszky/billing/rachunek_auj.h"
#include "programmes/billing/FormModLiczSGrFaktura.h"
#include "programmes/bluetongue/billing/FormModLiczBTV.h"
#include "programmes/bluetongue/billing/rozliczenie_btv.h"
#include "programmes/rabies/billing/FormModLiczWscFaktura.h"
#include "programmes/rabies/billing/rachunki_wsc.h"
#include "programmes/vaccination/billing/FormModLiczSzczepFaktura.h"
#include "programmes/vaccination/billing/rachunek_szczep.h"
#include "support/testmain.h"
#include "test_rachunki_wspolne.h"

#include <QPushButton>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// A settlement's saved bills: its bills table, the table's columns, its window and the
// window's "&Wyślij".
struct Rozliczenie {
    QString tabela;
    QList<sql::Column> (*kolumny)();
    rozliczenia::OknoRachunkowZapisanych* (*okno)();
    const char* wyslij;
};

template <class Okno>
rozliczenia::OknoRachunkowZapisanych* okno() {
    return Okno::instancja();
}

const QHash<QString, Rozliczenie>& Rozliczenia6() {
    static const QHash<QString, Rozliczenie> r{
        {"serology and tuberculosis",
         {QStringLiteral("Rachunek"), &db::KolumnyFaktura, &okno<rozliczenia::FormModLiczSGrFaktura>, "ComRachunek"}},
        {"ASF", {rozliczenia::asf::TabelaRachunkowAsf, &db::KolumnyFakturaAsf, &okno<rozliczenia::asf::FormModLiczAsfFaktura>,
                 "ComRachunek"}},
        {"rabies", {rozliczenia::wscieklizna::TabelaRachunkowWsc, &db::KolumnyFakturaWsc,
                    &okno<rozliczenia::wscieklizna::FormModLiczWscFaktura>, "ComRachunek"}},
        {"bluetongue", {rozliczenia::btv::TabelaRachunkowBTV, &db::KolumnyFakturaBTV,
                        &okno<rozliczenia::btv::FormModLiczBTVFaktura>, "ComRachunek"}},
        {"Aujeszky", {rozliczenia::aujeszky::TabelaRachunkowAuj, &db::KolumnyFakturaAuj,
                      &okno<rozliczenia::aujeszky::FormModLiczAujFaktura>, "ComRachunek"}},
        {"vaccination", {rozliczenia::szczep::TabelaRachunkowSzczep, &db::KolumnyFakturaSzczep,
                         &okno<rozliczenia::szczep::FormModLiczSzczepFaktura>, "ComWyslij"}}};
    return r;
}

}  // namespace

class PocztaRachunkowBezAdresuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theMailGoesWithAnEmptyRecipient_data() {
        QTest::addColumn<QString>("rozliczenie");
        QTest::addColumn<QVariant>("email");
        for (const char* r : {"serology and tuberculosis", "ASF", "rabies", "bluetongue", "Aujeszky", "vaccination"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, Email null").arg(QLatin1String(r)))) << QString::fromLatin1(r) << QVariant();
            QTest::newRow(qPrintable(QStringLiteral("%1, Email empty").arg(QLatin1String(r)))) << QString::fromLatin1(r)
                                                                                               << QVariant(QStringLiteral(""));
        }
    }
    void theMailGoesWithAnEmptyRecipient() {
        QFETCH(QString, rozliczenie);
        QFETCH(QVariant, email);
        const Rozliczenie& opis = Rozliczenia6()[rozliczenie];
        Rozliczenia r;
        BazyRachunkow(r.fx, opis.tabela, opis.kolumny());
        desktop::Recorder pliki;
        PocztaRachunkow poczta(r, email);
        QCOMPARE(g().BazaStale.first("SELECT Email FROM PIW WHERE IDPIW = '1401'")->value("Email").isNull(), !email.isValid());
        g().BazaRachunek.insert(opis.tabela, {{"RachNr", 7}, {"Mc", "03"}, {"LabLekarz", "Kos Jan"}});
        rozliczenia::OknoRachunkowZapisanych* w = opis.okno();
        const auto ukryj = qScopeGuard([w] { w->hide(); });
        w->powiaz();
        w->show();
        w->ustawBiezacy(7);
        const QString plik = r.fx.local(R"(C:\Tavrel\Eksport\rachunki.txt)");
        pliki.choose(plik);
        r.fx.messages.answer(msg::Answer::Yes);
        auto* wyslij = w->findChild<QPushButton*>(QString::fromLatin1(opis.wyslij));
        QVERIFY(wyslij && wyslij->isVisible());
        wyslij->click();
        QCOMPARE(r.fx.messages.texts(), QStringList{"Plik przygotowany do wysłania!\rCzy wysłać jako załącznik e-mail teraz?"});
        QCOMPARE(poczta.wyslane.size(), 1);
        QCOMPARE(poczta.wyslane[0].adresat, QString());
        QCOMPARE(poczta.wyslane[0].zalacznik, plik);
    }
};
TAVREL_TEST(PocztaRachunkowBezAdresuTest)

#include "test_rachunki_poczta.moc"
