// The Aujeszky sample window: the samples (Badanie rows) of the herd seat current in the
// batch window, in a grid sorted by a header click, and the sample frame in which one
// sample is entered or edited. The save runs the checks of probki_auj.h and writes the
// sample with its numbers checked again under the write lock; a series of saves walks new
// samples (next numbers, copied ear tag and age, the next bar code) or the listed samples
// (a bar-code reader's series). "&Zmień Nr" renumbers from the selected sample down.
//
// The window is made once and only hidden when closed, so its state (sort order, frame,
// options) lasts from one herd seat to the next.
#pragma once
#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class FormBadanieAuj;
}
namespace tavrel::wspolne {
struct OpcjeNastepnej;
class RamkiPodListami;
class ZrodloDanych;
struct Odmowa;
}  // namespace tavrel::wspolne

namespace tavrel::aujeszky {

class FormPartiaAuj;
struct ProbkaAuj;
struct KontekstProbkiAuj;

class FormBadanieAuj : public QDialog {
    Q_OBJECT
public:
    explicit FormBadanieAuj(QWidget* rodzic = nullptr);
    ~FormBadanieAuj() override;

    static FormBadanieAuj* instancja();
    // Prepares the window for the batch window's current herd seat (header, limit, list);
    // nothing happens when that window lists no herd seat. Answers whether it was prepared.
    bool przygotuj(FormPartiaAuj& partie);
    // Prepares and shows the window modally.
    static void otworz(FormPartiaAuj& partie);

    // The herd seat's sample limit (hidden LabMaxIlPr).
    void ustawMaxIlPr(const QString& limit);

    void Klawisze(bool Funk, bool Funk1 = false);

private:
    void pierwszaAktywacja();
    void odswiezGatunek();
    void sortuj(int kolumna);
    void powiazListe(const QString& kolejnosc);
    void uklad();
    void pokazOdmowe(const wspolne::Odmowa& o);
    QString kodAktywny() const;
    qint64 partiaG() const;
    qint64 partia() const;
    ProbkaAuj probka() const;
    KontekstProbkiAuj kontekst() const;

    void dodaj();
    void popraw();
    void usun();
    void anuluj();
    void zapisz();
    void kolczykZNrGospod();
    void nastepnyKod();
    void zmienNumery();
    void zaznaczWszystkie(bool z);
    void nastepna(bool z);
    wspolne::OpcjeNastepnej opcje() const;
    void nieBadaj(bool z);

    std::unique_ptr<Ui::FormBadanieAuj> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    wspolne::ZrodloDanych* DataBad;
    QPointer<FormPartiaAuj> Partie;

    bool NowyWpis = false;
    QString StaryNrProbki, StaryNrStado, StaryKodKreskowy;
    bool MoznaDodac = true;
    QString SortowanieProbek;
};

}  // namespace tavrel::aujeszky
