// The controls of one farm inspection and the shortcomings found in each: above, the
// inspection's controls (number, the shortcomings flag, two PDF documents by path, the
// decision, remarks) with their frame; below, the shortcomings of the current control with
// theirs, the shortcoming's text typed or taken from the inspectorate's list of typical
// shortcomings. The inspection window opens it for its current inspection. The rules live
// in kontrole_asf14.h.
//
// The window is made once and hidden by "&Zamknij", keeping the list of typical shortcomings
// it read when made; closed any other way it goes, and the next opening reads the list anew.
#pragma once
#include "platform/sql/database.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FormASF14PerlustracjaKontrola;
}

namespace tavrel::wspolne {
class ZrodloDanych;
}

namespace tavrel::asf {

class FormASF14PerlustracjaKontrola : public QDialog {
    Q_OBJECT
public:
    explicit FormASF14PerlustracjaKontrola(QWidget* rodzic = nullptr);
    ~FormASF14PerlustracjaKontrola() override;

    // The window, made over `rodzic` the first time it is asked for (the list of typical
    // shortcomings read then; a failure said before the window shows).
    static FormASF14PerlustracjaKontrola* instancja(QWidget* rodzic);
    // The opener: the inspection (a row of Perlustracja of `baza`) written into the header
    // and its controls listed, the first current with its shortcomings.
    void przygotuj(const sql::Database& baza, const sql::Row& perlustracja);

    void Klawisze(bool Funk, bool Funk1 = false);
    wspolne::ZrodloDanych* kontrole() const { return DataK; }
    wspolne::ZrodloDanych* uchybienia() const { return DataU; }

protected:
    void done(int r) override;

private:
    void naKontroli();
    void podpiszUchybienia();
    void ramkaOtwarta(bool otwarta);
    qint64 nrPerlustracji() const;

    void dodajK();
    void poprawK();
    void zapiszK();
    void anulujK();
    void usunK();
    void dodajU();
    void poprawU();
    void zapiszU();
    void anulujU();
    void usunU();
    void wybranoUchybienie(int indeks);

    std::unique_ptr<Ui::FormASF14PerlustracjaKontrola> ui;
    sql::Database baza_;
    wspolne::ZrodloDanych* DataK;
    wspolne::ZrodloDanych* DataU;
    // Each frame adds or edits as it was opened for, the edited row by its identity (its
    // number is checked against the other rows only, so a number kept is no refusal).
    bool dodawanieK = false, dodawanieU = false;
    qint64 idK = -1, idU = -1;
    bool zamknij_ = false;
};

}  // namespace tavrel::asf
