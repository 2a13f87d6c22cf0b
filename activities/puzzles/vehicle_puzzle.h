// The vehicle puzzle. A silhouette rises on the garage lift, and the child drags its parts onto it
// from a tray that offers three at a time. The finished vehicle drives off and the next follows.
#pragma once

#include "activities/puzzles/vehicles.h"
#include "app/globals.h"
#include "common/activity_scene.h"
#include "common/drag.h"

namespace tamblo {

class VehiclePuzzleScreen : public ActivityScene {
private:
    static constexpr int kNoPart = -1;

    void setUp() override;
    void handleTap() override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchesCancelled(const Touch& touch) override;
    void onBackKey() override;

    void bringVehicleUp();
    void addPart(int part);
    void showHint();
    void stopHint();
    void pickUp(int part);
    // The free place that takes the dragged part where it now is, or kNoPart.
    int placeForDraggedPart() const;
    // Ends the drag and takes its copy away. Gives the part's number.
    int letGo();
    // Brings the dragged part back to the tray.
    void sendBack();
    void moveOnIfBatchPlaced();
    void showBatch(int first);
    void celebrate();
    void driveVehicleOff();
    void openNextVehicle();

    // Parts are numbered from 1.
    int partCount() const { return static_cast<int>(vehicle.parts.size()); }
    const VehiclePart& partNumbered(int part) const { return vehicle.parts[part - 1]; }
    Sprite* trayPart(int part) const { return trayParts[part - 1]; }
    Sprite* partTarget(int part) const { return partTargets[part - 1]; }
    // In the tray and free to be picked up: its batch has come, and it is neither placed nor in
    // hand.
    bool isWaiting(int part) const;

    const Vehicle& vehicle = vehicleNumbered(PuzzleVehicle_Index);
    Sprite* partsTray = nullptr;
    Sprite* liftTop = nullptr;
    Sprite* silhouette = nullptr;
    std::vector<Sprite*> trayParts;
    // Whether each tray part has found a place, which need not be its own.
    std::vector<bool> placedParts;
    // The parts that have come to the tray so far. The next batch comes once all are placed.
    int partsOffered = 0;
    bool isFinished = false;
    // Hidden while its place is free; shown, it is the placed part.
    std::vector<Sprite*> partTargets;
    // Whether each place has taken a part, which need not be its own.
    std::vector<bool> filledPlaces;
    // The child drags a copy of a tray part, by its number. The copy's own box is judged.
    Drag<int> drag;
    // Null until the lift has risen.
    Sprite* hintGhost = nullptr;
};

}  // namespace tamblo
