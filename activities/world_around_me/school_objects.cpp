/*
 * Deals seven objects into a frame and sorts each tap by the object's index: the first three in
 * the list belong in school, the other four do not. A tap on one of the three ticks it and counts
 * it, and when its pulse ends the count decides whether to celebrate. After the celebration,
 * dealNextRound wipes the marks and the state and gives the same seven sprites new spots and
 * pictures. The lists objects and tappedObjects share their indices.
 */
#include "activities/world_around_me/school_objects.h"

#include <algorithm>
#include <span>

namespace tamblo {
namespace {

// In frame units.
constexpr Vec2 kSpots[] = {{410, 348}, {165, 438}, {690, 298}, {635, 483},
                           {130, 238}, {380, 138}, {730, 118}};
constexpr int kSchoolObjectsInRound = 3;

// The first fifteen pictures belong in school, the next fifteen do not.
constexpr const char* kPictures = "ga_obj_%d.png";
// The sizes of schoolPictures and otherPictures in the header must agree with this.
constexpr int kPoolSize = 15;

// To full size whatever the size is now, since an object can be tapped while it grows.
Action settle() { return pulse(0.25f, 0.95f, 1); }

}  // namespace

void Choose_Only_School_Ojbect::setUp() {
    addBackground("ga_bg_1.png");
    addBackButton();
    Sprite* frame = placeSprite("ga_frame.png", {675, 320});
    placeSprite("ga_girl.png", {145, 279});
    frame->addChild(makeLabel("Choose only school objects.", {21, 7, 187}), Vec2{430, 595});
    addObjects(*frame);
}

void Choose_Only_School_Ojbect::addObjects(Sprite& frame) {
    for (const Vec2 spot : kSpots) objects.push_back(frame.addSprite(numbered(kPictures, 1), spot));
    // This needs the full list of objects, since it holds one flag for each.
    tappedObjects.assign(objects.size(), false);
    scatterObjects();
    drawSchoolObjects();
    drawOtherObjects();
    announce("SchoolObject.mp3");
}

void Choose_Only_School_Ojbect::scatterObjects() {
    for (Sprite* object : objects) {
        // Seven objects share seven spots, so a spot drawn twice in a round would put one object
        // on top of another.
        object->setPosition(kSpots[spots.pickBelow(std::size(kSpots))]);
        object->setScale(0);
        object->runAction(sequence(delay(0.45f), settle()));
    }
}

void Choose_Only_School_Ojbect::drawSchoolObjects() {
    // Draws of 0 to 14 become pictures 1 to 15.
    for (Sprite* object : std::span(objects).first(kSchoolObjectsInRound))
        object->setPicture(numbered(kPictures, schoolPictures.pickBelow(kPoolSize) + 1));
}

void Choose_Only_School_Ojbect::drawOtherObjects() {
    // A remainder of 0 gives picture 16 and one of 14 gives picture 30, which is just the second
    // half of the pictures.
    const auto draw = [] { return chance().rand() % kPoolSize + kPoolSize + 1; };
    for (Sprite* object : std::span(objects).subspan(kSchoolObjectsInRound))
        object->setPicture(numbered(kPictures, otherPictures.pick(draw)));
}

void Choose_Only_School_Ojbect::onTap() {
    if (celebrating) return;
    const auto tapped =
        std::ranges::find_if(objects, [this](const Sprite* object) { return isTouched(object); });
    if (tapped == objects.end()) return;
    const auto index = tapped - objects.begin();
    // Without this, a second tap on the same object would count it twice, and the round could end
    // with a school object still unfound.
    if (tappedObjects[index]) return;

    tappedObjects[index] = true;
    if (index < kSchoolObjectsInRound) {
        found(**tapped);
    } else {
        crossOut(**tapped);
    }
}

void Choose_Only_School_Ojbect::found(Sprite& object) {
    addTick(object);
    ++foundCount;
    sayPraise();
    // The count has already gone up, but the check waits for the pulse, so the ribbons do not cut
    // it short.
    object.runAction(sequence(settle(), call([this] { celebrateIfAllFound(); })));
}

void Choose_Only_School_Ojbect::celebrateIfAllFound() {
    // After two quick taps, both of their pulses end with everything found.
    if (celebrating || foundCount < kSchoolObjectsInRound) return;
    celebrating = true;
    celebrateWithRibbons([this] { dealNextRound(); });
}

void Choose_Only_School_Ojbect::dealNextRound() {
    for (Sprite* object : objects) object->removeAllChildren();
    // The marks, the flags and the count must go back together. A flag left set would make an
    // object of the new round deaf to taps. The spoken instruction is not repeated, as only
    // addObjects gives it.
    tappedObjects.assign(objects.size(), false);
    foundCount = 0;
    celebrating = false;
    scatterObjects();
    drawSchoolObjects();
    drawOtherObjects();
}

}  // namespace tamblo
