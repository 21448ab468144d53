#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace volt {

class BotonSprite;
struct ItemCatalogo;

// One row of a shop list: a picture of the item (on a small crew for hats, faces, suits and
// vehicles), its name and description, and a button in one of three states: for sale (the price
// and a coin), owned ("equip") and equipped (switched off).
class ItemTienda : public engine::Sprite {
public:
    enum class Estado { Venta, Comprado, Equipado };
    static constexpr float kAlto = 100;
    static constexpr std::uint32_t kEquipado = 0x993D3D, kComprado = 0x009999, kVenta = 0x59A61F;

    // Called with the row when its button is tapped.
    using Accion = std::function<void(ItemTienda& fila)>;

    // A row for catalogue record `r`, owned and equipped by its marks (a free item is owned).
    static std::shared_ptr<ItemTienda> create(const ItemCatalogo& r, Accion accion);
    ItemTienda(std::string textura, double precio, const std::string& nombreItem, const std::string& texto,
               bool comprado = false, bool equipado = false, Accion accion = nullptr, double x = 0, double y = 0,
               bool p = true, std::string reb = "", std::string tur = "");

    // The record's id, price, turbine offset and depth, bounce and turbine sounds.
    std::string id;
    double monedas = 0;
    double xcor = 0, ycor = 0;
    bool pos = true;
    std::string reb, tur;

    // For sale -> owned (after a purchase).
    void cambiaComprado();
    // -> equipped.
    void cambiaEquipado();
    // Equipped -> owned; nothing in the other states.
    void resetEquipado();

    Estado estado() const { return estado_; }
    static float ancho();
    const std::shared_ptr<BotonSprite>& boton() const { return boton_; }
    const engine::ImagePtr& fondoBoton() const { return fondoBoton_; }
    const engine::TextFieldPtr& leyenda() const { return leyenda_; }
    const engine::ImagePtr& moneda() const { return moneda_; }
    const engine::SpritePtr& imagen() const { return imagen_; }
    const engine::TextFieldPtr& nombre() const { return nombre_; }

private:
    void construyeImagen();
    void construyeBoton();
    void ponEstado(Estado e);

    Accion accion_;
    Estado estado_ = Estado::Venta;
    engine::SpritePtr imagen_, baseBoton_;
    std::shared_ptr<BotonSprite> boton_;
    engine::ImagePtr fondoBoton_, moneda_;
    engine::TextFieldPtr leyenda_, nombre_, descripcion_;
};

} // namespace volt
