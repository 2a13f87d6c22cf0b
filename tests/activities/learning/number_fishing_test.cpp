/*
 * Plays the number-fishing pond and checks how the fish swim, how one is caught and what is heard
 * in between. A test finds its fish by the number drawn on it, with the helpers of the player
 * header, and hooks it by moving a finger onto it. The catch then runs on game time: the flight to
 * the cat, the eating, the next request. Since the fish swim all the while, places are read just
 * before they are used.
 */
#include "common/numbered.h"
#include "engine/line_node.h"
#include "tests/activities/learning/number_fishing_player.h"

namespace tamblo {
namespace {

const Sprite& fishNumber(const Game& game, int number) {
    const auto fish = fishByNumber(game);
    // The result is a reference, so a missing fish cannot be reported by returning nothing. It
    // refers to the game's sprite and outlives the local map.
    if (!fish.contains(number)) throw std::runtime_error(numbered("No fish %d", number));
    return *fish.find(number)->second;
}

Vec2 placeOf(const Game& game, int number) { return windowBox(fishNumber(game, number)).centre(); }

Vec2 lineEnd(const Game& game) {
    const LineNode& line = *game.drawn<LineNode>().at(0);
    EXPECT_THAT(line.segments(), SizeIs(1));
    return line.toWindow().apply(line.segments().at(0).to);
}

TEST(NumberFishing, OpensFromTheHubAndAsksForOne) {
    Game game;
    game.tap("Level_Screen_icon_2.png");
    ASSERT_EQ(game.sceneName(), "Hungry_Cat");
    game.forgetEvents();
    const double start = game.time();
    game.wait(5);
    EXPECT_THAT(game.takeTimed("effect"), ElementsAre(Heard("CatchtheNumber.mp3", start + 0.3),
                                                      Heard("Number_name_1.mp3", start + 1)));
    EXPECT_THAT(game.particles(), SizeIs(5));
}

TEST(NumberFishing, AsksForOneToFiftyAndStartsAgain) {
    Game game{SceneManager::OnHungry_Cat, {.size = {1024, 768}}};
    game.wait(1.1);
    for (int number = 1; number <= 50; ++number) {
        EXPECT_EQ(game.takeEffects().back(), numbered("Number_name_%d.mp3", number));
        // The seven pictures go round: number 7 gives 6 % 7 + 1 = 7 and number 8 gives 7 % 7 + 1 =
        // 1.
        EXPECT_EQ(fishNumber(game, number).picture(),
                  numbered("Hungry_Cat_Fish_%d.png", (number - 1) % 7 + 1));
        hookAskedFish(game);
        // The caught fish hangs on the hook as its child; the parent is recognised by having the
        // size of the hook's picture.
        EXPECT_EQ(fishNumber(game, number).parent()->contentSize(),
                  game.sprite("Hungry_Cat_HookHalf.png").contentSize())
            << "The fish on the hook carries the number";
        // With a flight of 1 second the next number comes 3 seconds after the bite, so 3.1 is
        // enough to hear it.
        game.wait(3.1);
    }
    game.wait(1.1);
    const Texts heard = game.takeEffects();
    EXPECT_THAT(Texts(heard.end() - 4, heard.end()),
                ElementsAre("Cat_Eat_Sound.mp3", "CatchtheNumber.mp3", "CatchtheNumber.mp3",
                            "Number_name_1.mp3"));
    EXPECT_THAT(fishByNumber(game), SizeIs(100));
}

TEST(NumberFishing, CanBeFinishedFromTheMiddleOfACatch) {
    Game game{SceneManager::OnHungry_Cat, {.size = {2160, 1080}}};
    hookAskedFish(game);
    game.down({900, 300}, 1);
    game.runFrame(0.25);
    game.touch(TouchPhase::Cancelled, {900, 300}, 1);
    finishFishingRound(game);
}

TEST(NumberFishing, FishSwimHeadFirstAtTheirOwnHeight) {
    Game game{SceneManager::OnHungry_Cat};
    game.wait(0.3);
    for (int number = 1; number <= 7; ++number) {
        SCOPED_TRACE(number);
        const Sprite& fish = fishNumber(game, number);
        const bool drawnFacingRight = number == 1 || number == 2 || number == 6;
        const float height = fish.position().y;
        float leftmost = 600, rightmost = 600;
        for (int step = 0; step < 250; ++step) {
            const float before = fish.position().x;
            const bool wasFlipped = fish.isFlippedX();
            game.runFrame(0.1);
            const float x = fish.position().x;
            // A step in which the fish turns says nothing about direction and is left out.
            // Otherwise the fish moves right if just one of the two holds: fish 3 is drawn facing
            // left, so it moves right when flipped.
            if (fish.isFlippedX() == wasFlipped) {
                ASSERT_EQ(x > before, drawnFacingRight != wasFlipped);
            }
            leftmost = std::min(leftmost, x);
            rightmost = std::max(rightmost, x);
        }
        EXPECT_EQ(fish.position().y, height);
        EXPECT_NEAR(leftmost, 65, 8);
        EXPECT_NEAR(rightmost, 1130, 8);
    }
}

TEST(NumberFishing, TheNumberMovesWhenItsFishTurns) {
    Game game{SceneManager::OnHungry_Cat};
    const Sprite& fish = fishNumber(game, 1);
    // Measured in the fish's own coordinates, where its swimming cancels out and only the shift
    // from 95 to 104 remains.
    const auto onFish = [&] { return fish.toNodeSpace(windowBox(*numberLabelOf(fish)).centre()); };
    game.wait(9);
    EXPECT_THAT(onFish(), IsNear({95, 70}, 0.01f));
    game.wait(7.5);
    EXPECT_THAT(onFish(), IsNear({104, 70}, 0.01f));
}

// A number's line is taller than its digits. These are the shares of its height where they begin
// and end, from the dark pixels of number 1.
struct DigitRows {
    float bottom, top;

    explicit DigitRows(Game& game) {
        const Rect line = windowBox(*numberLabelOf(fishNumber(game, 1)));
        const Image screen(game.screenshot());
        std::vector<float> dark;
        for (float y = line.bottom(); y < line.top(); ++y) {
            const Color pixel = screen.at({line.centre().x, y});
            if (pixel.r + pixel.g + pixel.b < 150)
                dark.push_back((y - line.bottom()) / line.size.height);
        }
        if (dark.empty()) throw std::runtime_error("Number 1 shows no digit");
        bottom = dark.front();
        top = dark.back() + 1 / line.size.height;
    }

    Rect of(const Label& number) const {
        const Rect line = windowBox(number);
        return {{line.left(), line.bottom() + bottom * line.size.height},
                {line.size.width, (top - bottom) * line.size.height}};
    }
};

// A number is part of its fish: it shows on that fish alone, and a fish that swims in front
// covers it with its own fish. The fish asked for swims in front of them all until it is caught.
TEST(NumberFishing, EachNumberIsOnItsOwnFishAndTheAskedOneInFront) {
    for (const Size window : {Size{1024, 768}, Size{1136, 640}, Size{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        Game game{SceneManager::OnHungry_Cat, {.size = window}};
        const DigitRows digitRows(game);
        // Taken before any catch, since a hooked fish gets another parent and is then left out of
        // the check for the asked one.
        const Sprite& pond = *dynamic_cast<const Sprite*>(fishNumber(game, 1).parent());
        const auto isFish = [](const Node* node) { return dynamic_cast<const NumberFish*>(node); };

        int onWrongFish = 0, askedCovered = 0, asked = 0, caught = 0;
        constexpr int kMoments = 160;
        for (int moment = 1; moment <= kMoments; ++moment) {
            game.wait(0.25);
            for (const std::string& heard : game.takeEffects()) {
                // The prefix has 12 characters, and stoi stops at the dot, so Number_name_3.mp3
                // gives 3.
                if (heard.starts_with("Number_name_")) asked = std::stoi(heard.substr(12));
            }
            // Now and then a catch, so that the next fish to be asked for comes forward.
            if (moment % 50 == 0 && asked > caught) {
                // Reached at moments 50, 100 and 150, hence the three catches expected below.
                hookAskedFish(game);
                // Keeps the check for the asked fish off until the next number is spoken and asked
                // is greater again.
                caught = asked;
            }

            // In drawing order, so whatever comes later in the list lies in front.
            const std::vector<const Node*> drawn = game.drawn<Node>();
            bool numberOnWrongFish = false, askedFishCovered = false;
            for (const auto& [number, fish] : fishByNumber(game)) {
                const auto own = std::ranges::find(drawn, fish);
                const auto label = std::ranges::find(drawn, numberLabelOf(*fish));
                if (own == drawn.end() || label == drawn.end()) continue;
                const Rect digits = digitRows.of(*numberLabelOf(*fish));
                if (!Rect{{}, window}.intersects(digits)) continue;
                // Drawn after its own fish and before the number, so that the number lies on it.
                numberOnWrongFish |= std::any_of(own + 1, label, [&](const Node* other) {
                    return isFish(other) && windowBox(*other).intersects(digits);
                });
                if (number == asked && asked > caught && fish->parent() == &pond) {
                    askedFishCovered = std::any_of(own + 1, drawn.end(), [&](const Node* other) {
                        return isFish(other) && windowBox(*other).intersects(windowBox(*fish));
                    });
                }
            }
            onWrongFish += numberOnWrongFish;
            askedCovered += askedFishCovered;
        }
        EXPECT_EQ(onWrongFish, 0)
            << "moments in which a number shows on a fish in front of its own";
        EXPECT_EQ(askedCovered, 0) << "moments in which a fish swims over the one asked for";
        EXPECT_EQ(caught, 3) << "fish caught on the way";
    }
}

TEST(NumberFishing, OnlyTheAskedFishBitesAndOnlyAMovingHook) {
    Game game{SceneManager::OnHungry_Cat};
    game.wait(1.1);
    game.forgetEvents();
    game.down({600, 500});
    const Vec2 wrongFish = placeOf(game, 6);
    game.move(wrongFish);
    EXPECT_THAT(lineEnd(game), IsNear(wrongFish));

    // Fish 1 swims through the hook while the finger is still.
    const Vec2 ahead = placeOf(game, 1) + Vec2{200, 0};
    game.move(ahead);
    game.wait(1.8);
    EXPECT_THAT(game.takeEvents(), IsEmpty());
    // A bite needs a movement, and a single unit is enough now that the fish is at the hook.
    game.move(ahead + Vec2{1, 0});
    EXPECT_TRUE(game.shows("Hungry_Cat_HookHalf.png"));
}

TEST(NumberFishing, TheReelIsHeardAtTheHookAndLiftingTheFingerSilencesAll) {
    Game game{SceneManager::OnHungry_Cat};
    game.forgetEvents();
    game.tap("Hungry_Cat_Hook.png");
    game.tap(Vec2{600, 500});
    EXPECT_THAT(game.takeEvents(),
                ElementsAre("effect Rod_Moving.mp3", "effects stop", "effects stop"));
}

TEST(NumberFishing, ACatchTakesLessTimeNearerTheCat) {
    struct Case {
        double swimSeconds, flight;
    };
    // The longer fish 1 first swims towards the cat, the shorter the flight: a bite after 1.1
    // seconds takes 1, after 8 seconds 0.325.
    for (const auto [swimSeconds, flight] : {Case{1.1, 1}, {3, 0.725}, {5.5, 0.55}, {8, 0.325}}) {
        SCOPED_TRACE(flight);
        Game game{SceneManager::OnHungry_Cat, {.size = {2272, 1280}}};
        const Vec2 rest = lineEnd(game);
        game.wait(swimSeconds);
        game.down({1000, 1000});
        game.forgetEvents();
        const double caught = game.time();
        const Vec2 bite = placeOf(game, 1);
        game.move(bite);

        // Until the cat has the fish, the hook ignores the finger and no sound is cut off.
        game.move({1000, 1000});
        game.up({1000, 1000});
        EXPECT_THAT(lineEnd(game), IsNear(bite));
        game.wait(flight + 0.8);
        EXPECT_THAT(placeOf(game, 1), IsNear({2080, 1080}));
        EXPECT_TRUE(game.shows("Hungry_Cat_5.png"));

        game.wait(2.5);
        // With a flight of 0.55 these are 0.24, 1.55, 1.85 and 2.55 seconds after the bite.
        EXPECT_THAT(game.takeTimed("effect"),
                    ElementsAre(Heard("Fish_Catch.mp3", caught + 0.24),
                                Heard("Cat_Eat_Sound.mp3", caught + flight + 1),
                                Heard("CatchtheNumber.mp3", caught + flight + 1.3),
                                Heard("Number_name_2.mp3", caught + flight + 2)));
        // takeTimed has removed the effects, so this would find whatever else happened, such as a
        // stop from lifting the finger.
        EXPECT_THAT(game.takeEvents(), IsEmpty());
        EXPECT_THAT(lineEnd(game), IsNear(rest));
        EXPECT_TRUE(game.shows("Hungry_Cat_Hook.png"));
        EXPECT_TRUE(game.shows("Hungry_Cat_19.png"));
        EXPECT_FALSE(fishByNumber(game).contains(1));
    }
}

TEST(NumberFishing, TheFishSevenAboveSwimsInAtTheHeightOfTheCatch) {
    struct Case {
        // draw is the value that rand gives: 0 and 9 bring the fish in from the right at 1350, 2
        // from the left at -200.
        int caught, draw;
        float entrance, firstTurn;
        double seconds;
    };
    Game game{SceneManager::OnHungry_Cat};
    for (const Case& next :
         {Case{1, 0, 1350, 45, 7}, {2, 9, 1350, 45, 11}, {3, 2, -200, 1230, 9}}) {
        SCOPED_TRACE(next.caught);
        const float height = fishNumber(game, next.caught).position().y;
        const Sprite& successor = fishNumber(game, next.caught + 7);
        game.scriptChance({.rand = {next.draw}});
        hookAskedFish(game);
        // Stops in the very frame in which the caught fish disappears, when its successor has just
        // been placed and has not yet swum on.
        for (int frame = 0; frame < 150 && fishByNumber(game).contains(next.caught); ++frame)
            game.runFrame();
        EXPECT_THAT(successor.position(), IsNear({next.entrance, height}));
        game.wait(next.seconds - 0.02);
        // Fish 8 and 9 have pictures 1 and 2, drawn facing right, and swim left; fish 10 has
        // picture 3, drawn facing left, and swims right. All three are therefore flipped.
        EXPECT_TRUE(successor.isFlippedX());
        EXPECT_THAT(successor.position(), IsNear({next.firstTurn, height}, 5));
    }
}

}  // namespace
}  // namespace tamblo
