// What the tables of a batch save's refusals share (ASF farms, avian influenza, Aujeszky):
// the faults a row makes by name, the columns a refusal is checked by and the words the
// batch windows refuse alike in.
#pragma once
#include <QString>
#include <QStringList>
#include <QTest>
#include <initializer_list>

namespace tavrel::test {

// The faults a row makes, by their names.
inline QStringList Wady(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* x : l) r << QString::fromUtf8(x);
    return r;
}

// The columns of a refusal: its number in the order, the box's title and text and the
// control given the focus (empty: none).
inline void KolumnyOdmowy() {
    QTest::addColumn<int>("numer");
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("fokus");
}

// The batch of district `powiat` saved while the program works with `aktywny`.
inline QString OdmowaInnegoPowiatu(const QString& aktywny, const QString& powiat) {
    return QStringLiteral("Aktualnie program ustawiony jest na pracę z powiatem o kodzie: ") + aktywny +
           QStringLiteral("\nPróbujesz zapisać dane przeznaczone dla powiatu: ") + powiat +
           QStringLiteral("\nZmień kod powiatu z którym aktualnie chcesz pracować\nlub Anuluj proces zapisywania!");
}
// The last field holding the separator, by its caption.
inline QString OdmowaSeparatora(const QString& pole) {
    return QStringLiteral("W polu ") + pole + QStringLiteral(", znajduje się niedozwolony znak: |\nUsuń znak | i zapisz ponownie!");
}
inline QString OdmowaNieznanegoPowiatu(const QString& powiat) {
    return QStringLiteral("Brak zdefiniowanego powiatu o numerze ") + powiat +
           QStringLiteral("\nDopisz powiat w menu Definicje -> PIW i spróbuj ponownie!");
}
inline const QString OdmowaIlosciProbek = QStringLiteral("Nieprawidłowa ilość próbek. Popraw!");
inline const QString OdmowaBrakuNumeru = QStringLiteral("Wprowadź numer partii!");
inline const QString OdmowaBrakuPowiatow = QStringLiteral("Brak danych. Uzupełnij informacje o powiatach!");
inline const QString OdmowaNumeru = QStringLiteral("Nieprawidłowy numer partii. Popraw!");
inline const QString OdmowaDatyPobrania = QStringLiteral("Wybierz datę pobrania!");
inline const QString OdmowaWynikowBezDaty =
    QStringLiteral("Przy zaznaczeniu fiszki 'Wszystkie próbki w partii mają przypisane wyniki'\n"
                   "wybierz datę przypisania wyników!");
inline const QString OdmowaLiczbyPcr = QStringLiteral("Wprowadź poprawną wartość do pola liczba analiz PCR!");

}  // namespace tavrel::test
