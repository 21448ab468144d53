#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace volt {

class ItemTienda;
class MensajeTienda;

// The scrolling list of one shop category, read anew from its catalogue at every opening: owned
// items first, equipped before the rest among them, then in catalogue order. The specials and the
// carried pickups start with a message row.
class Subtienda : public engine::Sprite {
public:
    static constexpr float kPrimeraY = 80, kEntreFilas = 105;

    using Accion = std::function<void(ItemTienda& fila)>;

    static std::shared_ptr<Subtienda> create();
    Subtienda();

    // The list of category `tipo` ("cascos", "caras", "trajes", "naves", "especiales", "items") of the
    // current stage; `accion` receives the row whose button was tapped. Records whose id does not
    // belong to the category are left out.
    void reset(const std::string& tipo, Accion accion);
    // Every equipped row back to owned.
    void resetEquipado();
    // The row of `idquitar` back to owned, the row of `idequipar` equipped.
    void cambiaEquipado(const std::string& idquitar, const std::string& idequipar);

    // The row of an id, or null.
    ItemTienda* fila(const std::string& id) const;
    const std::vector<std::shared_ptr<ItemTienda>>& filas() const { return filas_; }
    const std::shared_ptr<MensajeTienda>& mensaje() const { return mensaje_; }
    const std::string& tipo() const { return tipo_; }
    // The stage whose catalogue the list holds.
    const std::string& escenario() const { return escenario_; }

    // The id prefix of a category ("s_" for "cascos" ...), empty for an unknown one.
    static std::string prefijo(const std::string& tipo);

private:
    std::string tipo_, escenario_;
    std::vector<std::shared_ptr<ItemTienda>> filas_;
    std::shared_ptr<MensajeTienda> mensaje_;
    std::shared_ptr<engine::Quad> area_;
};

} // namespace volt
