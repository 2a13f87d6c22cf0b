// A game in which one picture of a few is the answer. A tap on it brings the next round; a tap on
// another crosses that one out.
#pragma once

#include "activities/world_around_me/around_me_activity.h"

namespace tamblo {

class TapQuiz : public AroundMeActivity {
protected:
    struct Choice {
        std::string picture;
        Vec2 place;  // in frame units
    };

    // Adds the frame that the pictures stand in.
    Sprite* addFrame(Vec2 design);
    // Replaces the last round's pictures with these.
    void present(const Choice& answer, const std::vector<Choice>& others, const PopInStyle& style);

private:
    // Deals a round and presents it.
    virtual void Load_Call() = 0;

    void onTap() final;
    void Completed_Call();

    Sprite* frame_ = nullptr;
    // The answer comes first.
    std::vector<Node*> pictures_;
};

}  // namespace tamblo
