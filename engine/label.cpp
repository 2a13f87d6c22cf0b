/*
 * Breaks text into lines, sizes the label from their measurements, and renders each line to
 * textures when it is first drawn. A new text, wrap width or edge goes through layOut, which drops
 * all lines along with their textures, so the next draw renders them afresh.
 */
#include "engine/label.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/director.h"
#include "engine/painter.h"

namespace tamblo {

Label::Label(std::string text, Font font) : text_(std::move(text)), font_(std::move(font)) {
    setAnchor({0.5f, 0.5f});
    layOut();
}

std::shared_ptr<Label> Label::create(std::string text, Font font, Color color) {
    auto label = std::make_shared<Label>(std::move(text), std::move(font));
    label->setColor(color);
    return label;
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setWrapWidth(float width) {
    wrapWidth_ = width;
    layOut();
}

void Label::setEdge(Color color, int width) {
    edgeColor_ = color;
    edge_ = {font_.file, font_.size, width};
    layOut();
}

void Label::layOut() {
    lines_.clear();
    std::istringstream paragraphs(text_);
    // A blank line in the middle of the text keeps its height, but a newline at the very end adds
    // no line. Empty text gives no lines and height 0.
    for (std::string paragraph; std::getline(paragraphs, paragraph);) addWrapped(paragraph);

    // Starting at the wrap width keeps the label that wide even for short text; a single word that
    // is wider still widens it.
    Size size{wrapWidth_, 0};
    for (const Line& line : lines_) {
        size.width = std::max(size.width, line.size.width);
        size.height += line.size.height;
    }
    setContentSize(size);
}

void Label::addWrapped(const std::string& paragraph) {
    std::string line = paragraph;
    if (wrapWidth_ > 0) {
        line.clear();
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            const std::string longer = line.empty() ? word : line + " " + word;
            // The first word of a line always fits, so an overlong word gets a line of its own. At
            // wrap width 100, "one two" measuring 70 stays together; if "one two three" measures
            // 120, "one two" is stored and "three" starts the next line.
            const bool fits = line.empty() || measure(longer).width <= wrapWidth_;
            if (!fits) lines_.push_back({line, measure(line)});
            line = fits ? longer : word;
        }
    }
    lines_.push_back({line, measure(line)});
}

Size Label::measure(const std::string& text) const {
    return director().graphics().measureLine(font_, text);
}

void Label::draw(Painter& painter, const Transform& toTarget) {
    if (!painter.canSee(toTarget.apply(contentBox()))) return;
    float y = contentSize().height;
    for (Line& line : lines_) {
        y -= line.size.height;
        // Marked as rendered even when the result is null, so a line with nothing to draw is not
        // tried again every frame.
        if (!std::exchange(line.rendered, true)) {
            line.texture = painter.graphics().renderLine(font_, line.text);
            if (edge_.outline > 0) line.edge = painter.graphics().renderLine(edge_, line.text);
        }
        if (!line.texture) continue;
        const Vec2 corner{std::floor((contentSize().width - line.size.width) / 2), y};
        // The widened letters stand out by the rim's width on every side.
        const auto rim = static_cast<float>(edge_.outline);
        if (line.edge)
            painter.drawTexture(*line.edge, toTarget * Transform{.offset = corner - Vec2{rim, rim}},
                                edgeColor_);
        painter.drawTexture(*line.texture, toTarget * Transform{.offset = corner}, color());
    }
}

}  // namespace tamblo
