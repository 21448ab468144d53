/*
 * Checks that the settings text is parsed leniently: good lines are taken, bad ones leave the
 * default and add a warning, and the fallback key has a strict form.
 */
#include <gtest/gtest.h>

#include "util/Settings.h"

namespace volt {
namespace {

TEST(SettingsTest, ReadsKeysAndKeepsDefaultsForBadValues) {
    // The value starts after the first equals sign, so the link keeps its second one. The four
    // warnings come from the 21-letter key, the number 30x, the unknown name colour and the line
    // without an equals sign.
    const auto s = Settings::parse(
        "# comment\n"
        "\n"
        "  ad_unit_id =  unit-7  \r\n"
        "link_video=https://v.example.org/a=b\n"
        "credit_line = Hecho en casa\n"
        "fallback_key = abcdefghijklmnopqrstu\n"  // 21 letters
        "fps = 30x\n"
        "colour = blue\n"
        "no equals sign\n");
    EXPECT_EQ(s.adUnitId, "unit-7");
    EXPECT_EQ(s.linkVideo, "https://v.example.org/a=b");
    EXPECT_EQ(s.linkSocial, Settings{}.linkSocial);
    EXPECT_EQ(s.creditLine, "Hecho en casa");
    EXPECT_EQ(s.fallbackKey, Settings::kClaveRespaldoPorDefecto);
    EXPECT_EQ(s.fps, 24);
    EXPECT_EQ(s.warnings.size(), 4u);
}

TEST(SettingsTest, FallbackKeyIsExactly22LowercaseLetters) {
    EXPECT_TRUE(Settings::claveRespaldoValida(Settings::kClaveRespaldoPorDefecto));
    EXPECT_TRUE(Settings::claveRespaldoValida("zyxwvutsrqponmlkjihgfe"));
    for (const char* malo : {"zyxwvutsrqponmlkjihgf", "zyxwvutsrqponmlkjihgfed", "Zyxwvutsrqponmlkjihgfe", "zyxwvutsrqponmlkjihg1e"})
        EXPECT_FALSE(Settings::claveRespaldoValida(malo)) << malo;
    EXPECT_EQ(Settings::parse("fallback_key = zyxwvutsrqponmlkjihgfe\nfps = 60").fallbackKey, "zyxwvutsrqponmlkjihgfe");
    EXPECT_EQ(Settings::parse("fps = 60").fps, 60);
}

}  // namespace
}  // namespace volt
