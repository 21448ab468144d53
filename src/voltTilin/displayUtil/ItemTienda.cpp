/*
 * Lays out a shop row from both ends: the picture at the left, the button at the right and the
 * texts in the space between. The constructor's order matters, since the text width is measured
 * from the button's position and ponEstado needs the caption and coin that construyeBoton creates.
 * Afterwards, the state changes go through ponEstado, which redraws the button and switches its
 * touch handling. A tap only reports the row to the action and leaves the state as it is.
 */
#include "voltTilin/displayUtil/ItemTienda.h"

#include "VoltMain.h"
#include "data/Registros.h"
#include "engine/events/TouchEvent.h"
#include "util/Lenguaje.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/BotonSprite.h"
#include "voltTilin/displayUtil/Ventana.h"

#include <algorithm>
#include <cstdio>

namespace volt {

namespace {
constexpr float kImagenAncho = 130;    // the picture's box at the row's left
constexpr float kEscalaCrew = 0.7f;    // the small crew of hats, faces, suits and vehicles
// What of the crew's space is centred in the box: the body across, from the hats' top to the wheels
// (the riders' canvas is far wider than what is drawn on it).
constexpr float kCrewX = 0, kCrewY = 10, kCrewAncho = 170, kCrewAlto = 90;
constexpr float kEscalaIcono = 1.25f;  // a special's icon
constexpr float kMargen = 10;
constexpr float kEscalaMoneda = 0.5f;

// Gives a whole number without separators or decimals: 1250.0 becomes "1250". snprintf cuts off
// anything beyond the 31 characters the buffer can hold.
std::string precioTexto(double p) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", p);
    return b;
}

engine::ImagePtr pic(const std::string& textura, float x = 0, float y = 0) {
    auto img = engine::Image::create(Arte::assets().getTexture(textura));
    img->setPosition(x, y);
    return img;
}
} // namespace

float ItemTienda::ancho() { return float(VoltMain::screenWidth) * 3 / 5 - 10; }

std::shared_ptr<ItemTienda> ItemTienda::create(const ItemCatalogo& r, Accion accion) {
    const bool comprado = r.comprado || r.mon == 0;
    return std::make_shared<ItemTienda>(r.id, r.mon, r.nombre, r.texto, comprado, r.equipado, std::move(accion), r.x,
                                        r.y, r.p, r.reb, r.tur);
}

ItemTienda::ItemTienda(std::string textura, double precio, const std::string& nombreItem, const std::string& texto,
                       bool comprado, bool equipado, Accion accion, double x, double y, bool p, std::string rebote,
                       std::string turbina)
    : id(std::move(textura)), monedas(precio), xcor(x), ycor(y), pos(p), reb(std::move(rebote)),
      tur(std::move(turbina)), accion_(std::move(accion)) {
    const float w = ancho();
    addChild(Ventana::create(w, kAlto));
    construyeImagen();
    construyeBoton();

    const float x0 = kImagenAncho + kMargen;
    // With a row of 590 and an unscaled button 200 wide, the button starts at 370 and the text
    // gets 370 - 140 - 10 = 220. The floor of 20 keeps the field's width positive on very narrow
    // rows.
    const float anchoTexto = std::max(20.0f, boton_->x() - x0 - kMargen);
    nombre_ = engine::TextField::create(anchoTexto, 50, nombreItem, "BestFontEvar70", 50, Boton::kCrema);
    nombre_->setHAlign(engine::HAlign::Left);
    nombre_->setAutoScale(true);
    nombre_->setTouchable(false);
    nombre_->setPosition(x0, 10);
    addChild(nombre_);
    descripcion_ = engine::TextField::create(anchoTexto, 32, texto, "BestFontEvar", 30, Boton::kCrema);
    descripcion_->setHAlign(engine::HAlign::Left);
    descripcion_->setAutoScale(true);
    descripcion_->setTouchable(false);
    descripcion_->setPosition(x0, 58);
    addChild(descripcion_);

    // Equipped wins over owned, so a record marked equipped shows as such even if it is not marked
    // bought.
    ponEstado(equipado ? Estado::Equipado : comprado ? Estado::Comprado : Estado::Venta);
}

void ItemTienda::construyeImagen() {
    imagen_ = engine::Sprite::create();
    imagen_->setTouchable(false);
    // The first letter of the id selects the drawing. An empty id becomes a blank, which falls
    // through to the plain crew with no piece added.
    const char tipo = id.empty() ? ' ' : id[0];
    if (tipo == 'e') {
        // The icon's texture name is the id with one more "e" in front: id "e1" loads "ee1".
        imagen_->addChild(pic("e" + id));
        imagen_->setScale(kEscalaIcono);
    } else if (tipo == 'p') {
        imagen_->addChild(pic(id));
    } else {
        // A small crew in the vehicle's space: body with its pivot (85, 40) at (85, 85), the riders
        // at (0, 0), the piece at its place.
        const bool esNave = tipo == 'n';
        const bool conCasco = tipo == 's' && id != "s_vacia";
        auto nave = pic(esNave ? id : "tienda_nave", 0, 45);
        engine::ImagePtr turbinas;
        // An xcor of 0 means that the vehicle has no separate turbine picture, so no "_s" texture
        // is requested. The 45 added to ycor matches the body's own offset.
        if (esNave && xcor != 0) turbinas = pic(id + "_s", float(xcor), float(ycor) + 45);
        // Children are drawn in the order they are added, so pos chooses the depth: false puts the
        // turbines behind the body, true puts them in front of the riders.
        if (turbinas && !pos) imagen_->addChild(turbinas);
        imagen_->addChild(nave);
        imagen_->addChild(pic(conCasco ? "tienda_ellos2" : "tienda_ellos"));
        if (tipo == 's' || tipo == 'c') imagen_->addChild(pic(id, 0, 15));
        else if (tipo == 't') imagen_->addChild(pic(id, 0, 30));
        if (turbinas && pos) imagen_->addChild(turbinas);
        imagen_->setScale(kEscalaCrew);
    }
    // Centred in its box at the row's left.
    auto b = imagen_->getBounds(imagen_.get());
    if (tipo != 'e' && tipo != 'p') b = {kCrewX, kCrewY, kCrewAncho, kCrewAlto};
    const float s = imagen_->scaleX();
    // Subtracting b.x * s and b.y * s cancels the empty space before the drawn part. For the crew
    // at scale 0.7 the area is 119 x 63, giving x = 10 + 5.5 - 0 = 15.5 and y = 18.5 - 7 = 11.5.
    imagen_->setPosition(kMargen + (kImagenAncho - b.width * s) / 2 - b.x * s, (kAlto - b.height * s) / 2 - b.y * s);
    addChild(imagen_);
}

void ItemTienda::construyeBoton() {
    baseBoton_ = engine::Sprite::create();
    fondoBoton_ = pic("boton_blanco");
    baseBoton_->addChild(fondoBoton_);
    const float bw = fondoBoton_->width(), bh = fondoBoton_->height();
    leyenda_ = engine::TextField::create(bw * 0.85f, 45, "", "BestFontEvar70", 40, Boton::kCrema);
    leyenda_->setAutoScale(true);
    leyenda_->setTouchable(false);
    baseBoton_->addChild(leyenda_);
    moneda_ = pic("moneda");
    moneda_->setScale(kEscalaMoneda);
    moneda_->setTouchable(false);
    baseBoton_->addChild(moneda_);
    (void)bh;

    // No wider than a third of the row, so that the name keeps its room on narrow screens.
    const float escala = std::min(1.0f, ancho() * 0.34f / bw);
    baseBoton_->setScale(escala);
    // The lambda holds a plain pointer to the row: the row owns the button, so a shared pointer
    // here would form a cycle and neither would be freed.
    boton_ = BotonSprite::create(baseBoton_, [this](engine::TouchEvent&, const std::any&) {
        if (accion_) {
            auto accion = accion_;
            accion(*this);
        }
    });
    // Leaves 20 points between the button's right edge and the row's. The scaled size is used
    // because the sprite is drawn at escala.
    boton_->setPosition(ancho() - bw * escala - kMargen * 2, (kAlto - bh * escala) / 2);
    addChild(boton_);
}

// Sets every property that differs between states, including field size and alignment, so that any
// state can follow any other without leftovers from the previous one.
void ItemTienda::ponEstado(Estado e) {
    estado_ = e;
    const float bw = fondoBoton_->width(), bh = fondoBoton_->height();
    leyenda_->setY((bh - leyenda_->fieldHeight()) / 2);
    switch (e) {
    case Estado::Equipado:
        fondoBoton_->setColor(kEquipado);
        leyenda_->setText(Lenguaje::L("tb_equipado"));
        break;
    case Estado::Comprado:
        fondoBoton_->setColor(kComprado);
        leyenda_->setText(Lenguaje::L("tb_equipar"));
        break;
    case Estado::Venta:
        fondoBoton_->setColor(kVenta);
        leyenda_->setText(precioTexto(monedas));
        break;
    }
    const bool venta = e == Estado::Venta;
    moneda_->setVisible(venta);
    if (venta) {
        // The price and the coin after it, centred together.
        const float anchoMoneda = moneda_->width();
        // Measured after the price is set, since the width of the text decides where the coin
        // goes.
        const float t = leyenda_->textBounds().width;
        const float total = t + 6 + anchoMoneda;
        leyenda_->setFieldSize(std::max(10.0f, bw * 0.85f - anchoMoneda - 6), leyenda_->fieldHeight());
        leyenda_->setHAlign(engine::HAlign::Right);
        const float x0 = (bw - total) / 2;
        // Must follow setFieldSize, as it uses the new width to place the field's right edge where
        // the price ends. With bw 200, a coin of 40 and a price 60 wide, x0 is 47, the field is
        // 124 wide at x = -17, and the coin runs from 113 to 153, leaving 47 on each side.
        leyenda_->setX(x0 + t - leyenda_->fieldWidth());
        moneda_->setPosition(x0 + t + 6, (bh - moneda_->height()) / 2);
    } else {
        leyenda_->setFieldSize(bw * 0.85f, leyenda_->fieldHeight());
        leyenda_->setHAlign(engine::HAlign::Center);
        // 0.075 is half of the 15% that the field leaves free, which centres it on the button.
        leyenda_->setX(bw * 0.075f);
    }
    // An equipped row cannot be tapped; going back to owned through resetEquipado makes it respond
    // again.
    boton_->enable(e != Estado::Equipado);
}

void ItemTienda::cambiaComprado() {
    // The guard keeps a late call from turning an equipped row back into a merely owned one.
    if (estado_ == Estado::Venta) ponEstado(Estado::Comprado);
}

// Accepts any current state, even for sale. It touches only this row, so the caller has to reset
// the one equipped before.
void ItemTienda::cambiaEquipado() { ponEstado(Estado::Equipado); }

void ItemTienda::resetEquipado() {
    if (estado_ == Estado::Equipado) ponEstado(Estado::Comprado);
}

} // namespace volt
