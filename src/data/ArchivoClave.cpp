/*
 * Stores the key pair as two consecutive AMF3 values and reads it back. Name comes first in both
 * functions; since both values are strings, a swapped order would still decode without an error.
 */
#include "data/ArchivoClave.h"

#include "engine/platform/Amf3.h"

namespace volt {

std::vector<std::uint8_t> ArchivoClave::codifica() const {
    return engine::Amf3::encodeSequence({keyname, key}).bytes;
}

std::optional<ArchivoClave> ArchivoClave::decodifica(std::span<const std::uint8_t> bytes, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<ArchivoClave> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    const auto r = engine::Amf3::decodeSequence(bytes);
    if (!r.ok()) return fail(r.error);
    // Guards the indexing below; values past the second are ignored.
    if (r.values.size() < 2) return fail("expected 2 values, found " + std::to_string(r.values.size()));
    if (!r.values[0].isString() || !r.values[1].isString()) return fail("keyname and key must be strings");
    return ArchivoClave{r.values[0].asString(), r.values[1].asString()};
}

}  // namespace volt
