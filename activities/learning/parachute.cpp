/*
 * Moves one parachute down and up its column, swaying as it goes, and swaps the pictures that it
 * carries. A fall picks the column and the flight up reuses it, so a parachute has to fall before
 * it flies up. Both go through one glide, which takes the wait and the first swing from the column
 * table.
 */
#include "activities/learning/parachute.h"

namespace tamblo {
namespace {

constexpr Vec2 kSeat{110, 83};
// How far above its landing spot a parachute starts.
constexpr Vec2 kParachuteRise{0, 750};

struct Column {
    Vec2 landing;
    float wait, firstSwing;
};
constexpr Column kColumnTable[Parachute::kColumns] = {
    {{190, 613}, 0, -5},
    {{446, 633}, 0.2f, 5},
    {{699, 595}, 0.4f, -5},
    {{955, 633}, 0.1f, 5},
};

// Six turns of half a second take 3 seconds, as long as the move in glide, so the parachute is
// upright again when it arrives.
Action swaying(float degrees) {
    const Action out = rotateTo(0.5f, degrees);
    const Action back = rotateTo(0.5f, -degrees);
    return sequence(out, back, out, back, out, rotateTo(0.5f, 0));
}

}  // namespace

Parachute::Parachute(const ActivityScene& scene)
    : Sprite("New_perachut.png"),
      owner(scene),
      shape(addSprite("Prsht_shape_1.png", kSeat, 2)),
      passenger(addSprite("Prsht_obj_1.png", kSeat, 3)) {
    // With the anchor at its top centre, the parachute swings from there, and its position is that
    // of its top edge.
    setAnchor({0.5f, 1});
    setScale(scene.scaleMin);
    setOccupied(false);
}

void Parachute::carryOutlineOf(int object) {
    outlinedObject = object;
    shape->setPicture(numbered("Prsht_shape_%d.png", object));
    passenger->setPicture(numbered("Prsht_obj_%d.png", object));
}

void Parachute::setOccupied(bool occupied) {
    isOccupied = occupied;
    passenger->setVisible(occupied);
}

void Parachute::fall(int column, const Action& afterwards) {
    currentColumn = column;
    const Vec2 landing = kColumnTable[currentColumn].landing;
    // In column 0 the fall starts at {190, 1363} and ends at {190, 613}.
    glide(landing + kParachuteRise, landing, afterwards);
}

void Parachute::flyUp(const Action& afterwards) {
    const Vec2 landing = kColumnTable[currentColumn].landing;
    glide(landing, landing + kParachuteRise, afterwards);
}

void Parachute::glide(Vec2 from, Vec2 to, const Action& afterwards) {
    // A round begins while the slower columns are still on their way up. Left running, that move
    // would pull the parachute out of its new column.
    stopAllActions();
    const Column& column = kColumnTable[currentColumn];
    setPosition(owner.inWindowCentred(from));
    runAction(sequence(delay(column.wait),
                       spawn(swaying(column.firstSwing), moveTo(3, owner.inWindowCentred(to))),
                       afterwards));
}

}  // namespace tamblo
