/*
 * Opens the instrument menu, taps its icons and buttons, and checks the scene that follows and the
 * events in their order. The choice travels through the global Music_Index: an instrument's icon
 * sets it, and the instrument scene shows the matching room. Icons answer only once they have
 * popped in, so the tests that choose one first wait kPopInSeconds.
 */
#include "common/background_music.h"
#include "tests/support/game.h"

namespace tamblo {
namespace {

constexpr auto kMenu = SceneManager::OnMusic_Intrument_LevelScreen;
constexpr float kPopInSeconds = 1.3f;

TEST(InstrumentMenu, OpensFromTheHub) {
    Game game;
    game.wait(3.1f);
    game.tap("Level_Screen_icon_11.png");
    EXPECT_EQ(game.sceneName(), "Music_Intrument_LevelScreen");
}

TEST(InstrumentMenu, EachIconOpensItsInstrument) {
    // The indices do not follow the icons' places, and 7 is not among them. Two rooms share the
    // background pattern *_bg_3.png, so each row also has a key picture that no other room may
    // show.
    const struct {
        Vec2 icon;
        int index;
        const char* background;
        const char* key;
        Texts characters;
    } kChoices[] = {
        {{180, 400}, 5, "*_bg_4.png", "*_blue_on.png", {"charcater1_01.png", "charcater2_01.png"}},
        {{440, 400}, 1, "*_bg_3.png", "*ent_button_1.png", {"character_5_01.png"}},
        {{700, 400},
         2,
         "*_bg_2.png",
         "*_stick_1.png",
         {"character_7_1_01.png", "character_7_2_01.png"}},
        {{960, 400}, 3, "*_bg_5.png", "*_button_7_1.png", {"instrument_3_01.png"}},
        {{180, 170}, 4, "*_zylophonebg.png", "*_switch_1_on.png", {"charcater_2_01.png"}},
        {{440, 170}, 6, "*_bg_6.png", "*_yellow_1.png", {"instrument_4_01.png"}},
        {{700, 170}, 8, "*_bg_3.png", "*_stick_normal.png", {"charcater_6_01.png"}},
    };
    for (const auto& choice : kChoices) {
        SCOPED_TRACE(choice.index);
        Game game{kMenu};
        game.wait(kPopInSeconds);
        game.forgetEvents();
        game.tap(choice.icon);
        EXPECT_THAT(game.takeEvents(),
                    ElementsAre("effect BtnSound.mp3", "music pause", "host BannerShow_Header",
                                "host IntertialCall", "scene Music_Intrument"));
        EXPECT_EQ(Music_Index, choice.index);
        EXPECT_TRUE(game.shows(choice.background));
        EXPECT_EQ(game.pictures("*_01.png"), choice.characters);
        for (const auto& other : kChoices) {
            EXPECT_EQ(game.shows(other.key), other.index == choice.index) << other.key;
        }
    }
}

TEST(InstrumentMenu, TheLastIconOpensTheFirstRhymeAndChoosesNoInstrument) {
    Game game{kMenu};
    // A known value set beforehand shows that the rhyme's icon leaves the choice alone.
    Music_Index = 3;
    game.wait(kPopInSeconds);
    game.tap("Level_Screen_icon8.png");
    EXPECT_THAT(game.takeEffects(), Contains("BtnSound.mp3"));
    EXPECT_EQ(Music_Index, 3);
    EXPECT_EQ(game.sceneName(), "OldmacDonal");
}

TEST(InstrumentMenu, IconsPopInOneAfterAnotherAndCannotBeTappedBefore) {
    Game game{kMenu};
    game.wait(0.5f);
    // The place of the last icon in the table above. It is still silent at half a second, although
    // icon 2 has begun to grow.
    game.tap(Vec2{700, 170});
    EXPECT_THAT(game.takeEffects(), IsEmpty());
    EXPECT_GT(game.sprite("Level_Screen_icon2.png").scale().x, 0);

    game.wait(0.8f);
    for (const Sprite* icon : game.sprites("Level_Screen_icon?.png")) {
        EXPECT_FLOAT_EQ(icon->scale().x, 0.9f) << icon->picture();
    }
}

TEST(InstrumentMenu, ResumesTheMusicOnlyIfItIsWanted) {
    Game game{kMenu};
    EXPECT_THAT(game.takeEvents(), ElementsAre("music resume", "host BannerHide",
                                               "scene Music_Intrument_LevelScreen"));
    // Taking the events above emptied the record, so the second list holds only the reopening, now
    // without the music resuming.
    setMusicWanted(false);
    game.open(kMenu);
    EXPECT_THAT(game.takeEvents(),
                ElementsAre("host BannerHide", "scene Music_Intrument_LevelScreen"));
}

TEST(InstrumentMenu, RateAndMoreGamesAskTheHostAndStay) {
    Game game{kMenu};
    game.forgetEvents();
    game.tap("Menu_Button_refresh_button.png");
    game.tap("Level_Screen_more_button_2.png");
    // No scene event follows either call to the host, which is how staying in the menu shows.
    EXPECT_THAT(game.takeEvents(),
                ElementsAre("effects stop", "effect BtnSound.mp3", "host RateGame", "effects stop",
                            "effect BtnSound.mp3", "host MoreGame"));
}

}  // namespace
}  // namespace tamblo
