#pragma once

// A save store on a fresh temporary data folder, and small achievement catalogues, for the tests of
// the end-of-game evaluation.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/Registros.h"
#include "engine/platform/NetworkInfo.h"
#include "engine/platform/Storage.h"
#include "util/EventLog.h"

namespace volt::testing {

namespace fs = std::filesystem;

// A catalogue whose entries are titled "T:<id>", described "D:<id>" and pay the given coins.
inline std::vector<Logro> catalogo(const std::vector<std::pair<std::string, int>>& entradas) {
    std::vector<Logro> r;
    for (const auto& [id, monedas] : entradas) r.push_back(Logro{id, "T:" + id, "D:" + id, monedas, 0});
    return r;
}

class EvaluacionFixture : public ::testing::Test {
public:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "volt-eval-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        tmp_ = pattern;
        fs::create_directories(tmp_ / "install" / "media");
        fs::create_directories(tmp_ / "data");
        storage_ = std::make_shared<engine::Storage>(tmp_ / "install", tmp_ / "data");
        engine::NetworkInfo::setProvider([] {
            return std::optional<std::vector<engine::NetworkInterface>>(
                std::vector<engine::NetworkInterface>{{"eth0", "aa:bb:cc:dd:ee:01"}});
        });
        io_ = abre();
        EventLog::setSink(&log_);
    }
    void TearDown() override {
        EventLog::setSink(nullptr);
        engine::NetworkInfo::setProvider({});
        io_.reset();
        fs::remove_all(tmp_);
    }

    // A store on the same folders (a second one reads back what the first saved).
    std::unique_ptr<DataManager> abre() const {
        DataManager::Entorno e;
        e.storage = storage_;
        e.claveRespaldo = "abcdefghijklmnopqrstuv";
        return std::make_unique<DataManager>(std::move(e));
    }

    // The ids of the "achievement" events logged so far, in order.
    std::vector<std::string> idsRegistrados() const {
        std::vector<std::string> r;
        std::istringstream in(log_.str());
        std::string linea;
        const std::string marca = "\"event\":\"achievement\",\"id\":\"";
        while (std::getline(in, linea)) {
            const auto p = linea.find(marca);
            if (p == std::string::npos) continue;
            const auto inicio = p + marca.size();
            r.push_back(linea.substr(inicio, linea.find('"', inicio) - inicio));
        }
        return r;
    }

    fs::path tmp_;
    std::shared_ptr<engine::Storage> storage_;
    std::unique_ptr<DataManager> io_;
    std::ostringstream log_;
};

}  // namespace volt::testing
