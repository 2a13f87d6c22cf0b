// Plays any of the three line games: mothers and babies, personal care and community helpers.
#pragma once

#include "engine/line_node.h"
#include "tests/activities/world_around_me/playing.h"

namespace tamblo {
namespace around_me {

// The left column's pictures are those whose names end in a number and then "_1".
inline Texts leftColumn(const Game& game) { return game.pictures("*[0-9]_1.png"); }

inline std::string partnerOf(const std::string& left) {
    const std::string stem = left.substr(0, left.rfind('_'));
    return stem + (left.starts_with("body_obj") ? ".png" : "_2.png");
}

inline void join(Game& game, const std::string& left) {
    game.drag(left, game.centreOf(partnerOf(left)));
}

// In the window's coordinates.
inline std::vector<LineNode::Segment> lines(const Game& game) {
    std::vector<LineNode::Segment> found;
    for (const LineNode* node : game.drawn<LineNode>()) {
        for (LineNode::Segment segment : node->segments()) {
            segment.from = node->toWindow().apply(segment.from);
            segment.to = node->toWindow().apply(segment.to);
            found.push_back(segment);
        }
    }
    return found;
}

}  // namespace around_me

// Ends with the next round ready to play.
inline void finishLineGameRound(Game& game) {
    around_me::calmDown(game);
    for (const std::string& left : around_me::leftColumn(game)) {
        around_me::join(game, left);
        game.wait(0.55);
    }
    ASSERT_THAT(game.particles(), Contains("ribbon_fall.plist"));
    game.wait(4.5);
    ASSERT_THAT(around_me::lines(game), IsEmpty());
}

}  // namespace tamblo
