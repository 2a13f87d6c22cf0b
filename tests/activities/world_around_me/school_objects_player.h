// Plays the school objects.
#pragma once

#include "tests/activities/world_around_me/playing.h"

namespace tamblo {
namespace around_me {

inline bool belongsInSchool(const std::string& picture) { return numberIn(picture) <= 15; }

inline Texts schoolObjects(const Game& game) {
    Texts objects = game.pictures("ga_obj_*");
    std::erase_if(objects, std::not_fn(belongsInSchool));
    return objects;
}

}  // namespace around_me

// Ends with the next round ready to play.
inline void finishSchoolObjectsRound(Game& game) {
    around_me::calmDown(game);
    for (const std::string& object : around_me::schoolObjects(game)) game.tap(object);
    game.wait(1.1);
    ASSERT_THAT(game.particles(), Contains("ribbon_fall.plist"));
    game.wait(4.5);
    ASSERT_FALSE(game.shows(around_me::kTick));
}

}  // namespace tamblo
