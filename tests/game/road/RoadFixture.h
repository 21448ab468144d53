#pragma once

#include "../ArteHeadless.h"

#include "engine/display/Texture.h"
#include "sonido/SoundManager.h"
#include "util/EventLog.h"
#include "util/Random.h"
#include "voltEscenario/arte/NaveTerror.h"
#include "voltEscenario/campo/Campo.h"
#include "EspecialProvisional.h"
#include "voltTilin/VoltEscenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace volt::test {

// Four specials for the field to place, for equipment ids ("e_ovni" ...): stand-ins without art.
inline std::vector<Campo::EspecialColocable> especiales(const std::array<std::string, 4>& ids) {
    std::vector<Campo::EspecialColocable> out;
    for (const auto& id : ids) {
        auto e = EspecialProvisional::create(id.substr(2), "clasico");
        out.push_back({e, e->subtipo, "ee_" + e->subtipo});
    }
    return out;
}

// Records the item sounds the pickups ask for.
class SonidoEspia : public SoundManager {
public:
    std::shared_ptr<engine::SoundChannel> playItem(std::string_view s) override {
        items.emplace_back(s);
        return nullptr;
    }
    std::vector<std::string> items;
};

// A headless 1280 x 720 application without art (pictures are solid textures where a test needs a
// size), a terror vehicle (a Nave with the frog and slime flags) and a sound spy as the stage set.
class RoadFixture : public ::testing::Test {
protected:
    void SetUp() override {
        VoltMain::configura(1280, 720);
        app = abreAppHeadless();
        ASSERT_TRUE(app);
        espia = std::make_shared<SonidoEspia>();
        SoundManager::SM = espia;
        Random::seed(7);
        nave = NaveTerror::create(360);
        nave->initTrajes();
        nave->setX(160);
        nave->setPosY(670);
    }
    void TearDown() override {
        SoundManager::SM.reset();
        EventLog::setSink(nullptr);
        nave.reset();
        VoltEscenario::juggler().purge();
        app.reset();
    }

    static std::shared_ptr<engine::Texture> solido(int w, int h) { return engine::Texture::solid(w, h, 0xFFFFFFFF); }

    std::unique_ptr<engine::App> app;
    std::shared_ptr<SonidoEspia> espia;
    std::shared_ptr<NaveTerror> nave;
};

} // namespace volt::test
