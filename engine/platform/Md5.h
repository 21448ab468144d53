#pragma once

#include <string>
#include <string_view>

namespace engine {

// MD5 digest of the bytes of text, as 32 lowercase hexadecimal characters.
std::string md5Hex(std::string_view text);

}  // namespace engine
