/*
 * Answers all three advert calls with the same error report; the ad unit id given to init is
 * ignored.
 */
#include "engine/platform/DesktopAdExtension.h"

namespace engine {

void DesktopAdExtension::init(const std::string&) { reportError("adverts are not supported on this platform"); }
void DesktopAdExtension::requestInterstitial() { reportError("adverts are not supported on this platform"); }
void DesktopAdExtension::showInterstitial() { reportError("adverts are not supported on this platform"); }

}  // namespace engine
