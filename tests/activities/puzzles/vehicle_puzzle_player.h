// Plays the vehicle puzzle by trial, as a child who knows none of the vehicles would.
#pragma once

#include "tests/support/game.h"

namespace tamblo {

inline constexpr const char* kVehicleTray = "Vehicle_Puzzle_vehicle_puzzle_panel.png";
inline constexpr float kRiseSeconds = 1.55f;

// Opens that vehicle, and waits until the lift has risen and touch is on.
inline void openVehicle(Game& game, int number) {
    PuzzleVehicle_Index = number;
    game.open(SceneManager::OnVehiclePuzzleScreen);
    game.wait(kRiseSeconds);
    game.forgetEvents();
}

// Where the tray's places lie in the window, from the top.
inline Vec2 shelf(int fromTop) { return {1035, 517 - 195 * static_cast<float>(fromTop)}; }

// The parts that can be seen in the tray.
inline std::vector<const Sprite*> waitingVehicleParts(const Game& game) {
    std::vector<const Sprite*> parts = game.sprites();
    std::erase_if(parts, [](const Sprite* part) {
        const auto* parent = dynamic_cast<const Sprite*>(part->parent());
        return !parent || parent->picture() != kVehicleTray;
    });
    return parts;
}

// What waits in the tray, by picture.
inline Texts tray(const Game& game) {
    Texts pictures;
    for (const Sprite* part : waitingVehicleParts(game)) pictures.push_back(part->picture());
    return pictures;
}

// Tries a waiting part all over the window until it stays.
inline bool placeVehiclePart(Game& game, const Sprite& part) {
    constexpr float kSteps = 20;
    const Size window = director().winSize();
    for (float row = 1; row < kSteps; ++row) {
        for (float column = 1; column < kSteps; ++column) {
            const Vec2 point{window.width * column / kSteps, window.height * row / kSteps};
            game.down(windowBox(part).centre());
            game.move(point);
            game.up(point);
            if (!part.isVisible()) return true;
        }
    }
    return false;
}

// Places every part that is left, and stops in the frame after the last drop.
inline void assembleVehicle(Game& game) {
    while (!waitingVehicleParts(game).empty()) {
        const Sprite& part = *waitingVehicleParts(game).front();
        ASSERT_TRUE(placeVehiclePart(game, part)) << part.picture() << " fits nowhere";
        // Unless the stars are out, the next batch may be growing in.
        if (game.particles().empty()) game.wait(0.2f);
    }
}

// Plays on until the next vehicle has come.
inline void finishVehicleRound(Game& game) {
    const int vehicle = PuzzleVehicle_Index;
    const auto waitForNext = [&](float seconds) {
        const double end = game.time() + seconds;
        while (PuzzleVehicle_Index == vehicle && game.time() < end) game.runFrame();
        return PuzzleVehicle_Index != vehicle;
    };
    // The lift may still be rising, or the vehicle already leaving.
    if (!waitForNext(1.6f)) {
        // A tap on the floor lets go of any part that is still held.
        game.tap(Vec2{1, 1});
        if (!waitForNext(0.2f)) assembleVehicle(game);
    }
    EXPECT_TRUE(waitForNext(7.5f)) << "The vehicle never drove off";
    game.runFrame();
}

}  // namespace tamblo
