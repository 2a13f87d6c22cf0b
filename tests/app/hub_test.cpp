#include "common/numbered.h"
#include "tests/support/game.h"

namespace tamblo {
namespace {

std::string icon(int number) { return numbered("Level_Screen_icon_%d.png", number); }

bool isInView(const Game& game, int number) {
    return Rect{{0, 100}, {1136, 400}}.contains(game.centreOf(icon(number)));
}

TEST(Hub, ItGlidesFromBottomToTopOnceInEachRun) {
    const TemporaryFolder install;
    for (int run = 0; run < 2; ++run) {
        Game game({.data = install.path()});
        EXPECT_TRUE(isInView(game, 1));
        game.wait(3);
        EXPECT_THAT(game.centreOf(icon(12)), IsNear({268, 460}));
        game.open(SceneManager::OnLevelScreenScrollView);
        EXPECT_THAT(game.centreOf(icon(12)), IsNear({268, 460}));
    }
}

}  // namespace
}  // namespace tamblo
