// Every screen under a toddler's hands. To try other luck: TAMBLO_SEED=7 build/tests/tamblo-tests
#include <random>

#include "tests/activities/balloons/balloons_player.h"
#include "tests/activities/learning/alphabet_book_player.h"
#include "tests/activities/learning/number_fishing_player.h"
#include "tests/activities/learning/parachute_game_player.h"
#include "tests/activities/puzzles/jigsaw_player.h"
#include "tests/activities/puzzles/vehicle_puzzle_player.h"
#include "tests/activities/world_around_me/animal_partners_player.h"
#include "tests/activities/world_around_me/body_builder_player.h"
#include "tests/activities/world_around_me/line_game_player.h"
#include "tests/activities/world_around_me/school_objects_player.h"
#include "tests/activities/world_around_me/tap_quiz_player.h"
#include "tools/screens.h"

namespace tamblo {
namespace {

constexpr int kEvents = 5000;
constexpr Size kWindows[] = {{1136, 640}, {1024, 768}, {2160, 1080}};

// Plays a whole round on the screens that have one to finish. `isOnBackButton` reads the keys too,
// so adding a screen here also keeps the toddler off its back button in the second half.
const std::map<std::string_view, void (*)(Game&)> kRoundFinishers = {
    {"world_around_me_wild_animal", finishAnimalPartnersRound},
    {"BodyPartScene", finishBodyBuilderRound},
    {"Choose_Only_School_Ojbect", finishSchoolObjectsRound},
    {"world_around_me_Animal_Child", finishLineGameRound},
    {"world_around_me_BodyPart", finishLineGameRound},
    {"world_around_me_helper", finishLineGameRound},
    {"world_around_me_DangerObj", finishTapQuizRound},
    {"world_around_me_Monsoon", finishTapQuizRound},
    {"Tapping_Number", finishNumberBalloonsRound},
    {"Tapping_Object", finishLetterBalloonsRound},
    {"Puzzle_4_6_Screen", finishJigsawRound},
    {"VehiclePuzzleScreen", finishVehicleRound},
    {"Learn_Part1", finishAlphabetBookRound},
    {"Hungry_Cat", finishFishingRound},
    {"Parashoot", finishParachuteRound},
};

// Plays one screen with weighted random touches, pauses and trips to the background. Every choice
// is drawn from `luck_`, so the same seed makes the same choices as long as the game answers
// alike. The game and the screen are held by reference and must outlive this object.
class Toddler {
public:
    Toddler(Game& game, const NamedScreen& screen, std::uint32_t seed)
        : game_(game), screen_(screen), luck_(seed) {}

    // At first she leaves as she likes and is brought back. Then she keeps off the back button and
    // key, so that what she does to one round piles up.
    void play() {
        enter();
        for (int event = 0; event < kEvents; ++event) {
            // True for events 0 to 2499 of 5000.
            mayLeave_ = event < kEvents / 2;
            act();
            // Whatever led to another screen, this one is opened again before the next event.
            if (game_.sceneName() != screen_.name) enter();
            // Draws after events 999, 1999 and so on, five times in all.
            if (event % 1000 == 999) director().draw();
        }
        while (!fingers_.empty()) lift(fingers_.begin()->first, TouchPhase::Ended);
        // Lifting the last fingers may itself have led away, and the round finisher needs this
        // screen open.
        if (game_.sceneName() != screen_.name) enter();
    }

private:
    // Gives 0 to `count` - 1, so `count` must be at least 1.
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(luck_); }

    // With whatever other activities may have left in the globals.
    void enter() {
        // One time in four any value from 0 to 50, otherwise 1 to 9. The globals are set before
        // the screen opens, so that it finds them from the start. Fingers that are down stay down
        // in `fingers_`, so the new screen may get moves and lifts of touches that began on the
        // old one.
        Level_Index = below(4) == 0 ? below(51) : 1 + below(9);
        Music_Index = kInstruments[below(std::ssize(kInstruments))];
        Puzzle_Index = below(2) == 0 ? 4 : 6;
        Puzzle_4_6_Back = below(2);
        PuzzleVehicle_Index = 1 + below(10);
        game_.open(screen_.open);
    }

    void act() {
        // Out of 100 rolls, 84 touch, 8 run a single long frame of 0.1 to 3 seconds, 5 wait for
        // 0.1 to 0.8 seconds and 2 visit the background. The last one presses the back key, but
        // only a quarter of the time and only while she may leave.
        const int roll = below(100);
        if (roll < 84) return touch(below(4) == 0 ? 1 + below(3) : 0);
        if (roll < 92) return game_.runFrame(0.1 * (1 + below(30)));
        if (roll < 97) return game_.wait(0.1 * (1 + below(8)));
        if (roll < 99) return visitBackground();
        if (mayLeave_ && below(4) == 0) game_.back();
    }

    void touch(int finger) {
        if (!fingers_.contains(finger)) {
            const Vec2 point = somewhere();
            // A landing on the back button that is held back is not recorded, so the finger stays
            // up.
            if (mayLeave_ || !isOnBackButton(point)) send(TouchPhase::Began, finger, point);
            return;
        }
        // Out of 20 rolls, 6 jump elsewhere, 4 wobble by up to 20 units along each axis, 9 lift
        // and 1 cancels.
        const int roll = below(20);
        const Vec2 wobble{static_cast<float>(below(41) - 20), static_cast<float>(below(41) - 20)};
        if (roll < 6) return send(TouchPhase::Moved, finger, somewhere());
        if (roll < 10) return send(TouchPhase::Moved, finger, fingers_[finger] + wobble);
        lift(finger, roll < 19 ? TouchPhase::Ended : TouchPhase::Cancelled);
    }

    // Some events share a frame with the next.
    void send(TouchPhase phase, int finger, Vec2 point) {
        fingers_[finger] = point;
        const Finger touching{finger, point};
        director().input().dispatchTouches(phase, {&touching, 1});
        // Three times in four a frame follows the event. While the director refuses input one
        // always does, so that time moves on and the events are not all spent on a closed door.
        if (below(4) > 0 || !director().acceptsInput()) game_.runFrame();
    }

    void lift(int finger, TouchPhase how) {
        send(how, finger, fingers_[finger]);
        // This must come after `send`, which writes the finger into the map again.
        fingers_.erase(finger);
    }

    void visitBackground() {
        game_.setInBackground(true);
        // Going to the background gives up the touches, so the fingers are forgotten without being
        // lifted. They can only land anew.
        fingers_.clear();
        game_.runFrame(60);
        game_.setInBackground(false);
    }

    // Mostly on a picture, or else anywhere, even a little outside the window.
    Vec2 somewhere() {
        const Size window = director().winSize();
        const std::vector<Vec2> pictures = pictureCentres(*director().runningScene());
        if (below(3) > 0 && !pictures.empty())
            return pictures[below(static_cast<int>(pictures.size()))];
        // The roll runs from -50 to 1049 thousandths of the side: on a width of 1136, from -56.8
        // to about 1191.7.
        const auto along = [this](float side) {
            return side * static_cast<float>(below(1100) - 50) / 1000;
        };
        return {along(window.width), along(window.height)};
    }

    // Screens without a round finisher may be left at any time, so there the answer is no. The
    // same picture flipped is not taken for the back button.
    bool isOnBackButton(Vec2 point) const {
        if (!kRoundFinishers.contains(screen_.name)) return false;
        return std::ranges::any_of(game_.sprites("Level_Screennext_button.png"),
                                   [&](const Sprite* button) {
                                       return !button->isFlippedX() && button->boxContains(point);
                                   });
    }

    Game& game_;
    const NamedScreen& screen_;
    std::mt19937 luck_;
    // The fingers that are down, each with the last point sent for it.
    std::map<int, Vec2> fingers_;
    bool mayLeave_ = true;
};

class ToddlersHands : public testing::TestWithParam<NamedScreen> {};

TEST_P(ToddlersHands, BreakNothingAndLeaveTheRoundPlayable) {
    const NamedScreen& screen = GetParam();
    const char* chosen = std::getenv("TAMBLO_SEED");
    // Without the variable, or with text that is no number, the seed is 1.
    const std::uint32_t seed = parseNumber<std::uint32_t>(chosen ? chosen : "").value_or(1);
    for (const Size window : kWindows) {
        // Said beforehand, since a crash would leave no chance to.
        std::cout << "Seed " << seed << ", window " << window.width << "x" << window.height
                  << std::endl;
        Game game({.size = window, .seed = seed});
        // Adding the width gives each window its own run of luck: seed 1 becomes 1137, 1025 and
        // 2161.
        Toddler(game, screen, seed + static_cast<std::uint32_t>(window.width)).play();
        // The finisher starts from whatever state the toddler left, in the same game. Screens
        // without one only have to survive.
        if (kRoundFinishers.contains(screen.name)) kRoundFinishers.at(screen.name)(game);
    }
}

INSTANTIATE_TEST_SUITE_P(On, ToddlersHands,
                         testing::ValuesIn(allScreens().begin(), allScreens().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamblo
