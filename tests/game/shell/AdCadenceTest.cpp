#include "engine/platform/AdExtension.h"
#include "voltTilin/MainGame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// An advert service that is always ready and records what it was asked to do.
class RecordingAds : public engine::AdExtension {
public:
    bool supported = true;
    bool ready = true;
    bool failing = false;
    int game = 0;
    std::vector<int> shownAt, requestedAt;

    bool isSupported() const override { return supported; }
    void init(const std::string&) override {}
    void requestInterstitial() override {
        requestedAt.push_back(game);
        if (failing) reportError("no network");
    }
    bool isInterstitialReady() const override { return ready; }
    void showInterstitial() override {
        shownAt.push_back(game);
        if (failing) reportError("display failed");
    }
};
} // namespace

TEST(AdCadence, ShownAtGameEndsOneFourSevenAndRequestedAtThreeSixNine) {
    RecordingAds ads;
    int adcounter = 3; // as at start-up, when one advert was requested
    for (ads.game = 1; ads.game <= 10; ++ads.game) volt::avanzaAnuncios(adcounter, ads);
    EXPECT_EQ(ads.shownAt, (std::vector<int>{1, 4, 7, 10}));
    EXPECT_EQ(ads.requestedAt, (std::vector<int>{3, 6, 9}));
}

TEST(AdCadence, NotReadyKeepsCountingAndErrorsAreSwallowed) {
    RecordingAds ads;
    ads.ready = false;
    ads.failing = true;
    int adcounter = 3;
    for (ads.game = 1; ads.game <= 3; ++ads.game) volt::avanzaAnuncios(adcounter, ads);
    EXPECT_TRUE(ads.shownAt.empty());
    EXPECT_TRUE(ads.requestedAt.empty()); // the counter is past 2: no further request
    EXPECT_EQ(adcounter, 6);
    ads.ready = true; // the next game end with one ready shows it
    ads.game = 4;
    volt::avanzaAnuncios(adcounter, ads);
    EXPECT_EQ(ads.shownAt, (std::vector<int>{4}));
    EXPECT_EQ(adcounter, 0);

    RecordingAds desktop;
    desktop.supported = false;
    int c = 3;
    volt::avanzaAnuncios(c, desktop);
    EXPECT_EQ(c, 3);
    EXPECT_TRUE(desktop.shownAt.empty());
}
