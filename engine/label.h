// A node that shows text in a TrueType font, white unless given a colour. Its lines are centred on
// each other, and its anchor is the centre unless set.
#pragma once

#include "engine/graphics.h"
#include "engine/node.h"

namespace tamblo {

class Label : public Node {
public:
    Label(std::string text, Font font);
    static std::shared_ptr<Label> create(std::string text, Font font, Color color = kWhite);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    // Makes the label this wide, and breaks longer lines between words.
    void setWrapWidth(float width);
    // Draws a rim of that colour and width round the letters, outside its box.
    void setEdge(Color color, int width);

    void draw(Painter& painter, const Transform& toTarget) override;

private:
    struct Line {
        std::string text;
        Size size;
        std::unique_ptr<Texture> texture = nullptr;
        std::unique_ptr<Texture> edge = nullptr;
        bool rendered = false;
    };

    void layOut();
    void addWrapped(const std::string& paragraph);
    Size measure(const std::string& text) const;

    std::string text_;
    Font font_;
    float wrapWidth_ = 0;
    Font edge_;
    Color edgeColor_ = kBlack;
    std::vector<Line> lines_;
};

}  // namespace tamblo
