// The two line games of two pairs: a part of the body and what cares for it, and a worker and that
// worker's tool.
#pragma once

#include <array>

#include "activities/world_around_me/line_game.h"

namespace tamblo {

class PicturePairs : public LineGame {
protected:
    struct Plan {
        int pairCount;
        const char* leftPictures;
        const char* rightPictures;
        // In board units, the lower row first.
        std::array<Vec2, 2> leftPlaces;
        std::array<Vec2, 2> rightPlaces;
        // What each picture stands in, if anything.
        const char* frame = nullptr;
    };

    explicit PicturePairs(const Plan& plan) : gamePlan(plan), numbers(plan.pairCount) {}

    static std::shared_ptr<Label> makeHeading();
    void addPairs(Sprite& board);

private:
    Sprite* addHolder(Sprite& board, Vec2 place) const;
    void showIn(Sprite& holder, const std::string& picture) const;
    void deal() final;
    void drawPictures(const Pair& pair);
    void arrangeRightColumn();
    void onJoined(const Pair& pair) final;

    const Plan gamePlan;
    NoRepeatPick numbers;
    NoRepeatPick arrangements{2};
};

// Personal care.
class world_around_me_BodyPart final : public PicturePairs {
public:
    world_around_me_BodyPart();

private:
    void setUp() override;
};

// Community helpers.
class world_around_me_helper final : public PicturePairs {
public:
    world_around_me_helper();

private:
    void setUp() override;
};

}  // namespace tamblo
