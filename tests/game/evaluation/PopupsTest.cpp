// The popups after the evaluation: one per new achievement in order, each tap the next, then the
// results board with the game's distances.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EvaluacionFixture.h"
#include "voltClasico/interfaz/ControlFin.h"
#include "voltClasico/interfaz/SecuenciaLogros.h"

namespace volt::testing {
namespace {

// Plays the end of a game through ControlFin and checks what the player would see. The view
// handlers write each popup shown or hidden into one log, and the end handler writes the distances
// sent to the board into another. Tests call terminaJuego once, then avanza for each tap, and
// compare both logs. The last two tests drive SecuenciaLogros directly, without the fixture.
class PopupsTest : public EvaluacionFixture {
protected:
    void SetUp() override {
        EvaluacionFixture::SetUp();
        fin_ = std::make_unique<ControlFin>(*io_, catalogo({{"sc1s", 10}, {"vuelos1", 20}, {"espacio", 30}}));
        // A shown popup logs "+title/coins" and a hidden one logs "-", so "+T:sc1s/10", "-" is one
        // popup opened and closed.
        fin_->setVista({[this](const SecuenciaLogros::Popup& p) { vista_.push_back("+" + p.titulo + "/" + std::to_string(p.monedas)); },
                        [this] { vista_.push_back("-"); }});
        fin_->setOnTermina([this](double a, double b, double c) { tablero_.push_back({a, b, c}); });
    }

    std::unique_ptr<ControlFin> fin_;
    std::vector<std::string> vista_;
    std::vector<std::vector<double>> tablero_;
};

TEST_F(PopupsTest, ThreeNewAchievementsTakeThreeTaps) {
    ControlFin::Partida p;
    p.s1 = 60;
    p.s2 = 50;
    p.s3 = 70;
    p.blespecial = false;
    // Only espacio is handed in; sc1s and vuelos1 are earned by the game itself, and both come
    // before it in the queue.
    p.logrosNuevos = {"espacio"};
    fin_->terminaJuego(p);

    EXPECT_EQ(vista_, (std::vector<std::string>{"+T:sc1s/10"}));
    ASSERT_TRUE(fin_->esperaToque());
    // The popup on screen is no longer pending, so three new achievements leave two. The assertion
    // also guards the indexing below.
    ASSERT_EQ(fin_->popups().pendientes().size(), 2u);
    EXPECT_EQ(fin_->popups().pendientes()[0].id, "vuelos1");
    EXPECT_EQ(fin_->popups().pendientes()[1].texto, "D:espacio");

    fin_->avanza();
    fin_->avanza();
    // Two taps have closed two popups and the third is still open; the board must wait until that
    // one is closed too.
    EXPECT_TRUE(tablero_.empty());
    fin_->avanza();
    EXPECT_EQ(vista_, (std::vector<std::string>{"+T:sc1s/10", "-", "+T:vuelos1/20", "-", "+T:espacio/30", "-"}));
    EXPECT_EQ(tablero_, (std::vector<std::vector<double>>{{60, 50, 70}}));
    EXPECT_FALSE(fin_->esperaToque());
    EXPECT_FALSE(fin_->popups().actual());

    fin_->avanza();  // a late tap does nothing
    EXPECT_EQ(tablero_.size(), 1u);
    EXPECT_EQ(vista_.size(), 6u);
}

TEST_F(PopupsTest, NothingNewGoesStraightToTheBoard) {
    fin_->avanza();  // before any game: ignored
    EXPECT_TRUE(tablero_.empty());

    ControlFin::Partida p;
    p.s1 = 24;
    p.s2 = 15;
    p.blespecial = false;
    fin_->terminaJuego(p);
    EXPECT_TRUE(vista_.empty());
    // s3 was never set, so its distance reaches the board as 0.
    EXPECT_EQ(tablero_, (std::vector<std::vector<double>>{{24, 15, 0}}));
    EXPECT_FALSE(fin_->esperaToque());
}

TEST_F(PopupsTest, AlreadyUnlockedIdsAreNeitherShownNorPaidAgain) {
    io_->getLogrosDesbloqueados() = {"espacio"};
    const double antes = io_->monedas;
    ControlFin::Partida p;
    p.blespecial = false;
    p.logrosNuevos = {"espacio"};
    fin_->terminaJuego(p);
    EXPECT_TRUE(vista_.empty());
    EXPECT_EQ(io_->monedas, antes);
    EXPECT_EQ(tablero_.size(), 1u);
}

TEST(SecuenciaLogros, TheLastCatalogueEntryWinsAndAMissingOneShowsEmpty) {
    const std::vector<Logro> cat = {{"a", "primero", "x", 5, 0}, {"a", "segundo", "y", 9, 0}};
    const auto a = SecuenciaLogros::popupDe("a", cat);
    EXPECT_EQ(a.titulo, "segundo");
    EXPECT_EQ(a.monedas, 9);
    EXPECT_TRUE(a.enCatalogo);
    const auto b = SecuenciaLogros::popupDe("b", cat);
    EXPECT_FALSE(b.enCatalogo);
    EXPECT_EQ(b.titulo, "");
    EXPECT_EQ(b.monedas, 0);
}

TEST(SecuenciaLogros, ACompletionThatStartsAnotherSequenceIsSafe) {
    SecuenciaLogros s;
    int fines = 0;
    std::vector<std::string> vistos;
    // The second handler is left empty, so the sequence must also close popups without one.
    s.setVista({[&](const SecuenciaLogros::Popup& p) { vistos.push_back(p.id); }, {}});
    s.setOnTermina([&] {
        // inicia runs here while the outer avanza is still on the stack, so that call must not
        // clear the new sequence when it returns. Only the first completion restarts, or the chain
        // would never end.
        if (++fines == 1) s.inicia({"b"}, {});
    });
    s.inicia({"a"}, {});
    s.avanza();  // a goes, the completion starts b
    EXPECT_EQ(vistos, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(s.esperaToque());
    s.avanza();
    EXPECT_EQ(fines, 2);
    EXPECT_FALSE(s.esperaToque());
}

}  // namespace
}  // namespace volt::testing
