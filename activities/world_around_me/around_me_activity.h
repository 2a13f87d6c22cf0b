// What the eight activities of the world around me share: the way back to their menu, the praise,
// the lettering, and the tick and the cross.
#pragma once

#include "common/activity_scene.h"

namespace tamblo {

class AroundMeActivity : public ActivityScene {
protected:
    explicit AroundMeActivity(PraiseCycle praise = PraiseCycle::startingAnywhere())
        : praiseCycle(praise) {}

    // A touch that began anywhere but on the back button.
    virtual void onTap() = 0;

    void sayPraise() { praiseCycle.sayNext(); }
    // Says what the game asks for, once the first pictures begin to appear.
    void announce(const std::string& voice) { runAction(sequence(delay(0.45f), sound(voice))); }

    static std::shared_ptr<Label> makeLabel(std::string text, Color color, int size = 43);
    static void addTick(Node& picture);
    // Shakes the picture too, and then runs `afterwards` on it.
    void crossOut(Node& picture, const Action& afterwards = delay(0));

private:
    void handleTap() final;
    void onBackKey() final;

    PraiseCycle praiseCycle;
};

}  // namespace tamblo
