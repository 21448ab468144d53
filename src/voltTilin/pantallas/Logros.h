#pragma once

#include "voltTilin/pantallas/ListaEscenario.h"

#include <memory>
#include <string>
#include <vector>

namespace volt {

namespace displayUtil {
class Logro;
}

// The achievement screen: the chosen stage's achievements in catalogue order, each achieved (the
// trophy and the gold mark) or, for a counter achievement, with the counter's current value. A
// later level of a chain stays hidden until the level before it is achieved. The classic / terror
// switch sits at the top of the scrolled list.
class Logros : public ListaEscenario {
public:
    static constexpr float kSeparacion = 90; // between two rows
    static constexpr float kMargen = 50;     // the rows' left edge

    static std::shared_ptr<Logros> create(DataManager& io);
    explicit Logros(DataManager& io);

    void muestra(const std::string& escenario) override;
    // Sets every row's state from the save store.
    void actualizaLogros();

    // Every row of the stage's catalogue, in file order; those placed are the holder's children.
    const std::vector<std::shared_ptr<displayUtil::Logro>>& filas() const { return filas_; }
    std::vector<std::shared_ptr<displayUtil::Logro>> colocadas() const;

private:
    void coloca();

    std::vector<std::shared_ptr<displayUtil::Logro>> filas_;
};

} // namespace volt
