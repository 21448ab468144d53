#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Opens an address in the system browser or the application registered for its scheme.
class Url {
public:
    using Opener = std::function<bool(const std::string& address)>;

    // True when the platform accepted the request. Empty addresses and addresses with control
    // characters are refused without asking the platform.
    static bool open(std::string_view address);

    // Replaces the platform call (tests record the addresses instead); an empty function restores it.
    static void setOpener(Opener opener);
};

}  // namespace engine
