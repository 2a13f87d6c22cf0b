// Every change of screen. An operation builds the new screen at once, so its opening sounds and
// host calls happen inside the call; it is shown from the next frame on, and until then the
// caller's remaining steps still run.
#pragma once

namespace tamblo {

class SceneManager {
public:
    static void OnLevelScreenScrollView();

    // World around me
    static void OnLevel_Screen_around_me();
    static void Onworld_around_me_wild_animal();
    static void OnBodyPartScene();
    static void OnChoose_Only_School_Ojbect();
    static void Onworld_around_me_Animal_Child();
    static void Onworld_around_me_BodyPart();
    static void Onworld_around_me_helper();
    static void Onworld_around_me_DangerObj();
    static void Onworld_around_me_Monsoon();

    // Balloons
    static void OnTapping_Number();
    static void OnTapping_Object();

    // Puzzles
    static void OnCnt_ChooseBunch();
    static void OnPuzzle_4_6_Screen();
    static void OnVehiclePuzzleScreen();

    // Learning games
    static void OnLearn_Part1();
    static void OnHungry_Cat();
    static void OnParashoot();

    // Music
    static void OnMusic_Intrument_LevelScreen();
    static void OnMusic_Intrument();
    static void OnOldmacDonal();
    static void OnTwinckle_LittleStar();
    static void OnJoney_Joney();

    // Creative play
    static void OnPlayArea_Fruit();
    static void OnMainMenu();
    static void OnPlayArea();
};

// Two usual ways out of an activity. They differ in whether the host is asked for its interstitial
// before the hub's own opening calls or after them.
void goToHubAfterInterstitial();
void goToHubThenInterstitial();

}  // namespace tamblo
