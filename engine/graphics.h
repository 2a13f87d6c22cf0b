// What the engine needs of a platform in order to draw. All positions are pixels from the bottom
// left of whatever is being drawn on.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/color.h"
#include "engine/geometry.h"

namespace tamblo {

class Texture {
public:
    explicit Texture(Rect covered) : area(covered) {}
    virtual ~Texture() = default;

    // The part of its picture that the texture holds. The rest is transparent and is never drawn.
    const Rect area;
};

struct Vertex {
    Vec2 position;
    Vec2 texel;  // (0, 0) is the texture's bottom left, (1, 1) its top right
    Color color;
};

struct Font {
    std::string file;
    int size = 0;
    // Pixels that each stroke is widened by on every side, to draw a rim behind the text.
    int outline = 0;

    auto operator<=>(const Font&) const = default;
};

struct GLContextAttributes {
    int redBits = 0, greenBits = 0, blueBits = 0, alphaBits = 0;
    int depthBits = 0, stencilBits = 0;
    int multisamples = 0;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    // The size of the window as the game sees it. It never changes.
    virtual Size viewSize() const = 0;
    virtual bool hasView() const = 0;
    virtual bool openView(const std::string& title, const GLContextAttributes& attributes) = 0;

    // Measuring decodes and draws nothing. A missing or broken file measures 0 by 0.
    virtual Size measurePicture(const std::string& file) = 0;
    virtual Size measureLine(const Font& font, const std::string& text) = 0;

    // These give null where there is nothing to draw. Text is white; a target starts transparent.
    virtual std::unique_ptr<Texture> loadPicture(const std::string& file) = 0;
    virtual std::unique_ptr<Texture> renderLine(const Font& font, const std::string& text) = 0;
    virtual std::unique_ptr<Texture> createTarget(Size size) = 0;

    // Null stands for the view.
    virtual void setTarget(Texture* target) = 0;
    virtual void setClip(std::optional<Rect> clip) = 0;
    virtual void clear(Color color) = 0;
    // With no texture the triangles are filled with their colours.
    virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices) = 0;

    // The bytes of a PNG file that holds the target; empty on failure.
    virtual std::string encodePng(Texture& target) = 0;
};

}  // namespace tamblo
