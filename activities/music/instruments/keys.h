// An instrument's keys, be they buttons, strings, bars or drums, counted from 0. A key that has
// sounded is marked, so a finger that rests or wobbles on it does not sound it again.
#pragma once

#include <optional>

#include "engine/sprite.h"

namespace tamblo {

class Keys {
public:
    // The key starts out ready.
    Sprite* add(Sprite* key);
    Sprite& operator[](int key) const { return *keys[static_cast<std::size_t>(key)]; }
    int count() const { return static_cast<int>(keys.size()); }

    // Points are the window's, and keys are tried in the order added, each against its own
    // outline, turned as it is drawn.
    std::vector<int> under(Vec2 point) const;
    std::optional<int> firstReadyUnder(Vec2 point) const;
    // For keys that lie side by side, such as strings: where two outlines overlap, the point
    // belongs to the key whose middle line is nearer, so that the keys' shares meet and never
    // overlap.
    std::optional<int> nearestUnder(Vec2 point) const;

    bool isReady(int key) const;
    void markSounded(int key);
    // The others become ready, so a finger can slide back onto the key it came from.
    void markOnlySounded(int key);
    void makeAllReady();
    // For keys that look pressed for as long as they are marked.
    void showWhichSounded(std::string (*pictureOf)(int key, bool sounded));

private:
    std::vector<Sprite*> keys;
    // Beside each key, whether it has sounded since it was last made ready.
    std::vector<bool> sounded;
};

}  // namespace tamblo
