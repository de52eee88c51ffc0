// The operations of this folder that the main window's menu entries run, by the names the
// main window gives its entries.
#pragma once
#include <QList>
#include <QString>
#include <functional>

namespace tavrel::eksport {

struct Czynnosc {
    QString nazwa;
    std::function<void()> wykonaj;
};
QList<Czynnosc> Czynnosci();

}  // namespace tavrel::eksport
