/*
 * Shares one Picture per file name until the cache is cleared, and puts off decoding until a
 * texture is first asked for.
 */
#include "engine/texture_cache.h"

#include <utility>

namespace tamblo {

Picture::Picture(Graphics& graphics, std::string file)
    : graphics_(graphics), file_(std::move(file)), size_(graphics.measurePicture(file_)) {}

const Texture* Picture::texture() {
    // The flag is set before loading, so a failed decode is not repeated at each draw.
    if (!std::exchange(decoded_, true) && size_ != Size{}) texture_ = graphics_.loadPicture(file_);
    return texture_.get();
}

std::shared_ptr<Picture> TextureCache::get(const std::string& file) {
    std::shared_ptr<Picture>& picture = pictures_[file];
    if (!picture) picture = std::make_shared<Picture>(graphics_, file);
    return picture;
}

}  // namespace tamblo
