// datac: compiles a JSON data source into the AMF 3 file the game reads.
//
//   datac [--sequence] IN.json OUT.dat
//
// Without --sequence the whole JSON value becomes one AMF 3 value. With it the top level must be an array,
// and each element is written as its own value of a sequence (fresh reference tables each).
// Exit status: 0 written, 1 bad input or write failure, 2 bad arguments.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "JsonToAmf.h"
#include "engine/platform/Amf3.h"
#include "engine/platform/AtomicFile.h"

namespace {

int usage(const char* message) {
    std::fprintf(stderr, "datac: %s\nusage: datac [--sequence] IN.json OUT.dat\n", message);
    return 2;
}

int failure(const std::string& in, const std::string& message) {
    std::fprintf(stderr, "datac: %s: %s\n", in.c_str(), message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool sequence = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sequence") sequence = true;
        else if (arg == "--help" || arg == "-h") return usage("compiles JSON to AMF 3"), 0;
        else if (arg.size() > 1 && arg[0] == '-') return usage(("unknown option " + arg).c_str());
        else files.push_back(arg);
    }
    if (files.size() != 2) return usage("expected an input and an output file");
    const std::string& in = files[0];
    const std::string& out = files[1];

    std::string error;
    const auto text = engine::readWholeFile(in, error);
    if (!text) return failure(in, error);

    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text->begin(), text->end());
    } catch (const nlohmann::json::exception& e) {
        return failure(in, std::string("bad JSON: ") + e.what());
    }

    std::vector<engine::AmfValue> values;
    auto convert = [&](const nlohmann::ordered_json& j, const std::string& where) {
        datac::Conversion c = datac::jsonToAmf(j);
        for (const auto& w : c.warnings) std::fprintf(stderr, "datac: %s: warning: %s%s\n", in.c_str(), where.c_str(), w.c_str());
        if (!c.ok()) {
            error = where + c.error;
            return false;
        }
        values.push_back(std::move(c.value));
        return true;
    };
    if (sequence) {
        if (!json.is_array()) return failure(in, "--sequence needs a top-level array");
        for (std::size_t i = 0; i < json.size(); ++i)
            if (!convert(json[i], "value " + std::to_string(i) + " ")) return failure(in, error);
    } else if (!convert(json, "")) {
        return failure(in, error);
    }

    const auto encoded = sequence ? engine::Amf3::encodeSequence(values) : engine::Amf3::encode(values.front());
    if (!encoded.ok()) return failure(in, encoded.error);

    const std::filesystem::path outPath(out);
    std::error_code ec;
    if (outPath.has_parent_path()) std::filesystem::create_directories(outPath.parent_path(), ec);
    if (ec) return failure(out, "cannot create its folder: " + ec.message());
    if (!engine::writeFileAtomic(outPath, encoded.bytes, error)) return failure(out, error);
    return 0;
}
