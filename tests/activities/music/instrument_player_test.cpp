/*
 * Plays the instruments by touch and checks their notes, pictures, characters and locks. Player
 * stores the choice in Music_Index before it opens the scene, which skips the menu, and then
 * forgets the events of the opening. The table kKeyRows feeds the tests that hold for every
 * instrument and pairs key pictures with notes in drawing order; other tests cover what single
 * instruments do differently. A touch goes through down, move and up, and the sounds it causes are
 * read with takeEffects, which also clears them.
 */
#include <fstream>
#include <set>

#include "activities/music/instrument_choice.h"
#include "common/numbered.h"
#include "engine/particle_system.h"
#include "tests/support/game.h"

namespace tamblo {
namespace {

using testing::AllOf;
using testing::IsSubsetOf;

// Clear of the keys, so a touch can begin here and slide onto one.
constexpr Vec2 kNowhere{568, 630};
// Outlasts the longest lock in kLocks, 0.4 seconds; a shorter wait could let a lock swallow the
// next key.
constexpr float kLongestLock = 0.45f;

class Player : public Game {
public:
    explicit Player(int instrument, const GameOptions& options = {}) : Game(options) {
        Music_Index = instrument;
        open(SceneManager::OnMusic_Intrument);
        forgetEvents();
    }

    // In the order in which they are drawn.

    // What the instrument shows, and at what size.
    Texts looks() const {
        // The height goes with the name, so a part that shrinks or grows counts as a change. Parts
        // with an empty box are left out.
        Texts shown;
        for (const Sprite* part : sprites("Music_*")) {
            const Rect box = windowBox(*part);
            if (!box.isEmpty()) shown.push_back(part->picture() + std::to_string(box.size.height));
        }
        return shown;
    }

    Texts characters() const { return pictures("[ci]*_[01][0-9].png"); }

    // Works by letting 0.2 seconds pass, long enough for a dancing character to change frame, so
    // calling it moves the game on as well.
    bool charactersMove() {
        const Texts before = characters();
        wait(0.2f);
        return characters() != before;
    }
};

// For instrument 2 and the numbers 3 and 4 this gives Music_2_Key_3.mp3 and Music_2_Key_4.mp3.
Texts notes(int instrument, const std::vector<int>& numbers) {
    Texts files;
    for (const int number : numbers) {
        files.push_back(numbered("Music_%d_Key_%d.mp3", instrument, number));
    }
    return files;
}

// One set of keys that share a picture pattern. The first note belongs to the first matching
// sprite and so on, so notes must keep the drawing order and have one entry for each key, even
// where two keys sound alike. The drum kit takes three rows because its keys have three kinds of
// picture.
struct KeyRow {
    const char* name;
    InstrumentChoice instrument;
    const char* pictures;
    std::vector<int> notes;
    std::size_t frames;  // of all its characters
};

// GoogleTest finds this by its argument type, and PrintToStringParamName builds the test names
// from it, so a row's name must be unique and made of letters, digits or underscores.
void PrintTo(const KeyRow& row, std::ostream* out) { *out << row.name; }

const KeyRow kKeyRows[] = {
    {"Trumpet", kTrumpet, "*_button_?.png", {1, 2, 3, 4, 5}, 6},
    {"Lyre", kLyre, "*_stick_?.png", {1, 2, 3, 4, 5, 6, 7}, 8 + 7},
    {"Saxophone", kSaxophone, "*_button_7_?.png", {1, 2, 3, 4, 5}, 9},
    {"Xylophone", kXylophone, "*_on.png", {1, 2, 3, 4, 5, 6, 7, 2}, 11},
    {"Piano", kPiano, "*_on.png", {1, 2, 3, 4, 5, 6, 7, 8}, 13 + 10},
    {"Drums", kDrumKit, "*_dish_back.png", {1, 4, 3, 6, 10}, 10},
    {"Cymbals", kDrumKit, "*_yellow_?.png", {7, 8, 7, 8}, 10},
    {"Pedals", kDrumKit, "*_blue_button_1.png", {5, 5}, 10},
    {"Guitar", kGuitar, "*_stick_normal.png", {1, 2, 3, 4, 4}, 15},
};

class EveryInstrument : public testing::TestWithParam<KeyRow> {};

INSTANTIATE_TEST_SUITE_P(Music, EveryInstrument, testing::ValuesIn(kKeyRows),
                         testing::PrintToStringParamName());

TEST_P(EveryInstrument, ATapPlaysItsKeyAloneAndAtOnceOnAnyScreen) {
    const KeyRow& row = GetParam();
    for (const Size size : {Size{1136, 640}, Size{1024, 768}, Size{2160, 1080}}) {
        Player game{row.instrument, {.size = size}};
        const Texts atRest = game.looks();
        const std::vector<Vec2> keys = game.centresOf(row.pictures);
        ASSERT_EQ(keys.size(), row.notes.size());
        for (std::size_t key = 0; key < keys.size(); ++key) {
            // The second tap shows that the key is ready again.
            for (int time = 0; time < 2; ++time) {
                game.down(keys[key]);
                // Read straight after the press, before any wait, so a late note or a second one
                // fails.
                EXPECT_EQ(game.takeEffects(), notes(row.instrument, {row.notes[key]}));
                game.up(keys[key]);
                game.wait(kLongestLock);
            }
        }
        EXPECT_FALSE(game.charactersMove());
        // Gives particles and flashes time to die away before the looks are compared with those at
        // rest.
        game.wait(1);
        EXPECT_THAT(game.particles(), IsEmpty());
        EXPECT_EQ(game.looks(), atRest);
    }
}

TEST_P(EveryInstrument, ASlidePlaysEachKeyOnce) {
    const KeyRow& row = GetParam();
    Player game{row.instrument};
    game.down(kNowhere);
    for (const Vec2 key : game.centresOf(row.pictures)) {
        game.move(key);
        // A small move on the same key, which must not sound it again.
        game.move(key + Vec2{2, 0});
        game.wait(kLongestLock);
    }
    EXPECT_EQ(game.takeEffects(), notes(row.instrument, row.notes));
}

TEST_P(EveryInstrument, ItsCharactersWaitForANoteAndThenShowEveryFrame) {
    const KeyRow& row = GetParam();
    Player game{row.instrument};
    EXPECT_FALSE(game.charactersMove());

    const Vec2 key = game.centresOf(row.pictures).front();
    std::set<std::string> seen;
    game.down(kNowhere);
    for (int frame = 0; frame < 100; ++frame) {
        // The finger rests on the key; the repeated moves let the time pass in which the dance
        // runs through its frames.
        game.move(key);
        for (const std::string& picture : game.characters()) seen.insert(picture);
    }
    EXPECT_THAT(seen, SizeIs(row.frames));
}

// The guitar's strings fan out, so their outlines overlap; the guitar's own tests cover them.
TEST(InstrumentPlayer, NoTwoKeysShareAPoint) {
    for (const KeyRow& row : kKeyRows) {
        if (row.instrument == kGuitar) continue;
        const Player game{row.instrument};
        for (const KeyRow& others : kKeyRows) {
            if (others.instrument != row.instrument) continue;
            for (const Sprite* key : game.sprites(row.pictures)) {
                for (const Sprite* other : game.sprites(others.pictures)) {
                    // A box meets itself, so an overlap is expected for the same sprite and for no
                    // other.
                    EXPECT_EQ(key->boundingBox().intersects(other->boundingBox()), key == other)
                        << key->picture() << " and " << other->picture();
                }
            }
        }
    }
}

TEST(InstrumentPlayer, ADanceGoesOnFromWhereTheLastReleaseFrozeIt) {
    Player game{kXylophone};
    const Vec2 bar = game.centreOf("*_switch_3_on.png");
    game.down(bar);
    // The press itself brings the character to frame 2, and 0.23 seconds more bring it to 4, where
    // the release freezes it. The next press goes on to 5 instead of starting over.
    EXPECT_THAT(game.characters(), ElementsAre("charcater_2_02.png"));
    game.wait(0.23f);
    game.up(bar);
    game.wait(1);
    EXPECT_THAT(game.characters(), ElementsAre("charcater_2_04.png"));
    game.down(bar);
    game.wait(0.08f);
    EXPECT_THAT(game.characters(), ElementsAre("charcater_2_05.png"));
}

TEST(InstrumentPlayer, SomeKeysHoldTouchOffWhileTheyMove) {
    const struct {
        InstrumentChoice instrument;
        const char* key;
        float seconds;
    } kLocks[] = {{kTrumpet, "*_button_2.png", 0.35f},
                  {kSaxophone, "*_button_7_2.png", 0.3f},
                  {kDrumKit, "*_red_dish_back.png", 0.3f},
                  {kDrumKit, "*_yellow_1.png", 0.4f}};
    for (const auto& [instrument, key, seconds] : kLocks) {
        SCOPED_TRACE(key);
        Player game{instrument};
        const Vec2 centre = game.centreOf(key);
        game.down(centre);
        // The lock covers the back button as well: had it answered, its sound would bring the
        // count below to two.
        game.tap("Level_Screennext_button.png");
        // Stops four frames short of the lock's length, so the press that follows still comes too
        // early.
        game.wait(seconds - 4 * Game::kFrameSeconds);
        game.down(centre);
        EXPECT_THAT(game.takeEffects(), SizeIs(1));
        // The finger is still there when touch comes back, and its next move plays the key again.
        game.move(centre);
        EXPECT_THAT(game.takeEffects(), SizeIs(1));
    }
}

TEST(InstrumentPlayer, AnUnknownInstrumentLeavesAnEmptyRoomWithAWayOut) {
    // 0 and 9 lie just outside the indices that the menu gives, 7 is the gap among them, and -1 is
    // negative.
    for (const int index : {0, 7, -1, 9}) {
        Player game{index};
        EXPECT_THAT(game.pictures(), ElementsAre("Music_Instrument_bg_4.png",
                                                 "Level_Screennext_button.png", "BannerAds.png"));
        game.drag(Vec2{200, 250}, {900, 250});
        EXPECT_THAT(game.takeEvents(), IsEmpty());
        game.tap("Level_Screennext_button.png");
        EXPECT_EQ(game.sceneName(), "Music_Intrument_LevelScreen");
    }
}

TEST(InstrumentPlayer, OpeningItDecodesOnlyThePicturesThatShow) {
    // Cut off after its header, a picture keeps its size and is reported only when it is decoded.
    constexpr std::size_t kHeaderBytes = 33;
    const TemporaryFolder assets;
    for (const auto& file : std::filesystem::directory_iterator(TAMBLO_ASSET_FOLDER)) {
        const std::filesystem::path copy = assets.path() / file.path().filename();
        if (copy.extension() == ".png") {
            // In a PNG file the 8-byte signature and the 25-byte header chunk, which holds width
            // and height, make up these 33 bytes; the pixels come later.
            std::ofstream(copy, std::ios::binary) << readFile(file).substr(0, kHeaderBytes);
        } else {
            std::filesystem::create_symlink(file, copy);
        }
    }

    for (const int instrument :
         {kTrumpet, kLyre, kSaxophone, kXylophone, kPiano, kDrumKit, kGuitar}) {
        Game game{{.assets = assets.path()}};
        Music_Index = instrument;
        game.open(SceneManager::OnMusic_Intrument);
        game.screenshot();
        const Texts shown = game.pictures();
        // The reported pictures must be among those shown, and there must be some, or the check
        // would pass without anything having been decoded.
        EXPECT_THAT(game.takeMissing(), AllOf(Not(IsEmpty()), IsSubsetOf(shown))) << instrument;
    }
}

TEST(Trumpet, AButtonsFlashStartsAfreshEvenIfTheLastIsStillFading) {
    Player game{kTrumpet};
    const std::vector<Vec2> buttons = game.centresOf("*_button_?.png");
    game.down(kNowhere);
    game.move(buttons[0]);
    const Sprite& flash = *game.sprites("*_button_white.png").at(0);
    const auto look = [&] { return std::pair(flash.opacity(), flash.scale().x); };
    const auto fresh = look();

    game.move(buttons[1]);
    game.wait(0.25f);
    // Without this the last comparison would prove little, since a flash that never changed would
    // also look fresh.
    EXPECT_NE(look(), fresh);
    game.move(buttons[0]);
    EXPECT_EQ(look(), fresh);
}

TEST(Trumpet, OnlyItsFourthButtonStopsASlide) {
    Player game{kTrumpet};
    game.down(kNowhere);
    // The moves follow each other without a wait, so the fifth button falls into the lock that the
    // fourth sets off and stays silent.
    for (const Vec2 button : game.centresOf("*_button_?.png")) game.move(button);
    EXPECT_EQ(game.takeEffects(), notes(kTrumpet, {1, 2, 3, 4}));
}

TEST(Lyre, APluckedStringBendsAndIsSilentUntilAnotherHasSounded) {
    Player game{kLyre};
    const std::vector<Vec2> strings = game.centresOf("*_stick_?.png");
    game.down(strings[2]);
    EXPECT_THAT(game.pictures("*_band.png"), ElementsAre("Music_Instrument_stick_3_band.png"));
    const Vec2 burst = game.drawn<ParticleSystem>().at(0)->position();
    EXPECT_EQ(burst.x, 316);
    EXPECT_NEAR(burst.y, 6 + 60, 20);
    game.wait(0.25f);
    EXPECT_FALSE(game.shows("*_band.png"));

    // The finger is still down and the third string was the last to sound, so coming back to it is
    // silent. The fourth then sounds and frees it, which gives 3, 4, 3.
    for (const Vec2 point : {kNowhere, strings[2], strings[3], strings[2]}) game.move(point);
    EXPECT_EQ(game.takeEffects(), notes(kLyre, {3, 4, 3}));
}

TEST(InstrumentPlayer, OnlyTheLastBarOrPianoKeyStaysDownUntilTheFingerLifts) {
    for (const auto& [instrument, pressed] :
         {std::pair{kXylophone, "Music_Instrument_switch_2_off.png"},
          std::pair{kPiano, "Music_Instrument_switch_green_off.png"}}) {
        Player game{instrument};
        const std::vector<Vec2> keys = game.centresOf("*_on.png");
        game.down(keys[0]);
        game.move(keys[1]);
        // Sliding off the keys does not lift the last one, even after two seconds; the release
        // below does.
        game.move(kNowhere);
        game.wait(2);
        EXPECT_THAT(game.pictures("*_off.png"), ElementsAre(pressed));
        game.up(kNowhere);
        EXPECT_FALSE(game.shows("*_off.png"));
    }
}

TEST(InstrumentPlayer, ATouchGivenUpByThePlatformLiftsTheKeyAndStopsTheDance) {
    for (const InstrumentChoice instrument : {kXylophone, kPiano}) {
        Player game{instrument};
        game.down(game.centresOf("*_on.png").front());
        ASSERT_TRUE(game.shows("*_off.png"));
        // Going to the background takes the touch away without an up, so the key and the dance
        // have to end without one.
        game.setInBackground(true);
        game.setInBackground(false);
        EXPECT_FALSE(game.shows("*_off.png"));
        EXPECT_FALSE(game.charactersMove());
    }
}

TEST(Piano, IconsPlayTunesAndTheThirdHushesBeforeItPlays) {
    // Icons 1 and 2 hush what plays and start their tune at each tap, and the light moves to the
    // icon tapped or goes out if it was lit already. Icon 3 splits this over two taps: the first
    // lights it and only hushes, the second plays its tune and puts out the light.
    const struct {
        int icon;
        Texts events;
        bool lit;
    } kTaps[] = {
        {1, {"effects stop", "effect Tools_Tone_Key_6.mp3"}, true},
        {2, {"effects stop", "effect Tools_Tone_Key_1.mp3"}, true},
        {2, {"effects stop", "effect Tools_Tone_Key_1.mp3"}, false},
        {1, {"effects stop", "effect Tools_Tone_Key_6.mp3"}, true},
        {3, {"effects stop"}, true},
        {3, {"effect Tools_Tone_Key_2.mp3"}, false},
    };
    Player game{kPiano};
    for (const auto& [icon, events, lit] : kTaps) {
        const std::string name = numbered("Music_Instrument_piano_music_icon_%d", icon);
        game.tap(name + "*");
        EXPECT_EQ(game.takeEvents(), events) << name;
        EXPECT_EQ(game.pictures("*_press.png"), lit ? Texts{name + "_press.png"} : Texts{});
    }

    game.drag(kNowhere, game.centreOf("*_icon_1.png"));
    EXPECT_THAT(game.takeEvents(), IsEmpty());
}

TEST(DrumKit, APedalStaysDownUntilAFingerLiftsFromIt) {
    Player game{kDrumKit};
    const std::vector<Vec2> pedals = game.centresOf("*_blue_button_1.png");
    game.down(pedals[0]);
    game.move(pedals[1]);
    // Unlike other keys, the first pedal has not become ready again.
    game.move(pedals[0]);
    EXPECT_EQ(game.takeEffects(), notes(kDrumKit, {5, 5}));

    // Only the pedal under the lifting finger comes up, although the same finger had pressed both.
    game.up(pedals[0]);
    EXPECT_THAT(game.centresOf("*_blue_button_2.png"), ElementsAre(pedals[1]));
    game.tap(pedals[1]);
    EXPECT_FALSE(game.shows("*_blue_button_2.png"));
}

// A point on a string's middle line, from its left end (0) to its right end (1).
Vec2 alongString(const Sprite& string, float share) {
    // Goes through the sprite's own coordinates, so that the string's tilt is taken into account.
    const Size size = string.contentSize();
    return string.toWindow().apply(Vec2{size.width * share, size.height / 2});
}

// The strings are tilted and fan out, so each of these crosses them at a different slant.
constexpr float kPlacesAlongStrings[] = {0.05f, 0.25f, 0.5f, 0.75f, 0.95f};

TEST(Guitar, ASweepAnywhereAlongTheStringsPlaysEachOnce) {
    for (const Size size : {Size{1136, 640}, Size{2160, 1080}}) {
        Player game{kGuitar, {.size = size}};
        const std::vector<const Sprite*> strings = game.sprites("*_stick_normal.png");
        ASSERT_THAT(strings, SizeIs(5));
        for (const float share : kPlacesAlongStrings) {
            SCOPED_TRACE(share);
            const Vec2 top = alongString(*strings.front(), share);
            const Vec2 bottom = alongString(*strings.back(), share);
            // From a little beyond one outer string to a little beyond the other.
            const Vec2 above = lerp(bottom, top, 1.3f);
            // A share above 1 carries on past the end: 1.3 goes beyond the outer string by 30% of
            // the distance between the two.
            const Vec2 below = lerp(top, bottom, 1.3f);
            // The fourth and fifth strings both play note 4, so the way down ends in 4, 4 and the
            // way up begins with them.
            for (const auto& [from, to, heard] :
                 {std::tuple{above, below, std::vector{1, 2, 3, 4, 4}},
                  {below, above, {4, 4, 3, 2, 1}}}) {
                // A finger moves a pixel or two from one frame to the next.
                const int steps = static_cast<int>((to - from).length() / 2);
                game.down(from);
                for (int step = 1; step <= steps; ++step) {
                    game.move(lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
                }
                game.up(to);
                EXPECT_EQ(game.takeEffects(), notes(kGuitar, heard));
            }
        }
    }
}

TEST(Guitar, ATapAnywhereBetweenTheOuterStringsPlaysOneString) {
    Player game{kGuitar};
    const std::vector<const Sprite*> strings = game.sprites("*_stick_normal.png");
    for (const float share : kPlacesAlongStrings) {
        const Vec2 top = alongString(*strings.front(), share);
        const Vec2 bottom = alongString(*strings.back(), share);
        // The 41 points include both ends and places between strings. Exactly one sound at each
        // means that the strings leave no gaps and that overlapping outlines do not sound two at
        // once.
        for (int step = 0; step <= 40; ++step) {
            const Vec2 point = lerp(top, bottom, static_cast<float>(step) / 40);
            game.tap(point);
            EXPECT_THAT(game.takeEffects(), SizeIs(1)) << share << " " << step;
        }
    }
}

TEST(Guitar, AStringBendsForAMoment) {
    Player game{kGuitar};
    const Vec2 string = game.centresOf("*_stick_normal.png")[2];
    game.down(string);
    game.wait(0.1f);
    EXPECT_THAT(game.centresOf("*_stick_bend.png"), ElementsAre(string));
    game.wait(0.05f);
    EXPECT_FALSE(game.shows("*_stick_bend.png"));
}

TEST(Guitar, ButtonsPlayTunesAndAtMostOneIsLit) {
    Player game{kGuitar};
    const std::vector<Vec2> buttons = game.centresOf("Music*_button.png");
    // Presses a button, checks its tune and gives the places of the lit buttons, which are the
    // ones showing the off picture. Button 0 plays Tools_Tone_Key_4.mp3, button 2 plays
    // Tools_Tone_Key_6.mp3.
    const auto press = [&](int button) {
        game.tap(buttons.at(button));
        EXPECT_THAT(
            game.takeEvents(),
            ElementsAre("effects stop", numbered("effect Tools_Tone_Key_%d.mp3", button + 4)));
        return game.centresOf("*_button_off.png");
    };
    for (const int button : {0, 1, 2}) EXPECT_THAT(press(button), ElementsAre(buttons[button]));
    // A second press on the lit button puts out its light, yet press still expects the tune to be
    // played again.
    EXPECT_THAT(press(2), IsEmpty());

    // A slide that ends on a button does not count as a press.
    game.drag(kNowhere, buttons[1]);
    EXPECT_THAT(game.takeEvents(), IsEmpty());
}

}  // namespace
}  // namespace tamblo
