/*
 * Runs one set of checks on the toy phone's frame in two scenes, the main menu and the play area.
 * The fixture opens the scene given by the parameter, waits out its introduction and drops the
 * events so far, so that each test starts with an empty record. The tests then tap by picture or
 * by point, let game time pass, and compare the events recorded since they were last taken.
 */
#include "tests/support/game.h"

namespace tamblo {
namespace {

using testing::FloatNear;

constexpr const char* kGear = "Menu_Button_settings_button.png";
constexpr const char* kHome = "Menu_Button_menu_button.png";
constexpr const char* kHub = "LevelScreenScrollView";

struct PhoneScene {
    const char* name;
    void (*open)();
    float fanOutX;
    const char* backKeyLeadsTo;
    // Hanging up pauses the music in both scenes, but only the menu then resumes it.
    Texts musicOnHangUp;
};

// On one of the two scenes, with its introduction over.
class ToyPhone : public testing::TestWithParam<PhoneScene> {
protected:
    // The member game is built before this body runs, so the wait already counts in the opened
    // scene.
    ToyPhone() {
        game.wait(1.5);
        game.forgetEvents();
    }

    void openSettings() {
        game.tap(kGear);
        // Taps are still ignored 1 second after the gear is touched and answered 0.2 seconds
        // later, as the fan-out test shows, hence 1.2.
        game.wait(1.2);
        game.forgetEvents();
    }

    Game game{GetParam().open};
};

TEST_P(ToyPhone, RingsWithFourTonesInTurnUntilHungUp) {
    // The fifth pass expects the first tone again, so the four tones go round.
    for (const std::string tone : {"Phone Ringing.mp3", "Sfx_Ring 2.mp3", "phone.mp3",
                                   "Sfx_Ring 3.mp3", "Phone Ringing.mp3"}) {
        game.tap("call.png");
        EXPECT_THAT(game.takeEvents(),
                    ElementsAre("effects stop", "music pause", "effect " + tone + " loop"));
        // A second tap while it rings starts nothing new.
        game.tap("call.png");
        game.wait(0.33);
        EXPECT_THAT(game.takeEvents(), IsEmpty());
        EXPECT_THAT(game.sprite("call.png").rotation(), FloatNear(-10, 2));

        game.tap("callend.png");
        game.wait(0.3);
        // takeMusic comes first and takes the music events out, so that the stop is all that
        // takeEvents still finds.
        EXPECT_EQ(game.takeMusic(), GetParam().musicOnHangUp);
        EXPECT_THAT(game.takeEvents(), ElementsAre("effects stop"));
        EXPECT_EQ(game.sprite("call.png").rotation(), 0);
    }
}

TEST_P(ToyPhone, WithTheMusicSwitchedOffItRingsAndTheMusicStaysOff) {
    openSettings();
    game.tap("*soundon.png");
    EXPECT_THAT(game.takeEvents(),
                ElementsAre("effects stop", "music pause", "effect PlayButton.mp3"));

    game.tap("call.png");
    game.tap("callend.png");
    EXPECT_THAT(game.takeEffects(), ElementsAre("Phone Ringing.mp3 loop"));
    // On the menu a hang-up normally ends in resume; with the music off it must not.
    EXPECT_THAT(game.takeMusic(), Not(Contains("resume")));

    game.tap("*soundoff.png");
    EXPECT_THAT(game.takeMusic(), ElementsAre("play MainSound.mp3 loop"));
}

TEST_P(ToyPhone, TheHomeButtonStopsTheRingAndIsStillHeard) {
    openSettings();
    game.tap("call.png");
    game.forgetEvents();
    game.tap(kHome);
    EXPECT_THAT(game.takeEvents(),
                ElementsAre("effects stop", "effect next.mp3", "host BannerHide",
                            "music play MainSound.mp3 loop", std::string("scene ") + kHub));
}

TEST_P(ToyPhone, TheBackKeyStopsTheRingButNoOtherSound) {
    // Nothing rings yet, so leaving must not cut off other effects. The second half reopens the
    // scene and leaves in mid-ring.
    game.back();
    EXPECT_EQ(game.sceneName(), GetParam().backKeyLeadsTo);
    EXPECT_THAT(game.takeEffects(), IsEmpty());
    EXPECT_THAT(game.takeEvents(), Not(Contains("effects stop")));

    game.open(GetParam().open);
    game.tap("call.png");
    game.forgetEvents();
    game.back();
    EXPECT_THAT(game.takeEvents(), Contains("effects stop"));
}

TEST_P(ToyPhone, TheSettingsFanOutReachTheHostAndFoldAway) {
    const float x = GetParam().fanOutX;
    game.tap(kGear);
    game.wait(1);
    game.tap("call.png");
    EXPECT_THAT(game.takeEvents(), ElementsAre("effect PlayButton.mp3"));

    game.wait(0.2);
    game.tap(Vec2{x, 315});
    game.tap(Vec2{x, 230});
    EXPECT_THAT(game.takeEvents(), ElementsAre("effect PlayButton.mp3", "host RateGame",
                                               "effect PlayButton.mp3", "host Share"));

    game.tap(kGear);
    game.wait(1.5);
    for (const Sprite* button : game.sprites("Menu_Button_*"))
        EXPECT_THAT(button->position(), IsNear({x, 570}));
    game.tap("call.png");
    EXPECT_THAT(game.takeEffects(), Contains("Phone Ringing.mp3 loop"));
}

INSTANTIATE_TEST_SUITE_P(
    BothScenes, ToyPhone,
    testing::Values(PhoneScene{"Menu", SceneManager::OnMainMenu, 100, kHub, {"pause", "resume"}},
                    PhoneScene{"Items", SceneManager::OnPlayArea, 45, "MainMenu", {"pause"}}),
    [](const auto& scene) { return scene.param.name; });

TEST(ToyPhoneWindows, ThePhoneFillsTheHeightAndCanBePlayed) {
    for (const Size size : {Size{1024, 768}, Size{2048, 1536}, Size{2160, 1080}}) {
        Game game{SceneManager::OnPlayArea, {.size = size}};
        game.wait(1.5);
        EXPECT_NEAR(windowBox(game.sprite("latest_phone_6.png")).size.height, size.height, 2);
        game.tap("icon_kiwi.png");
        EXPECT_TRUE(game.shows("kiwi.png"));
    }
}

}  // namespace
}  // namespace tamblo
