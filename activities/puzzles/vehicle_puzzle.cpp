/*
 * Runs the garage puzzle: a lift brings up a vehicle's silhouette, the child drags parts onto it
 * from a tray, and the complete vehicle drives off to make room for the next. A tap picks up a
 * part as a copy, and the end of the touch either fills a place or sends the part back. The tray
 * offers parts in batches of three, and the last batch leads through celebrate and driveVehicleOff
 * to openNextVehicle. Parts are numbered from 1, while the lists of sprites and flags count from
 * 0. A part and the place it fills are tracked apart, since parts of a group can swap places.
 */
#include "activities/puzzles/vehicle_puzzle.h"

#include <algorithm>
#include <functional>

#include "activities/puzzles/vehicle_drive_off.h"
#include "app/navigation.h"

namespace tamblo {
namespace {

struct TraySlot {
    Vec2 inTray;
    // Where a picked part first shows, in the silhouette's coordinates.
    Vec2 dragStartPoint;
};
constexpr int kBatchSize = 3;
constexpr TraySlot kTraySlots[kBatchSize] = {
    {{130, 515}, {800, 373}},
    {{130, 320}, {800, 183}},
    {{130, 125}, {800, -7}},
};

// Batches use the same three slots in turn: part 5 gives (5 - 1) % 3 = 1, the middle one.
constexpr const TraySlot& traySlotOf(int part) { return kTraySlots[(part - 1) % kBatchSize]; }

constexpr Vec2 kLiftDown{494, 123};
constexpr Vec2 kLiftTravel{0, 20};
constexpr int kDraggedZ = 5;
constexpr int kHintZ = 10;

// Lift and vehicle both use this, so they start together and arrive together after 1.5 seconds.
Action riseTo(Vec2 position) { return sequence(delay(0.5f), moveTo(1, position)); }

}  // namespace

void VehiclePuzzleScreen::setUp() {
    burstStyle.lifetime = 2;
    addBackground("Vehicle_Puzzle_vehicle_puzzle_bg.png");
    addBackButton();

    partsTray = placeSprite("Vehicle_Puzzle_vehicle_puzzle_panel.png", {1035, 322});
    partsTray->setOpacity(155);
    partsTray->setColor(kBlack);
    placeSprite("Vehicle_Puzzle_suppoter_crane_back.png", {497, 151});
    liftTop = placeSprite("Vehicle_Puzzle_suppoter_crane_top.png", kLiftDown);

    carryWith(drag);
    // Needs the tray and the lift's top, which it fills and moves.
    bringVehicleUp();
    restartMainMusicIfWanted();
}

void VehiclePuzzleScreen::bringVehicleUp() {
    // No part can be picked up while the vehicle rises. Touch comes back at the end of the lift's
    // sequence.
    setTouchEnabled(false);
    liftTop->runAction(sequence(riseTo(inWindow(kLiftDown + kLiftTravel)),
                                call([this] { showHint(); }), touchOn()));
    // Starts lower by the lift's travel, so that both cover the same distance.
    silhouette = placeSprite(vehicle.silhouette, vehicle.rest - kLiftTravel);
    silhouette->runAction(riseTo(inWindow(vehicle.rest)));
    // In order of number, because addPart appends and a part is later found by its position in the
    // lists.
    for (int part = 1; part <= partCount(); ++part) addPart(part);
    placedParts.assign(trayParts.size(), false);
    filledPlaces.assign(partTargets.size(), false);
    partsOffered = std::min(kBatchSize, partCount());
}

void VehiclePuzzleScreen::addPart(int part) {
    const VehiclePart& row = partNumbered(part);

    Sprite* waiting = partsTray->addSprite(row.picture, traySlotOf(part).inTray);
    waiting->setScale(row.trayScale);
    waiting->setRotation(row.trayRotation);
    // Later batches sit hidden in the same slots until showBatch brings them out.
    waiting->setVisible(part <= kBatchSize);
    trayParts.push_back(waiting);

    // The place is a child of the silhouette, hidden until it is filled. Even so, a drop is tested
    // against it, at its free scale.
    Sprite* place = silhouette->addSprite(row.targetPicture ? row.targetPicture : row.picture,
                                          row.target, row.z);
    place->setAnchor(row.anchor);
    place->setScale(row.freeScale);
    place->setVisible(false);
    partTargets.push_back(place);
}

// A hand shows the first part's way for as long as that part waits in the tray.
void VehiclePuzzleScreen::showHint() {
    if (!isWaiting(1)) return;
    // The old ghost was only hidden by stopHint, so it goes before a new one takes its pointer.
    if (hintGhost) hintGhost->removeFromParent();

    const Vec2 start = traySlotOf(1).dragStartPoint;
    hintGhost = silhouette->addSprite(trayPart(1)->picture(), start, kHintZ);
    hintGhost->setOpacity(200);
    hintGhost->addSprite("Hand1_1.png", hintGhost->contentSize().centre());
    // The ghost jumps back to the start while it is hidden. One round takes 1.66 seconds.
    hintGhost->runAction(
        repeatForever(sequence(show(), moveTo(0.85f, partTarget(1)->position()), delay(0.15f),
                               hide(), moveTo(0.01f, start), delay(0.65f))));
}

void VehiclePuzzleScreen::handleTap() {
    if (isBackButtonTouched()) {
        restartMainMusicIfWanted();
        interruptWith("next.mp3");
        goToHubThenInterstitial();
        return;
    }
    // A second finger can't take another part while one is in hand.
    if (drag.isHolding()) return;
    for (int part = 1; part <= partCount(); ++part) {
        if (isWaiting(part) && isTouched(trayPart(part))) return pickUp(part);
    }
}

bool VehiclePuzzleScreen::isWaiting(int part) const {
    const bool isInHand = drag.isHolding() && drag.item() == part;
    // The offer is checked first: parts of later batches have sprites too, but can't be touched
    // yet.
    return part <= partsOffered && !placedParts[part - 1] && !isInHand;
}

void VehiclePuzzleScreen::stopHint() {
    if (!hintGhost) return;
    hintGhost->stopAllActions();
    hintGhost->setVisible(false);
}

void VehiclePuzzleScreen::pickUp(int part) {
    stopHint();
    playSound("part_put_sound.mp3");
    trayPart(part)->setVisible(false);
    const Vec2 start = traySlotOf(part).dragStartPoint;
    // The copy is a child of the silhouette, like the places, so the two share coordinates.
    drag.take(touchFinger, part,
              silhouette->addSprite(trayPart(part)->picture(), start, kDraggedZ));
}

void VehiclePuzzleScreen::onTouchesMoved(const Touch& touch) { drag.follow(touch); }

void VehiclePuzzleScreen::onTouchesEnded(const Touch& touch) {
    if (!drag.isHeldBy(touch)) return;
    // Has to come before letGo, which ends the hold that the test relies on.
    const int place = placeForDraggedPart();
    if (place == kNoPart) return sendBack();

    const int picked = letGo();
    playSound("puzzle_intersect.mp3");
    partTarget(place)->setVisible(true);
    partTarget(place)->setScale(partNumbered(place).filledScale);
    // The two numbers can differ. If 4 and 5 are in one group and part 5 lands on place 4, then
    // place 4 is filled and part 5 has left the tray.
    filledPlaces[place - 1] = true;
    placedParts[picked - 1] = true;
    moveOnIfBatchPlaced();
}

// A touch that the platform gives up is a miss, wherever the part is.
void VehiclePuzzleScreen::onTouchesCancelled(const Touch& touch) {
    if (drag.isHeldBy(touch)) sendBack();
}

// The copy goes, whether the part is placed or back in the tray.
int VehiclePuzzleScreen::letGo() {
    drag.picture()->removeFromParent();
    return drag.letGo();
}

void VehiclePuzzleScreen::sendBack() {
    // The part must be out of the hand before showHint, or part 1 would not count as waiting and
    // its hint would stay away.
    trayPart(letGo())->setVisible(true);
    showHint();
}

int VehiclePuzzleScreen::placeForDraggedPart() const {
    const int part = drag.item();
    const bool isInGroup = std::ranges::count(vehicle.partGroup, part) > 0;
    // A part of the group may take a free place of that group, tried in the listed order. Other
    // parts have just their own.
    for (int place : isInGroup ? vehicle.partGroup : std::vector{part}) {
        if (!filledPlaces[place - 1] && drag.reaches(*partTarget(place))) return place;
    }
    return kNoPart;
}

void VehiclePuzzleScreen::moveOnIfBatchPlaced() {
    showHint();
    // Looks at the parts, not the places: a batch is done when its parts have left the tray,
    // wherever in the group they went.
    if (isFinished ||
        !std::all_of(placedParts.begin(), placedParts.begin() + partsOffered, std::identity{}))
        return;

    if (partsOffered < partCount()) {
        // Uses the old count, so it comes before the update. With 8 parts the offer grows from 3
        // to 6 to 8, and the last batch starts at 7 and has two parts.
        showBatch(partsOffered + 1);
        partsOffered = std::min(partsOffered + kBatchSize, partCount());
    } else {
        isFinished = true;
        celebrate();
    }
}

void VehiclePuzzleScreen::showBatch(int first) {
    for (int part = first; part < first + kBatchSize && part <= partCount(); ++part) {
        trayPart(part)->setScale(0);
        trayPart(part)->runAction(sequence(show(), scaleTo(0.15f, partNumbered(part).trayScale)));
    }
}

void VehiclePuzzleScreen::celebrate() {
    // Other vehicles keep the silhouette until driveVehicleOff, 1.5 seconds later.
    if (vehicle.losesSilhouetteAtOnce) silhouette->setOpacity(0);
    playSound(kCheer);
    burstAt(silhouette->position(), "star2.plist");
    partTarget(1)->runAction(sequence(delay(1.5f), call([this] { driveVehicleOff(); })));
}

void VehiclePuzzleScreen::driveVehicleOff() {
    partsTray->setVisible(false);
    // Takes as long as the vehicle's sink in driveOff, so the two go down together.
    liftTop->runAction(moveTo(kSinkSeconds, inWindow(kLiftDown)));
    // From here the placed parts alone make up the vehicle.
    silhouette->setOpacity(0);
    driveOff(*this, vehicle.number, *silhouette, partTargets, call([this] { openNextVehicle(); }));
}

void VehiclePuzzleScreen::openNextVehicle() {
    PuzzleVehicle_Index = vehicle.next;
    SceneManager::OnVehiclePuzzleScreen();
}

void VehiclePuzzleScreen::onBackKey() {
    goToHubThenInterstitial();
    restartMainMusicIfWanted();
}

}  // namespace tamblo
