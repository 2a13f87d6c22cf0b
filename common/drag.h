// A picture that the child carries with one finger. The drag remembers where the picture came from,
// moves it and an unseen marker under the finger, tells whether a drop lands on a target, and sends
// the picture home after a miss. What a drop means, and when it is judged, is the screen's own.
#pragma once

#include <utility>

#include "engine/input.h"
#include "engine/sprite.h"

namespace tamblo {

// The part of a drag that knows only pictures. A screen with one picture to carry uses it as it is.
class PictureDrag {
public:
    // A drop is judged by the marker's box, so that how near the target it must land does not
    // depend on the picture's size. Between drags the marker waits at `parked`, where it meets
    // nothing. Without a marker the picture's own box is judged.
    void useMarker(Sprite* marker, Vec2 parked);

    bool isHolding() const { return picture_ != nullptr; }
    Sprite* picture() const { return picture_; }

    // Takes up a picture that goes back to `home` after a miss. A picture that another finger still
    // holds goes home first, so that none is left stranded, perhaps out of reach.
    void take(Sprite* picture, Vec2 home);
    // Puts the picture and the marker under the finger, each in its own parent's space.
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
    Vec2 parked_;
    Sprite* picture_ = nullptr;
    Vec2 home_;
};

// A drag that also carries what the screen calls the picture: a piece, a pair, a part's number.
template <class Item>
class Drag : public PictureDrag {
public:
    // The picture goes home to where it stands now.
    void take(Item item, Sprite* picture) { take(item, picture, picture->position()); }
    void take(Item item, Sprite* picture, Vec2 home) {
        PictureDrag::take(picture, home);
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

}  // namespace tamblo
