/*
 * Keeps the key sprites and their sounded marks in two lists that share an index, and answers
 * which keys lie under a point. Searches only read the marks; it is the caller who marks a key
 * after striking it.
 */
#include "activities/music/instruments/keys.h"

#include <algorithm>

namespace tamblo {
Sprite* Keys::add(Sprite* key) {
    keys.push_back(key);
    sounded.push_back(false);
    return key;
}

std::vector<int> Keys::under(Vec2 point) const {
    std::vector<int> found;
    for (int key = 0; key < count(); ++key) {
        if ((*this)[key].outlineContains(point)) found.push_back(key);
    }
    return found;
}

std::optional<int> Keys::firstReadyUnder(Vec2 point) const {
    for (const int key : under(point)) {
        if (isReady(key)) return key;
    }
    return std::nullopt;
}

std::optional<int> Keys::nearestUnder(Vec2 point) const {
    // How far the point lies from the line along the middle of the key, in window pixels.
    const auto offMiddle = [&](int key) {
        const Sprite& sprite = (*this)[key];
        const Vec2 inside = sprite.toNodeSpace(point);
        // The point keeps its place along the key but moves to half height. On an unscaled,
        // unturned key 20 high, a point at height 16 is 6 away.
        const Vec2 onMiddle =
            sprite.toWindow().apply(Vec2{inside.x, sprite.contentSize().height / 2});
        return (point - onMiddle).length();
    };
    const std::vector<int> found = under(point);
    if (found.empty()) return std::nullopt;
    // On a tie the key added first wins. The list must not be empty here, or there would be
    // nothing to dereference.
    return *std::ranges::min_element(found, {}, offMiddle);
}

bool Keys::isReady(int key) const { return !sounded[static_cast<std::size_t>(key)]; }

void Keys::markSounded(int key) { sounded[static_cast<std::size_t>(key)] = true; }

void Keys::markOnlySounded(int key) {
    makeAllReady();
    markSounded(key);
}

void Keys::makeAllReady() { sounded.assign(sounded.size(), false); }

void Keys::showWhichSounded(std::string (*pictureOf)(int key, bool sounded)) {
    for (int key = 0; key < count(); ++key) (*this)[key].setPicture(pictureOf(key, !isReady(key)));
}

}  // namespace tamblo
