#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct NetworkInterface {
    std::string name;
    std::string hardwareAddress;  // "aa:bb:cc:dd:ee:ff"; empty when the interface has none
    friend bool operator==(const NetworkInterface&, const NetworkInterface&) = default;
};

// The device's network interfaces in the platform's order.
class NetworkInfo {
public:
    using Provider = std::function<std::optional<std::vector<NetworkInterface>>()>;

    // nullopt when the platform offers no network information at all (as opposed to an empty list).
    static std::optional<std::vector<NetworkInterface>> interfaces();

    // Replaces the platform query, e.g. with a fixed list in tests; an empty function restores it.
    static void setProvider(Provider provider);

    // The real query: getifaddrs on Linux (the link-layer entries give the addresses). An all-zero
    // address, as the loopback interface has, counts as none.
    static std::optional<std::vector<NetworkInterface>> queryPlatform();

    // "aa:bb:..." for the bytes, or "" when there are none or all are zero.
    static std::string formatHardwareAddress(const unsigned char* bytes, std::size_t length);
};

}  // namespace engine
