/*
 * Walks a JSON tree recursively and builds the matching AMF value, carrying the JSON pointer of
 * the current spot for messages. Errors and warnings go into the one Conversion that the converter
 * refers to. An error unwinds the whole recursion at once, whereas a warning lets it go on.
 * Containers are built locally and assigned only when complete, so a failed conversion leaves the
 * result's value at its default.
 */
#include "JsonToAmf.h"

#include <cstdint>

#include "engine/platform/Amf3.h"

namespace datac {

namespace {

// JSON pointer escaping, done in one pass so that an inserted "~" isn't escaped again: "a/b~c"
// becomes "a~1b~0c".
std::string escapePointerToken(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

class Converter {
public:
    explicit Converter(Conversion& result) : result_(result) {}

    bool convert(const nlohmann::ordered_json& j, engine::AmfValue& out, const std::string& path, int level) {
        using Type = nlohmann::ordered_json::value_t;
        switch (j.type()) {
            case Type::null: out = engine::AmfValue::null(); return true;
            case Type::boolean: out = j.get<bool>(); return true;
            case Type::string: out = j.get_ref<const std::string&>(); return true;
            case Type::number_float: out = j.get<double>(); return true;
            // The JSON parser stores non-negative integers as unsigned, so parsed text reaches
            // this case with negative ones.
            case Type::number_integer: {
                const auto n = j.get<std::int64_t>();
                out = static_cast<double>(n);
                if (static_cast<std::int64_t>(static_cast<double>(n)) != n || n > (std::int64_t(1) << 53) ||
                    n < -(std::int64_t(1) << 53))
                    warn(path, "integer " + std::to_string(n) + " is not exact as a number");
                return true;
            }
            case Type::number_unsigned: {
                const auto n = j.get<std::uint64_t>();
                out = static_cast<double>(n);
                // A double holds every integer up to 2^53; above that, 9007199254740993 turns into
                // 9007199254740992. The rounded value is kept and only a warning is given.
                if (n > (std::uint64_t(1) << 53)) warn(path, "integer " + std::to_string(n) + " is not exact as a number");
                return true;
            }
            case Type::array: {
                // The root has level 0 and only containers add a level, so kMaxDepth nested
                // containers pass and one more fails. Checking before descending also bounds this
                // recursion.
                if (level + 1 > engine::Amf3::kMaxDepth) return fail(path, "nested too deeply");
                // Sized up front, so the slot handed to the recursive call stays in place while it
                // is filled.
                engine::AmfValue::Array items(j.size());
                std::size_t i = 0;
                for (const auto& item : j) {
                    if (!convert(item, items[i], path + "/" + std::to_string(i), level + 1)) return false;
                    ++i;
                }
                out = std::move(items);
                return true;
            }
            case Type::object: {
                if (level + 1 > engine::Amf3::kMaxDepth) return fail(path, "nested too deeply");
                engine::AmfValue::Object members;
                members.reserve(j.size());
                for (const auto& [key, item] : j.items()) {
                    const std::string itemPath = path + "/" + escapePointerToken(key);
                    if (key.empty()) return fail(itemPath, "empty object keys can't be stored");
                    members.emplace_back(key, engine::AmfValue());
                    // The reference to the new member stays valid during the call, because deeper
                    // levels fill their own lists.
                    if (!convert(item, members.back().second, itemPath, level + 1)) return false;
                }
                out = std::move(members);
                return true;
            }
            // Binary and discarded values end up here.
            default: return fail(path, "unsupported JSON value");
        }
    }

private:
    // Returns false so that callers can fail in a single statement. The root's pointer is empty
    // and is shown as "/".
    bool fail(const std::string& path, const std::string& message) {
        result_.error = (path.empty() ? "/" : path) + ": " + message;
        return false;
    }
    void warn(const std::string& path, const std::string& message) {
        result_.warnings.push_back((path.empty() ? "/" : path) + ": " + message);
    }

    Conversion& result_;
};

}  // namespace

Conversion jsonToAmf(const nlohmann::ordered_json& json) {
    Conversion result;
    // The returned bool can be dropped because a failure has already set result.error, which ok()
    // tests.
    Converter(result).convert(json, result.value, "", 0);
    return result;
}

}  // namespace datac
