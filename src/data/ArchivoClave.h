#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace volt {

// The key file "key.dat": two AMF3 strings, each with fresh reference tables: the name of the network
// interface whose hardware address is the device key ("$$$" for the fallback key) and the key itself.
struct ArchivoClave {
    static constexpr const char* kNombre = "key.dat";
    static constexpr const char* kRespaldo = "$$$";

    std::string keyname;
    std::string key;

    std::vector<std::uint8_t> codifica() const;
    // nullopt (with the reason in error) unless the bytes are at least two values, both strings.
    static std::optional<ArchivoClave> decodifica(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace volt
