/*
 * Lays out the main menu in one pass in the constructor. The cover is scaled to fill the screen
 * first, because its scale also fixes the anchor from which the four navigation buttons hang.
 * Those buttons share one handler that opens the screen named by the button, while the two link
 * buttons each carry their own address. Nothing is recomputed afterwards, so the layout holds for
 * the screen size read at construction.
 */
#include "voltTilin/pantallas/Menu.h"

#include "VoltMain.h"
#include "util/Lenguaje.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/displayUtil/Boton.h"
#include "voltTilin/displayUtil/ServiciosUI.h"

#include <algorithm>

namespace volt {

namespace {
constexpr std::uint32_t kRojoJugar = 0x993D3D;
constexpr std::uint32_t kOcre = 0x996E03;
constexpr float kMargenLinks = 15;
} // namespace

std::shared_ptr<Menu> Menu::create(std::string linkVideo, std::string linkSocial) {
    return std::make_shared<Menu>(std::move(linkVideo), std::move(linkSocial));
}

Menu::Menu(std::string linkVideo, std::string linkSocial) {
    setName("menu");
    auto& a = Arte::assets();
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);

    // The cover fills the screen: by its width on screens wider than 3:2, else by its height, centred.
    portada_ = engine::Sprite::create();
    auto tex = a.getTexture("portada");
    const float pw = tex ? tex->width() : 0, ph = tex ? tex->height() : 0;
    // With no cover texture this block is skipped: escala_ stays 1 and the anchor falls at (575,
    // 200).
    if (pw > 0 && ph > 0) {
        float x = 0;
        // For example, a 1200 by 800 cover on a 1024 by 768 screen compares 341 with 384 and
        // scales by height: 0.96. The cover is then 1152 wide and x is -64, so 64 points are cut
        // from each side.
        if (W / 3 > H / 2) {
            escala_ = W / pw;
        } else {
            escala_ = H / ph;
            x = (W - pw * escala_) / 2;
        }
        portadaX_ = x;
        // Only the part of the cover that lies on the screen is drawn (a 4:3 screen crops its sides).
        const float x0 = std::max(0.0f, -x / escala_), x1 = std::min(pw, (W - x) / escala_);
        // The top edge is always kept; on a wide screen the excess height is cut from the bottom.
        const float y0 = 0, y1 = std::min(ph, H / escala_);
        auto visible = engine::Image::create(tex);
        visible->setSize(x1 - x0, y1 - y0);
        visible->setTexCoords(0, x0 / pw, y0 / ph);
        visible->setTexCoords(1, x1 / pw, y0 / ph);
        visible->setTexCoords(2, x0 / pw, y1 / ph);
        visible->setTexCoords(3, x1 / pw, y1 / ph);
        portada_->addChild(visible);
        portada_->setScale(escala_);
        // The image starts at cover column x0, so the sprite moves right by that much. In the
        // example x0 is 66.67, and -64 + 66.67 * 0.96 gives 0, the screen's left edge.
        portada_->setX(x + x0 * escala_);
    }
    addChild(portada_);
    anclaX_ = 575 * escala_;
    anclaY_ = 200 * escala_;

    // tam is the caption size. dx and dy are offsets from the anchor in screen points and, unlike
    // the anchor, are not multiplied by the cover's scale.
    struct Fila {
        const char* textura;
        std::uint32_t tinte;
        const char* clave;
        float tam, dx, dy;
        const char* destino;
    };
    const Fila filas[] = {
        {"boton_jugar", kRojoJugar, "bjugar", 70, 0, 0, "jugar"},
        {"boton_blanco", kOcre, "blogros", 50, 55, 100, "logros"},
        {"boton_blanco", kOcre, "bscores", 50, 55, 170, "scores"},
        {"boton_blanco", kOcre, "bopciones", 50, 55, 240, "opciones"},
    };
    // The name is the destino string given to Boton::create below; a press without a name does
    // nothing.
    auto cambia = [](const Boton::Disparo& d) {
        if (d.nombre) ServiciosUI::cambiaPantalla(*d.nombre);
    };
    for (const Fila& f : filas) {
        auto b = Boton::create(a.getTexture(f.textura), cambia, nullptr, std::string(f.destino));
        b->setColor(f.tinte);
        // The caption sits in the middle of the pill.
        b->setTexto(Lenguaje::L(f.clave), f.tam, (b->bg()->height() - (f.tam + 5)) / 2);
        b->setPosition(anclaX_ + f.dx, anclaY_ + f.dy);
        addChild(b);
        botones_.push_back(b);
    }

    // A link that the product settings leave empty has no button.
    const bool conVideo = !linkVideo.empty(), conSocial = !linkSocial.empty();
    // The emptiness flags are taken before this point because std::move leaves the strings with
    // unspecified contents.
    auto video = Boton::create(a.getTexture("boton_youtube"),
                               Boton::sinArgumentos([l = std::move(linkVideo)] { ServiciosUI::abreDireccion(l); }));
    video->setPosition(kMargenLinks, H - kMargenLinks - video->height());
    addChild(video);
    auto social = Boton::create(a.getTexture("boton_face"),
                                Boton::sinArgumentos([l = std::move(linkSocial)] { ServiciosUI::abreDireccion(l); }));
    // The position is measured from the video button even when that one is hidden, so this button
    // does not drop into its place.
    social->setPosition(kMargenLinks, video->y() - kMargenLinks - social->height());
    addChild(social);
    video->setVisible(conVideo);
    social->setVisible(conSocial);
    // Hidden link buttons are still listed, which keeps the indices of botones_ fixed: 4 is video
    // and 5 is social.
    botones_.push_back(video);
    botones_.push_back(social);
}

void Menu::onBackButton() { ServiciosUI::cambiaPantalla("salir"); }

} // namespace volt
