/*
 * Checks the way from the hub into the menu of the world around me, and on into its activities and
 * back. One table pairs an activity's scene and button with the function that plays its rounds and
 * the host calls it should make. Both parameterized tests take a row from it: one leaves the
 * activity by the key and by the button, the other plays on and counts the drawn nodes. The tests
 * build their own Game, so no progress passes from one to the next.
 */
#include "tests/activities/world_around_me/animal_partners_player.h"
#include "tests/activities/world_around_me/body_builder_player.h"
#include "tests/activities/world_around_me/line_game_player.h"
#include "tests/activities/world_around_me/school_objects_player.h"
#include "tests/activities/world_around_me/tap_quiz_player.h"

namespace tamblo {
namespace {

constexpr const char* kMenu = "Level_Screen_around_me";
constexpr Vec2 kBackButton{55, 580};

// The two ways back differ in sound: the button plays next.mp3, the key is silent. Forgetting the
// events first keeps the sounds of the way in out of the comparison.
TEST(AroundMeMenu, IsOpenedByTheHubsFirstIconAndLeadsBackThere) {
    Game game;
    game.tap("Level_Screen_icon_1.png");
    ASSERT_EQ(game.sceneName(), kMenu);
    game.forgetEvents();
    game.tap(kBackButton);
    EXPECT_EQ(game.sceneName(), "LevelScreenScrollView");
    EXPECT_THAT(game.takeEffects(), ElementsAre("next.mp3"));

    game.tap("Level_Screen_icon_1.png");
    game.forgetEvents();
    game.back();
    EXPECT_EQ(game.sceneName(), "LevelScreenScrollView");
    EXPECT_THAT(game.takeEffects(), IsEmpty());
}

struct Activity {
    const char* scene;
    const char* button;
    // Must leave the next round ready to play, because the rounds are played back to back with no
    // wait between them.
    void (*finishRound)(Game&);
    // Compared for equality, so a row left at the empty default also fails if its activity calls
    // the host.
    Texts hostCalls = {};
};

// PrintToStringParamName makes the test names from this text, so a scene name must be unique in
// the table and hold only letters, digits and underscores.
void PrintTo(const Activity& activity, std::ostream* out) { *out << activity.scene; }

const Activity kActivities[] = {
    {"BodyPartScene", "Level_body_part.png", finishBodyBuilderRound},
    {"world_around_me_BodyPart", "Level_personal_care.png", finishLineGameRound},
    {"world_around_me_helper", "Level_helper.png", finishLineGameRound},
    {"world_around_me_Monsoon", "Level_monsoon.png", finishTapQuizRound},
    {"world_around_me_Animal_Child", "Level_animal_child.png", finishLineGameRound},
    {"world_around_me_DangerObj", "Level_danger.png", finishTapQuizRound, {"IntertialCall"}},
    {"Choose_Only_School_Ojbect", "Level_school obj.png", finishSchoolObjectsRound},
    {"world_around_me_wild_animal",
     "Level_wild_animal.png",
     finishAnimalPartnersRound,
     {"IntertialCall"}},
};

class AroundMeActivities : public testing::TestWithParam<Activity> {};

INSTANTIATE_TEST_SUITE_P(Each, AroundMeActivities, testing::ValuesIn(kActivities),
                         testing::PrintToStringParamName());

TEST_P(AroundMeActivities, OpensFromTheMenuAndLeavesByTheButtonOrTheKey) {
    Game game{SceneManager::OnLevel_Screen_around_me};
    game.tap(GetParam().button);
    ASSERT_EQ(game.sceneName(), GetParam().scene);
    EXPECT_EQ(game.takeEffects().at(0), "next.mp3");
    EXPECT_EQ(game.takeHostCalls(), GetParam().hostCalls);

    // The key works even while the pictures are still coming in.
    game.back();
    EXPECT_THAT(game.takeEffects(), IsEmpty());
    ASSERT_EQ(game.sceneName(), kMenu);

    game.tap(GetParam().button);
    game.wait(1);
    game.forgetEvents();
    game.tap(kBackButton);
    EXPECT_THAT(game.takeEvents(), ElementsAre("effect next.mp3", std::string("scene ") + kMenu));
}

TEST_P(AroundMeActivities, GoesOnRoundAfterRoundInOtherWindowsWithoutPilingUpNodes) {
    for (const Size size : {Size{1024, 768}, Size{2160, 1080}}) {
        Game game{SceneManager::OnLevel_Screen_around_me, {.size = size}};
        game.tap(GetParam().button);
        game.wait(2);
        // The baseline is taken once the entrance has had two seconds to end. Equality after three
        // rounds catches nodes left behind as well as nodes lost.
        const std::size_t nodeCount = game.drawnNodes().size();
        // An ASSERT inside finishRound leaves only that function, so the macro is needed to stop
        // the test here too.
        for (int round = 0; round < 3; ++round)
            ASSERT_NO_FATAL_FAILURE(GetParam().finishRound(game)) << size.width;
        EXPECT_EQ(game.drawnNodes().size(), nodeCount);
    }
}

}  // namespace
}  // namespace tamblo
