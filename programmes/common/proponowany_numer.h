// The number a frame offers for its new record (a batch's, a herd seat's, a sample's, a
// control's), read from its database: the box is emptied before the read, so that a read
// that fails (the file held by another workstation past the wait, a lost link to the server)
// offers nothing, never the number the box still held for the record before; the failure
// goes on to the frame's handler.
#pragma once
#include <QLineEdit>
#include <QString>
#include <utility>

namespace tavrel::wspolne {

template <typename Odczyt>
void Zaproponuj(QLineEdit* pole, Odczyt&& odczyt) {
    pole->clear();
    pole->setText(QString::number(std::forward<Odczyt>(odczyt)()));
}

}  // namespace tavrel::wspolne
