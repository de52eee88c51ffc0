// The reference of the start benchmark: a bare Qt Widgets window of the login window's
// size with a few fields, started and shown the way the program shows its login window.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog okno;
    okno.setWindowTitle(QStringLiteral("Logowanie"));
    okno.resize(380, 200);
    (new QLabel(QStringLiteral("Login:"), &okno))->move(15, 15);
    (new QLineEdit(&okno))->move(110, 15);
    (new QLineEdit(&okno))->move(110, 50);
    (new QPushButton(QStringLiteral("OK"), &okno))->move(110, 100);
    okno.show();
    return app.exec();
}
