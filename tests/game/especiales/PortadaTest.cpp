/*
 * Builds an EspecialPortada with a cover and one without, and checks that the frame is child 0,
 * the cover child 1, and that a null cover leaves the frame alone.
 */
#include "../ui/UiFixture.h"

#include "voltTilin/arte/EspecialPortada.h"
#include "voltTilin/displayUtil/Ventana.h"

namespace volt::test {
namespace {

TEST_F(UiFixture, PortadaEnSuMarco) {
    auto cubierta = engine::Texture::solid(624, 426, 0x3366CCFF);
    auto p = EspecialPortada::create(cubierta);
    ASSERT_EQ(p->numChildren(), 2);
    EXPECT_EQ(p->getChildAt(0), p->marco().get());
    EXPECT_EQ(p->getChildAt(1), p->imagen().get()) << "the cover lies on the frame";
    EXPECT_FALSE(p->marco()->isFlattened());
    EXPECT_EQ(p->marco()->color(), Ventana::kColor);
    // The frame adds 10 on each side of the cover: 624 + 20 = 644 and 426 + 20 = 446.
    EXPECT_FLOAT_EQ(p->width(), 644);
    EXPECT_FLOAT_EQ(p->height(), 446);
    EXPECT_FLOAT_EQ(p->imagen()->x(), 10);
    EXPECT_FLOAT_EQ(p->imagen()->y(), 10);
    // Without a cover there is still the frame.
    auto vacia = EspecialPortada::create(nullptr);
    EXPECT_EQ(vacia->numChildren(), 1);
    EXPECT_FALSE(vacia->imagen());
}

} // namespace
} // namespace volt::test
