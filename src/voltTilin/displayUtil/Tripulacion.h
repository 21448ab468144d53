#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

#include <memory>
#include <string>

namespace volt {

struct Equipo;

// The crew of a stage as it will fly, at 1.5 times its size: the little stage panel, the vehicle
// with its turbines, the riders, suit, face and hat, and the carried pickup on its plate beside the
// panel. Shared by the stage selection's crew panel and the shop's preview.
//
// The pieces stand in the vehicle's own space, as on the vehicle in a game: riders at (0, 0), hat
// and face at (0, 15), suit at (0, 30), the body with its pivot (85, 40) at (85, 85), the turbines
// at the offset (x, y) from the body's top left. Empty choices are hidden, as on the vehicle.
class Tripulacion : public engine::Sprite {
public:
    static constexpr float kEscala = 1.5f;
    static constexpr float kSeparacionItem = 8;  // between the panel and the pickup's plate

    // `anchoMax`: the width the panel and the pickup's plate must keep within; the plate moves over
    // the panel's right part where there is no room beside it.
    static std::shared_ptr<Tripulacion> create(float anchoMax);
    explicit Tripulacion(float anchoMax);

    // Every picture from the equipment of a stage.
    void actualiza(const Equipo& eq);
    void ponCasco(const std::string& id);
    void ponCara(const std::string& id);
    void ponTraje(const std::string& id);
    void ponNave(const std::string& id, double x, double y, bool delante);
    void ponItem(const std::string& id);

    // The panel's size on screen (the pickup's plate may stand beside it).
    float anchoPanel() const;
    float altoPanel() const;

    const engine::ImagePtr& fondo() const { return fondo_; }
    const engine::ImagePtr& nave() const { return nave_; }
    const engine::ImagePtr& personajes() const { return personajes_; }
    const engine::ImagePtr& traje() const { return traje_; }
    const engine::ImagePtr& cara() const { return cara_; }
    const engine::ImagePtr& casco() const { return casco_; }
    const engine::ImagePtr& turbinas() const { return turbinas_; }
    const engine::ImagePtr& itemFondo() const { return itemFondo_; }
    const engine::ImagePtr& item() const { return item_; }
    const engine::SpritePtr& crew() const { return crew_; }
    bool turbinasDelante() const { return delante_; }

private:
    void ordena();
    static void retextura(const engine::ImagePtr& img, const std::string& nombre);

    engine::SpritePtr escena_, crew_;
    engine::ImagePtr fondo_, nave_, personajes_, traje_, cara_, casco_, turbinas_, itemFondo_, item_;
    bool delante_ = false;
};

} // namespace volt
