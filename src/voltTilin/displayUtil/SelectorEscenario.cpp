/*
 * Builds two stage buttons around one shared action that hands the pressed button's name to the
 * caller's callback, then centres the pair on the screen. tituloDeEscenario appends the same
 * translated stage names to a list title.
 */
#include "voltTilin/displayUtil/SelectorEscenario.h"

#include "VoltMain.h"
#include "util/Lenguaje.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Boton.h"

namespace volt {

std::shared_ptr<SelectorEscenario> SelectorEscenario::create(std::function<void(const std::string&)> alElegir) {
    return std::make_shared<SelectorEscenario>(std::move(alElegir));
}

SelectorEscenario::SelectorEscenario(std::function<void(const std::string&)> alElegir) {
    auto& a = Arte::assets();
    // An empty callback is accepted; a press then selects nothing.
    auto accion = [alElegir = std::move(alElegir)](const Boton::Disparo& d) {
        if (d.nombre && alElegir) alElegir(*d.nombre);
    };
    auto boton = [&](const char* nombre, std::uint32_t tinte, const char* clave) {
        auto b = Boton::create(a.getTexture("boton_jugar"), accion, nullptr, std::string(nombre));
        b->setColor(tinte);
        b->setTexto(Lenguaje::L(clave), kTamTexto, (b->bg() ? b->bg()->height() : 0) / 2 - (kTamTexto + 5) / 2);
        addChild(b);
        return b;
    };
    clasico_ = boton("clasico", kVerde, "eclasico");
    terror_ = boton("terror", kOliva, "eterror");
    // Measured only now because the row's width depends on both finished buttons.
    const float ancho = clasico_->width() + kSeparacion + terror_->width();
    clasico_->setX((float(VoltMain::screenWidth) - ancho) / 2);
    terror_->setX(clasico_->x() + clasico_->width() + kSeparacion);
}

std::string tituloDeEscenario(const std::string& clave, const std::string& escenario) {
    // Any stage other than "terror", an empty one included, is titled as the classic.
    return Lenguaje::L(clave) + " - " + Lenguaje::L(escenario == "terror" ? "eterror" : "eclasico");
}

} // namespace volt
