/*
 * Runs the AMF 3 writer and reader over whole buffers and turns their outcome into result structs.
 * The sequence calls stop at the first failure and drop what came before it, so a caller sees all
 * values or none.
 */
#include "engine/platform/Amf3.h"

#include "engine/platform/Amf3Reader.h"
#include "engine/platform/Amf3Writer.h"

namespace engine {

Amf3EncodeResult Amf3::encode(const AmfValue& value) {
    Amf3EncodeResult result;
    Amf3Writer writer(result.bytes);
    if (!writer.writeValue(value, result.error)) result.bytes.clear();
    return result;
}

Amf3EncodeResult Amf3::encodeSequence(const std::vector<AmfValue>& values) {
    Amf3EncodeResult result;
    Amf3Writer writer(result.bytes);
    for (const auto& value : values) {
        if (!writer.writeValue(value, result.error)) {
            result.bytes.clear();
            break;
        }
    }
    return result;
}

Amf3DecodeResult Amf3::decodeSequence(std::span<const std::uint8_t> bytes) {
    Amf3DecodeResult result;
    Amf3Reader reader(bytes);
    // Empty input skips the loop and gives no values and no error.
    while (!reader.atEnd()) {
        auto value = reader.readValue();
        if (!value) {
            result.values.clear();
            result.error = reader.error();
            break;
        }
        result.values.push_back(std::move(*value));
    }
    return result;
}

Amf3DecodeOneResult Amf3::decode(std::span<const std::uint8_t> bytes) {
    Amf3DecodeOneResult result;
    Amf3Reader reader(bytes);
    auto value = reader.readValue();
    // A failed read can stop midway, so its own error is taken before leftover bytes are
    // considered.
    if (!value) {
        result.error = reader.error();
    } else if (!reader.atEnd()) {
        // Five bytes whose value ends after three report 2 trailing bytes at byte 3.
        result.error = "AMF3 decode: " + std::to_string(bytes.size() - reader.position()) +
                       " trailing bytes after the value at byte " + std::to_string(reader.position());
    } else {
        result.value = std::move(*value);
    }
    return result;
}

}  // namespace engine
