/*
 * Counts the children already painted into the texture, so that a draw adds just the new ones to
 * it and then puts the texture on the target.
 */
#include "engine/cached_group.h"

#include "engine/painter.h"

namespace tamblo {

void CachedGroup::draw(Painter& painter, const Transform& toTarget) {
    if (children().empty()) return;
    if (!cache_) cache_ = painter.graphics().createTarget(contentSize());
    // Without a texture nothing is shown, and the next draw tries again to make one.
    if (!cache_) return;

    if (cached_ < children().size()) {
        painter.paintAside(*cache_, [this](Painter& aside) {
            for (; cached_ < children().size(); ++cached_) {
                Node& child = *children()[cached_];
                aside.paint(child);
                covered_ = covered_.united(child.boundingBox());
            }
        });
    }
    painter.drawTexture(*cache_, covered_.intersection(cache_->area), toTarget, color());
}

}  // namespace tamblo
