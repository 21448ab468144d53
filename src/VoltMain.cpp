#include "VoltMain.h"

#include "engine/display/Sprite.h"
#include "engine/platform/App.h"
#include "voltTilin/MainGame.h"

#include <cmath>
#include <cstdio>

namespace volt {

int VoltMain::screenWidth = 1280;
int VoltMain::screenHeight = 720;
float VoltMain::scaleFactor = 1;
std::string VoltMain::hd;
VoltMain* VoltMain::main = nullptr;

VoltMain::Medida VoltMain::medir(int w, int h) {
    Medida m{w, h, 1.0f, ""};
    if (h <= 0 || w <= 0) return m;
    // Factors are rounded down to a tenth; the small epsilon keeps 640/320 = 2.0 from becoming 1.9.
    if (h < 600) {
        double f = std::floor(640.0 / h * 10 + 1e-9) / 10;
        m.width = int(w * f);
        m.height = int(h * f);
        m.scaleFactor = 0.5f;
        m.hd = "-ld";
    } else if (h > 850) {
        double f = std::floor(800.0 / h * 10 + 1e-9) / 10;
        m.width = int(w * f);
        m.height = int(h * f);
    }
    return m;
}

void VoltMain::configura(int w, int h) {
    Medida m = medir(w, h);
    screenWidth = m.width;
    screenHeight = m.height;
    scaleFactor = m.scaleFactor;
    hd = m.hd;
}

VoltMain::VoltMain(engine::App& app, const std::string& mediaDir, MainGame::Opciones opciones) : app_(app) {
    main = this;
    // The logo is drawn in device pixels above the framework's drawing, as a native splash would.
    splash_ = engine::Sprite::create();
    float toLogical = float(screenWidth) / float(app.outputWidth());
    splash_->setScale(toLogical);
    std::string err;
    // Decoded when first drawn: a headless run that takes no screenshot never decodes it.
    if (auto logo = engine::Texture::fromFileOnFirstDraw(mediaDir + "/assets/vantoria.png", 1, &err)) {
        auto white = engine::Quad::create(float(app.outputWidth()), float(app.outputHeight()), 0xFFFFFF);
        splash_->addChild(white);
        auto img = engine::Image::create(logo);
        const float dw = float(app.outputWidth()), dh = float(app.outputHeight());
        if (img->width() > dw) {
            img->setScale(dw / img->width()); // scaled to the width, at the top-left corner
        } else {
            img->setPosition(std::floor((dw - img->width()) / 2), std::floor((dh - img->height()) / 2));
        }
        splash_->addChild(img);
    } else {
        // Without the logo the game simply starts without it.
        std::fprintf(stderr, "volt: %s\n", err.c_str());
    }
    app.stage().addChild(std::make_shared<MainGame>(app, mediaDir, std::move(opciones)));
    app.stage().addChild(splash_);
}

VoltMain::~VoltMain() {
    if (main == this) main = nullptr;
}

void VoltMain::removeSplash() {
    if (splash_) splash_->removeFromParent();
    splash_.reset();
}

} // namespace volt
