/*
 * Plays the jigsaw by dragging pieces as a child would and checks snapping, sounds, layouts, the
 * order of puzzles and the calls to the host. Size and number reach the scene through the globals
 * Puzzle_Index and Level_Index, which the opening helper sets. Helpers work out from the screen
 * which pieces are loose and where each belongs, so a test holds no target coordinates. Chance is
 * scripted before opening where a test depends on a certain layout or praise.
 */
#include <set>

#include "common/numbered.h"
#include "tests/activities/puzzles/jigsaw_player.h"

namespace tamblo {
namespace {

// Where each piece waits, by its number.
std::vector<std::pair<float, float>> layoutOf(const Game& game) {
    std::vector<std::pair<float, float>> layout;
    // The helper sorts by picture name and leaves out placed pieces, so layouts can be compared
    // only while all pieces are still waiting.
    for (const std::string& picture : looseJigsawPieces(game))
        layout.emplace_back(game.sprite(picture).position().x, game.sprite(picture).position().y);
    return layout;
}

TEST(Jigsaw, EveryPuzzleFollowsInTurnAndTheLastLeadsToTheFirst) {
    for (const auto& [size, count] : {std::pair{4, 12}, {6, 9}}) {
        Game game;
        openJigsaw(game, size, 1);
        std::set<std::vector<std::pair<float, float>>> firstLayouts;
        for (int number = 1; number <= count; ++number) {
            ASSERT_THAT(game.pictures(numbered("Puzzle_%d_%d_?.png", size, number)), SizeIs(size));
            // The first four puzzles of the small set, or the first six of the large one, must all
            // use different layouts. A repeated layout would make the set smaller than size.
            if (number <= size) firstLayouts.insert(layoutOf(game));
            finishJigsawRound(game);
        }
        EXPECT_THAT(game.pictures(numbered("Puzzle_%d_1_?.png", size)), SizeIs(size));
        // The opening helper wrote 0 for puzzle 1 and the scene counts from 1, so 1 here means the
        // series has begun again.
        EXPECT_EQ(Level_Index, 1);
        EXPECT_THAT(firstLayouts, SizeIs(size));
        // Playing on from puzzle to puzzle asks the host for nothing, even when it passes numbers
        // 4 and 8.
        EXPECT_THAT(game.takeHostCalls(), IsEmpty());
    }
}

TEST(Jigsaw, CanBeFinishedOnOtherWindows) {
    for (const Size window : {Size{1024, 768}, Size{2160, 1080}}) {
        Game game{{.size = window}};
        // Number 9 is the last of the six-piece puzzles, so the first one must follow.
        openJigsaw(game, 6, 9);
        finishJigsawRound(game);
        EXPECT_TRUE(game.shows("Puzzle_6_1_1.png"));
    }
}

TEST(Jigsaw, ThePlacedPiecesCoverTheBoard) {
    for (const int size : {4, 6}) {
        Game game;
        // Under water, where nothing has the colour of the board.
        openJigsaw(game, size, 2);
        const Rect board = windowBox(game.sprite("Puzzle_Border_?.png"));
        // Taken from a point just inside the board's corner while all pieces still wait, so it is
        // the colour of the empty board.
        const Color hollow = Image(game.screenshot()).at(board.origin + Vec2{60, 60});
        for (const std::string& picture : looseJigsawPieces(game)) placeJigsawPiece(game, picture);

        // Taken right after the last piece went in, before the next puzzle replaces this one.
        const Image solved(game.screenshot());
        int bare = 0;
        for (float y = board.bottom(); y < board.top(); ++y) {
            for (float x = board.left(); x < board.right(); ++x)
                bare += solved.at({x, y}) == hollow;
        }
        EXPECT_EQ(bare, 0) << size << " pieces";
    }
}

TEST(Jigsaw, PraisesEachPieceAndCelebratesTheLast) {
    Game game;
    // Makes the choice of praise predictable, so the exact file names can be listed below.
    game.scriptChance({.arc4random = {8}});
    openJigsaw(game, 4, 2);
    for (const int piece : {1, 2, 3}) placeJigsawPiece(game, numbered("Puzzle_4_2_%d.png", piece));
    // A placed piece can no longer be picked up: this tap adds no sound to the three pairs
    // expected.
    game.tap("Puzzle_4_2_1.png");
    game.wait(1);
    EXPECT_THAT(game.takeEffects(), ElementsAre("next.mp3", "thatsGreat.mp3", "next.mp3",
                                                "well_done_01.mp3", "next.mp3", "woow_01.mp3"));

    placeJigsawPiece(game, "Puzzle_4_2_4.png");
    EXPECT_THAT(game.takeEffects(), ElementsAre("next.mp3", "excellent_01.mp3", "done.mp3"));
    game.wait(0.6);
    EXPECT_THAT(game.takeEffects(), ElementsAre("cheer_star.mp3"));
    EXPECT_THAT(game.particles(), SizeIs(2));
    // Brings the wait to 3.2 seconds after the last piece, when the solved picture must still be
    // there. By 3.4 the next puzzle has come.
    game.wait(2.6);
    EXPECT_TRUE(game.shows("Puzzle_4_2_1.png"));
    game.wait(0.2);
    EXPECT_THAT(looseJigsawPieces(game),
                ElementsAreArray(numberedRange("Puzzle_4_3_%d.png", 1, 4)));
}

TEST(Jigsaw, APieceSnapsOnlyNearItsOwnPlaceAndOtherwiseGoesBackSilently) {
    Game game;
    openJigsaw(game, 4, 1);
    const std::string piece = "Puzzle_4_1_1.png";
    // The box holds size as well as position, so a piece that goes back must also have its waiting
    // size again.
    const Rect home = windowBox(game.sprite(piece));
    const Vec2 place = placeOfJigsawPiece(game, piece);
    for (const Vec2 miss : {placeOfJigsawPiece(game, "Puzzle_4_1_2.png"), place + Vec2{60, 0},
                            place + Vec2{0, -50}}) {
        game.drag(piece, miss);
        EXPECT_EQ(windowBox(game.sprite(piece)), home);
        EXPECT_THAT(game.takeEffects(), ElementsAre("next.mp3"));
    }

    // The miss has let go of the piece: a drag from an empty spot does not bring it along.
    game.drag(Vec2{568, 20}, place);
    EXPECT_EQ(windowBox(game.sprite(piece)), home);

    // This point is about 59 from the target and still snaps, while 50 straight down missed. The
    // reach is therefore not a circle: sideways it ends between 45 and 60.
    game.drag(piece, place + Vec2{45, -38});
    EXPECT_THAT(game.centreOf(piece), IsNear(place));
}

TEST(Jigsaw, ABareTapAfterAMissSnapsNothingIn) {
    Game game;
    openJigsaw(game, 4, 1);
    // The release point is the proper place of piece 2. If the tap that follows reused it, piece 2
    // would snap in without being moved.
    game.drag("Puzzle_4_1_1.png", placeOfJigsawPiece(game, "Puzzle_4_1_2.png"));
    game.tap("Puzzle_4_1_2.png");
    EXPECT_THAT(looseJigsawPieces(game), SizeIs(4));
    EXPECT_THAT(game.takeEffects(), ElementsAre("next.mp3", "next.mp3"));
}

// A piece that a child must find and pick up lies whole before its eyes, clear of everything and
// of the screen's edges, where a tablet's own gestures begin. All of a set wait at one size.
TEST(Jigsaw, WaitingPiecesLieClearOfEverythingAtOneScaleAndArePickedUpWhole) {
    constexpr float kEdge = 12;
    for (const Size window : {Size{1136, 640}, Size{1024, 768}, Size{2400, 1080}}) {
        Game game{{.size = window}};
        // The tighter direction decides: 1024x768 gives min(0.90, 1.2) = 0.90, and 2400x1080 gives
        // min(2.11, 1.69) = 1.69.
        const float scaleMin = std::min(window.width / 1136, window.height / 640);
        for (const JigsawSet* set : {&kFourPieceSet, &kSixPieceSet}) {
            for (int layout = 0; layout < std::ssize(set->layouts); ++layout) {
                SCOPED_TRACE(testing::Message() << window.width << "x" << window.height << ", "
                                                << set->size() << " pieces, layout " << layout);
                // Must come before the scene opens, because the pieces are laid out then. The
                // second number selects the layout under test.
                game.scriptChance({.arc4random = {0, layout}});
                openJigsaw(game, set->size(), 1);
                const Rect backButton = windowBox(game.sprite("Level_Screennext_button.png"));
                const Rect board = windowBox(game.sprite("Puzzle_Border_?.png"));
                std::vector<Rect> waiting;
                std::vector<float> scales;
                for (const Sprite* piece : game.sprites(kJigsawPieces)) {
                    waiting.push_back(windowBox(*piece));
                    // Drawn width over the picture's own width gives the scale at which the piece
                    // waits.
                    scales.push_back(waiting.back().size.width / piece->contentSize().width);
                }
                ASSERT_THAT(waiting, SizeIs(set->size()));
                const auto [smallest, largest] = std::ranges::minmax(scales);
                // Allows a spread of 5 percent between the smallest and the largest scale.
                EXPECT_LE(largest, smallest * 1.05f);
                for (auto box = waiting.begin(); box != waiting.end(); ++box) {
                    EXPECT_TRUE(box->left() >= kEdge && box->bottom() >= kEdge &&
                                box->right() <= window.width - kEdge &&
                                box->top() <= window.height - kEdge)
                        << testing::PrintToString(*box);
                    EXPECT_FALSE(box->intersects(backButton));
                    EXPECT_FALSE(box->intersects(board));
                    // The shorter side counts, so a long thin piece must be easy to grip too.
                    EXPECT_GE(std::min(box->size.width, box->size.height), 60);
                    // Starts behind the current box, so each pair is compared once and no box with
                    // itself.
                    for (auto other = box + 1; other != waiting.end(); ++other)
                        EXPECT_FALSE(box->intersects(*other));
                }

                // Taken up, a piece shows at its full size; let go, it waits as before.
                const std::string picture = looseJigsawPieces(game).back();
                const Rect before = windowBox(game.sprite(picture));
                game.down(before.centre());
                EXPECT_NEAR(windowBox(game.sprite(picture)).size.width,
                            game.sprite(picture).contentSize().width * scaleMin, 0.5f);
                // Released where it was taken, the piece has not come near its place, so it has to
                // shrink back to its old box.
                game.up(before.centre());
                EXPECT_EQ(windowBox(game.sprite(picture)), before);
            }
        }
    }
}

TEST(Jigsaw, TwoLastPiecesWithinOneFrameFinishItOnce) {
    Game game;
    openJigsaw(game, 4, 1);
    placeJigsawPiece(game, "Puzzle_4_1_1.png");
    placeJigsawPiece(game, "Puzzle_4_1_2.png");
    // Touches go straight to the input here, with no frame run between them, so both pieces land
    // before the game can react to either.
    for (const std::string& picture : looseJigsawPieces(game)) {
        const Finger grip[] = {{0, gripOfJigsawPiece(game, picture)}};
        const Finger place[] = {{0, placeOfJigsawPiece(game, picture)}};
        director().input().dispatchTouches(TouchPhase::Began, grip);
        director().input().dispatchTouches(TouchPhase::Moved, place);
        director().input().dispatchTouches(TouchPhase::Ended, place);
    }
    game.wait(4);
    // Puzzle 1 was open, so finishing it once gives 2. Finishing it twice would skip a puzzle.
    EXPECT_EQ(Level_Index, 2);
}

TEST(Jigsaw, AsksForAnAdvertisementWhenItOpensOnEveryFourthPuzzle) {
    Game game;
    for (int number = 1; number <= 12; ++number) {
        openJigsaw(game, 4, number);
        // The helper forgets earlier events, so only the opening itself is judged: numbers 4, 8
        // and 12 ask, the others do not.
        EXPECT_EQ(game.takeHostCalls(), number % 4 == 0 ? Texts{"IntertialCall"} : Texts{});
    }
}

TEST(Jigsaw, SurvivesWhatOtherActivitiesLeaveInTheGlobals) {
    Game game;
    // There are only nine puzzles of this size, so a number beyond them has to fall back to the
    // first.
    openJigsaw(game, 6, 38);
    EXPECT_TRUE(game.shows("Puzzle_6_1_1.png"));

    // No set has five pieces. The scene then shows no board, yet it must bear a drag, and the back
    // key must still lead to the chooser.
    openJigsaw(game, 5, 1);
    game.drag(Vec2{80, 300}, {400, 400});
    EXPECT_FALSE(game.shows("Puzzle_Border_*"));
    game.back();
    EXPECT_EQ(game.sceneName(), "Cnt_ChooseBunch");
}

}  // namespace
}  // namespace tamblo
