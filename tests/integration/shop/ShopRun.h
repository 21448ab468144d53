#pragma once

// A headless run whose save is set up first: one run makes the fresh save and key, then the save
// is edited in place (coins, the tutorial done, the terror stage open) and read back after the
// runs. The digest covers only the key and the owned list, so the edits that touch the owned list
// recompute it.

#include "../HeadlessRun.h"

#include "data/ArchivoClave.h"
#include "data/ArchivoVolt.h"
#include "data/DataManager.h"

#include <fstream>
#include <functional>
#include <iterator>

class ShopRun : public HeadlessRun {
public:
    explicit ShopRun(const std::string& name) : HeadlessRun(name) {}

    std::filesystem::path save() const { return dir() / "data" / volt::ArchivoVolt::kNombre; }

    volt::ArchivoVolt lee() const {
        std::ifstream in(save(), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        auto a = volt::ArchivoVolt::decodifica(bytes, &error);
        EXPECT_TRUE(a) << error;
        return a ? *a : volt::ArchivoVolt{};
    }

    // Makes the fresh save, then lets `cambio` edit it; the digest follows the owned list.
    void prepara(const std::function<void(volt::ArchivoVolt&)>& cambio) const {
        if (!std::filesystem::exists(save())) {
            auto c = run("frames 5\nquit\n");
            ASSERT_EQ(c.status, 0) << c.salida;
        }
        auto a = lee();
        cambio(a);
        std::ifstream kin(dir() / "data" / "key.dat", std::ios::binary);
        std::vector<std::uint8_t> kb((std::istreambuf_iterator<char>(kin)), std::istreambuf_iterator<char>());
        auto clave = volt::ArchivoClave::decodifica(kb);
        ASSERT_TRUE(clave);
        a.keyclv = volt::DataManager::digest(clave->key, a.itemsComprados);
        const auto bytes = a.codifica();
        std::ofstream(save(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                        std::streamsize(bytes.size()));
    }

    // A player past the tutorial with `monedas` coins.
    void jugador(double monedas, bool terrorAbierto = false) const {
        prepara([&](volt::ArchivoVolt& a) {
            a.scores[0][9] = 10;
            a.monedas = monedas;
            if (terrorAbierto) a.itemsComprados.push_back(volt::DataManager::kTerror);
        });
    }
};
