/*
 * Turns the pages of the alphabet book and checks what each page shows, says and lets the player
 * tap. Level_Index holds the page on show, from 1 for A to 26 for Z. The tests move between pages
 * by tapping the arrows once the three seconds in which taps are ignored have passed. Sounds and
 * movements are then compared with the time since the page opened or was turned.
 */
#include <set>

#include "common/numbered.h"
#include "tests/activities/learning/alphabet_book_player.h"

namespace tamblo {
namespace {

using testing::StartsWith;

// Fixed points rather than sprites, so that a test can also tap where an arrow is missing, on page
// A or Z.
constexpr Vec2 kPreviousArrow{66, 320};
constexpr Vec2 kNextArrow{1070, 320};
constexpr Vec2 kSoundButton{1080, 584};

// It is drawn just behind the two letters and the two round buttons.
const Sprite& pagePicture(const Game& game) { return **(game.sprites().end() - 5); }

// What the page's picture shows over the given time, a name for each change.
Texts watchPicture(Game& game, double seconds) {
    Texts seen{pagePicture(game).picture()};
    // One frame at a time, so that no picture is skipped. A picture that returns is listed again,
    // as in the truck's four entries for three pictures.
    for (const double end = game.time() + seconds; game.time() < end; game.runFrame()) {
        if (pagePicture(game).picture() != seen.back()) seen.push_back(pagePicture(game).picture());
    }
    return seen;
}

TEST(AlphabetBook, EveryPageShowsAndSaysItsLetterAndWord) {
    const Texts words{"Apple",  "Ball",       "Cat",       "Dog",    "Elephant",   "Fish",
                      "Goat",   "Helicopter", "Ice Cream", "Jet",    "Kite",       "Lion",
                      "Monkey", "Nose",       "Orange",    "Pencil", "Queen",      "Rabbit",
                      "Sun",    "Truck",      "Umbrella",  "Van",    "Watermelon", "X-ray",
                      "Yo Yo",  "Zebra"};
    Game game{SceneManager::OnLearn_Part1};
    std::set<std::string> picturesSeen;
    for (int page = 1; page <= 26; ++page) {
        // On page 3, 'A' gives C, 'A' + 1 gives D and 'A' - 1 gives B.
        const auto letter = [&](char first) { return std::string(1, char(first + page - 1)); };
        SCOPED_TRACE(letter('A'));
        // Drops the sound of the turn, so only the page's own three are left to compare.
        game.forgetEvents();
        const Texts frames = watchPicture(game, 3.1);
        // Apple, Lion and Nose have a single picture; the others change within the 3.1 seconds.
        EXPECT_EQ(frames.size() == 1, page == 1 || page == 12 || page == 14);
        EXPECT_FALSE(picturesSeen.contains(frames.front()));
        picturesSeen.insert(frames.begin(), frames.end());

        Texts labels{"For", words[static_cast<std::size_t>(page - 1)]};
        if (page < 26) labels.push_back(letter('A' + 1));
        if (page > 1) labels.push_back(letter('A' - 1));
        EXPECT_EQ(game.labels(), labels);
        EXPECT_TRUE(game.shows("capital _" + letter('A') + ".png"));
        EXPECT_TRUE(game.shows("small_" + letter('A') + ".png"));
        EXPECT_THAT(game.takeEffects(),
                    ElementsAre(letter('a') + ".mp3", "Four.mp3",
                                StartsWith(numbered("Alphabet_name_%d_Name.", page))));
        // On page Z this taps an empty place, which is why nothing is heard after the loop.
        game.tap(kNextArrow);
    }
    EXPECT_THAT(game.takeEffects(), IsEmpty());
    EXPECT_THAT(picturesSeen, SizeIs(75));
}

TEST(AlphabetBook, APageComesInOneThingAfterAnother) {
    Game game{SceneManager::OnLearn_Part1};
    turnToNextPage(game);
    // The last effect so far is the one made by the turn, and its time is the zero of the schedule
    // below.
    const double turned = game.takeTimed("effect").back().time;
    const auto waitUntil = [&](double seconds) { game.wait(turned + seconds - game.time()); };

    waitUntil(1.25);
    EXPECT_EQ(game.sprite("small_B.png").scale().x, 1);
    EXPECT_EQ(pagePicture(game).scale().x, 0);
    waitUntil(1.55);
    // The picture comes from 130 above its resting place: the box below, from 305 to 585, has its
    // centre at 445.
    EXPECT_THAT(pagePicture(game).position(), IsNear({825, 445 + 130}));
    waitUntil(2.2);
    EXPECT_EQ(windowBox(pagePicture(game)), (Rect{{685, 305}, {280, 280}}));

    std::vector<double> times;
    for (const DeviceEvent& heard : game.takeTimed("effect")) times.push_back(heard.time - turned);
    EXPECT_THAT(times, testing::Pointwise(testing::DoubleNear(0.02), {0.35, 0.85, 2.15}));
}

// ASSERT_NO_FATAL_FAILURE ends the test at the first failed turn; otherwise a missing arrow would
// leave Level_Index below 20 and the loop running for ever.
TEST(AlphabetBook, TheAppleSquashesAndOtherPicturesPlayTheirFramesInOrder) {
    Game game{SceneManager::OnLearn_Part1};
    game.wait(1.75 + 0.5 - Game::kFrameSeconds);
    EXPECT_THAT(pagePicture(game).scale(), IsNear({1, 0.8f}, 0.01f));
    game.wait(0.5);
    EXPECT_THAT(pagePicture(game).scale(), IsNear({0.8f, 1}, 0.01f));

    while (Level_Index < 20) ASSERT_NO_FATAL_FAILURE(turnToNextPage(game));
    EXPECT_THAT(watchPicture(game, 1.0),
                ElementsAre("truck.png", "truck1.png", "truck2.png", "truck.png"));
    finishAlphabetBookRound(game);
}

TEST(AlphabetBook, TapsAreIgnoredForThreeSecondsOnEveryPage) {
    Game game{SceneManager::OnLearn_Part1};
    // The second pass starts at the turn that ended the first, so it shows the delay beginning
    // again on the new page.
    for (const int page : {1, 2}) {
        game.wait(2.8);
        game.forgetEvents();
        game.tap(kNextArrow);
        game.tap(kSoundButton);
        game.tap("Level_Screennext_button.png");
        EXPECT_THAT(game.takeEvents(), IsEmpty());
        game.wait(0.1);
        game.tap(kNextArrow);
        EXPECT_EQ(Level_Index, page + 1);
    }
}

TEST(AlphabetBook, TurnsBackAsFarAsA) {
    Game game{SceneManager::OnLearn_Part1};
    turnToNextPage(game);
    game.wait(3);
    game.forgetEvents();
    game.tap(kPreviousArrow);
    EXPECT_THAT(game.takeEffects(), ElementsAre("next.mp3"));
    EXPECT_THAT(game.labels(), ElementsAre("For", "Apple", "B"));

    game.wait(3);
    game.forgetEvents();
    game.tap(kPreviousArrow);
    EXPECT_THAT(game.takeEvents(), IsEmpty());
}

TEST(AlphabetBook, BothArrowsAreWholeInTheWindowAtEveryShape) {
    for (const Size window : {Size{1024, 768}, Size{1136, 640}, Size{2400, 1080}, {2400, 1000}}) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        Game game{SceneManager::OnLearn_Part1, {.size = window}};
        // Page A has no arrow to the left, so both are seen only from page B on.
        turnToNextPage(game);
        const std::vector<const Sprite*> arrows = game.sprites("BT.png");
        ASSERT_THAT(arrows, SizeIs(2));
        for (const Sprite* arrow : arrows) {
            const Rect box = windowBox(*arrow);
            EXPECT_GE(box.left(), 0);
            EXPECT_LE(box.right(), window.width);
            EXPECT_GE(box.size.width, 60);
        }
    }
}

TEST(AlphabetBook, BackgroundsGoRoundFromPageToPageAndVisitToVisit) {
    Game game{SceneManager::OnLearn_Part1};
    // The new background is listed first, and the old one is drawn over it while it slides down
    // and out, gone within half a second.
    EXPECT_THAT(game.pictures("BG_*"), ElementsAre("BG_1.png", "BG_4.png"));
    game.wait(0.25 - Game::kFrameSeconds);
    EXPECT_THAT(game.centreOf("BG_4.png"), IsNear({568, 120}));
    game.wait(0.25);
    EXPECT_THAT(game.pictures("BG_*"), ElementsAre("BG_1.png"));

    turnToNextPage(game);
    EXPECT_THAT(game.pictures("BG_*"), ElementsAre("BG_2.png", "BG_1.png"));
    EXPECT_THAT(game.centreOf("BG_1.png"), IsNear({568, 320}, 30));
    // Each visit takes the next of the four, and BG_1 follows BG_4.
    for (const char* background : {"BG_3.png", "BG_4.png", "BG_1.png"}) {
        game.open(SceneManager::OnLearn_Part1);
        EXPECT_EQ(game.pictures("BG_*").front(), background);
        EXPECT_TRUE(game.shows("capital _A.png"));
    }
}

TEST(AlphabetBook, TheSoundButtonSwitchesTheMusicButNotTheVoice) {
    Game game{SceneManager::OnLearn_Part1};
    game.wait(3);
    game.forgetEvents();
    game.tap("Menu_Button_settings_soundon.png");
    EXPECT_THAT(game.takeEvents(),
                ElementsAre("effects stop", "music pause", "effect MenuOpen.mp3"));

    // Reopening shows that the music stays off while the letter is still spoken.
    game.open(SceneManager::OnLearn_Part1);
    game.wait(3);
    EXPECT_THAT(game.takeEffects(), Contains("a.mp3"));
    game.tap("Menu_Button_settings_soundoff.png");
    EXPECT_THAT(game.takeMusic(), ElementsAre("play MainSound.mp3 loop"));
    game.wait(0.3);
    EXPECT_FLOAT_EQ(game.sprite("Menu_Button_settings_soundon.png").scale().x, 0.9f);
}

}  // namespace
}  // namespace tamblo
