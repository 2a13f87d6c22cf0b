// One parachute of the parachute game. It carries an animal's outline down one of four columns,
// takes that animal on board, and carries it up again.
#pragma once

#include "common/activity_scene.h"

namespace tamblo {

class Parachute final : public Sprite {
public:
    static constexpr int kColumns = 4;

    // The scene gives it its measures.
    explicit Parachute(const ActivityScene& scene);

    // The animal, 1 to 8, whose outline it carries.
    int object() const { return outlinedObject; }
    void carryOutlineOf(int object);
    bool accepts(int object) const { return object == outlinedObject && !isOccupied; }
    void setOccupied(bool occupied);

    // Columns count from 0 at the left.
    int column() const { return currentColumn; }
    void fall(int column, const Action& afterwards);
    void flyUp(const Action& afterwards);

private:
    void glide(Vec2 from, Vec2 to, const Action& afterwards);

    const ActivityScene& owner;
    Sprite* shape;
    Sprite* passenger;
    int outlinedObject = 0;
    // Once its animal is on board, until the next round.
    bool isOccupied = false;
    int currentColumn = 0;
};

}  // namespace tamblo
