/*
 * Builds the body by carrying parts from their icons to the silhouette, and checks the snapping,
 * sounds, coins and restart. The table pairs each icon with its voice, picture and final place,
 * and carry() uses an entry to pick the part up and bring it close. The fixture first waits until
 * the icons can be used. Waits matter throughout, because a placed part is followed by a cheer
 * during which no icon answers.
 */
#include "tests/activities/world_around_me/body_builder_player.h"

namespace tamblo::around_me {
namespace {

struct BodyPart {
    const char* icon;
    const char* voice;
    const char* picture;
    Vec2 place;  // in the window
};

constexpr BodyPart kFace{"face_icon.png", "Face.mp3", "face.png", {574, 532}};
constexpr BodyPart kChest{"chast_icon.png", "chest.mp3", "chest.png", {572, 374}};
constexpr BodyPart kWaist{"pet_icon.png", "Waist.mp3", "pet.png", {568, 290}};
// The order matters: the waist's icon appears only after the chest is placed. The hands' numbers
// cross, with icon 1 giving hand2.png, while the legs' numbers agree.
constexpr BodyPart kParts[] = {
    kChest,
    kFace,
    {"hand_icon1.png", "left_hand.mp3", "hand2.png", {468, 330}},
    {"hand_icon2.png", "right_hand.mp3", "hand1.png", {666, 320}},
    {"lag_icon1.png", "left_lag.mp3", "lag1.png", {530, 174}},
    {"lag_icon2.png", "right_lag.mp3", "lag2.png", {600, 174}},
    kWaist,
};

class BodyBuilder : public testing::Test {
protected:
    BodyBuilder() {
        game.wait(1.6);
        game.forgetEvents();
    }

    // The finger is never lifted: a part snaps in as soon as it arrives.
    void carry(const BodyPart& part) {
        game.down(game.centreOf(part.icon));
        // Stops 10 units off in both directions, so a picture found exactly on its place has
        // snapped there.
        game.move(part.place + Vec2{10, 10});
    }

    Game game{SceneManager::OnBodyPartScene};
};

TEST_F(BodyBuilder, SevenPartsMakeABodyAndThenAllBeginsAgain) {
    for (const BodyPart& part : kParts) {
        SCOPED_TRACE(part.picture);
        carry(part);
        EXPECT_THAT(game.centreOf(part.picture), IsNear(part.place));
        game.wait(0.85);
        EXPECT_THAT(game.takeEffects(), ElementsAre(part.voice, "cheer_star.mp3", IsPraise()));
        EXPECT_THAT(game.particles(), ElementsAre("explosion_0.plist"));
    }
    // Seven parts at 10 coins each. The count is back at 0 when the next body begins.
    EXPECT_EQ(settings().getInteger("OtherCoin"), 70);
    // The pattern also covers the silhouette, so this shows that it has given way to the finished
    // body.
    EXPECT_THAT(game.pictures("body_*"), ElementsAre("body_png.png"));
    game.wait(0.6);
    EXPECT_THAT(game.particles(), ElementsAre("bg.plist"));

    game.wait(2);
    EXPECT_THAT(game.takeEffects(), ElementsAre("cheer_star.mp3", IsPraise()));
    EXPECT_FALSE(game.shows(kFace.icon));
    game.wait(0.3);
    EXPECT_TRUE(game.shows(kFace.icon));
    EXPECT_EQ(settings().getInteger("OtherCoin"), 0);
}

TEST_F(BodyBuilder, APartLetGoElsewhereReturnsToItsIcon) {
    game.down(game.centreOf(kFace.icon));
    EXPECT_THAT(game.takeEvents(), ElementsAre("effects stop", "effect Face.mp3"));
    // The waist's place is on the figure but wrong for the face, which follows the finger without
    // snapping.
    game.move(kWaist.place);
    EXPECT_THAT(game.centreOf(kFace.picture), IsNear(kWaist.place));
    EXPECT_FALSE(game.shows(kFace.icon));
    game.up(kWaist.place);
    game.wait(1);
    EXPECT_FALSE(game.shows(kFace.picture));
    EXPECT_THAT(game.takeEffects(), IsEmpty());

    // A new pick-up starts from the icon's side again, not from where the face was dropped.
    game.down(game.centreOf(kFace.icon));
    EXPECT_THAT(game.centreOf(kFace.picture), IsNear({1025, 511}));
}

TEST_F(BodyBuilder, TheWaistGrowsWhereTheChestWas) {
    // Noted before the carry, while the chest's icon is still there to be asked.
    const Vec2 spot = game.centreOf(kChest.icon);
    EXPECT_FALSE(game.shows(kWaist.icon));
    carry(kChest);
    game.wait(0.85);
    game.forgetEvents();
    // At 0.85 seconds the spot is still silent, and at 1.55 it answers with the waist's voice.
    game.tap(spot);
    EXPECT_THAT(game.takeEffects(), IsEmpty());
    game.wait(0.7);
    game.tap(spot);
    EXPECT_THAT(game.takeEffects(), ElementsAre(kWaist.voice));
}

TEST_F(BodyBuilder, NothingIsPickedUpDuringTheCheer) {
    carry(kChest);
    game.wait(0.6);
    game.tap(kFace.icon);
    EXPECT_THAT(game.takeEffects(), Not(Contains(kFace.voice)));
}

TEST(BodyBuilderOnATablet, LiftsTheIconsAndTheFigure) {
    Game game{SceneManager::OnBodyPartScene, {.size = {1024, 768}}};
    EXPECT_THAT(game.centreOf(kFace.icon), IsNear({860.8f, 592.7f}));
    // The window's middle is (512, 384), so the figure stands 48 units above it.
    EXPECT_THAT(game.centreOf("body_shadow_png.png"), IsNear({512, 432}));
}

}  // namespace
}  // namespace tamblo::around_me
