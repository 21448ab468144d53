/*
 * Gives each test its own install and data folders under a fresh temporary directory and removes
 * them afterwards. Files are read and written through the same Storage object the tested code
 * receives, so both see the same roots. The network list and the language override are
 * process-wide, which is why the teardown resets them; a derived SetUp has to call this one before
 * using storage_.
 */
#pragma once

// Small helpers shared by the data tests: a temporary install + data folder pair, AMF3 files written
// with the engine's encoder, and a fixed list of network interfaces.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Amf3.h"
#include "engine/platform/AmfValue.h"
#include "engine/platform/Locale.h"
#include "engine/platform/NetworkInfo.h"
#include "engine/platform/Storage.h"

namespace volt::testing {

using engine::AmfValue;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

class CarpetasTemporales : public ::testing::Test {
public:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "volt-data-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so the buffer must be writable and
        // pattern afterwards holds the real path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        tmp_ = pattern;
        fs::create_directories(tmp_ / "install" / "media");
        fs::create_directories(tmp_ / "data");
        storage_ = std::make_shared<engine::Storage>(tmp_ / "install", tmp_ / "data");
    }
    void TearDown() override {
        engine::NetworkInfo::setProvider({});
        engine::Locale::setOverride(std::nullopt);
        fs::remove_all(tmp_);
    }

    static Bytes secuencia(const std::vector<AmfValue>& values) {
        auto r = engine::Amf3::encodeSequence(values);
        EXPECT_TRUE(r.ok()) << r.error;
        return r.bytes;
    }
    static Bytes uno(const AmfValue& v) {
        auto r = engine::Amf3::encode(v);
        EXPECT_TRUE(r.ok()) << r.error;
        return r.bytes;
    }
    void escribeDatos(const std::string& name, const Bytes& bytes) const {
        ASSERT_TRUE(storage_->write(engine::StorageRoot::Data, name, bytes).ok());
    }
    void escribeMedia(const std::string& name, const AmfValue& v) const {
        ASSERT_TRUE(storage_->write(engine::StorageRoot::Install, "media/" + name, uno(v)).ok());
    }
    // A file that can't be read gives empty bytes, so comparing with an empty value doesn't prove
    // the file exists.
    Bytes leeDatos(const std::string& name) const {
        auto r = storage_->read(engine::StorageRoot::Data, name);
        return r.ok() ? *r.bytes : Bytes{};
    }
    std::vector<AmfValue> decodificaDatos(const std::string& name) const {
        auto r = engine::Amf3::decodeSequence(leeDatos(name));
        EXPECT_TRUE(r.ok()) << r.error;
        return r.values;
    }
    bool existeDatos(const std::string& name) const { return storage_->exists(engine::StorageRoot::Data, name); }

    // nullopt stands for no network information at all. The list is captured by value because the
    // provider outlives this call.
    static void interfaces(std::optional<std::vector<engine::NetworkInterface>> lista) {
        engine::NetworkInfo::setProvider([lista] { return lista; });
    }

    fs::path tmp_;
    std::shared_ptr<engine::Storage> storage_;
};

}  // namespace volt::testing
