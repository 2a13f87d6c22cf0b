#include "activities/world_around_me/tap_quiz.h"

#include <algorithm>

namespace tamblo {

Sprite* TapQuiz::addFrame(Vec2 design, std::size_t otherCount) {
    Sprite* frame = placeSprite("danger_frame.png", design);
    while (pictures.size() < 1 + otherCount)
        pictures.push_back(frame->addSprite("Dummy.png", {}, 100));
    return frame;
}

void TapQuiz::present(const PopInStyle& style) {
    for (Sprite* picture : pictures) {
        picture->removeAllChildren();
        setMark(picture, Mark::Available);
    }
    popIn({pictures.begin(), pictures.end()}, style);
}

void TapQuiz::onTap() {
    const auto tapped = std::ranges::find_if(pictures, [this](const Node* picture) {
        return isTouched(picture) && markOf(picture) == Mark::Available;
    });
    if (tapped == pictures.end()) return;

    Node& picture = **tapped;
    TouchEnable(false);
    setMark(&picture, Mark::Touched);
    if (&picture != &answer()) return crossOut(picture, touchOn());

    picture.runAction(sequence(pulse(0.2f, 0.9f, 1), call([this] { Completed_Call(); })));
    addTick(picture);
    RandomSoundCall();
}

void TapQuiz::Completed_Call() {
    runAction(sequence(delay(0.5f), call([this] { Load_Call(); })));
}

}  // namespace tamblo
