// A picture that the child carries with one finger. The drag remembers where the picture came from
// and which finger took it, moves it and an unseen marker under that finger alone, tells whether a
// drop lands on a target, and sends the picture home after a miss. What a drop means, and when it
// is judged, is the screen's own.
#pragma once

#include <utility>

#include "engine/input.h"
#include "engine/sprite.h"

namespace tamblo {

// The part of a drag that knows only pictures. A screen with one picture to carry uses it as it is.
class PictureDrag {
public:
    // Where a marker waits between drags, in whatever space it lies: it meets nothing there.
    static constexpr Vec2 kNowhere{-100000, -100000};

    // A drop is judged by the marker's box, so that how near the target it must land does not
    // depend on the picture's size. Without a marker the picture's own box is judged.
    void useMarker(Sprite* marker);

    bool isHolding() const { return picture_ != nullptr; }
    // Whether the touch is of the finger that holds the picture. A toddler's other hand, on the
    // screen at the same time, neither moves the picture nor lets it go.
    bool isHeldBy(const Touch& touch) const { return isHolding() && touch.id == finger_; }
    Sprite* picture() const { return picture_; }

    // Takes up a picture that goes back to `home` after a miss. Only while none is held: the one in
    // hand belongs to its finger until it is let go.
    void take(int finger, Sprite* picture, Vec2 home);
    // Puts the picture and the marker under the finger that holds it, each in its own parent's
    // space. Other fingers move nothing.
    void follow(const Touch& touch);
    // Whether a drop here lands on the target.
    bool reaches(const Node& target) const;
    // Ends the drag with the picture where the finger left it.
    Sprite* letGo() { return end(); }
    // Ends the drag with the picture back at its home.
    Sprite* sendHome();

private:
    Sprite* end();

    Sprite* marker_ = nullptr;
    Sprite* picture_ = nullptr;
    int finger_ = 0;
    Vec2 home_;
};

// A drag that also carries what the screen calls the picture: a piece, a pair, a part's number.
template <class Item>
class Drag : public PictureDrag {
public:
    // The picture goes home to where it stands now.
    void take(int finger, Item item, Sprite* picture) {
        take(finger, item, picture, picture->position());
    }
    void take(int finger, Item item, Sprite* picture, Vec2 home) {
        PictureDrag::take(finger, picture, home);
        item_ = item;
    }
    // Valid while a picture is held.
    const Item& item() const { return item_; }
    Item letGo() {
        PictureDrag::letGo();
        return std::exchange(item_, Item{});
    }
    Item sendHome() {
        PictureDrag::sendHome();
        return std::exchange(item_, Item{});
    }

private:
    Item item_{};
};

// An unseen sprite of that picture and scale, waiting nowhere, for a drag or its target to be
// judged by.
Sprite* addMarker(Node& parent, const std::string& picture, float scale, int z = 0);

}  // namespace tamblo
