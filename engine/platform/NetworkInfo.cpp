/*
 * Lists network interfaces with their hardware addresses, from an installed provider if there is
 * one and otherwise from getifaddrs. The Linux query folds the several entries of an interface
 * into one by name and takes the address from its AF_PACKET entry; builds for other platforms
 * answer nullopt.
 */
#include "engine/platform/NetworkInfo.h"

#include <algorithm>
#include <mutex>

#if defined(__linux__)
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <sys/socket.h>
#endif

namespace engine {

namespace {
std::mutex& providerMutex() {
    static std::mutex m;
    return m;
}
NetworkInfo::Provider& provider() {
    static NetworkInfo::Provider p;
    return p;
}
}  // namespace

std::string NetworkInfo::formatHardwareAddress(const unsigned char* bytes, std::size_t length) {
    if (!bytes || length == 0 || std::all_of(bytes, bytes + length, [](unsigned char b) { return b == 0; }))
        return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // Two digits and a separator per byte: six bytes reserve 18 characters and fill 17, as the
    // first has no colon before it.
    out.reserve(length * 3);
    for (std::size_t i = 0; i < length; ++i) {
        if (i) out += ':';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0x0F];
    }
    return out;
}

std::optional<std::vector<NetworkInterface>> NetworkInfo::queryPlatform() {
#if defined(__linux__)
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return std::nullopt;
    std::vector<NetworkInterface> result;
    // getifaddrs lists an interface once per address family; keep the first appearance's position.
    for (const ifaddrs* it = list; it; it = it->ifa_next) {
        if (!it->ifa_name) continue;
        auto found = std::find_if(result.begin(), result.end(),
                                  [&](const NetworkInterface& n) { return n.name == it->ifa_name; });
        if (found == result.end()) {
            result.push_back({it->ifa_name, {}});
            found = result.end() - 1;
        }
        if (it->ifa_addr && it->ifa_addr->sa_family == AF_PACKET && found->hardwareAddress.empty()) {
            const auto* link = reinterpret_cast<const sockaddr_ll*>(it->ifa_addr);
            // The length is what the link reports and may exceed the array, so the smaller of the
            // two bounds the read.
            const std::size_t length = std::min<std::size_t>(link->sll_halen, sizeof link->sll_addr);
            found->hardwareAddress = formatHardwareAddress(link->sll_addr, length);
        }
    }
    ::freeifaddrs(list);
    return result;
#else
    return std::nullopt;
#endif
}

void NetworkInfo::setProvider(Provider p) {
    std::lock_guard lock(providerMutex());
    provider() = std::move(p);
}

std::optional<std::vector<NetworkInterface>> NetworkInfo::interfaces() {
    Provider p;
    {
        std::lock_guard lock(providerMutex());
        // The provider is copied out and called after the lock is released, so it may itself call
        // setProvider without a deadlock.
        p = provider();
    }
    return p ? p() : queryPlatform();
}

}  // namespace engine
