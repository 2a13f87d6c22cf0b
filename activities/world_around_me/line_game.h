// A game in which the child joins each picture of a left column to its partner on the right, by
// drawing a line with a finger in either direction.
#pragma once

#include "activities/world_around_me/around_me_activity.h"
#include "engine/line_node.h"

namespace tamblo {

class LineGame : public AroundMeActivity {
protected:
    struct Pair {
        Sprite* left;
        Sprite* right;
        LineNode* line;
        bool isJoined = false;
    };

    // Both pictures are children of one board, and the line goes under them.
    void addPair(Sprite* left, Sprite* right);
    const std::vector<Pair>& pairs() const { return pairList; }
    // Starts a round.
    void startRound();

private:
    // Gives the pairs their pictures and their places for a round.
    virtual void deal() = 0;
    virtual PopInStyle entrance() const { return {}; }
    virtual void onJoined(const Pair&) {}

    void onTap() final {}
    void onTouchesMoved(const Touch& touch) final;
    void onTouchesEnded(const Touch& touch) final;
    // A touch that the platform gives up draws nothing further and leaves no line behind.
    void onTouchesCancelled(const Touch& touch) final;
    void drawLine(Pair& pair, const Sprite& from, const Sprite& partner, Vec2 finger);
    bool joins(const Pair& pair, Vec2 finger) const;
    void startNextRound();

    std::vector<Pair> pairList;
    // The pair whose line is being drawn.
    Pair* drawing = nullptr;
};

}  // namespace tamblo
