#include "activities/learning/parachute_game.h"

#include <algorithm>

#include "app/host_bridge.h"
#include "app/navigation.h"

namespace tamblo {
namespace {

constexpr int kRounds = 5;
constexpr Vec2 kBigObjectHome{568, 210};
constexpr Vec2 kDragBoxParked{2000, 2000};
// The round goes on when the parachute in this column arrives, wherever the others are.
constexpr int kPacingColumn = 3;
// For each arrangement, the column of the first slot. The other slots follow it round.
constexpr int kFirstColumns[] = {0, 3, 2, 1};

constexpr const char* kVoices[] = {
    "Wild_Animal_Sound_B_Shape_4.mp3",  "Wild_Animal_Sound_B_Shape_9.mp3",
    "Wild_Animal_Sound_B_Shape_17.mp3", "Wild_Animal_Sound_B_Shape_8.mp3",
    "Wild_Animal_Sound_3.mp3",          "Wild_Animal_Sound_4.mp3",
    "Wild_Animal_Sound_12.mp3",         "Wild_Animal_Sound_10.mp3",
};

// A cloud drifts out to the left from its place, and then crosses from the right again and again.
struct Cloud {
    Vec2 place;
    float firstSeconds, leftEnd, reEntry, laterSeconds;
};
constexpr Cloud kClouds[] = {
    {{852, 615}, 20, -250, 1400, 25},
    {{184, 497}, 4, -130, 1266, 20},
    {{568, 537}, 10, -130, 1266, 20},
    {{852, 401}, 15, -85, 1221, 20},
};
// A tablet has more sky, so its clouds are higher.
constexpr float kCloudShift = 212;

bool isTablet(Size window) {
    return std::ranges::any_of(std::array{768.0f, 1024.0f, 1536.0f, 2048.0f}, [&](float side) {
        return window.width == side || window.height == side;
    });
}

int drawFromOneTo(int highest) {
    const int drawn = chance().below(highest);
    return drawn == 0 ? highest : drawn;
}

Action nothing() { return delay(0); }

void leaveForHub() {
    InterfaceJNI::IntertialCall();
    SceneManager::OnLevelScreenScrollView();
}

}  // namespace

void Parashoot::setUp() {
    burstStyle = {.z = 500, .scale = scaleMin, .lifetime = 2};
    addBackground("ParashootBg.png");
    addBackButton();
    bigObject_ = addSprite("Prsht_Big_obj_2.png", GetPositionMinCompress(kBigObjectHome), 10);
    for (Slot& slot : slots_) slot.parachute = addChild(std::make_shared<Parachute>(*this), 1);
    addClouds();
    addPanels();
    dragBox_ = placeSprite("Dummy.png", {555, 349}, 200);
    dragBox_->setOpacity(0);
    CallNextLevel();
}

void Parashoot::addClouds() {
    const float lift = isTablet(winSize) ? kCloudShift : 0;
    int number = 0;
    for (const Cloud& cloud : kClouds) {
        const auto at = [&](float x) { return GetPositionMinCompress({x, cloud.place.y + lift}); };
        const auto pass = [&](float seconds) {
            return sequence(moveTo(seconds, at(cloud.leftEnd)), moveTo(0, at(cloud.reEntry)));
        };
        Sprite* sprite = addSprite(numbered("Prsht_cloud_%d.png", ++number), at(cloud.place.x));
        sprite->setScale(scaleMin);
        sprite->runAction(
            sequence(pass(cloud.firstSeconds), repeatForever(pass(cloud.laterSeconds))));
    }
}

void Parashoot::addPanels() {
    const auto timeOut = [this] { openPopupNextFrame(ParachutePopup::Ending::TimeOut); };
    clock_ = addChild(ParachuteClock::create(timeOut), GetPositionMin({1050, 125}));
    clock_->setScale(scaleMin);
    scoreLabel_ = placeSprite("Target.png", {70, 125})
                      ->addChild(Label::create("", {"ARLRDBD_0.TTF", 35}), Vec2{65, 31});
    IsScore();
}

void Parashoot::CallNextLevel() {
    TouchEnable(false);
    if (roundsDone_ == kRounds) {
        clock_->stop();
        return openPopupNextFrame(ParachutePopup::Ending::LevelComplete);
    }
    drawObjects();
    offer(0, nothing());
    dropParachutes();
}

// In the last round the last slot rules out seven animals at most, so every draw ends.
void Parashoot::drawObjects() {
    std::vector<int> taken;
    const auto drawUntaken = [&] {
        int object = drawFromOneTo(kObjects);
        while (std::ranges::count(taken, object) > 0) object = drawFromOneTo(kObjects);
        return object;
    };
    for (Slot& slot : slots_) {
        taken.push_back(slot.history.pick(drawUntaken));
        slot.parachute->carryOutlineOf(taken.back());
    }
}

void Parashoot::dropParachutes() {
    const int arrangement = drawFromOneTo(Parachute::kColumns);
    int column = kFirstColumns[arrangement - 1];
    for (const Slot& slot : slots_) {
        slot.parachute->fall(column, column == kPacingColumn ? touchOn() : nothing());
        column = (column + 1) % Parachute::kColumns;
    }
}

void Parashoot::offer(int slot, const Action& onceSettled) {
    const int object = slots_[slot].parachute->object();
    bigObject_->setPicture(numbered("Prsht_Big_obj_%d.png", object));
    CallSound(kVoices[object - 1]);
    bigObject_->setTag(object);
    bigObject_->setVisible(true);
    bigObject_->setScale(0);
    bigObject_->runAction(
        sequence(scaleTo(0.5f, 1.2f * scaleMin), scaleTo(0.2f, scaleMin), onceSettled));
}

void Parashoot::TouchOnSprite() {
    if (isBackButtonTouched()) {
        audio().stopAllEffects();
        CallSound("next.mp3");
        leaveForHub();
    } else if (isTouched(bigObject_) && bigObject_->isVisible()) {
        audio().stopAllEffects();
        CallSound("PlayButton.mp3");
        bigObject_->runAction(pulse(0.1f, 0.95f * scaleMin, scaleMin));
        dragging_ = true;
    }
}

void Parashoot::onTouchesMoved(const Touch& touch) {
    if (!dragging_) return;
    bigObject_->setPosition(touch.location);
    dragBox_->setPosition(touch.location);

    // Between two parachutes, the one of the earlier slot decides alone.
    const auto reached = std::ranges::find_if(slots_, [this](const Slot& slot) {
        return dragBox_->boundingBox().intersects(slot.parachute->boundingBox());
    });
    if (reached != slots_.end() && reached->parachute->accepts(bigObject_->tag()))
        match(static_cast<int>(reached - slots_.begin()));
}

void Parashoot::onTouchesEnded(const Touch&) {
    if (dragging_) endDrag();
}

void Parashoot::onBackKey() { leaveForHub(); }

void Parashoot::match(int slot) {
    TouchEnable(false);
    slots_[slot].parachute->setOccupied(true);
    bigObject_->setVisible(false);
    endDrag();
    runAction(sequence(delay(1), call([this, next = slot + 1] {
                           next < std::ssize(slots_) ? offer(next, touchOn()) : ParashutFly();
                       })));
}

void Parashoot::endDrag() {
    dragging_ = false;
    dragBox_->setPosition(GetPositionMin(kDragBoxParked));
    bigObject_->setPosition(GetPositionMinCompress(kBigObjectHome));
}

void Parashoot::ParashutFly() {
    CallSound("cheer_star.mp3");
    CallPartical(GetPositionMinCompress({568, 620}), "ribbon_fall.plist");
    const Action endOfRound = sequence(call([this] { ObjectReset(); }), touchOn());
    for (const Slot& slot : slots_)
        slot.parachute->flyUp(slot.parachute->column() == kPacingColumn ? endOfRound : nothing());
}

void Parashoot::ObjectReset() {
    for (const Slot& slot : slots_) slot.parachute->setOccupied(false);
    ++roundsDone_;
    IsScore();
    runAction(call([this] { CallNextLevel(); }));
}

void Parashoot::IsScore() { scoreLabel_->setText(numbered("0%d/05", roundsDone_)); }

void Parashoot::openPopupNextFrame(ParachutePopup::Ending ending) {
    scheduleOnce("popup", 0, [this, ending] {
        // The last flight can end behind the time-out popup. That game is won after all.
        if (popup_) popup_->removeFromParent();
        popup_ = addChild(std::make_shared<ParachutePopup>(*this, ending), 550);
        pauseListeners();
    });
}

}  // namespace tamblo
