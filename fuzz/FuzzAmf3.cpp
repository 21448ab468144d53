// Fuzz target: the AMF3 decoder. Whatever decodes must encode again, and that encoding must decode
// and re-encode to the same bytes (bytes, not values: a NaN never equals itself).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/platform/Amf3.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto one = engine::Amf3::decode(bytes);
    const auto seq = engine::Amf3::decodeSequence(bytes);
    if (!seq.ok()) return 0;
    const auto again = engine::Amf3::encodeSequence(seq.values);
    if (!again.ok()) return 0;  // e.g. an empty object key, which the encoder refuses
    const auto back = engine::Amf3::decodeSequence(again.bytes);
    if (!back.ok()) std::abort();
    const auto third = engine::Amf3::encodeSequence(back.values);
    if (!third.ok() || third.bytes != again.bytes) std::abort();
    (void)one;
    return 0;
}
