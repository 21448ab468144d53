// The shop on a real save store and the shipped catalogues: buying, equipping each category, the
// specials' swap, the refusals, and what the save holds afterwards (read back by a new store).
#include "TiendaFixture.h"

#include "data/Equipo.h"
#include "voltTilin/displayUtil/BarraTitulo.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/BotonSprite.h"
#include "voltTilin/displayUtil/ItemTienda.h"
#include "voltTilin/displayUtil/MensajeTienda.h"
#include "voltTilin/displayUtil/Tripulacion.h"
#include "voltTilin/pantallas/Subtienda.h"
#include "voltTilin/pantallas/Tienda.h"

#include <algorithm>

namespace volt::test {
namespace {

// Every test begins with the shop on the stage, refreshed for the classic stage. A typical test
// sets the purse, opens a category, taps a row, and checks the row, the preview and the store.
// Calling abreSave then swaps in a store read from disk, which shows what was really written. The
// shop can stay open during that swap because the fixture's hook returns the current store at each
// call.
class TiendaTest : public TiendaFixture {
protected:
    // The base fixture has to run first: the texts, the store and the hooks must be in place
    // before the shop is created.
    void SetUp() override {
        TiendaFixture::SetUp();
        tienda = Tienda::create();
        app->stage().addChild(tienda);
        tienda->actualiza();
    }

    // The catalogue record of an id in the current stage.
    ItemCatalogo registro(const std::string& tipo, const std::string& id) {
        // The catalogue is loaded anew for the stage that escenario names at that moment, so set
        // escenario before asking. Tests take prices and slots from here instead of repeating the
        // shipped values.
        for (auto& r : DataLoader::loadItems(tipo))
            if (r.id == id) return r;
        // Marks the test as failed but lets it go on with an empty record.
        ADD_FAILURE() << id << " is not in " << tipo;
        return {};
    }
    // Looks in the list of the category now open, so abreCategoria has to come first.
    ItemTienda& fila(const std::string& id) {
        auto* f = tienda->subtienda()->fila(id);
        EXPECT_TRUE(f) << id << " has no row";
        static ItemTienda* nada = nullptr;
        return f ? *f : *nada;
    }
    // Taps the row's button as a finger would.
    void toca(const std::string& id) { pulsa(fila(id).boton()); }
    // Compares the texture objects, not names. The two leading checks keep a missing image or
    // texture from passing as equal to a name that yields no texture.
    bool tex(const engine::ImagePtr& img, const std::string& nombre) {
        return img && img->texture() && img->texture() == Arte::assets().getTexture(nombre);
    }
    std::string leyenda(const std::string& id) { return fila(id).leyenda()->text(); }

    std::shared_ptr<Tienda> tienda;
};

TEST_F(TiendaTest, BuyingWithTheExactPriceEquipsAtOnceAndTheSaveKeepsIt) {
    const auto hat = registro("cascos", "s_sombrero");
    // With a free hat, the zero purse expected below would prove nothing about the payment.
    ASSERT_GT(hat.mon, 0);
    // The edge of what can be afforded: a price of 500 with 500 coins has to go through and leave
    // 0.
    io->monedas = hat.mon;
    tienda->abreCategoria("cascos");
    EXPECT_EQ(leyenda("s_sombrero"), std::to_string(int(hat.mon)));
    ASSERT_EQ(fila("s_sombrero").estado(), ItemTienda::Estado::Venta);
    toca("s_sombrero");

    EXPECT_EQ(io->monedas, 0);
    EXPECT_EQ(fila("s_sombrero").estado(), ItemTienda::Estado::Equipado);
    EXPECT_FALSE(fila("s_sombrero").boton()->enabled());
    // The empty hat worn until now counts as owned, so its row falls back to that state and not to
    // being for sale.
    EXPECT_EQ(fila("s_vacia").estado(), ItemTienda::Estado::Comprado);
    EXPECT_EQ(tienda->monedas()->text(), "x 0");
    // The preview wears it, with the riders drawn for a hat.
    EXPECT_TRUE(tienda->tripulacion()->casco()->visible());
    EXPECT_TRUE(tex(tienda->tripulacion()->casco(), "s_sombrero"));
    EXPECT_TRUE(tex(tienda->tripulacion()->personajes(), "nave2_v0"));
    EXPECT_TRUE(errores.empty());

    // The test never saves by itself, so whatever the new store finds was written by the purchase.
    abreSave();
    EXPECT_EQ(io->monedas, 0);
    EXPECT_TRUE(io->isComprado("s_sombrero"));
    EXPECT_EQ(io->itemsEquipados().casco, "s_sombrero");
    EXPECT_EQ(io->equipoDe(1).casco, "s_vacia") << "the other stage keeps its own hat";
}

TEST_F(TiendaTest, OneCoinShortShowsTheMessageAndNothingChanges) {
    const auto hat = registro("cascos", "s_vaquero");
    // The other side of the same edge: with a price of 500 the purse holds 499.
    io->monedas = hat.mon - 1;
    // Saved here so that the file already holds this purse; otherwise the reopened store below
    // could not be compared with it.
    ASSERT_TRUE(io->guardaArchivo());
    const auto comprados = io->itemsComprados;
    tienda->abreCategoria("cascos");
    toca("s_vaquero");

    ASSERT_EQ(errores.size(), 1u);
    // The fixture joins the message and the image name with a bar.
    EXPECT_EQ(errores[0], Lenguaje::L("tb_compra") + "|t_monedas");
    EXPECT_EQ(fila("s_vaquero").estado(), ItemTienda::Estado::Venta);
    EXPECT_EQ(io->monedas, hat.mon - 1);
    // Repeats the checks on the file, since a refusal must leave no trace there either.
    abreSave();
    EXPECT_EQ(io->monedas, hat.mon - 1);
    EXPECT_EQ(io->itemsComprados, comprados);
    EXPECT_EQ(io->itemsEquipados().casco, "s_vacia");
}

TEST_F(TiendaTest, AnOwnedItemIsEquippedNotBoughtAgain) {
    const auto cara = registro("caras", "c_lentes");
    // Three times the price tells the outcomes apart: one payment leaves two prices, a second one
    // would leave a single price.
    io->monedas = cara.mon * 3;
    tienda->abreCategoria("caras");
    toca("c_lentes");
    // Another face, then the first again: the second tap costs nothing.
    toca("c_vacia");
    EXPECT_EQ(fila("c_lentes").estado(), ItemTienda::Estado::Comprado);
    EXPECT_EQ(leyenda("c_lentes"), Lenguaje::L("tb_equipar"));
    toca("c_lentes");
    EXPECT_EQ(io->monedas, cara.mon * 2);
    EXPECT_EQ(std::count(io->itemsComprados.begin(), io->itemsComprados.end(), "c_lentes"), 1);
    EXPECT_EQ(fila("c_lentes").estado(), ItemTienda::Estado::Equipado);
    EXPECT_EQ(fila("c_vacia").estado(), ItemTienda::Estado::Comprado);

    // Reopened, the list has the owned items first, the equipped one leading.
    tienda->onBackButton();
    tienda->abreCategoria("caras");
    const auto& filas = tienda->subtienda()->filas();
    // Guards the three indexed reads that follow.
    ASSERT_GE(filas.size(), 3u);
    EXPECT_EQ(filas[0]->id, "c_lentes");
    EXPECT_EQ(filas[1]->id, "c_vacia");
    EXPECT_EQ(filas[2]->estado(), ItemTienda::Estado::Venta);
}

TEST_F(TiendaTest, EquippingEachCategoryWritesItsSlots) {
    io->monedas = 100000;
    struct Caso {
        const char* escenario;
        const char* tipo;
        const char* id;
    };
    // The order matters for the classic hats: the crown goes on in the first case and the empty
    // hat in the last takes it off again, which the final check on stage 0 relies on.
    const Caso casos[] = {{"clasico", "cascos", "s_corona"}, {"clasico", "caras", "c_payaso"},
                          {"clasico", "trajes", "t_astronauta"}, {"clasico", "naves", "n_nube"},
                          {"clasico", "items", "p_superchile"}, {"terror", "naves", "n_escoba"},
                          {"terror", "cascos", "s_bruja"}, {"clasico", "cascos", "s_vacia"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.escenario) + " " + c.id);
        // Set before the shop is refreshed and the record is looked up, because both depend on the
        // current stage.
        escenario = c.escenario;
        tienda->actualiza();
        tienda->abreCategoria(c.tipo);
        const auto r = registro(c.tipo, c.id);
        toca(c.id);
        EXPECT_EQ(fila(c.id).estado(), ItemTienda::Estado::Equipado);
        // Reopened before the equipment is read, so the slots come from the file. The reference
        // below must be taken after this call, which replaces the store.
        abreSave();
        const Equipo& eq = io->itemsEquipados();
        const auto& t = *tienda->tripulacion();
        // The first letter of the id tells the category, as in "s_corona" for a hat or "n_nube"
        // for a vehicle.
        switch (c.id[0]) {
        case 's':
            EXPECT_EQ(eq.casco, c.id);
            // The empty hat is a real id in the slot, but the preview hides the image for it and
            // goes back to the riders drawn without a hat.
            EXPECT_EQ(t.casco()->visible(), std::string(c.id) != "s_vacia");
            EXPECT_TRUE(tex(t.personajes(), std::string(c.id) == "s_vacia" ? "nave_v0" : "nave2_v0"));
            break;
        case 'c':
            EXPECT_EQ(eq.cara, c.id);
            EXPECT_TRUE(tex(t.cara(), c.id));
            break;
        case 't':
            EXPECT_EQ(eq.traje, c.id);
            EXPECT_TRUE(tex(t.traje(), c.id));
            break;
        case 'n':
            // The vehicle's six slots come together from its record.
            EXPECT_EQ(eq.nave, c.id);
            EXPECT_EQ(eq.x, r.x);
            EXPECT_EQ(eq.y, r.y);
            EXPECT_EQ(eq.p, r.p);
            EXPECT_EQ(eq.reb, r.reb);
            EXPECT_EQ(eq.tur, r.tur);
            EXPECT_TRUE(tex(t.nave(), c.id));
            // The turbine texture is named after the vehicle with "_s" added, for example
            // "n_nube_s".
            EXPECT_TRUE(tex(t.turbinas(), std::string(c.id) + "_s"));
            // The record's p value also decides whether the preview draws the turbines in front.
            EXPECT_EQ(t.turbinasDelante(), r.p);
            break;
        case 'p':
            EXPECT_EQ(eq.item, c.id);
            EXPECT_TRUE(t.item()->visible());
            EXPECT_TRUE(t.itemFondo()->visible());
            break;
        }
        // Back to the tiles, so that the next case opens its category from there.
        tienda->onBackButton();
    }
    // Equipping wrote into each stage's own equipment.
    EXPECT_EQ(io->equipoDe(0).nave, "n_nube");
    EXPECT_EQ(io->equipoDe(1).nave, "n_escoba");
    EXPECT_EQ(io->equipoDe(1).casco, "s_bruja");
    EXPECT_EQ(io->equipoDe(0).casco, "s_vacia");
}

TEST_F(TiendaTest, SpecialsSwapKeepsFourDistinctSpecials) {
    const auto puerco = registro("especiales", "e_puerco");
    const auto fuerza = registro("especiales", "e_fuerza");
    // Enough for both specials, so once the first is bought the remainder must equal the price of
    // the second.
    io->monedas = puerco.mon + fuerza.mon;
    tienda->abreCategoria("especiales");
    ASSERT_TRUE(tienda->subtienda()->mensaje());
    EXPECT_EQ(tienda->subtienda()->mensaje()->texto()->text(), Lenguaje::L("tb_especialesm"));
    for (const auto& id : io->espEquipados()) EXPECT_EQ(fila(id).estado(), ItemTienda::Estado::Equipado);

    // Bought: the swap mode opens; the back key leaves it with the special owned and not equipped.
    toca("e_puerco");
    EXPECT_TRUE(tienda->espvisible());
    EXPECT_TRUE(tienda->especiales()[0]->enabled());
    tienda->onBackButton();
    EXPECT_FALSE(tienda->espvisible());
    EXPECT_FALSE(tienda->especiales()[0]->enabled());
    // Leaving the swap mode does not undo the purchase: the coins stay spent and the special stays
    // owned.
    EXPECT_EQ(io->monedas, fuerza.mon);
    EXPECT_EQ(fila("e_puerco").estado(), ItemTienda::Estado::Comprado);
    EXPECT_EQ(tienda->categoria(), "especiales") << "the back key only left the swap mode";

    // Placed into the second slot: the former second special's row goes back to "equip".
    const std::string segundo = io->espEquipados()[1];
    toca("e_puerco");
    pulsa(tienda->especiales()[1]);
    EXPECT_FALSE(tienda->espvisible());
    EXPECT_EQ(io->espEquipados()[1], "e_puerco");
    EXPECT_EQ(fila("e_puerco").estado(), ItemTienda::Estado::Equipado);
    EXPECT_EQ(fila(segundo).estado(), ItemTienda::Estado::Comprado);

    // A special already in a slot cannot go into another one.
    tienda->onEquipaEspecial("e_puerco");
    tienda->cambiaEspecial(0);
    abreSave();
    const Especiales esp = io->espEquipados();
    EXPECT_EQ(esp[1], "e_puerco");
    std::vector<std::string> ids(esp.begin(), esp.end());
    // Sorting brings equal ids together, which unique needs because it compares neighbours only;
    // it returns the end when there is no repeat.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "a special stands twice";
    EXPECT_EQ(std::find(esp.begin(), esp.end(), segundo), esp.end());
}

TEST_F(TiendaTest, RowsOutsideTheOpenListOrOfAnotherStageAreRefused) {
    // Far more than the row's price of 10, so a lack of coins cannot be the reason for the
    // refusal.
    io->monedas = 100000;
    // A row the open catalogue does not hold.
    tienda->abreCategoria("cascos");
    ItemCatalogo ajeno;
    ajeno.id = "s_pirata";
    ajeno.mon = 10;
    auto suelta = ItemTienda::create(ajeno, nullptr);
    tienda->onCompraEquipa(*suelta);
    EXPECT_EQ(io->monedas, 100000);
    EXPECT_FALSE(io->isComprado("s_pirata"));

    // The stage changed while the classic list was open: the next showing is back at the tiles,
    // and an old row equips nothing into the terror stage.
    ItemTienda& corona = fila("s_corona");
    escenario = "terror";
    tienda->actualiza();
    EXPECT_TRUE(tienda->categoria().empty());
    EXPECT_TRUE(tienda->grid()->visible());
    EXPECT_EQ(tienda->barra()->titulo(), Lenguaje::L("tb_titulo") + " - " + Lenguaje::L("eterror"));
    tienda->onCompraEquipa(corona);
    // Neither the purse nor the terror hat may change, although the row's id is a valid one in the
    // classic catalogue.
    EXPECT_EQ(io->monedas, 100000);
    EXPECT_EQ(io->itemsEquipados().casco, "s_vacia");
}

TEST_F(TiendaTest, BackKeyActsOnTheInnermostViewAndThePlayButtonAsksForTheRound) {
    tienda->abreCategoria("items");
    EXPECT_FALSE(tienda->grid()->visible());
    EXPECT_EQ(tienda->barra()->titulo(), Lenguaje::L("tb_items") + " - " + Lenguaje::L("eclasico"));
    ASSERT_TRUE(tienda->subtienda()->mensaje());
    // The carried pickup "none" hides the plate in the preview.
    EXPECT_FALSE(tienda->tripulacion()->itemFondo()->visible());
    // The first press closes the list and asks for no screen change; the second, with the tiles
    // showing, leaves the shop.
    tienda->onBackButton();
    EXPECT_TRUE(tienda->grid()->visible());
    EXPECT_EQ(regresos, 0);
    tienda->onBackButton();
    EXPECT_EQ(regresos, 1);

    pulsa(tienda->botonJugar());
    // The button asks for a screen by this name, which the fixture records instead of opening.
    EXPECT_EQ(pantallas, (std::vector<std::string>{"jugartienda"}));
}

} // namespace
} // namespace volt::test
