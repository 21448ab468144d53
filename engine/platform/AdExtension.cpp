/*
 * Holds the process-wide advert service behind one mutex and creates the desktop service on
 * demand.
 */
#include "engine/platform/AdExtension.h"

#include "engine/platform/DesktopAdExtension.h"

#include <mutex>

namespace engine {

namespace {
std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<AdExtension>& current() {
    static std::shared_ptr<AdExtension> p;
    return p;
}
}  // namespace

std::shared_ptr<AdExtension> AdExtension::instance() {
    std::lock_guard lock(instanceMutex());
    // Runs again after setInstance(nullptr), so the next call builds a new desktop service.
    if (!current()) current() = std::make_shared<DesktopAdExtension>();
    return current();
}

void AdExtension::setInstance(std::shared_ptr<AdExtension> extension) {
    std::lock_guard lock(instanceMutex());
    current() = std::move(extension);
}

}  // namespace engine
