#include "activities/world_around_me/tap_quiz.h"

#include <algorithm>

namespace tamblo {

Sprite* TapQuiz::addFrame(Vec2 design) {
    frame_ = placeSprite("danger_frame.png", design);
    return frame_;
}

void TapQuiz::present(const Choice& answer, const std::vector<Choice>& others,
                      const PopInStyle& style) {
    for (Node* picture : pictures_) picture->removeFromParent();
    pictures_ = {frame_->addSprite(answer.picture, answer.place, 100)};
    for (const Choice& other : others)
        pictures_.push_back(frame_->addSprite(other.picture, other.place, 100));
    popIn(pictures_, style);
}

void TapQuiz::onTap() {
    const auto tapped = std::ranges::find_if(pictures_, [this](const Node* picture) {
        return isTouched(picture) && markOf(picture) == Mark::Available;
    });
    if (tapped == pictures_.end()) return;

    Node& picture = **tapped;
    TouchEnable(false);
    setMark(&picture, Mark::Touched);
    if (tapped != pictures_.begin()) return crossOut(picture, touchOn());

    picture.runAction(sequence(pulse(0.2f, 0.9f, 1), call([this] { Completed_Call(); })));
    addTick(picture);
    RandomSoundCall();
}

void TapQuiz::Completed_Call() {
    runAction(sequence(delay(0.5f), call([this] { Load_Call(); })));
}

}  // namespace tamblo
