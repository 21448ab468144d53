#pragma once

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "voltTilin/pantallas/PantallaBase.h"

#include <array>
#include <memory>
#include <string>

namespace volt {

class BarraTitulo;
class Boton;
class BotonSprite;
class ItemTienda;
class Subtienda;
class Tripulacion;

// The shop of the current stage. The left two fifths show the crew as it will fly, the four
// equipped specials and the coins; the right three fifths the six category tiles or the list of
// one category. Owned items are equipped at a tap, others are bought (and then equipped at once);
// a special is placed into one of the four slots in the swap mode. Built once, kept for the run,
// refreshed (actualiza) at every showing.
class Tienda : public engine::Sprite, public PantallaBase {
public:
    static constexpr double kSwap = 0.5;
    static constexpr float kEscalaFila = 1.5f;

    // The categories in reading order, with the id prefix they sell.
    static const std::array<std::string, 6>& categorias();

    static std::shared_ptr<Tienda> create();
    Tienda();

    // Coins, preview, specials and title for the current stage. A list of another stage's
    // catalogue is closed (back to the tiles), so nothing of one stage is equipped into the other.
    void actualiza();
    // Writes the row's item into the current stage's equipment and updates the preview.
    void onEquipa(ItemTienda& item);
    // A row's button: equips what is owned, buys (and equips) what is not, or says the coins are short.
    void onCompraEquipa(ItemTienda& item);
    // Opens one category's list.
    void abreCategoria(const std::string& tipo);
    // The swap mode: the special waiting to be placed, then the slot tapped.
    void onEquipaEspecial(const std::string& id);
    void cambiaEspecial(int slot);
    void especialesEnable(bool b);
    void onBackButton() override;

    // Read by tests and screenshots.
    bool espvisible() const { return espvisible_; }
    const std::string& idEspTemp() const { return idEspTemp_; }
    const std::string& categoria() const { return categoria_; }
    const std::shared_ptr<Subtienda>& subtienda() const { return subtienda_; }
    const engine::SpritePtr& grid() const { return grid_; }
    const std::array<std::shared_ptr<BotonSprite>, 6>& tiles() const { return tiles_; }
    const std::array<std::shared_ptr<BotonSprite>, 4>& especiales() const { return especiales_; }
    const engine::SpritePtr& filaEspeciales() const { return filaEspeciales_; }
    const engine::SpritePtr& espaux() const { return espaux_; }
    const std::shared_ptr<Tripulacion>& tripulacion() const { return tripulacion_; }
    const engine::TextFieldPtr& monedas() const { return monedas_; }
    const std::shared_ptr<BarraTitulo>& barra() const { return barra_; }
    const std::shared_ptr<Boton>& botonJugar() const { return jugar_; }

private:
    void construyeIzquierda();
    void construyeGrid();
    void construyeSwap();
    void muestraGrid();
    void ponTitulo();
    void ponMonedas();
    void ponIconoEspecial(int slot, const std::string& id);

    std::shared_ptr<BarraTitulo> barra_;
    std::shared_ptr<Boton> jugar_;
    std::shared_ptr<Tripulacion> tripulacion_;
    engine::TextFieldPtr monedas_;
    engine::SpritePtr filaEspeciales_, grid_, espaux_;
    std::array<std::shared_ptr<BotonSprite>, 4> especiales_;
    std::array<engine::ImagePtr, 4> iconos_;
    std::array<std::shared_ptr<BotonSprite>, 6> tiles_;
    std::shared_ptr<Subtienda> subtienda_;
    ItemTienda* item_ = nullptr;
    std::string idEspTemp_;
    std::string categoria_;  // the open list, empty in the grid view
    bool espvisible_ = false;
};

} // namespace volt
