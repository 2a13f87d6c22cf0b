// A parent for very many sprites that never change once added, all at one z. Each is drawn once,
// into a texture, and a frame draws only that texture.
#pragma once

#include "engine/graphics.h"
#include "engine/node.h"

namespace tamblo {

class CachedGroup : public Node {
public:
    // What lies outside `size`, counted from the group's origin, is not shown.
    explicit CachedGroup(Size size) { setContentSize(size); }
    static std::shared_ptr<CachedGroup> create(Size size) {
        return std::make_shared<CachedGroup>(size);
    }

    void draw(Painter& painter, const Transform& toTarget) override;
    bool hasStillChildren() const override { return true; }

private:
    std::unique_ptr<Texture> cache_;
    std::size_t cached_ = 0;
    Rect covered_;
};

}  // namespace tamblo
