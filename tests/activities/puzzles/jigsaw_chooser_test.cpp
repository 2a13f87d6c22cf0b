/*
 * Walks through the jigsaw chooser: a board with two choices, the scrolling icon lists behind
 * them, and the jigsaw that an icon opens. The tests arrive either from the hub or as if returning
 * from a jigsaw, and the two routes give different first views. What the chooser shows depends on
 * global variables and on data saved in the install folder, so tests about first and later runs
 * start two games on one folder.
 */
#include "common/numbered.h"
#include "tests/activities/puzzles/jigsaw_player.h"

namespace tamblo {
namespace {

constexpr const char* kBoard = "Puzzle_borad.png";
constexpr const char* kFour = "Puzzle_4x4_p.png";
constexpr const char* kSix = "Puzzle_6x6_p.png";
constexpr const char* kSettings = "BT_setting.png";
constexpr const char* kBack = "Level_Screennext_button.png";
// The first icon's centre while its list stands at the left end.
constexpr float kFirstIconX = 460;

// Opens the chooser directly instead of through the hub. The globals are written before open(), so
// that they are in place when the scene is built.
void returnFromJigsaw(Game& game, int size, int number) {
    Puzzle_4_6_Back = 0;
    Puzzle_Index = size;
    Level_Index = number;
    game.open(SceneManager::OnCnt_ChooseBunch);
}

TEST(JigsawChooser, LeadsFromTheBoardToAListAndToTheTappedJigsaw) {
    Game game;
    enterJigsawChooserFromHub(game);
    EXPECT_THAT(game.pictures(), ElementsAre("Shape_BG.png", kBoard, kFour, kSix, kBack));
    game.tap(kFour);
    EXPECT_THAT(game.takeEffects(), ElementsAre("next.mp3"));
    EXPECT_THAT(game.pictures("Level_Icon_*"),
                ElementsAreArray(numberedRange("Level_Icon_4_%d.png", 1, 12)));
    EXPECT_FALSE(game.shows(kBoard));
    // Lets the opening scroll of the list end, so that the icons stand still for the drag.
    game.wait(2);

    // Dragging from the icon's centre at 460 to 360 moves the list by about 100. It must count as
    // a scroll and not as a tap, so the scene stays the same.
    game.drag("Level_Icon_4_1.png", {360, 276});
    game.wait(1);
    ASSERT_EQ(game.sceneName(), "Cnt_ChooseBunch");
    EXPECT_LT(game.centreOf("Level_Icon_4_1.png").x, kFirstIconX - 90);
    game.tap("Level_Icon_4_2.png");
    EXPECT_THAT(game.pictures("Puzzle_4_2_?.png"), SizeIs(4));
    EXPECT_THAT(game.takeEffects(), IsEmpty());
}

TEST(JigsawChooser, EachListShowsHowItScrollsOnceInAllRuns) {
    // Declared outside the loop, so the second game finds what the first one saved.
    const TemporaryFolder install;
    for (const bool isFirstRun : {true, false}) {
        Game game{{.data = install.path()}};
        enterJigsawChooserFromHub(game);
        for (const auto& [choice, size] : {std::pair{kFour, 4}, {kSix, 6}}) {
            const std::string first = numbered("Level_Icon_%d_1.png", size);
            game.tap(choice);
            // On the first run the list starts far to the left and glides into place within 1.7
            // seconds. On the second it does not start there.
            EXPECT_EQ(game.centreOf(first).x < -5000, isFirstRun) << choice;
            // Picking a list writes its size only when the scroll is shown. On the second run the
            // value is 6 for both, so choosing the four-piece list has not written 4.
            EXPECT_EQ(Puzzle_Index, isFirstRun ? size : 6);
            game.wait(1.7);
            EXPECT_NEAR(game.centreOf(first).x, kFirstIconX, 0.5);
            game.tap(kSettings);
            // The choices need this time to grow back to full size before the next one is tapped.
            game.wait(0.5);
        }
    }
}

TEST(JigsawChooser, TheSettingsButtonBringsTheBoardBackOnlyFromAList) {
    Game game;
    enterJigsawChooserFromHub(game);
    // Remembered as a point, because the later tap must hit this spot whatever lies there.
    const Vec2 four = game.centreOf(kFour);
    game.tap(kSix);
    game.wait(2);
    game.forgetEvents();

    game.tap(kSettings);
    EXPECT_FALSE(game.shows("Level_Icon_*"));
    EXPECT_LT(game.sprite(kFour).scale().x, 0.5f);
    game.wait(0.5);
    EXPECT_EQ(game.sprite(kFour).scale().x, 1);
    game.tap(kSettings);
    // Two taps but one sound: the second, with the board already showing, did nothing.
    EXPECT_THAT(game.takeEffects(), ElementsAre("10 - tools selcet.mp3"));

    // A hidden list's icon lies under this choice.
    game.tap(four);
    // Had the hidden icon taken the touch, a jigsaw would have opened and the scene would be
    // another.
    EXPECT_EQ(game.sceneName(), "Cnt_ChooseBunch");
    EXPECT_TRUE(game.shows("Level_Icon_4_1.png"));
}

TEST(JigsawChooser, OnlyTheFirstReturnEverShowsTheBoard) {
    const TemporaryFolder install;
    {
        // The inner block ends this game before the next one starts on the same folder.
        Game game{{.data = install.path()}};
        returnFromJigsaw(game, 4, 1);
        EXPECT_LT(game.sprite(kSix).scale().x, 0.5f);
        EXPECT_FALSE(game.shows(kSettings));
    }
    Game game{{.data = install.path()}};
    returnFromJigsaw(game, 4, 1);
    EXPECT_FALSE(game.shows(kBoard));
    EXPECT_TRUE(game.shows(kSettings));

    game.back();
    enterJigsawChooserFromHub(game);
    // Coming from the hub, the choices have their full size at once, while on the first return
    // they grow.
    EXPECT_EQ(game.sprite(kSix).scale().x, 1);
}

TEST(JigsawChooser, LaterReturnsShowThePageOfTheLastJigsaw) {
    struct Case {
        int size, number, list;
        float page;
    };
    Game game;
    // Uses up the one return that shows the board, so that the cases below land on a list.
    returnFromJigsaw(game, 4, 1);
    // The offsets fit pages of three icons: number 4 opens the second page, so the first icon is
    // expected at 460 - 2050 = -1590. Numbers outside the list, such as 0 and 13, give the left
    // end, and size 5 is shown the list of six.
    for (const Case& each : {Case{4, 3, 4, -100},
                             {4, 4, 4, -2050},
                             {4, 9, 4, -4100},
                             {4, 12, 4, -6150},
                             {4, 13, 4, 0},
                             {4, 0, 4, 0},
                             {6, 1, 6, -250},
                             {6, 6, 6, -2450},
                             {6, 7, 6, -4900},
                             {6, 10, 6, 0},
                             {5, 1, 6, -250}}) {
        SCOPED_TRACE(numbered("puzzle %d of size %d", each.number, each.size));
        returnFromJigsaw(game, each.size, each.number);
        EXPECT_THAT(game.pictures("Level_Icon_?_1.png"),
                    ElementsAre(numbered("Level_Icon_%d_1.png", each.list)));
        EXPECT_NEAR(game.centreOf("Level_Icon_?_1.png").x, kFirstIconX + each.page, 0.5);
    }
}

TEST(JigsawChooser, TheLastJigsawOfEachListCanBeReached) {
    Game game;
    returnFromJigsaw(game, 4, 1);
    for (const auto& [size, last] : {std::pair{4, 12}, {6, 9}}) {
        returnFromJigsaw(game, size, last);
        // Three long swipes push the list against its right end, where the last icon must still be
        // on screen and tappable.
        for (int swipe = 0; swipe < 3; ++swipe) game.drag(Vec2{1000, 276}, {100, 276});
        game.wait(1);
        game.tap(numbered("Level_Icon_%d_%d.png", size, last));
        EXPECT_TRUE(game.shows(numbered("Puzzle_%d_%d_1.png", size, last)));
    }
}

TEST(JigsawChooser, ATabletShiftsAllButTheBackgroundAndTheSettingsButton) {
    Game game{{.size = {1024, 768}}};
    enterJigsawChooserFromHub(game);
    EXPECT_THAT(game.centreOf("Shape_BG.png"), IsNear({512, 384}));
    // The window's centre is {512, 384}, so the board stands 100 to the right of it and 70 lower,
    // while the background stays centred.
    EXPECT_THAT(game.centreOf(kBoard), IsNear({612, 314}));
    EXPECT_THAT(game.centreOf(kBack), IsNear({149.6f, 626}));
    game.tap(kSix);
    game.wait(2);
    EXPECT_THAT(game.centreOf("Level_Icon_6_1.png"), IsNear({559, 261.2f}));
    EXPECT_THAT(game.centreOf(kSettings), IsNear({978.9f, 708}));
}

}  // namespace
}  // namespace tamblo
