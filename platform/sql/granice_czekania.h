// The bounds of the waits for the database server (czekanie_na_serwer.h), in milliseconds.
// The program keeps its own figures; under the tests (TAVREL_TESTING=1) the environment
// variable TAVREL_TEST_GRANICE may give shorter ones, "name=ms" separated by commas or
// blanks ("milczenie=1000,przerwij=1500,anulowanie=300,zapas=1000"), so that a test of a
// bound's logic does not wait the bound's own figure; the names are those below. The wait
// behind another workstation's lock has its own setting (baza/czekanie, czekanie_na_blokade.h),
// from which the statement's bound is reckoned (granicaPoleceniaMs below).
#pragma once
#include <QStringList>

namespace tavrel::sql {

// How long a call is waited for before the window shows (okno: 500).
int progOknaLaczeniaMs();
// How long a server may leave a call unanswered before it is asked whether it lives
// (milczenie: 10 000).
int granicaMilczeniaMs();
// How long the question whether the server lives may take (pytanie: 2000; a new link's first
// word, which the client library bounds in whole seconds, never under two).
int granicaPytaniaOZycieMs();
// How long a call is waited for before the server is asked whether it waits for a lock
// (blokada: 150), and how often it is asked again (odstep: 1000).
int progPytaniaOBlokadeMs();
int odstepPytanOBlokadeMs();
// How long the waiting window stands before it offers to stop the call (przerwij: 10 000).
int progPrzerwaniaMs();
// How long a statement cancelled on the server may take to end before its link is cut
// (anulowanie: 1000).
int zwlokaAnulowaniaMs();
// How much longer than the wait behind another workstation's lock a statement may run before
// it is cancelled (zapas: 5000; the statement's bound, granicaPoleceniaMs below).
int zapasPoleceniaMs();
// How long a new link waits for the server's answer (laczenie: 10 000; the client library's
// own connect timeout, in whole seconds, never under two).
int granicaLaczeniaMs();
// The shortest bound of a statement: past the finding of a mute server (its silence, the
// question, a second more; 13 000 with the program's figures), which says more than a bound.
int najkrotszaGranicaPoleceniaMs();
// How long a statement the server answers may run before it is cancelled: the limit of the
// wait behind another's lock (czekanieMs, czekanie_na_blokade.h) and the margin (zapas), never
// under the shortest bound of a statement (35 s with the program's figures).
int granicaPoleceniaMs();

// Reads the tests' setting again (a test that has just changed it); the bounds are read at
// their first use otherwise. Returns the parts of it that could not be read (a figure not
// from 1 to 3 600 000, an unknown name), which are also written to the program's log and keep
// the program's figure.
QStringList wczytajGraniceCzekania();

}  // namespace tavrel::sql
