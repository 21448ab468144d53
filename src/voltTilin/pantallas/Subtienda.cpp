/*
 * Fills the scrolling column of one shop category and changes the equipped marks of its rows.
 * reset is where rows come from: it empties the column, loads the category's records, filters and
 * sorts them, then stacks them downwards. The other methods look rows up by id among those of the
 * last reset. A row pointer from fila must not be kept across a reset, which drops the list's own
 * references.
 */
#include "voltTilin/pantallas/Subtienda.h"

#include "VoltMain.h"
#include "data/DataLoader.h"
#include "engine/platform/App.h"
#include "util/Lenguaje.h"
#include "voltTilin/displayUtil/ItemTienda.h"
#include "voltTilin/displayUtil/MensajeTienda.h"
#include "voltTilin/displayUtil/ScrollUtil.h"
#include "voltTilin/displayUtil/ServiciosUI.h"

#include <algorithm>

namespace volt {

std::shared_ptr<Subtienda> Subtienda::create() { return std::make_shared<Subtienda>(); }

Subtienda::Subtienda() { setName("subtienda"); }

std::string Subtienda::prefijo(const std::string& tipo) {
    static const std::pair<const char*, const char*> tabla[] = {{"cascos", "s_"}, {"caras", "c_"},
                                                                {"trajes", "t_"}, {"naves", "n_"},
                                                                {"especiales", "e_"}, {"items", "p_"}};
    for (auto [t, p] : tabla)
        if (tipo == t) return p;
    return "";
}

void Subtienda::reset(const std::string& tipo, Accion accion) {
    // A tween still moving this list would overwrite the zero y on its next step.
    if (auto* app = engine::App::current()) app->juggler().removeTweens(this);
    setY(0);
    removeChildren();
    filas_.clear();
    mensaje_.reset();
    tipo_ = tipo;
    escenario_ = ServiciosUI::escenarioActual();
    const std::string pre = prefijo(tipo);
    if (pre.empty()) return;

    auto registros = DataLoader::loadItems(tipo);
    std::erase_if(registros, [&pre](const ItemCatalogo& r) { return r.id.rfind(pre, 0) != 0; });
    std::stable_sort(registros.begin(), registros.end(), [](const ItemCatalogo& a, const ItemCatalogo& b) {
        // A free record counts as owned even if never bought: of two unbought ones priced 0 and
        // 50, the free one comes first whatever its indice.
        const bool ca = a.comprado || a.mon == 0, cb = b.comprado || b.mon == 0;
        if (ca != cb) return ca;
        if (a.equipado != b.equipado) return a.equipado;
        return a.indice < b.indice;
    });

    const float x = float(VoltMain::screenWidth) * 2 / 5;
    float y = kPrimeraY;
    area_ = engine::Quad::create(ItemTienda::ancho(), 1, 0x000000);
    area_->setAlpha(0);
    area_->setX(x);
    addChild(area_);
    if (tipo == "especiales" || tipo == "items") {
        mensaje_ = MensajeTienda::create(Lenguaje::L("tb_" + tipo + "m"));
        mensaje_->setPosition(x, y);
        addChild(mensaje_);
        // The message takes the first place, so the items start at 80 + 105 = 185.
        y += kEntreFilas;
    }
    for (const auto& r : registros) {
        auto fila = ItemTienda::create(r, accion);
        fila->setPosition(x, y);
        addChild(fila);
        filas_.push_back(fila);
        y += kEntreFilas;
    }
    // Behind the rows, as high as the whole list: the list can be dragged anywhere.
    area_->setHeight(y);
    ScrollUtil::addScroll(sharedThis());
}

void Subtienda::resetEquipado() {
    for (auto& f : filas_) f->resetEquipado();
}

void Subtienda::cambiaEquipado(const std::string& idquitar, const std::string& idequipar) {
    // An id with no row here is skipped. If both ids are equal, the row ends equipped, because the
    // release comes first.
    if (auto* f = fila(idquitar)) f->resetEquipado();
    if (auto* f = fila(idequipar)) f->cambiaEquipado();
}

ItemTienda* Subtienda::fila(const std::string& id) const {
    for (auto& f : filas_)
        if (f->id == id) return f.get();
    return nullptr;
}

} // namespace volt
