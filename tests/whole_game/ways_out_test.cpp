// Every screen with a way back leaves by its button, which is heard, and by the Back key, which is
// not, and each asks the host for what that screen asks for on the way.
#include "activities/music/instrument_choice.h"
#include "tests/activities/learning/number_fishing_player.h"
#include "tests/activities/puzzles/jigsaw_player.h"

namespace tamblo {
namespace {

const std::string kMainMusic = "music play MainSound.mp3 loop";
const std::string kHub = "scene LevelScreenScrollView";
const Texts kToInstrumentMenu{"music resume", "host BannerHide",
                              "scene Music_Intrument_LevelScreen"};

struct WayOut {
    const char* name;
    // Comes to the screen as a child would, and readies it for the button.
    void (*arrive)(Game&);
    const char* button;
    Texts byButton;
    // Comes to it again, and readies it for the key.
    void (*arriveAgain)(Game&);
    Texts byKey;
    // How long to listen after each, for anything that the screen left behind.
    double linger = 0;
    // What else must hold once the button has led away.
    void (*afterButton)(Game&) = nullptr;
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

template <auto navigate>
void open(Game& game) {
    game.open(navigate);
}

void openFirstSixPieceJigsaw(Game& game) { openJigsaw(game, 6, 1); }

const WayOut kWaysOut[] = {
    {.name = "NumberBalloons",
     .arrive =
         [](Game& game) {
             game.tap("Level_Screen_icon_4.png");
             ASSERT_EQ(game.sceneName(), "Tapping_Number");
         },
     .button = "Level_Screennext_button.png",
     .byButton = kHomeByButtonAfterInterstitial,
     .arriveAgain = open<SceneManager::OnTapping_Number>,
     .byKey = kHomeAfterInterstitial},
    {.name = "LetterBalloons",
     .arrive =
         [](Game& game) {
             game.forgetEvents();
             game.tap("Level_Screen_icon_6.png");
             EXPECT_THAT(game.takeEvents(), ElementsAre("effect LevelIcon.mp3", "music stop",
                                                        "host BannerHide", "scene Tapping_Object"));
         },
     .button = "Level_Screennext_button.png",
     .byButton = {"effect next.mp3", "host IntertialCall", "host BannerHide", kMainMusic, kHub},
     .arriveAgain = open<SceneManager::OnTapping_Object>,
     // The hub starts the music, and so does the key after it.
     .byKey = {"host IntertialCall", "host BannerHide", kMainMusic, kMainMusic, kHub}},
    {.name = "AlphabetBook",
     .arrive =
         [](Game& game) {
             game.wait(3);
             game.tap("Level_Screen_icon_7.png");
             ASSERT_EQ(game.sceneName(), "Learn_Part1");
             game.wait(3);
         },
     .button = "Level_Screennext_button.png",
     .byButton = {"effects stop", "effect next.mp3", "host IntertialCall", "host BannerHide",
                  kMainMusic, kHub},
     // At once, while the page is still coming in.
     .arriveAgain = open<SceneManager::OnLearn_Part1>,
     .byKey = kHomeAfterInterstitial},
    {.name = "NumberFishing",
     .arrive = open<SceneManager::OnHungry_Cat>,
     .button = "Level_Screennext_button.png",
     .byButton = kHomeByButtonAfterInterstitial,
     // With a fish on the hook, whose way to the cat ends with the screen.
     .arriveAgain =
         [](Game& game) {
             game.open(SceneManager::OnHungry_Cat);
             hookAskedFish(game);
         },
     .byKey = {"host BannerHide", kMainMusic, "host IntertialCall", kHub},
     .linger = 3},
    {.name = "Parachutes",
     // The button works once the parachutes have landed, and the key while they fall.
     .arrive =
         [](Game& game) {
             game.open(SceneManager::OnParashoot);
             game.wait(3.45);
         },
     .button = "Level_Screennext_button.png",
     .byButton = {"effects stop", "effect next.mp3", "host IntertialCall", "host BannerHide",
                  kMainMusic, kHub},
     .arriveAgain = open<SceneManager::OnParashoot>,
     .byKey = kHomeAfterInterstitial},
    {.name = "ColouringBook",
     .arrive = open<SceneManager::OnPlayArea_Fruit>,
     .button = "Coloring_Screen_home_button.png",
     // Only the key asks for an interstitial. The button hides the banner once more, itself.
     .byButton = {"effect next.mp3", "host BannerHide", kMainMusic, "host BannerHide", kHub},
     .arriveAgain = open<SceneManager::OnPlayArea_Fruit>,
     .byKey = {"host IntertialCall", "host BannerHide", kMainMusic, kHub}},
    {.name = "Jigsaw",
     // During the celebration, which ends with the screen.
     .arrive =
         [](Game& game) {
             openFirstSixPieceJigsaw(game);
             for (const std::string& picture : looseJigsawPieces(game))
                 placeJigsawPiece(game, picture);
         },
     .button = "Level_Screennext_button.png",
     .byButton = {"effect next.mp3", "scene Cnt_ChooseBunch"},
     .arriveAgain = openFirstSixPieceJigsaw,
     .byKey = {"scene Cnt_ChooseBunch"},
     .linger = 4,
     .afterButton = [](Game&) { EXPECT_EQ(Level_Index, 1) << "The next puzzle came"; }},
    {.name = "JigsawChooser",
     .arrive = enterJigsawChooserFromHub,
     .button = "Level_Screennext_button.png",
     .byButton = {"effect next.mp3", "host BannerHide", kMainMusic, kHub},
     .arriveAgain = enterJigsawChooserFromHub,
     .byKey = {"host BannerHide", kMainMusic, kHub}},
    {.name = "InstrumentMenu",
     .arrive = open<SceneManager::OnMusic_Intrument_LevelScreen>,
     .button = "Level_Screennext_button.png",
     .byButton = {"effects stop", "effect next.mp3", "host BannerHide", kMainMusic, kHub},
     .arriveAgain = open<SceneManager::OnMusic_Intrument_LevelScreen>,
     .byKey = {"host BannerHide", kMainMusic, kHub}},
    {.name = "InstrumentPlayer",
     .arrive =
         [](Game& game) {
             Music_Index = kTrumpet;
             game.open(SceneManager::OnMusic_Intrument);
         },
     .button = "Level_Screennext_button.png",
     .byButton =
         [] {
             Texts events{"effects stop", "effect MenuOpen.mp3"};
             events.insert(events.end(), kToInstrumentMenu.begin(), kToInstrumentMenu.end());
             return events;
         }(),
     // The key works even while a button holds touch off.
     .arriveAgain =
         [](Game& game) {
             game.open(SceneManager::OnMusic_Intrument);
             game.tap("*_button_1.png");
         },
     .byKey = kToInstrumentMenu},
};

class WaysOut : public testing::TestWithParam<WayOut> {};

INSTANTIATE_TEST_SUITE_P(Each, WaysOut, testing::ValuesIn(kWaysOut),
                         testing::PrintToStringParamName());

TEST_P(WaysOut, AreTheButtonHeardAndTheKeyUnheard) {
    const WayOut& way = GetParam();
    Game game;
    way.arrive(game);
    game.forgetEvents();
    game.tap(way.button);
    game.wait(way.linger);
    EXPECT_EQ(game.takeEvents(), way.byButton) << "by the button";
    if (way.afterButton) way.afterButton(game);

    way.arriveAgain(game);
    game.forgetEvents();
    game.back();
    game.wait(way.linger);
    EXPECT_EQ(game.takeEvents(), way.byKey) << "by the key";
}

}  // namespace
}  // namespace tamblo
