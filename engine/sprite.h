// A node that shows a picture. Its size is the picture's, and its anchor the centre unless set.
#pragma once

#include "engine/node.h"
#include "engine/texture_cache.h"

namespace tamblo {

class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture);
    static std::shared_ptr<Sprite> create(const std::string& picture) {
        return std::make_shared<Sprite>(picture);
    }

    const std::string& picture() const { return picture_->file(); }
    // Changes the sprite's size and nothing else.
    void setPicture(const std::string& picture);
    // Mirrors the picture within its box; the children stay as they are.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

    void draw(Painter& painter, const Transform& toTarget) override;

private:
    bool flippedX_ = false;
    std::shared_ptr<Picture> picture_;
};

}  // namespace tamblo
