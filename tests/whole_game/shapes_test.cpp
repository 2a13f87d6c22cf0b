// Every screen on every shape of window that the game takes: only a background may stretch.
#include <cmath>
#include <map>
#include <ranges>

#include "tests/support/game.h"
#include "tools/screens.h"

namespace tamblo {
namespace {

constexpr Size kWindows[] = {{1136, 640}, {1024, 768}, {2400, 1080}};

// The screens that show other pictures by a global, and the values that they take.
struct Variants {
    std::string_view screen;
    int* global;
    std::vector<int> values;
};
const Variants kVariants[] = {
    {"Music_Intrument", &Music_Index, {std::begin(kInstruments), std::end(kInstruments)}},
    {"Puzzle_4_6_Screen", &Puzzle_Index, {4, 6}},
    {"VehiclePuzzleScreen", &PuzzleVehicle_Index, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"PlayArea", &Level_Index, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
};

// How much wider than high the picture is drawn, against its own shape.
float stretchOf(const Sprite& sprite) {
    const Transform toWindow = sprite.toWindow();
    return std::hypot(toWindow.a, toWindow.b) / std::hypot(toWindow.c, toWindow.d);
}

// A background is stretched across the whole window, as the strip under the host's banner is.
bool isBackground(const Sprite& sprite) {
    const Rect box = windowBox(sprite);
    return box.left() <= 0.5f && box.right() >= director().winSize().width - 0.5f;
}

// Some pictures squash and stretch as they move, as a bouncing car does, but each comes back to its
// own shape. The others must be in shape at every moment.
void expectEveryPictureInShapeAtRest(Game& game) {
    // The least stretch of each sprite, and its picture.
    std::map<const Sprite*, std::pair<float, std::string>> leastStretched;
    for (int moment = 0; moment < 60; ++moment) {
        game.wait(0.1);
        for (const Sprite* sprite : game.drawn<Sprite>()) {
            const Transform toWindow = sprite->toWindow();
            if (isBackground(*sprite) || toWindow.a * toWindow.d == toWindow.b * toWindow.c)
                continue;
            const float stretch = std::abs(std::log(stretchOf(*sprite)));
            auto& [least, picture] = leastStretched.try_emplace(sprite, stretch, "").first->second;
            least = std::min(least, stretch);
            picture = sprite->picture();
        }
    }
    for (const auto& [least, picture] : std::views::values(leastStretched))
        EXPECT_LE(least, 0.03f) << picture;
}

class Shapes : public testing::TestWithParam<NamedScreen> {};

TEST_P(Shapes, NoPictureButABackgroundIsStretched) {
    const NamedScreen& screen = GetParam();
    std::vector<int> values{0};
    int* global = nullptr;
    for (const Variants& variants : kVariants) {
        if (variants.screen == screen.name) global = variants.global, values = variants.values;
    }
    for (const Size window : kWindows) {
        Game game({.size = window});
        for (const int value : values) {
            SCOPED_TRACE(testing::Message()
                         << window.width << "x" << window.height << ", " << value);
            if (global) *global = value;
            game.open(screen.open);
            expectEveryPictureInShapeAtRest(game);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(On, Shapes, testing::ValuesIn(allScreens().begin(), allScreens().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamblo
