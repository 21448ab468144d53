#include "voltTilin/displayUtil/Tripulacion.h"

#include "data/Equipo.h"
#include "voltTilin/arte/Arte.h"

#include <algorithm>

namespace volt {

namespace {
// Where the vehicle's space stands in the panel picture: the body centred across it, the wheels
// resting on the road band.
constexpr float kCrewX = 45, kCrewY = 80;
constexpr float kCascoY = 15, kCaraY = 15, kTrajeY = 30;
// The body's top left in the vehicle's space (its pivot (85, 40) stands at (85, 85)).
constexpr float kNaveX = 85, kNaveY = 85, kPivoteX = 85, kPivoteY = 40;

bool vacio(const std::string& id) { return id.empty() || id == "s_vacia" || id == "c_vacia" || id == "t_vacia"; }
} // namespace

std::shared_ptr<Tripulacion> Tripulacion::create(float anchoMax) { return std::make_shared<Tripulacion>(anchoMax); }

Tripulacion::Tripulacion(float anchoMax) {
    auto& a = Arte::assets();
    escena_ = engine::Sprite::create();
    escena_->setScale(kEscala);
    addChild(escena_);
    fondo_ = engine::Image::create(a.getTexture("tabla_personaliza"));
    escena_->addChild(fondo_);

    crew_ = engine::Sprite::create();
    crew_->setPosition(kCrewX, kCrewY);
    escena_->addChild(crew_);
    nave_ = engine::Image::create(nullptr);
    nave_->setPivot(kPivoteX, kPivoteY);
    nave_->setPosition(kNaveX, kNaveY);
    personajes_ = engine::Image::create(nullptr);
    traje_ = engine::Image::create(nullptr);
    traje_->setY(kTrajeY);
    cara_ = engine::Image::create(nullptr);
    cara_->setY(kCaraY);
    casco_ = engine::Image::create(nullptr);
    casco_->setY(kCascoY);
    turbinas_ = engine::Image::create(nullptr);

    // The plate of the carried pickup: beside the panel where it fits, over its right part otherwise.
    itemFondo_ = engine::Image::create(a.getTexture("tienda_item"));
    itemFondo_->setScale(kEscala);
    const float anchoItem = itemFondo_->width();
    const float x = std::max(0.0f, std::min(anchoPanel() + kSeparacionItem, anchoMax - anchoItem));
    itemFondo_->setPosition(x, 0);
    addChild(itemFondo_);
    item_ = engine::Image::create(nullptr);
    item_->setScale(kEscala);
    addChild(item_);
    ordena();
}

float Tripulacion::anchoPanel() const { return fondo_->width() * kEscala; }
float Tripulacion::altoPanel() const { return fondo_->height() * kEscala; }

void Tripulacion::retextura(const engine::ImagePtr& img, const std::string& nombre) {
    img->setTexture(Arte::assets().getTexture(nombre));
    img->readjustSize();
}

void Tripulacion::actualiza(const Equipo& eq) {
    ponNave(eq.nave, eq.x, eq.y, eq.p);
    ponTraje(eq.traje);
    ponCara(eq.cara);
    ponCasco(eq.casco);
    ponItem(eq.item);
}

void Tripulacion::ponCasco(const std::string& id) {
    retextura(casco_, id);
    casco_->setVisible(!vacio(id));
    // The riders drawn with room for a hat, or with their hair up.
    retextura(personajes_, vacio(id) ? "nave_v0" : "nave2_v0");
}

void Tripulacion::ponCara(const std::string& id) {
    retextura(cara_, id);
    cara_->setVisible(!vacio(id));
}

void Tripulacion::ponTraje(const std::string& id) {
    retextura(traje_, id);
    traje_->setVisible(!vacio(id));
}

void Tripulacion::ponNave(const std::string& id, double x, double y, bool delante) {
    retextura(nave_, id);
    retextura(turbinas_, id + "_s");
    turbinas_->setPosition(kNaveX - kPivoteX + float(x), kNaveY - kPivoteY + float(y));
    delante_ = delante;
    ordena();
}

void Tripulacion::ponItem(const std::string& id) {
    retextura(item_, id);
    const bool hay = !id.empty() && id != "p_vacio";
    itemFondo_->setVisible(hay);
    item_->setVisible(hay);
    // Centred on its plate.
    item_->setPosition(itemFondo_->x() + (itemFondo_->width() - item_->width()) / 2,
                       itemFondo_->y() + (itemFondo_->height() - item_->height()) / 2);
}

void Tripulacion::ordena() {
    // Turbines just behind the body, or in front of everything but the hat.
    crew_->removeChildren();
    if (!delante_) crew_->addChild(turbinas_);
    for (auto* p : {&nave_, &personajes_, &traje_, &cara_}) crew_->addChild(*p);
    if (delante_) crew_->addChild(turbinas_);
    crew_->addChild(casco_);
}

} // namespace volt
