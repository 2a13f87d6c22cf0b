// School objects: among seven things, the child taps the three that belong in school.
#pragma once

#include "activities/world_around_me/around_me_activity.h"

namespace tamblo {

class Choose_Only_School_Ojbect final : public AroundMeActivity {
private:
    void setUp() override;
    void addObjects(Sprite& frame);
    void scatterObjects();
    void drawSchoolObjects();
    void drawOtherObjects();

    void onTap() override;
    void found(Sprite& object);
    void celebrateIfAllFound();
    // Clears the round away and deals the next.
    void dealNextRound();

    // The school objects come first.
    std::vector<Sprite*> objects;
    // Whether each object has been tapped this round, and so takes no more taps.
    std::vector<bool> tappedObjects;
    int foundCount = 0;
    bool celebrating = false;
    NoRepeatPick spots{7};
    NoRepeatPick schoolPictures{15};
    NoRepeatPick otherPictures{15};
};

}  // namespace tamblo
