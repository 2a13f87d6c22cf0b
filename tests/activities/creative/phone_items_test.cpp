/*
 * Exercises the phone's nine categories of nine items: what a key puts on the display, which
 * sounds follow and when, and how loud the recordings are. A category is chosen by writing
 * Level_Index before the play area opens, which openCategory does. The keys and the displayed
 * picture are then found from positions on screen, and takeEffects or takeTimed yields the sounds
 * since the last take. The sound files themselves are read from the asset folder and measured by
 * levelOf.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include "tests/support/game.h"

namespace tamblo {
namespace {

using testing::FloatEq;

constexpr int kFruits = 1, kAnimals = 2, kInstruments = 3, kShapes = 4, kVegetables = 5, kBirds = 7,
              kToys = 8, kNumbers = 9;
constexpr double kTwoFrames = 2.1 * Game::kFrameSeconds;

// The keys, row by row from the top left.
Texts keys(const Game& game) {
    std::vector<const Sprite*> found = game.sprites("icon_*");
    std::ranges::sort(found, {}, [](const Sprite* key) {
        // Height is negated because y grows upwards: keys at heights 300 and 200 sort as -300 and
        // -200, so the upper row comes first. Keys of equal height then go by x, from the left.
        return std::pair(-key->position().y, key->position().x);
    });
    Texts pictures;
    for (const Sprite* key : found) pictures.push_back(key->picture());
    return pictures;
}

// The display itself passes the filter, so it is the answer when nothing lies on it. Otherwise the
// last in drawing order, the one in front, is taken.
const Sprite& onDisplay(const Game& game) {
    const Rect display = windowBox(game.sprite("display.png"));
    std::vector<const Sprite*> found = game.sprites();
    std::erase_if(found,
                  [&](const Sprite* s) { return !display.contains(windowBox(*s).centre()); });
    return *found.back();
}

void tapDisplay(Game& game) { game.tap(windowBox(onDisplay(game)).centre()); }

// The default wait outlasts the introduction; tests that want to tap earlier pass a shorter one.
// Level_Index has to be set before the scene opens.
void openCategory(Game& game, int category, double wait = 1.5) {
    Level_Index = category;
    game.open(SceneManager::OnPlayArea);
    game.wait(wait);
    game.forgetEvents();
}

double secondsOfWav(const std::string& file) {
    // One channel of 16-bit samples at 44100 a second is 88200 bytes, so a file of 70560 bytes
    // counts as 0.8 seconds. The header is counted too, which makes the result slightly long.
    constexpr double kBytesPerSecond = 2 * 44100;
    return std::filesystem::file_size(std::filesystem::path(TAMBLO_ASSET_FOLDER) / file) /
           kBytesPerSecond;
}

// The samples of a 16-bit WAV file, as fractions of full scale.
std::vector<double> samplesOfWav(const std::string& file) {
    std::ifstream in(std::filesystem::path(TAMBLO_ASSET_FOLDER) / file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<double> samples;
    // The chunks start after the 12-byte RIFF header, each with a 4-byte name and a 4-byte size.
    // Chunks before the data are stepped over, and a file without a data chunk gives an empty
    // result.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (bytes.compare(at, 4, "data") == 0) {
            for (size_t i = at + 8; i + 2 <= std::min(bytes.size(), at + 8 + size); i += 2) {
                int16_t sample = 0;
                std::memcpy(&sample, bytes.data() + i, 2);
                samples.push_back(sample / 32768.0);
            }
            break;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + size % 2;
    }
    return samples;
}

struct Level {
    double offset, peak, loudness;
};

// The loudness is that of the parts that sound, in decibels, so that a pause does not count.
Level levelOf(const std::vector<double>& samples) {
    // A block is 2205 samples, a twentieth of a second. There has to be at least one sample, or
    // there would be no loudest block.
    constexpr size_t kBlock = 44100 / 20;
    std::vector<double> powers;
    double sum = 0, peak = 0;
    for (size_t at = 0; at < samples.size(); ++at) {
        if (at % kBlock == 0) powers.push_back(0);
        powers.back() += samples[at] * samples[at] / kBlock;
        sum += samples[at];
        peak = std::max(peak, std::abs(samples[at]));
    }
    const double loudest = *std::ranges::max_element(powers);
    double sounding = 0;
    int count = 0;
    for (double power : powers) {
        // A block counts if it is within 20 decibels of the loudest. Powers of 0.04, 0.01 and
        // 0.0001 set the bar at 0.0004, so the first two count, and their mean of 0.025 gives
        // about -16.
        if (power >= loudest / 100) sounding += power, ++count;
    }
    return {sum / samples.size(), peak, 10 * std::log10(sounding / count)};
}

TEST(PhoneMenu, OpensFromTheHubAndIntroducesItselfOnce) {
    Game game;
    game.wait(3.1);
    game.forgetEvents();
    game.tap("Level_Screen_icon_12.png");
    EXPECT_THAT(game.takeEvents(),
                ElementsAre("effect LevelIcon.mp3", "host BannerHide", "scene MainMenu"));

    // 1.2 seconds into the first visit a key is still ignored, and 0.2 later the display answers.
    // On the second visit the phone rings at once.
    game.wait(1.2);
    game.tap("icon_cow.png");
    EXPECT_THAT(game.takeEvents(), IsEmpty());
    game.wait(0.2);
    tapDisplay(game);
    EXPECT_THAT(game.takeEvents(), ElementsAre("effect Select_Item.mp3"));

    game.open(SceneManager::OnMainMenu);
    game.tap("call.png");
    game.wait(2);
    EXPECT_THAT(game.takeEffects(), ElementsAre("Phone Ringing.mp3 loop"));
}

TEST(PhoneMenu, EachKeyOpensItsCategoryAndTheDisplayRemembersIt) {
    Game game{SceneManager::OnMainMenu};
    game.wait(1.5);
    // In category order, which is also the order of the keys, so category 3 has the third key and
    // the piano.
    const Texts covers{"watermelon.png", "Cow.png",    "piano.png", "Diamond.png", "Eggplant.png",
                       "white.png",      "Bird_4.png", "Toy_8.png", "number_1.png"};
    for (int category = 1; category <= 9; ++category) {
        SCOPED_TRACE(category);
        const std::string key = keys(game).at(category - 1);
        const std::string& cover = covers[category - 1];
        game.forgetEvents();
        game.tap(key);
        EXPECT_THAT(game.takeEvents(), ElementsAre("effects stop", "effect ClickOnButton.mp3",
                                                   "host BannerHide", "scene PlayArea"));
        EXPECT_THAT(keys(game), Contains(key));
        EXPECT_EQ(onDisplay(game).picture(), category == kNumbers ? "number_1_1.png" : cover);

        game.tap("Latest_BackButton.png");
        Texts leaving{"effects stop", "effect next.mp3", "host BannerHide", "scene MainMenu"};
        if (category == kShapes || category == kToys)
            leaving.insert(leaving.begin() + 2, "host IntertialCall");
        EXPECT_EQ(game.takeEvents(), leaving);
        EXPECT_EQ(onDisplay(game).picture(), cover);
    }
}

TEST(PhoneItems, AllEightyOneShowAndSoundDifferent) {
    Game game;
    std::set<std::string> pictures, sounds;
    for (int category = 1; category <= 9; ++category) {
        openCategory(game, category);
        const bool namedAfterwards =
            std::set{kAnimals, kInstruments, kBirds, kToys}.contains(category);
        for (const std::string& key : keys(game)) {
            SCOPED_TRACE(key);
            game.tap(key);
            game.wait(1);
            EXPECT_GT(windowBox(onDisplay(game)).size.height, 150);
            pictures.insert(onDisplay(game).picture());

            const auto heard = game.takeTimed("effect");
            ASSERT_THAT(heard, SizeIs(namedAfterwards ? 2 : 1));
            for (const DeviceEvent& event : heard) sounds.insert(event.detail);
            if (namedAfterwards) {
                // The name follows 0.8 seconds after the item's own sound, which must be over by
                // then or the two would overlap.
                EXPECT_NEAR(heard[1].time - heard[0].time, 0.8, kTwoFrames);
                EXPECT_LT(secondsOfWav(heard[0].detail), 0.8);
            }

            tapDisplay(game);
            game.wait(0.4);
            EXPECT_THAT(game.takeEffects(), SizeIs(1));
        }
    }
    // Nine categories of nine keys make 81; the four with a separate name add 4 * 9 = 36 sounds,
    // and one is shared, which leaves 116.
    EXPECT_THAT(pictures, SizeIs(81));
    // The orange and its colour share a word.
    EXPECT_THAT(sounds, SizeIs(81 + 36 - 1));
}

// Recorded or made, every call comes without an offset that would thump, and unclipped. A toy's is
// as loud as the other effects; the animals' and birds' calls are levelled as they are heard, in
// LUFS, which the pack's own tests compare.
TEST(PhoneItems, TheCallsOfAnimalsBirdsAndToysAreCleanAndLevelled) {
    Game game;
    for (int category : {kAnimals, kBirds, kToys}) {
        openCategory(game, category);
        for (const std::string& key : keys(game)) {
            game.tap(key);
            // Half a second is before the name follows at 0.8, so only the call is taken. The next
            // second lets the name pass, and its event is dropped.
            game.wait(0.5);
            const Texts heard = game.takeEffects();
            game.wait(1);
            game.forgetEvents();
            ASSERT_THAT(heard, SizeIs(1));
            // The car says its name, and is one of the voice's words.
            if (heard[0] == "Latest_car.wav") continue;
            SCOPED_TRACE(heard[0]);
            const Level level = levelOf(samplesOfWav(heard[0]));
            EXPECT_LE(std::abs(level.offset), 0.005);
            EXPECT_LT(level.peak, 0.99);
            if (category == kToys) {
                EXPECT_NEAR(level.loudness, -20, 1.5);
            }
        }
    }
}

TEST(PhoneItems, AKeyAndThenTheDisplaySoundTheItemOnIt) {
    const struct {
        int category;
        std::size_t slot;
        const char* picture;
        // The sounds of the key, followed by the one from tapping the picture: the cat repeats its
        // name, the bell its own sound, and the organ plays a third file.
        Texts heard;
    } cases[] = {
        {kFruits, 0, "grapes.png", {"Latest_grapes.wav", "Latest_grapes.wav"}},
        {kAnimals,
         7,
         "Latest_Cat.png",
         {"Latest_cat.wav", "Latest_Voice_cat.mp3", "Latest_Voice_cat.mp3"}},
        {kInstruments,
         1,
         "bell.png",
         {"Latest_Latest_bell.wav", "Latest_Voice_Music_1.wav", "Latest_Latest_bell.wav"}},
        {kInstruments,
         2,
         "organ.png",
         {"Latest_organ.wav", "Latest_Voice_Music_5.mp3", "Cetegory5_5.mp3"}},
        {kShapes, 4, "Pentagon.png", {"Pentagon.mp3", "Pentagon.mp3"}},
        {kVegetables, 6, "Tomato.png", {"Cetegory10_1.mp3", "Cetegory10_1.mp3"}},
        {kBirds,
         4,
         "Bird_7.png",
         {"Latest_hen.wav", "Latest_Voice_Rooster.mp3", "Latest_Voice_Rooster.mp3"}},
        {kToys, 0, "Toy_3.png", {"Latest_car.wav", "Latest_Voice_Toy_3.mp3", "car.mp3"}},
        {kNumbers, 3, "number_4_1.png", {"Cetegory2_5.mp3", "Cetegory2_5.mp3"}},
    };
    Game game;
    for (const auto& [category, slot, picture, heard] : cases) {
        openCategory(game, category);
        game.tap(keys(game).at(slot));
        game.wait(1);
        game.tap(picture);
        EXPECT_EQ(game.takeEffects(), heard);
    }
}

TEST(PhoneItems, TapsWaitForThePopInAndTheJump) {
    Game game;
    openCategory(game, kFruits);
    game.tap("icon_apple.png");
    EXPECT_THAT(game.particles(), ElementsAre("comp_star.plist"));
    game.wait(0.3);
    // The apple is still popping in, so this key is ignored and the apple stays, at its full 0.8 a
    // moment later.
    game.tap("icon_kiwi.png");
    game.wait(0.1);
    EXPECT_THAT(game.sprite("apple.png").scale().x, FloatEq(0.8f));

    const Vec2 rest = game.centreOf("apple.png");
    tapDisplay(game);
    game.wait(0.17);
    EXPECT_THAT(game.centreOf("apple.png"), IsNear(rest + Vec2{0, 30}));
    // A tap in mid-jump starts no second jump and no sound, so two effects are heard in all: the
    // key's and the first tap's.
    tapDisplay(game);
    game.wait(3);
    EXPECT_THAT(game.centreOf("apple.png"), IsNear(rest));
    EXPECT_THAT(game.takeEffects(), ElementsAre("Latest_apple.wav", "Latest_apple.wav"));
    EXPECT_THAT(game.particles(), IsEmpty());
}

TEST(PhoneItems, TheFirstPictureSoundsEvenWhileTheKeysSpin) {
    Game game;
    openCategory(game, kAnimals, 0.5);
    game.tap("Cow.png");
    game.wait(1);
    EXPECT_THAT(game.takeEffects(), ElementsAre("Latest_Voice_cow.mp3", "Select_Item.mp3"));
    for (const Sprite* key : game.sprites("icon_*")) {
        // Whole turns leave a remainder of 0, so each key has come to rest upright however often
        // it spun.
        EXPECT_EQ(std::fmod(key->rotation(), 360), 0);
        EXPECT_THAT(key->scale().x, FloatEq(0.9f));
    }
}

TEST(PhoneItems, ANumberLeftByAnotherActivityGivesASilentCamel) {
    // 0 and 10 are the nearest numbers outside the nine categories.
    for (const int left : {0, 10, 37}) {
        Game game;
        Level_Index = left;
        game.open(SceneManager::OnMainMenu);
        EXPECT_EQ(onDisplay(game).picture(), "Camel.png");

        openCategory(game, left);
        tapDisplay(game);
        game.wait(0.5);
        game.tap("icon_lion.png");
        game.wait(1);
        EXPECT_EQ(onDisplay(game).picture(), "Camel.png");
        EXPECT_THAT(game.takeEffects(), IsEmpty());
        game.tap("Latest_BackButton.png");
        EXPECT_EQ(game.sceneName(), "MainMenu");
    }
}

TEST(PhoneItems, WithoutIsSoundOnOnlyTheRingIsHeard) {
    Game game;
    IsSoundOn = 0;
    openCategory(game, kAnimals, 0);
    // The back button goes last, since it leaves the play area that the other pictures belong to.
    for (const char* picture : {"Cow.png", "icon_dog.png", "call.png", "Latest_BackButton.png"}) {
        game.tap(picture);
        game.wait(1.5);
    }
    EXPECT_THAT(game.takeEffects(), ElementsAre("Phone Ringing.mp3 loop"));
}

}  // namespace
}  // namespace tamblo
