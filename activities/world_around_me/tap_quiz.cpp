/*
 * Keeps a few pictures, of which the first is the answer, and reuses them from round to round. The
 * subclass calls addFrame once; its dealRound then sets pictures and places and calls present. A
 * right tap leads back to dealRound after a pause, while a wrong one leaves the round open.
 */
#include "activities/world_around_me/tap_quiz.h"

#include <algorithm>

namespace tamblo {

Sprite* TapQuiz::addFrame(Vec2 design, std::size_t otherCount) {
    Sprite* frame = placeSprite("danger_frame.png", design);
    // One more than the others, for the answer: three others make four pictures.
    while (choices.size() < 1 + otherCount)
        choices.push_back({frame->addSprite("Dummy.png", {}, 100)});
    return frame;
}

void TapQuiz::present(const PopInStyle& style) {
    std::vector<Node*> pictures;
    for (Choice& choice : choices) {
        choice.picture->removeAllChildren();
        choice.isTapped = false;
        pictures.push_back(choice.picture);
    }
    popIn(pictures, style);
}

void TapQuiz::onTap() {
    const auto tapped = std::ranges::find_if(choices, [this](const Choice& choice) {
        // Spent pictures are passed over in the search itself, so one of them cannot take a tap
        // from a fresh picture that it overlaps.
        return isTouched(choice.picture) && !choice.isTapped;
    });
    if (tapped == choices.end()) return;

    Node& picture = *tapped->picture;
    setTouchEnabled(false);
    tapped->isTapped = true;
    // The answer is known by which sprite it is, not by what it shows. After a wrong tap, touch
    // comes back through the action handed to crossOut.
    if (&picture != &answer()) return crossOut(picture, touchOn());

    picture.runAction(sequence(pulse(0.2f, 0.9f, 1), call([this] { dealNextRoundSoon(); })));
    addTick(picture);
    sayPraise();
}

void TapQuiz::dealNextRoundSoon() {
    runAction(sequence(delay(0.5f), call([this] { dealRound(); })));
}

}  // namespace tamblo
