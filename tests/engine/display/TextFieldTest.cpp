#include "../SoftwareTarget.h"

#include "engine/display/BitmapFont.h"
#include "engine/display/TextField.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// A 10-point font: every glyph 8 x 10 with an advance of 10, line height 12; 'A' and 'B' kern by -2.
std::string fontXml() {
    std::string xml = R"(<?xml version="1.0"?><font><info face="Tiny" size="10"/>
      <common lineHeight="12" base="10" scaleW="64" scaleH="16" pages="1"/><pages><page id="0" file="t.png"/></pages><chars>)";
    const char* glyphs = "ABCDEFGHIJ";
    for (int i = 0; glyphs[i]; ++i)
        xml += "<char id=\"" + std::to_string(int(glyphs[i])) + "\" x=\"" + std::to_string(i * 6) +
               "\" y=\"0\" width=\"6\" height=\"10\" xoffset=\"1\" yoffset=\"0\" xadvance=\"10\"/>";
    xml += R"(<char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="10"/>
      <char id="241" x="0" y="0" width="6" height="10" xoffset="1" yoffset="0" xadvance="10"/>
      </chars><kernings><kerning first="65" second="66" amount="-2"/></kernings></font>)";
    return xml;
}

struct Fonts : ::testing::Test {
    SoftwareTarget target{8, 8};
    void SetUp() override {
        std::string err;
        auto font = BitmapFont::parse(Texture::solid(64, 16, 0xFFFFFFFF), fontXml(), &err);
        ASSERT_TRUE(font) << err;
        BitmapFont::registerFont(font);
    }
    void TearDown() override { BitmapFont::unregisterFont("Tiny"); }
};
} // namespace

TEST_F(Fonts, AlignmentKerningAndUtf8) {
    auto font = BitmapFont::find("Tiny");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->numGlyphs(), 12u);
    EXPECT_FLOAT_EQ(font->kerning('A', 'B'), -2);

    auto tf = TextField::create(100, 20, "AB", "Tiny", 10);
    tf->setHAlign(HAlign::Left);
    tf->setVAlign(VAlign::Top);
    // "AB" is 10 - 2 + 10 = 18 wide; glyphs start at their x offset 1.
    EXPECT_FLOAT_EQ(tf->textBounds().x, 1);
    EXPECT_FLOAT_EQ(tf->textBounds().right(), 1 + 8 + 6);
    tf->setHAlign(HAlign::Right);
    EXPECT_FLOAT_EQ(tf->textBounds().x, 100 - 18 + 1);
    tf->setHAlign(HAlign::Center);
    tf->setVAlign(VAlign::Center);
    EXPECT_FLOAT_EQ(tf->textBounds().x, 41 + 1);
    EXPECT_FLOAT_EQ(tf->textBounds().y, 4); // (20 - 12) / 2

    // Twice the size doubles everything.
    tf->setFontSize(20);
    tf->setFieldSize(100, 100);
    EXPECT_FLOAT_EQ(tf->textBounds().width, 2 * 14);

    // "ñ" (two bytes in UTF-8) is one glyph; a broken byte does not crash.
    auto u = TextField::create(100, 20, "A\xC3\xB1", "Tiny", 10);
    u->setHAlign(HAlign::Left);
    EXPECT_FLOAT_EQ(u->textBounds().width, 16);
    auto broken = TextField::create(100, 20, "A\xC3", "Tiny", 10);
    EXPECT_EQ(broken->numLines(), 1);
}

TEST_F(Fonts, WrapsWordsAndShrinksToFit) {
    // 4 words of 3 letters (30 wide each) in a 70-wide box: two per line.
    auto tf = TextField::create(70, 100, "ABC DEF GHI ABC", "Tiny", 10);
    EXPECT_EQ(tf->numLines(), 2);
    tf->setText("ABC DEF\nGHI");
    EXPECT_EQ(tf->numLines(), 2);

    // A word wider than the box shrinks the font when autoScale is on.
    auto big = TextField::create(50, 20, "ABCDEFGHIJ", "Tiny", 10);
    big->setAutoScale(true);
    EXPECT_LE(big->effectiveFontSize(), 5);
    EXPECT_LE(big->textBounds().right(), 50.01f);
    // Two lines that do not fit the height shrink too; one that fits keeps its size.
    auto tall = TextField::create(200, 12, "ABC\nDEF", "Tiny", 10);
    tall->setAutoScale(true);
    EXPECT_LE(tall->effectiveFontSize() * 1.2f * 2, 12.01f);
    auto fits = TextField::create(200, 30, "ABC", "Tiny", 10);
    fits->setAutoScale(true);
    EXPECT_FLOAT_EQ(fits->effectiveFontSize(), 10);
}

TEST_F(Fonts, BrokenFontsFailAndUnknownFontsDrawNothing) {
    auto sheet = Texture::solid(64, 16, 0xFFFFFFFF);
    const char* cases[] = {
        "", "<font><info face=\"x\" size=\"10\"/></font>", "<font><info", "<nofont/>",
        "<font><info face=\"x\" size=\"0\"/><common lineHeight=\"1\"/><chars/></font>",
        ("<font><info face=\"x\" size=\"10\"/><common lineHeight=\"12\"/><chars><char id=\"65\" x=\"60\" y=\"0\" "
         "width=\"10\" height=\"10\"/></chars></font>"),
        // Sizes and metrics no sheet has: shrinking text to fit in such a font never ended.
        "<font><info face=\"x\" size=\"2044444444444444444444\"/><common lineHeight=\"12\"/><chars/></font>",
        "<font><info face=\"x\" size=\"nan\"/><common lineHeight=\"12\"/><chars/></font>",
        "<font><info face=\"x\" size=\"10\"/><common lineHeight=\"inf\"/><chars/></font>",
        ("<font><info face=\"x\" size=\"10\"/><common lineHeight=\"12\"/><chars><char id=\"65\" x=\"nan\" y=\"0\" "
         "width=\"1\" height=\"1\"/></chars></font>"),
        ("<font><info face=\"x\" size=\"10\"/><common lineHeight=\"12\"/><chars><char id=\"65\" x=\"0\" y=\"0\" "
         "width=\"1\" height=\"1\" xadvance=\"1e30\"/></chars></font>"),
        ("<font><info face=\"x\" size=\"10\"/><common lineHeight=\"12\"/><chars/><kernings><kerning first=\"65\" "
         "second=\"66\" amount=\"-inf\"/></kernings></font>"),
    };
    for (const char* xml : cases) {
        std::string err;
        EXPECT_EQ(BitmapFont::parse(sheet, xml, &err), nullptr) << xml;
        EXPECT_FALSE(err.empty());
    }
    auto tf = TextField::create(100, 20, "ABC", "NoSuchFont", 10);
    EXPECT_EQ(tf->numLines(), 0);
    EXPECT_TRUE(tf->textBounds().isEmpty());
    target.renderer->beginFrame(0, Matrix::identity());
    tf->render(*target.renderer, Matrix::identity(), 1);
    target.renderer->endFrame();
    EXPECT_EQ(target.renderer->stats().submissions, 0);
}
