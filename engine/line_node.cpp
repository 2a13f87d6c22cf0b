/*
 * Builds a rim of points round each segment in target coordinates, then fills it and its fading
 * edge with triangles. All segments go out in one untextured draw call, in the order they were
 * added.
 */
#include "engine/line_node.h"

#include "engine/painter.h"

namespace tamblo {
namespace {

constexpr int kStepsPerEnd = 8;
// The edge fades over this width, which smooths it.
constexpr float kFeather = 1;

struct RimPoint {
    Vertex solid, faded;
};

std::vector<RimPoint> rimOf(const LineNode::Segment& segment, const Transform& toTarget) {
    const Vec2 along = segment.to - segment.from;
    // Starts at the right-hand side of the direction and makes a half turn round `to`, then
    // another round `from`, giving 18 points. A segment of no length becomes a full circle.
    float angle = std::atan2(along.y, along.x) - radians(90);
    Color clear = segment.color;
    clear.a = 0;

    std::vector<RimPoint> rim;
    for (const Vec2 end : {segment.to, segment.from}) {
        for (int step = 0; step <= kStepsPerEnd; ++step) {
            const float turned = angle + radians(180) * static_cast<float>(step) / kStepsPerEnd;
            const Vec2 outwards{std::cos(turned), std::sin(turned)};
            const auto at = [&](float radius) { return toTarget.apply(end + outwards * radius); };
            // At radius 5 the solid colour ends at 4.5 and is gone at 5.5, both measured before
            // toTarget scales them.
            rim.push_back({{at(segment.radius - kFeather / 2), {}, segment.color},
                           {at(segment.radius + kFeather / 2), {}, clear}});
        }
        angle += radians(180);
    }
    return rim;
}

}  // namespace

void LineNode::draw(Painter& painter, const Transform& toTarget) {
    std::vector<Vertex> triangles;
    for (const Segment& segment : segments_) {
        const std::vector<RimPoint> rim = rimOf(segment, toTarget);
        for (std::size_t i = 0; i < rim.size(); ++i) {
            const RimPoint& here = rim[i];
            const RimPoint& next = rim[(i + 1) % rim.size()];
            // A fan from the first point can fill the shape because it is convex. The next two
            // triangles join the solid rim to the faded one.
            triangles.insert(triangles.end(), {rim[0].solid, here.solid, next.solid});
            triangles.insert(triangles.end(), {here.solid, here.faded, next.faded});
            triangles.insert(triangles.end(), {here.solid, next.faded, next.solid});
        }
    }
    if (!triangles.empty()) painter.graphics().drawTriangles(nullptr, triangles);
}

}  // namespace tamblo
