/*
 * Opens three song scenes in a simulated game, drives them with taps, keys and waiting, and
 * compares the logged events, pictures and positions with exact expectations. The constants at the
 * top pair each scene with its song and with the points of its two arrows, and the tests shared by
 * all three rhymes loop over them. Tests tied to a moment use a game whose clock starts with the
 * rhyme, and step that clock forward from one listed time to the next. Expected times lie just
 * before and just after a change, so a shift in timing shows as a wrong picture or event.
 */
#include <set>

#include "common/background_music.h"
#include "tests/support/game.h"

namespace tamblo {
namespace {

using testing::HasSubstr;

constexpr Vec2 kHome{45, 505};
constexpr const char* kHub = "LevelScreenScrollView";

struct Rhyme {
    void (*open)();
    std::string scene;
    std::string song;
    Vec2 previous, next;
};

const Rhyme kFarm{SceneManager::OnOldmacDonal,
                  "OldmacDonal",
                  "Old MacDonald had a farm E I E I O.mp3",
                  {995, 50},
                  {1075, 50}};
const Rhyme kStars{SceneManager::OnTwinckle_LittleStar,
                   "Twinckle_LittleStar",
                   "Twinkle Twinkle Full Mix w cheer.mp3",
                   {995, 50},
                   {1075, 50}};
const Rhyme kJohny{SceneManager::OnJoney_Joney, "Joney_Joney", "jonyjony.mp3", {45, 50}, {125, 50}};

// A game on one rhyme, whose clock counts from the rhyme's start.
class Show : public Game {
public:
    // The base class has opened the scene by the time this body runs, so the events of opening are
    // dropped and a test sees only what follows.
    explicit Show(const Rhyme& rhyme, const GameOptions& options = {}) : Game(rhyme.open, options) {
        forgetEvents();
    }

    // Waits only for the time still missing, so the times passed to one game must rise. After
    // waitUntil(5.1), waitUntil(6.9) waits 1.8 seconds.
    void waitUntil(double seconds) { wait(start_ + seconds - time()); }

private:
    // Read after the base class has opened the scene. One frame is taken off, so second zero lies
    // a frame before the end of construction.
    const double start_ = time() - kFrameSeconds;
};

TEST(Rhymes, TheHubOpensTheFarm) {
    Game game;
    game.wait(3.1);
    game.tap("Level_Screen_icon_10.png");
    EXPECT_EQ(game.sceneName(), kFarm.scene);
}

TEST(Rhymes, TheArrowsFollowTheChainBothWaysAndStopAtItsEnds) {
    Show game{kFarm};
    // Every tap must log exactly these events in this order. The captured game carries on from
    // step to step, so each call depends on the scene the one before it left.
    const auto expectStep = [&](Vec2 arrow, const Rhyme& to) {
        game.tap(arrow);
        EXPECT_THAT(game.takeEvents(), ElementsAre("effects stop", "effect 10 - tools selcet.mp3",
                                                   "music stop", "music play " + to.song,
                                                   "host BannerShow_Header", "scene " + to.scene));
    };
    // Red alone is compared with the grey. Both sides must agree for each button: the one under
    // the arrow is grey, and the others are not.
    const auto expectDeadEnd = [&](Vec2 arrow) {
        game.tap(arrow);
        EXPECT_THAT(game.takeEvents(), IsEmpty());
        for (const Sprite* button : game.sprites("Level_Screennext_button.png"))
            EXPECT_EQ(button->color().r == kGrey.r, button->boxContains(arrow));
    };
    // The chain runs farm, stars, Johny. The third rhyme has its arrows at other points, so each
    // step taps the arrow of the rhyme now on screen.
    expectDeadEnd(kFarm.previous);
    expectStep(kFarm.next, kStars);
    expectStep(kStars.next, kJohny);
    expectDeadEnd(kJohny.next);
    expectStep(kJohny.previous, kStars);
    expectStep(kStars.previous, kFarm);
}

TEST(Rhymes, HomeClicksAndAsksForTheInterstitialBeforeTheHub) {
    const std::string main = "music play MainSound.mp3 loop";
    // Pointers keep the identity of the constants, which the comparison with &kFarm below needs.
    // Copies would have other addresses.
    for (const Rhyme* rhyme : {&kFarm, &kStars, &kJohny}) {
        Texts expected{"effects stop",
                       "music stop",
                       main,
                       "host IntertialCall",
                       "host BannerHide",
                       main,
                       "scene " + std::string(kHub)};
        // The click sounds at different moments. On the farm it goes to index 1, right after
        // "effects stop"; in the other two it goes to index 3, after the main music has started
        // and before the host is called.
        expected.insert(expected.begin() + (rhyme == &kFarm ? 1 : 3), "effect next.mp3");
        Show game{*rhyme};
        // Only the press is sent, with no release, so leaving has to happen on touch down.
        game.down(kHome);
        EXPECT_EQ(game.takeEvents(), expected) << rhyme->scene;
    }
}

TEST(Rhymes, TheBackKeyLeavesSilentlyAndNothingOfTheRhymeFollows) {
    const std::string main = "music play MainSound.mp3 loop";
    for (const Rhyme& rhyme : {kFarm, kStars, kJohny}) {
        Show game{rhyme};
        game.wait(1);
        game.back();
        // Long enough for anything still scheduled by the rhyme to show up in the log. The car of
        // the third rhyme, for one, would hoot at 5 and 15 seconds.
        game.wait(21);
        // No effect is logged here, and BannerHide comes before IntertialCall, the reverse of the
        // order after the home button.
        EXPECT_THAT(game.takeEvents(),
                    ElementsAre("music stop", main, "host BannerHide", main, "host IntertialCall",
                                "scene " + std::string(kHub)));
    }
}

TEST(Rhymes, WithTheMusicOffTheSongStillPlaysAndLeavingIsSilent) {
    Game game;
    setMusicWanted(false);
    // Drops what starting the game and switching the music off have logged, so the first round of
    // the loop begins with an empty list like the later ones.
    game.forgetEvents();
    for (const Rhyme& rhyme : {kFarm, kStars, kJohny}) {
        for (const bool byKey : {false, true}) {
            game.open(rhyme.open);
            byKey ? game.back() : game.tap(kHome);
            // The last "stop" belongs to leaving. With the music on, the main tune would follow
            // it.
            EXPECT_THAT(game.takeMusic(), ElementsAre("stop", "play " + rhyme.song, "stop"));
        }
    }
}

TEST(Rhymes, TheWordsStayOnScreenAndClearOfTheButtons) {
    for (const Size size : {Size{1136, 640}, Size{1024, 768}, Size{2160, 1080}}) {
        for (const Rhyme& rhyme : {kFarm, kStars, kJohny}) {
            Show game{rhyme, {.size = size}};
            // A window box takes scaling into account, so words and buttons are compared in the
            // same coordinates on a 4:3 window and on a 2:1 one.
            const Rect words = windowBox(*game.drawn<Label>().at(0));
            EXPECT_GE(words.bottom(), 0);
            EXPECT_LE(words.top(), size.height);
            for (const Sprite* button : game.sprites("Level_Screennext_button.png"))
                EXPECT_FALSE(words.intersects(windowBox(*button))) << rhyme.scene;
        }
    }
}

TEST(FarmRhyme, TheVersesChangeWithTheSongAndTheLastOneStays) {
    // The pairs enclose the changes at about 20, 45 and 70 seconds. The entry at 125 shows that no
    // further verse comes and that the last is not taken away.
    const std::pair<double, const char*> kAnimals[] = {
        {19.9, "duck"},  {20.1, "pigs"},   {44.9, "pigs"},  {45.1, "sheep"},
        {69.9, "sheep"}, {70.1, "chicks"}, {125, "chicks"},
    };
    Show game{kFarm};
    for (const auto& [seconds, animal] : kAnimals) {
        game.waitUntil(seconds);
        EXPECT_THAT(game.labels(), ElementsAre(HasSubstr(animal))) << seconds;
    }
}

TEST(FarmRhyme, EachPuppetBlinksInItsOwnTime) {
    const std::string cow = "Rymes_2_animal_dummy_closeeye.png";
    const std::string man = "Rymes_2_closeeye_man.png";
    const std::string pig = "Rymes_2_animal_3_closeeye.png";
    // From back to front.
    const std::pair<double, Texts> kShutEyes[] = {
        {0.05, {}},        {2.25, {}},   {2.45, {man, pig}}, {2.6, {cow, man, pig}},
        {2.9, {cow, man}}, {3.1, {cow}}, {3.2, {}},          {5.4, {man, pig}},
    };
    Show game{kFarm};
    for (const auto& [seconds, shut] : kShutEyes) {
        game.waitUntil(seconds);
        EXPECT_EQ(game.pictures("*closeeye*"), shut) << seconds;
    }
}

TEST(FarmRhyme, TheSheepRearsAndKicksAndTheFarmerThumpsHisFork) {
    Show game{kFarm};
    game.waitUntil(0.65);
    EXPECT_NEAR(game.sprite("*animal_2_body.png").parent()->rotation(), 20, 1);
    EXPECT_NEAR(game.sprite("*leg_1.png").rotation(), 30, 1);
    EXPECT_NEAR(game.sprite("*leg_2.png").rotation(), -30, 1);
    EXPECT_EQ(game.sprite("*leg_3.png").rotation(), 0);

    // Measured at 0.65 seconds, before the thump begins, so that the later position can be given
    // as an offset from it.
    const Vec2 forkAtRest = game.centreOf("*Smart Object*");
    game.waitUntil(3.5);
    EXPECT_THAT(game.centreOf("*Smart Object*"), IsNear(forkAtRest + Vec2{9, -21}, 1));
    // 210 degrees after 3.5 seconds matches a steady 60 degrees a second from zero.
    EXPECT_NEAR(game.sprite("*house_fan*").rotation(), 210, 2);
}

TEST(StarRhyme, TheStarsChangePlacesEverySevenSecondsAndRestOnEveryFourthTurn) {
    constexpr Vec2 kPlaces[] = {{125, 345}, {415, 425}, {535, 145}, {250, 130}};
    // Where the first star ends each turn. The others keep their order behind it.
    constexpr std::size_t kFirstStarsPlace[] = {1, 3, 2, 2, 3, 1, 0, 0, 1};
    Show game{kStars};
    for (double turnStart = 0; const std::size_t first : kFirstStarsPlace) {
        // The stars must have arrived by 5.1 seconds and still be there at 6.9, just before the
        // next turn.
        for (const double intoTurn : {5.1, 6.9}) {
            game.waitUntil(turnStart + intoTurn);
            const std::vector<Vec2> stars = game.centresOf("Twinkle_eye_*");
            ASSERT_THAT(stars, SizeIs(4));
            for (std::size_t star = 0; star < 4; ++star)
                EXPECT_THAT(stars[star], IsNear(kPlaces[(first + star) % 4])) << turnStart;
        }
        turnStart += 7;
    }
}

TEST(StarRhyme, ThreeStarsSingAndPulseWhileTheFourthOnlyDances) {
    Show game{kStars};
    // The first three mouths show different pictures and go on changing, while the last one shows
    // picture 3 here and again at 2 seconds.
    EXPECT_THAT(game.pictures("Twinkle_lip_*"),
                ElementsAre("Twinkle_lip_2.png", "Twinkle_lip_3.png", "Twinkle_lip_1.png",
                            "Twinkle_lip_3.png"));
    game.waitUntil(2);
    const std::vector<const Sprite*> lips = game.sprites("Twinkle_lip_*");
    EXPECT_THAT(game.pictures("Twinkle_lip_*"),
                ElementsAre("Twinkle_lip_1.png", "Twinkle_lip_2.png", "Twinkle_lip_3.png",
                            "Twinkle_lip_3.png"));
    // At this moment the three singers are shrunk to 0.85, and the fourth keeps its full scale.
    for (const Sprite* each : lips)
        EXPECT_THAT(each->parent()->scale(), IsNear({1, each == lips.back() ? 1 : 0.85f}, 0.01f));
}

TEST(StarRhyme, AStarsFourLightsDifferAndShineOutwards) {
    Show game{kStars};
    game.waitUntil(1);
    const Texts pictures = game.pictures("*_light_*");
    // The first four lights belong to the first star. A set drops duplicates, so a size of 4 means
    // four different pictures.
    EXPECT_THAT(std::set(pictures.begin(), pictures.begin() + 4), SizeIs(4));

    const Vec2 star = game.centresOf("Twinkle_eye_*").front();
    const std::vector<Vec2> lights = game.centresOf("*_light_*");
    for (std::size_t light = 0; light < 4; ++light) {
        // The signs encode the corners: even lights lie to the left and odd ones to the right,
        // lights 0 and 1 above and lights 2 and 3 below. Each must be more than 30 away from the
        // star on both axes.
        EXPECT_GT((lights[light].x - star.x) * (light % 2 ? 1 : -1), 30) << light;
        EXPECT_GT((lights[light].y - star.y) * (light < 2 ? 1 : -1), 30) << light;
    }
}

TEST(StarRhyme, BurstsComeOnTimeBetweenTheSkyAndTheCharacters) {
    const std::pair<double, int> kBurstsSoFar[] = {{0.4, 0},  {0.6, 1},  {10.4, 1},
                                                   {10.6, 2}, {20.9, 2}, {21.1, 3}};
    Show game{kStars};
    for (const auto& [seconds, count] : kBurstsSoFar) {
        game.waitUntil(seconds);
        // Builds a list of count equal names, so a count of 0 expects no particles. Bursts that
        // came earlier are still counted.
        EXPECT_EQ(game.particles(), Texts(count, "BG_Star.plist")) << seconds;
    }
    const std::vector<const Node*> nodes = game.drawnNodes();
    const auto sky = std::ranges::find(nodes, &game.sprite("Twinkle_bg.png"));
    // The moon is drawn four nodes after the sky, which leaves room for exactly the three bursts
    // between them.
    EXPECT_EQ(std::ranges::find(nodes, &game.sprite("Twinkle_moon.png")) - sky, 1 + 3);
}

TEST(JohnyRhyme, FourPosesTakeTurnsAndOnlyTheThirdHoldsTheMouthOpen) {
    const std::string body = "johny_poems_boy_body_bodypart.png";
    const std::string low = "johny_poems_right_downhannd.png";
    const std::string up = "johny_poems_right_hand_up.png";
    const std::string sugar = "johny_poems_right_hand_on_nmouth.png";
    const struct {
        double end;
        Texts backToFront;
        bool holdsMouthOpen;
    } kPoses[] = {
        {4.5, {low, low, body}, false},  {8.5, {body, up, up}, false},
        {12, {body, up, sugar}, true},   {15.5, {body, up, sugar}, false},
        {20, {low, low, body}, false},   {24, {body, up, up}, false},
        {27.5, {body, up, sugar}, true},
    };
    Show game{kJohny};
    for (double start = 0; const auto& pose : kPoses) {
        std::set<std::string> mouths;
        // Samples every tenth of a second but keeps clear of both ends of the pose, where the
        // change itself takes place.
        for (double seconds = start + 0.1; seconds < pose.end - 0.05; seconds += 0.1) {
            game.waitUntil(seconds);
            Texts shown = game.pictures();
            // Leaves only the body and the right arm, whose drawing order tells the poses apart.
            std::erase_if(shown, [&](const std::string& picture) {
                return picture != body && !picture.starts_with("johny_poems_right_");
            });
            ASSERT_EQ(shown, pose.backToFront) << seconds;
            mouths.insert(game.sprite("*_lips_*").picture());
        }
        EXPECT_EQ(mouths.contains("johny_poems_lips_4.png"), pose.holdsMouthOpen) << start;
        // One single picture means that the mouth stayed still for the whole pose. In the other
        // poses five pictures take turns, and the open mouth is not among them.
        EXPECT_THAT(mouths, SizeIs(pose.holdsMouthOpen ? 1 : 5)) << start;
        start = pose.end;
    }
}

TEST(JohnyRhyme, TheCarHootsAndTurnsRoundAtTheFarEndEvenWithTheMusicOff) {
    Show game{kJohny};
    setMusicWanted(false);
    const Sprite& car = game.sprite("*car_toy*");
    for (const double farEnd : {5, 15}) {
        game.waitUntil(farEnd - 0.05);
        // Taking the effects also empties the list, so the second round shows that nothing sounded
        // between the two hoots.
        EXPECT_THAT(game.takeEffects(), IsEmpty());
        // The car is flipped again before 15 seconds, so it must have turned at the near end as
        // well.
        EXPECT_TRUE(car.isFlippedX());
        game.waitUntil(farEnd + 0.05);
        EXPECT_THAT(game.takeEffects(), ElementsAre("Latest_Voice_Toy_3.mp3"));
        EXPECT_FALSE(car.isFlippedX());
        EXPECT_THAT(car.position(), IsNear({745, 255}, 10));
    }
}

}  // namespace
}  // namespace tamblo
