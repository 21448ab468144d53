#pragma once

#include "engine/platform/AdExtension.h"

namespace engine {

// Desktop builds have no advert service: unsupported, and every call that needs one reports an error.
class DesktopAdExtension final : public AdExtension {
public:
    bool isSupported() const override { return false; }
    void init(const std::string& adUnitId) override;
    void requestInterstitial() override;
    bool isInterstitialReady() const override { return false; }
    void showInterstitial() override;
};

}  // namespace engine
