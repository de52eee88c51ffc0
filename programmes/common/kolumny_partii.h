// The grid columns batch windows declare alike: the first herd-seat columns of the windows
// whose herd seats name their sampled building, and the first columns of the farm batches.
// A window adds its own columns after them.
#pragma once
#include "programmes/common/zrodlo_danych.h"

namespace tavrel::wspolne {

inline const QList<ZrodloDanych::Kolumna>& KolumnySiedzibBudynku() {
    static const QList<ZrodloDanych::Kolumna> k{{"PartiaG", "PartiaG"},
                                                 {"Partia", "Partia"},
                                                 {"Nr siedziby stada", "NrGospod"},
                                                 {"Właściciel", "Wlasciciel"},
                                                 {"Miejscowość", "MiejscowoscPobr"},
                                                 {"Ulica/Nr posesji", "NrPosesja"},
                                                 {"Pobrano z budynku nr", "BudynekNr"},
                                                 {"Liczba budynków", "Budynkow"},
                                                 {"Stan pogłowia", "Ogolem"}};
    return k;
}

inline const QList<ZrodloDanych::Kolumna>& KolumnyPartiiFermowej() {
    static const QList<ZrodloDanych::Kolumna> k{{"Partia", "Partia"},
                                                 {"Ilość próbek", "IlProbek"},
                                                 {"Oznaczenie", "Oznaczenie"},
                                                 {"Wyniki", "Wyniki"},
                                                 {"Data wpisu wyników", "DataWyniki"},
                                                 {"Lecznica", "LECZNICA"},
                                                 {"Lekarz", "LEKARZ"},
                                                 {"Data pobrania", "DataPobr"},
                                                 {"Data do laboratorium", "DataDoLab"}};
    return k;
}

}  // namespace tavrel::wspolne
