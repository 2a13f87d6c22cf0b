/*
 * Paints a node tree into an offscreen target that the constructor creates, then encodes that
 * target as a PNG and hands the bytes to the platform's files, reporting the outcome through a
 * deferred callback.
 */
#include "engine/render_texture.h"

#include "engine/director.h"
#include "engine/log.h"
#include "engine/painter.h"

namespace tamblo {

RenderTexture::RenderTexture(Size size) : target_(director().graphics().createTarget(size)) {}

void RenderTexture::render(Node& root) {
    if (!target_) return;
    Painter(director().graphics(), target_.get()).paint(root);
    director().graphics().setTarget(nullptr);
}

void RenderTexture::saveToFile(const std::string& name, std::function<void(bool)> done) {
    const std::filesystem::path path = director().platform().files.handOverFolder() / name;
    // Empty bytes stand for a picture that could not be made: nothing is handed over, `error`
    // stays unset, and the warning words that case by itself.
    const std::string png = target_ ? director().graphics().encodePng(*target_) : std::string();
    std::error_code error;
    const bool saved = !png.empty() && director().platform().files.handOver(name, png, error);
    if (!saved) {
        warn("the picture could not be saved as '" + path.string() +
             "': " + (png.empty() ? "it could not be drawn" : describe(error)));
    }
    director().defer([done = std::move(done), saved] { done(saved); });
}

}  // namespace tamblo
