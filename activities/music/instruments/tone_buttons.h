// The buttons on the piano and the guitar that play a little tune. At most one is lit, which
// changes nothing about the keys.
#pragma once

#include "engine/sprite.h"

namespace tamblo {

struct ToneButton {
    const char* picture;
    const char* litPicture;
    Vec2 place;
    const char* tune;
};

class ToneButtons {
public:
    // The button is one of a table that outlives the scene.
    void add(Node& body, const ToneButton& button);
    // In the order added, for a point of the window.
    std::vector<const ToneButton*> under(Vec2 point) const;
    bool isLit(const ToneButton& button) const { return lit == &button; }
    // Lights the button, or puts it out if it was lit. The others go out.
    void toggle(const ToneButton& button);

private:
    std::vector<std::pair<const ToneButton*, Sprite*>> buttons;
    const ToneButton* lit = nullptr;
};

}  // namespace tamblo
