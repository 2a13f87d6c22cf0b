// The body builder: the child drags seven parts of the body from their icons onto a silhouette.
#pragma once

#include "activities/world_around_me/around_me_activity.h"
#include "common/drag.h"

namespace tamblo {

class BodyPartScene final : public AroundMeActivity {
public:
    BodyPartScene();

private:
    struct Plan;
    struct Part {
        const Plan* plan;
        Sprite* icon;
        Sprite* dragged;
        // On the silhouette, and hidden until the part has arrived there.
        Sprite* placed;
        bool isPlaced = false;
    };
    static const Plan kPlans[];

    void setUp() override;
    Sprite* addFigure(const std::string& picture, int z);
    Part addPart(const Plan& plan);
    // Known by a width or a height of the 4:3 tablets. There everything stands a little higher.
    bool isTablet() const;
    // Where an icon's design point lies in the window.
    Vec2 besideFigure(Vec2 design) const;
    void growFigures();

    void onTap() override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchesCancelled(const Touch& touch) override { onTouchesEnded(touch); }
    void pickUp(Part& part);
    void place(Part& part);
    void celebrateIfBuilt();

    Sprite* fullBody = nullptr;
    Sprite* silhouette = nullptr;
    std::vector<Part> parts;
    // The part follows the finger on the screen, and its marker on the silhouette.
    Drag<Part*> drag;
};

}  // namespace tamblo
