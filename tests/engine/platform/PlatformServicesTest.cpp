/*
 * Checks hardware address formatting, the list of network interfaces, the preferred languages, the
 * opening of addresses and the ad extension. Each service can have its platform behaviour replaced
 * through a static setter, and that replacement outlives the test that made it. A test that
 * installs one therefore has to clear it at its end, with nullptr or nullopt, or later tests would
 * see it. The interface and locale tests also ask the real platform and rely on Linux: a loopback
 * named "lo" and the POSIX locale variables.
 */
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/AdExtension.h"
#include "engine/platform/Locale.h"
#include "engine/platform/NetworkInfo.h"
#include "engine/platform/Url.h"

using namespace engine;

TEST(NetworkInfo, FormatsHardwareAddresses) {
    const unsigned char mac[] = {0x02, 0x42, 0xAC, 0x11, 0x00, 0x0F};
    const unsigned char zeros[] = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(NetworkInfo::formatHardwareAddress(mac, 6), "02:42:ac:11:00:0f");
    EXPECT_EQ(NetworkInfo::formatHardwareAddress(mac, 1), "02");
    // Six zero bytes count as no address and give an empty string, as do a zero length and a null
    // pointer. The loopback entry in the next test depends on this.
    EXPECT_EQ(NetworkInfo::formatHardwareAddress(zeros, 6), "");
    EXPECT_EQ(NetworkInfo::formatHardwareAddress(mac, 0), "");
    EXPECT_EQ(NetworkInfo::formatHardwareAddress(nullptr, 6), "");
}

TEST(NetworkInfo, ListsThePlatformInterfacesUnlessReplaced) {
    const auto real = NetworkInfo::queryPlatform();
    // Stops the test here when the query fails, because the loop below dereferences the result.
    ASSERT_TRUE(real.has_value());
    // The whole pattern is optional, so an empty address passes. "02:42:ac" matches too, but
    // "02:4" does not, since each group needs two lower-case digits.
    const std::regex address("([0-9a-f]{2}(:[0-9a-f]{2})*)?");
    bool sawLoopback = false;
    for (const auto& n : *real) {
        EXPECT_FALSE(n.name.empty());
        EXPECT_TRUE(std::regex_match(n.hardwareAddress, address)) << n.name << " " << n.hardwareAddress;
        if (n.name == "lo") {
            sawLoopback = true;
            EXPECT_EQ(n.hardwareAddress, "");
        }
    }
    EXPECT_TRUE(sawLoopback);
    EXPECT_EQ(NetworkInfo::interfaces(), real);

    NetworkInfo::setProvider([] { return std::vector<NetworkInterface>{{"en0", "aa:bb:cc:dd:ee:ff"}}; });
    EXPECT_EQ(NetworkInfo::interfaces(), (std::vector<NetworkInterface>{{"en0", "aa:bb:cc:dd:ee:ff"}}));
    // A provider that answers nullopt is believed: the result has no value, and there is no fall
    // back to the platform's list.
    NetworkInfo::setProvider([] { return std::nullopt; });
    EXPECT_FALSE(NetworkInfo::interfaces().has_value());
    NetworkInfo::setProvider(nullptr);
    EXPECT_EQ(NetworkInfo::interfaces(), real);
}

TEST(Locale, ReportsThePlatformLanguagesOrTheOverride) {
    // SDL reads the POSIX locale variables on Linux.
    const auto saveEnv = [](const char* name) {
        // The text is copied because a later setenv may invalidate the pointer from getenv.
        // nullopt keeps "not set" apart from "set to nothing", so the variable can be restored
        // either way.
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto oldLanguage = saveEnv("LANGUAGE"), oldLang = saveEnv("LANG");
    ::setenv("LANGUAGE", "es_MX:en", 1);
    ::setenv("LANG", "es_MX.UTF-8", 1);
    const auto platform = Locale::preferredLanguages();
    // The environment is put back before the first assertion, since a failing ASSERT leaves the
    // test at once and would keep the Mexican Spanish settings for later tests.
    for (auto [name, value] : {std::pair{"LANGUAGE", oldLanguage}, std::pair{"LANG", oldLang}}) {
        if (value) ::setenv(name, value->c_str(), 1); else ::unsetenv(name);
    }
    ASSERT_FALSE(platform.empty());
    // The platform's es_MX has to come out as a language tag with a hyphen.
    EXPECT_EQ(platform[0], "es-MX");

    Locale::setOverride(std::vector<std::string>{"en-GB"});
    EXPECT_EQ(Locale::preferredLanguages(), std::vector<std::string>{"en-GB"});
    // An empty list is an override in its own right and means no preferred language; only nullopt
    // brings the platform's answer back.
    Locale::setOverride(std::vector<std::string>{});
    EXPECT_TRUE(Locale::preferredLanguages().empty());
    Locale::setOverride(std::nullopt);
    EXPECT_EQ(Locale::preferredLanguages(), Locale::queryPlatform());
}

TEST(Url, OpensThroughTheHookAndRefusesBadAddresses) {
    std::vector<std::string> opened;
    bool answer = true;
    // The hook holds references to two locals, so it must be removed before the test returns.
    Url::setOpener([&](const std::string& a) {
        opened.push_back(a);
        return answer;
    });
    EXPECT_TRUE(Url::open("https://example.invalid/channel"));
    answer = false;
    EXPECT_FALSE(Url::open("fb://profile/123"));
    EXPECT_FALSE(Url::open(""));
    // The hook would answer false by now, so this result alone doesn't prove a refusal. The final
    // comparison does: neither the empty address nor the one with a line break reached the hook.
    EXPECT_FALSE(Url::open("https://x.invalid/\nrm"));
    Url::setOpener(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.invalid/channel", "fb://profile/123"}));
}

namespace {
class MockAdExtension : public AdExtension {
public:
    MOCK_METHOD(bool, isSupported, (), (const, override));
    MOCK_METHOD(void, init, (const std::string&), (override));
    MOCK_METHOD(void, requestInterstitial, (), (override));
    MOCK_METHOD(bool, isInterstitialReady, (), (const, override));
    MOCK_METHOD(void, showInterstitial, (), (override));
    // Lets a test raise an error through the inherited reportError, as a real extension would.
    void fail(const std::string& m) { reportError(m); }
};
}  // namespace

TEST(AdExtension, DesktopIsUnsupportedAndTestsCanInjectADouble) {
    auto desktop = AdExtension::instance();
    ASSERT_NE(desktop, nullptr);
    EXPECT_FALSE(desktop->isSupported());
    EXPECT_FALSE(desktop->isInterstitialReady());
    std::vector<std::string> errors;
    desktop->setErrorCallback([&](const std::string& m) { errors.push_back(m); });
    desktop->init("unit");
    desktop->requestInterstitial();
    desktop->showInterstitial();
    // One error for each of init, requestInterstitial and showInterstitial; the two queries above
    // add none.
    EXPECT_EQ(errors.size(), 3u);
    desktop->setErrorCallback(nullptr);
    desktop->showInterstitial();  // no callback: nothing happens
    EXPECT_EQ(AdExtension::instance(), desktop);

    auto mock = std::make_shared<MockAdExtension>();
    // Expectations are set before the mock is used. isSupported may be called once, and init,
    // having no explicit count, must be called exactly once with this text.
    EXPECT_CALL(*mock, isSupported()).WillOnce(::testing::Return(true));
    EXPECT_CALL(*mock, init("ca-unit-1"));
    AdExtension::setInstance(mock);
    EXPECT_TRUE(AdExtension::instance()->isSupported());
    AdExtension::instance()->init("ca-unit-1");
    std::string reported;
    mock->setErrorCallback([&](const std::string& m) { reported = m; });
    mock->fail("no fill");
    EXPECT_EQ(reported, "no fill");

    // Drops the shared mock and brings back an extension that reports itself unsupported.
    AdExtension::setInstance(nullptr);
    EXPECT_FALSE(AdExtension::instance()->isSupported());
}
