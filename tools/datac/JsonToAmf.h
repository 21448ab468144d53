#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/AmfValue.h"

namespace datac {

struct Conversion {
    engine::AmfValue value;
    std::string error;                  // empty on success, otherwise "/json/pointer: reason"
    std::vector<std::string> warnings;  // e.g. integers that a double can't hold exactly
    bool ok() const { return error.empty(); }
};

// JSON to the AMF value model: null, booleans, strings, arrays and objects map one to one (object key
// order kept), every number becomes a number. Fails for empty object keys (AMF 3 ends an object's members
// with the empty string) and for nesting deeper than the codec allows.
Conversion jsonToAmf(const nlohmann::ordered_json& json);

}  // namespace datac
