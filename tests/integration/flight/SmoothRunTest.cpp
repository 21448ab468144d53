// Drawing between steps changes nothing that a headless run sees: with it on (objects keep their
// previous states at every step) and off, a seeded game logs the same events frame for frame and
// its screenshots are the same pictures.
#include "../HeadlessRun.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

std::string lanzamiento(int grados, const std::string& foto) {
    std::ostringstream s;
    s << "wait launch_start\nframes 2\ndown 640 360\nframes " << (90 - grados) / 9 << "\nup 640 360\nframes 2\n"
      << "down 640 360\nframes 20\nup 640 360\nframes 45\nscreenshot " << foto << "\n";
    return s.str();
}

std::string lee(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SmoothRun, TheSameGameWithAndWithoutDrawingBetweenSteps) {
    HeadlessRun on("smooth-on"), off("smooth-off");
    auto script = [](const HeadlessRun& r) {
        const std::string foto = (r.dir() / "vuelo.png").string();
        return lanzamiento(36, foto) + lanzamiento(54, foto + ".2") + lanzamiento(18, foto + ".3") +
               "wait launch_end\nframes 100\n";
    };
    const std::string args = "--start clasico --seed 7 --max-frames 20000 --size 1280x720 ";
    const Corrida a = on.run(script(on), args + "--smooth");
    const Corrida b = off.run(script(off), args + "--no-smooth");
    ASSERT_EQ(a.status, 0) << a.salida;
    ASSERT_EQ(b.status, 0) << b.salida;
    ASSERT_GE(a.de("launch_end").size(), 3u);
    ASSERT_FALSE(a.de("pickup").empty());
    ASSERT_EQ(a.eventos.size(), b.eventos.size());
    for (std::size_t i = 0; i < a.eventos.size(); ++i) ASSERT_EQ(a.eventos[i], b.eventos[i]) << "event " << i;
    for (const char* foto : {"vuelo.png", "vuelo.png.2", "vuelo.png.3"}) {
        const std::string pa = lee(on.dir() / foto), pb = lee(off.dir() / foto);
        ASSERT_FALSE(pa.empty()) << foto;
        EXPECT_TRUE(pa == pb) << foto << ": the same picture";
    }
}

} // namespace
