#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The interstitial-advert service of the platform. Callers use it only when isSupported() says so.
// Failures are reported through the error callback (never by exceptions), so a caller that wants to
// ignore them simply sets none.
class AdExtension {
public:
    using ErrorCallback = std::function<void(const std::string& message)>;

    virtual ~AdExtension() = default;

    virtual bool isSupported() const = 0;
    virtual void init(const std::string& adUnitId) = 0;
    virtual void requestInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    void setErrorCallback(ErrorCallback callback) { onError_ = std::move(callback); }

    // The service in use: the platform's (on desktop, DesktopAdExtension) unless one was injected.
    static std::shared_ptr<AdExtension> instance();
    // Injects a service (tests); nullptr returns to the platform's.
    static void setInstance(std::shared_ptr<AdExtension> extension);

protected:
    void reportError(const std::string& message) const {
        if (onError_) onError_(message);
    }

private:
    ErrorCallback onError_;
};

}  // namespace engine
