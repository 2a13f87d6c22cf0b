// Pictures by file name. A picture is measured when it is asked for and decoded when first drawn.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/graphics.h"

namespace tamblo {

class Picture {
public:
    Picture(Graphics& graphics, std::string file);

    const std::string& file() const { return file_; }
    Size size() const { return size_; }
    // Null for a missing, broken or wholly transparent picture.
    const Texture* texture();

private:
    Graphics& graphics_;
    std::string file_;
    Size size_;
    std::unique_ptr<Texture> texture_;
    bool decoded_ = false;
};

class TextureCache {
public:
    explicit TextureCache(Graphics& graphics) : graphics_(graphics) {}

    std::shared_ptr<Picture> get(const std::string& file);
    // Pictures in use live on with their sprites.
    void clear() { pictures_.clear(); }

private:
    Graphics& graphics_;
    std::unordered_map<std::string, std::shared_ptr<Picture>> pictures_;
};

}  // namespace tamblo
