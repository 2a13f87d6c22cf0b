// A node that shows line segments with round ends, in its own coordinates.
#pragma once

#include "engine/node.h"

namespace tamblo {

class LineNode : public Node {
public:
    struct Segment {
        Vec2 from, to;
        float radius;
        Color color;
    };

    static std::shared_ptr<LineNode> create() { return std::make_shared<LineNode>(); }

    void drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
        segments_.push_back({from, to, radius, color});
    }
    void clear() { segments_.clear(); }
    const std::vector<Segment>& segments() const { return segments_; }

    void draw(Painter& painter, const Transform& toTarget) override;

private:
    std::vector<Segment> segments_;
};

}  // namespace tamblo
