/*
 * Plays the alphabet game through Game, which stands for the running program: the tests find
 * balloons by their letter's picture, let the clock run, and compare places, sounds and particles
 * with exact values. A letter keeps its picture after its balloon pops, so sign() finds it both in
 * the sky and in the row. Events pile up in Game until they are taken or forgotten, so what a
 * check sees depends on what was taken before it.
 */
#include "tests/activities/balloons/balloons_player.h"

namespace tamblo {
namespace {

std::string sign(char letter) { return numbered("Tapping_Object_Letter_%d.png", letter - 'A' + 1); }

// A balloon waits at a height of 750, so one that has sunk by more than a tenth has set off.
bool isWaitingAbove(const Game& game, char letter) {
    return game.centreOf(sign(letter)).y > 749.9f;
}

TEST(LetterBalloons, OnlyTheNextLetterPopsAndJoinsTheRow) {
    Game game{SceneManager::OnTapping_Object};
    game.wait(5.1);
    game.tap(sign('B'));
    EXPECT_THAT(game.takeEffects(), ElementsAre("C_sound1.mp3"));
    // Only the touch is sent, without a release, so the pop must come with the touch itself.
    game.down(game.centreOf(sign('A')));
    EXPECT_THAT(game.takeEffects(),
                ElementsAre("button_general.mp3", "bomb.mp3", "Alphabet_1.mp3"));
    EXPECT_THAT(game.centreOf(sign('A')), IsNear({568, 500}));

    game.tap(sign('B'));
    game.tap(sign('C'));
    game.wait(6);
    // The row stays centred on 568 with 40 between letters, so three of them stand at 528, 568 and
    // 608, and A moves left as the others join.
    EXPECT_THAT(game.centreOf(sign('A')), IsNear({528, 500}));
    EXPECT_THAT(game.centreOf(sign('C')), IsNear({608, 500}));
    EXPECT_FLOAT_EQ(game.sprite(sign('C')).scale().x, 0.3f);
    EXPECT_EQ(Level_Index, 3);

    game.forgetEvents();
    game.tap(sign('B'));
    EXPECT_THAT(game.takeEffects(), IsEmpty());
}

TEST(LetterBalloons, TheRightBalloonWinsWhereTwoOverlap) {
    Game game{SceneManager::OnTapping_Object};
    game.wait(2);
    popBalloon(game, sign('A'));
    // H has just come down across the top left of B, and is drawn in front of it.
    game.wait(1.6);
    const Rect overlap = windowBox(*balloonUnder(game, sign('B')))
                             .intersection(windowBox(*balloonUnder(game, sign('H'))));
    ASSERT_FALSE(overlap.isEmpty());
    game.forgetEvents();
    // H lies in front here, but B is the next letter, so the touch must reach B.
    game.tap(overlap.centre());
    EXPECT_THAT(game.takeEffects(),
                ElementsAre("button_general.mp3", "bomb.mp3", "Alphabet_2.mp3"));
}

TEST(LetterBalloons, EachBalloonSetsOffAfterItsOwnWait) {
    Game game{SceneManager::OnTapping_Object};
    // Runs the game until the balloon starts down, or gives up 6 seconds after the start, beyond
    // the longest wait of 5. Each call moves the clock on, so calls that share a start must go
    // from the shortest wait to the longest.
    const auto expectWait = [&](char letter, double since, double wait) {
        while (isWaitingAbove(game, letter) && game.time() < since + 6) game.runFrame();
        EXPECT_NEAR(game.time() - since, wait, 0.04) << letter;
    };
    const double opened = game.time() - Game::kFrameSeconds;
    for (const auto& [letter, wait] : {std::pair{'D', 0.0}, {'G', 0.7}, {'I', 3.6}, {'J', 5.0}})
        expectWait(letter, opened, wait);

    // Each wait belongs to the balloon ten letters after the popped one: popping A sets off K
    // after 0.5 seconds, and popping P sets off Z after 2.
    const double waits[] = {0.5, 0.5, 0.5, 0, 1, 2, 0.7, 1.6, 3.6, 3, 0, 0.5, 0.5, 0, 1, 2};
    for (char letter = 'A'; letter <= 'P'; ++letter) {
        const char follower = static_cast<char>(letter + 10);
        game.wait(2);
        // Still being above after two idle seconds shows that the pop, and not the passing time,
        // sets the follower off.
        ASSERT_TRUE(isWaitingAbove(game, follower));
        const double tapped = game.time();
        game.tap(sign(letter));
        expectWait(follower, tapped, waits[letter - 'A']);
    }
}

TEST(LetterBalloons, CelebratesAfterZAndThenStaysStill) {
    Game game{SceneManager::OnTapping_Object};
    finishLetterBalloonsRound(game);
    Texts spoken = game.takeEffects();
    std::erase_if(spoken, [](const std::string& file) { return !file.starts_with("Alphabet"); });
    EXPECT_EQ(spoken, numberedRange("Alphabet_%d.mp3", 1, 26));

    const double tapped = game.time() - 2 * Game::kFrameSeconds;
    game.wait(2);
    const std::vector<DeviceEvent> heard = game.takeTimed("effect");
    ASSERT_THAT(heard, SizeIs(2));
    EXPECT_EQ(heard[0].detail, "done.mp3");
    EXPECT_NEAR(heard[0].time - tapped, 1, 0.02);
    EXPECT_EQ(heard[1].detail, "cheer_star.mp3");
    EXPECT_NEAR(heard[1].time - tapped, 1.55, 0.02);

    game.forgetEvents();
    game.wait(20);
    EXPECT_THAT(game.takeEvents(), IsEmpty());
    EXPECT_THAT(game.particles(), IsEmpty());
    // Twenty-six letters 40 apart span 1000, which centred on 568 runs from 68 to 1068.
    EXPECT_THAT(game.centreOf(sign('A')), IsNear({68, 500}));
    EXPECT_THAT(game.centreOf(sign('Z')), IsNear({1068, 500}));
}

TEST(LetterBalloons, SevenLayoutsTakeTurnsFromLaunchToLaunch) {
    // The launches share this data folder, so the turn outlives each Game. The eighth launch is
    // back at the first layout, as 7 % 7 is 0.
    const TemporaryFolder install;
    const Vec2 landingsOfD[] = {{555, 200}, {275, 250},  {1025, 200}, {275, 250},
                                {175, 390}, {1025, 200}, {425, 320}};
    for (int launch = 0; launch < 8; ++launch) {
        Game game{SceneManager::OnTapping_Object, {.data = install.path()}};
        game.wait(2 - Game::kFrameSeconds);
        EXPECT_THAT(game.centreOf(sign('D')), IsNear(landingsOfD[launch % 7])) << launch;

        game.wait(8);
        for (char one = 'A'; one <= 'J'; ++one) {
            for (char other = 'A'; other < one; ++other)
                EXPECT_THAT(game.centreOf(sign(one)), Not(IsNear(game.centreOf(sign(other)), 80)));
        }
    }
}

// With the music wanted, the ways out are checked beside those of every other screen.
TEST(LetterBalloons, TheBackKeyStartsNoMusicThatIsNotWanted) {
    Game game;
    settings().setBool("SoundOn", false);
    game.forgetEvents();
    game.open(SceneManager::OnTapping_Object);
    game.back();
    // The whole list must be this one stop, so any music started after it would fail the test.
    EXPECT_THAT(game.takeMusic(), ElementsAre("stop"));
}

}  // namespace
}  // namespace tamblo
