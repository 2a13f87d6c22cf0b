/*
 * Builds the jungle scenery with a moving parrot and giraffe, and returns the board on which an
 * activity places its own sprites.
 */
#include "activities/world_around_me/jungle.h"

namespace tamblo {
namespace {

// Shows "NAME.png" for some frames, then "NAME1.png" and "NAME2.png", for ever.
Action fidgeting(const std::string& name, std::size_t restingFrames) {
    // With 3 resting frames the loop has 5 in all, so the resting picture fills three fifths of
    // it.
    std::vector<std::string> frames(restingFrames, name + ".png");
    frames.push_back(name + "1.png");
    frames.push_back(name + "2.png");
    return repeatForever(animate(std::move(frames), 0.3f));
}

void addGiraffe(ActivityScene& scene) {
    Sprite* body = scene.placeSprite("giraffe_Body.png", {95, 215}, 100);
    Sprite* face = body->addSprite("giraffe_Face.png", {140, 250});
    // The anchor in the middle of the lower edge makes the face swing about that point and not
    // about its centre.
    face->setAnchor({0.5f, 0});
    face->runAction(fidgeting("giraffe_Face", 3));
    face->runAction(repeatForever(sequence(swing(1, -5), delay(0.65f))));
}

}  // namespace

Sprite* addJungle(ActivityScene& scene) {
    scene.placeStretched("animal_child_bg.png", kDesignCentre);
    scene.placeSprite("parrot.png", {1085, 300}, 100)->runAction(fidgeting("parrot", 4));
    addGiraffe(scene);

    Sprite* board = scene.placeSprite("animal_child_board.png", kDesignCentre);
    board->addSprite("grass.png", {895, 25}, 100);
    board->addSprite("grass.png", {70, 25}, 101);
    return board;
}

}  // namespace tamblo
