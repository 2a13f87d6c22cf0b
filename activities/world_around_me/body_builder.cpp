/*
 * Lets the child build a body by dragging parts onto a silhouette, and celebrates once all seven
 * are there. Each part has three sprites: the icon that is tapped, the copy that is dragged and
 * the placed picture on the silhouette, and picking up, missing and arriving switch their
 * visibility. The parts list follows the order of kPlans and is filled in setUp; the drag keeps
 * pointers into it, so it must not grow or shrink afterwards. Arrival is judged while the finger
 * moves, and place then blocks touches until its effects have run.
 */
#include "activities/world_around_me/body_builder.h"

#include <algorithm>

#include "app/navigation.h"

namespace tamblo {

struct BodyPartScene::Plan {
    const char* icon;
    const char* voice;
    const char* picture;
    Vec2 iconPoint;
    Vec2 place;  // in the silhouette's units
    int z;
    Vec2 burstPoint;
};

// In the order in which a tap tests the icons.
const BodyPartScene::Plan BodyPartScene::kPlans[] = {
    {"face_icon.png", "Face.mp3", "face.png", {955, 541}, {152, 467}, 5, {575, 528}},
    {"chast_icon.png", "chest.mp3", "chest.png", {955, 349}, {150, 309}, 6, {571, 328}},
    {"pet_icon.png", "Waist.mp3", "pet.png", {955, 349}, {146, 225}, 6, {569, 286}},
    {"hand_icon1.png", "left_hand.mp3", "hand2.png", {955, 168}, {46, 265}, 5, {470, 326}},
    {"hand_icon2.png", "right_hand.mp3", "hand1.png", {190, 541}, {244, 255}, 5, {665, 318}},
    {"lag_icon1.png", "left_lag.mp3", "lag1.png", {190, 349}, {108, 109}, 4, {531, 170}},
    {"lag_icon2.png", "right_lag.mp3", "lag2.png", {190, 168}, {178, 109}, 4, {601, 168}},
};

namespace {

// The waist's icon takes the place of the chest's, once the chest is on the body. Until then it
// has no size, so no tap can hit it.
constexpr std::size_t kChest = 1;
// This and kChest are positions in kPlans and so in parts too, and have to change when the plans
// are reordered.
constexpr std::size_t kWaist = 2;

constexpr int kIconZ = 5;
constexpr int kRestingZ = 6;
constexpr int kInHandZ = 10;
// Where a part that was let go waits, from its icon, until the next drag moves it.
constexpr Vec2 kRestingOffset{70, -30};

constexpr const char* kCoinKey = "OtherCoin";
constexpr const char* kWrongKey = "OtherWrong";

// setUp puts the coins back to 0, so seven placed parts make 7 x 10 = 70.
void addCoins() { settings().setInteger(kCoinKey, settings().getInteger(kCoinKey) + 10); }

}  // namespace

BodyPartScene::BodyPartScene()
    : AroundMeActivity(PraiseCycle::startingAt(chance().below(11) + 1)) {}

void BodyPartScene::setUp() {
    settings().setInteger(kCoinKey, 0);
    settings().setInteger(kWrongKey, 0);
    burstStyle = {.z = 5001, .scale = scaleMin, .lifetime = 1};

    addBackground("Bodybg.png");
    addBackButton();
    // It grows together with the silhouette while hidden, so celebrateIfBuilt can swap the two at
    // full size.
    fullBody = addFigure("body_png.png", 2);
    fullBody->setVisible(false);
    silhouette = addFigure("body_shadow_png.png", 3);
    for (const Plan& plan : kPlans) parts.push_back(addPart(plan));
    parts[kWaist].icon->setVisible(false);
    parts[kWaist].icon->setScale(0);

    drag.useMarker(addMarker(*silhouette, "Dummy_1_1.png", 0.7f, 200));
    carryWith(drag);

    runAction(sequence(delay(1), call([this] { growFigures(); })));
}

Sprite* BodyPartScene::addFigure(const std::string& picture, int z) {
    return placeSprite(picture, {568, isTablet() ? 360.0f : 350.0f}, z, 0);
}

// The placed picture is a child of the silhouette, so it grows with it and needs no scale of its
// own. The icon and the dragged copy belong to the scene and are scaled here.
BodyPartScene::Part BodyPartScene::addPart(const Plan& plan) {
    const Part part{.plan = &plan,
                    .icon = addSprite(plan.icon, besideFigure(plan.iconPoint), kIconZ),
                    .dragged = addSprite(plan.picture, besideFigure(plan.iconPoint), kRestingZ),
                    .placed = silhouette->addSprite(plan.picture, plan.place, plan.z)};
    part.icon->setScale(scaleMin);
    part.dragged->setScale(scaleMin);
    part.dragged->setVisible(false);
    part.placed->setVisible(false);
    return part;
}

bool BodyPartScene::isTablet() const {
    return winSize.width == 1024 || winSize.width == 2048 || winSize.height == 768 ||
           winSize.height == 1536;
}

Vec2 BodyPartScene::besideFigure(Vec2 design) const {
    return inWindowCentred(design) + Vec2{0, isTablet() ? 105.0f : 0.0f};
}

void BodyPartScene::growFigures() {
    for (Sprite* figure : {fullBody, silhouette}) figure->runAction(scaleTo(0.5f, scaleMin));
}

void BodyPartScene::onTap() {
    if (drag.isHolding()) return;
    for (Part& part : parts) {
        // The chest's and the waist's icons share one point and the chest is tested first, so
        // without the isPlaced test a placed chest could be picked up again instead of the waist.
        if (!part.isPlaced && isTouched(part.icon)) return pickUp(part);
    }
}

void BodyPartScene::pickUp(Part& part) {
    interruptWith(part.plan->voice);
    part.dragged->setZOrder(kInHandZ);
    part.dragged->setVisible(true);
    part.icon->setVisible(false);
    // For the face, the icon point (955, 541) and the offset give (1025, 511) in design units,
    // before besideFigure converts it.
    drag.take(touchFinger, &part, part.dragged,
              besideFigure(part.plan->iconPoint + kRestingOffset));
}

// A part goes in as soon as it reaches its place, before the finger lifts.
void BodyPartScene::onTouchesMoved(const Touch& touch) {
    if (!drag.isHeldBy(touch)) return;
    drag.follow(touch);
    // The drag ends before place runs, so lifting the finger afterwards finds nothing held and
    // onTouchesEnded returns early.
    if (drag.reaches(*drag.item()->placed)) place(*drag.letGo());
}

// Lifted or given up by the platform, a part that has not arrived goes back to its icon.
void BodyPartScene::onTouchesEnded(const Touch& touch) {
    if (!drag.isHeldBy(touch)) return;
    const Part* dropped = drag.sendHome();
    dropped->dragged->setZOrder(kRestingZ);
    dropped->dragged->setVisible(false);
    dropped->icon->setVisible(true);
}

void BodyPartScene::place(Part& part) {
    addCoins();
    part.isPlaced = true;
    part.dragged->setVisible(false);
    part.placed->setVisible(true);
    if (&part == &parts[kChest])
        parts[kWaist].icon->runAction(sequence(show(), delay(1), scaleTo(0.5f, scaleMin)));

    setTouchEnabled(false);
    // touchOn comes last, so that no new drag starts while the effects of this part are still
    // running.
    runAction(sequence(delay(0.3f), burst(part.plan->burstPoint, "explosion_0.plist"),
                       sound(kCheer), delay(0.5f), call([this] { sayPraise(); }),
                       call([this] { celebrateIfBuilt(); }), touchOn()));
}

void BodyPartScene::celebrateIfBuilt() {
    // This runs after each placed part, and for the first six it ends here.
    if (!std::ranges::all_of(parts, &Part::isPlaced)) return;
    silhouette->setVisible(false);
    fullBody->setVisible(true);
    runAction(sequence(delay(0.3f), burst(kDesignCentre, "bg.plist"), sound(kCheer), delay(1.5f),
                       call([this] { sayPraise(); }), delay(1),
                       call(SceneManager::OnBodyPartScene)));
}

}  // namespace tamblo
