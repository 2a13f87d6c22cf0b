// A picture carried by one hand while the other hand plays too, and a trip to the background in
// the middle of it: what every screen that carries pictures must bear.
#include <sstream>

#include "tests/activities/learning/parachute_game_player.h"
#include "tests/activities/puzzles/jigsaw_player.h"
#include "tests/activities/puzzles/vehicle_puzzle_player.h"
#include "tests/activities/world_around_me/animal_partners_player.h"
#include "tests/activities/world_around_me/body_builder_player.h"

namespace tamblo {
namespace {

// What is drawn of the pictures that match, and where, in the window.
Texts boxesOf(const Game& game, const std::string& pattern) {
    Texts boxes;
    for (const Sprite* sprite : game.sprites(pattern)) {
        std::ostringstream box;
        box << sprite->picture() << " ";
        PrintTo(windowBox(*sprite), &box);
        boxes.push_back(box.str());
    }
    return boxes;
}

struct TwoHands {
    // What the carried picture is called, as it waits and as it is carried.
    std::string pattern;
    Vec2 grip;
    // Where nothing takes the picture.
    Vec2 away;
    // Where the other hand lands: on another picture, where there is one.
    Vec2 otherHand;
};

struct CarryingScreen {
    const char* name;
    // Opens the screen, ready to play, and says where the hands go on it.
    TwoHands (*open)(Game&);
    // What must hold afterwards. Each plays the round to its end, to show that nothing was lost.
    void (*playOn)(Game&);
};

void PrintTo(const CarryingScreen& screen, std::ostream* out) { *out << screen.name; }

const CarryingScreen kCarryingScreens[] = {
    {"Jigsaw",
     [](Game& game) {
         openJigsaw(game, 4, 1);
         return TwoHands{.pattern = "Puzzle_4_1_3.png",
                         .grip = gripOfJigsawPiece(game, "Puzzle_4_1_3.png"),
                         .away = {568, 40},
                         .otherHand = gripOfJigsawPiece(game, "Puzzle_4_1_2.png")};
     },
     finishJigsawRound},
    {"AnimalPartners",
     [](Game& game) {
         // The praise, crossed shadows, the lion and the monkey.
         game.scriptChance({.arc4random = {1, 1, 0, 1}});
         game.open(SceneManager::Onworld_around_me_wild_animal);
         game.wait(1);
         return TwoHands{.pattern = "wild_1_1.png",
                         .grip = {318, 440},
                         .away = {500, 400},
                         .otherHand = {318, 200}};
     },
     finishAnimalPartnersRound},
    {"BodyBuilder",
     [](Game& game) {
         game.open(SceneManager::OnBodyPartScene);
         game.wait(1.6);
         return TwoHands{.pattern = "face*.png",
                         .grip = game.centreOf("face_icon.png"),
                         .away = {330, 480},
                         .otherHand = game.centreOf("chast_icon.png")};
     },
     [](Game& game) {
         EXPECT_THAT(game.sprites("*_icon*"), SizeIs(6));
         finishBodyBuilderRound(game);
     }},
    {"VehiclePuzzle",
     [](Game& game) {
         openVehicle(game, 9);
         return TwoHands{.pattern = "puzzle_drilling_truck_2.png",
                         .grip = shelf(1),
                         .away = {300, 20},
                         .otherHand = shelf(0)};
     },
     [](Game& game) {
         EXPECT_THAT(tray(game), SizeIs(3));
         EXPECT_TRUE(game.shows("Hand1_1.png")) << "The hint is gone";
         finishVehicleRound(game);
     }},
    {"Parachutes",
     [](Game& game) {
         game.open(SceneManager::OnParashoot);
         game.wait(3.45);
         // The other hand goes for the picture too, where the first has taken it.
         return TwoHands{.pattern = "Prsht_Big_obj_*",
                         .grip = {568, 210},
                         .away = {300, 150},
                         .otherHand = {300, 150}};
     },
     [](Game& game) { EXPECT_TRUE(matchOfferedAnimal(game)); }},
};

class CarryingScreens : public testing::TestWithParam<CarryingScreen> {};

INSTANTIATE_TEST_SUITE_P(Each, CarryingScreens, testing::ValuesIn(kCarryingScreens),
                         testing::PrintToStringParamName());

// One finger takes the picture and carries it away. Another finger lands, moves and lifts, and
// neither moves nor drops what the first holds. Then the game goes to the background, which gives
// up both fingers at once, the carrying one second: the picture goes home in silence, and stays.
TEST_P(CarryingScreens, APictureFollowsOnlyItsOwnFingerAndACancelledDragSendsItHome) {
    constexpr int kCarrying = 1, kOther = 0;
    Game game;
    const TwoHands hands = GetParam().open(game);
    game.forgetEvents();

    const Texts atHome = boxesOf(game, hands.pattern);
    game.down(hands.grip, kCarrying);
    game.move(hands.away, kCarrying);
    // Some pictures nod as they are taken.
    game.wait(0.3);
    const Texts carried = boxesOf(game, hands.pattern);
    ASSERT_NE(carried, atHome) << "Nothing was taken";
    game.forgetEvents();

    game.down(hands.otherHand, kOther);
    game.move(hands.otherHand + Vec2{40, -30}, kOther);
    game.up(hands.otherHand + Vec2{40, -30}, kOther);
    EXPECT_EQ(boxesOf(game, hands.pattern), carried) << "The other hand moved or dropped it";
    EXPECT_THAT(game.takeEffects(), IsEmpty()) << "The other hand took something";
    game.move(hands.away + Vec2{20, 10}, kCarrying);
    EXPECT_NE(boxesOf(game, hands.pattern), carried) << "It no longer follows its own finger";

    game.down(hands.otherHand, kOther);
    game.setInBackground(true);
    game.setInBackground(false);
    game.wait(0.5);
    EXPECT_EQ(boxesOf(game, hands.pattern), atHome) << "A cancelled drag left it out";
    EXPECT_THAT(game.takeEffects(), IsEmpty());

    game.drag(hands.away, hands.away + Vec2{30, 30});
    EXPECT_EQ(boxesOf(game, hands.pattern), atHome) << "A later touch carried it off";

    GetParam().playOn(game);
}

}  // namespace
}  // namespace tamblo
