// The small dictionaries of the constants database, each its own window over one of the
// two designs of okno_slownika.h: species (GATUNEK), kinds of sampled material (TKANKA)
// and diseases (CHOROBA); the sexes (PLEC), coat colours (MASC) and breeds (RASA) of each
// species.
#pragma once
#include "dictionaries/okno_slownika.h"

#include <memory>

namespace Ui {
class FormGatunek;
class FormTkanka;
class FormChoroba;
class FormPlec;
class FormMasc;
class FormRasa;
}  // namespace Ui

class FormGatunek : public tavrel::slowniki::OknoSlownika {
    Q_OBJECT
public:
    explicit FormGatunek(QWidget* parent = nullptr);
    ~FormGatunek() override;

private:
    std::unique_ptr<Ui::FormGatunek> ui;
};

class FormTkanka : public tavrel::slowniki::OknoSlownika {
    Q_OBJECT
public:
    explicit FormTkanka(QWidget* parent = nullptr);
    ~FormTkanka() override;

private:
    std::unique_ptr<Ui::FormTkanka> ui;
};

class FormChoroba : public tavrel::slowniki::OknoSlownika {
    Q_OBJECT
public:
    explicit FormChoroba(QWidget* parent = nullptr);
    ~FormChoroba() override;

private:
    std::unique_ptr<Ui::FormChoroba> ui;
};

class FormPlec : public tavrel::slowniki::OknoSlownikaGatunku {
    Q_OBJECT
public:
    explicit FormPlec(QWidget* parent = nullptr);
    ~FormPlec() override;

private:
    std::unique_ptr<Ui::FormPlec> ui;
};

class FormMasc : public tavrel::slowniki::OknoSlownikaGatunku {
    Q_OBJECT
public:
    explicit FormMasc(QWidget* parent = nullptr);
    ~FormMasc() override;

private:
    std::unique_ptr<Ui::FormMasc> ui;
};

class FormRasa : public tavrel::slowniki::OknoSlownikaGatunku {
    Q_OBJECT
public:
    explicit FormRasa(QWidget* parent = nullptr);
    ~FormRasa() override;

private:
    std::unique_ptr<Ui::FormRasa> ui;
};
