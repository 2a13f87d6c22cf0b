/*
 * Drives the vehicle puzzle through simulated touches and time, then compares pictures, positions,
 * sounds and scene changes with what a player should meet. PuzzleVehicle_Index selects the
 * vehicle: openVehicle sets it before opening the scene, and the scene moves it on once a finished
 * vehicle has gone. Events pile up until a take or forget call empties them, so the order of those
 * calls decides which sounds an expectation sees. Places are written in a silhouette's own units
 * and turned into window points by on(), while two further helpers read the picture files
 * themselves to check the tray's layout.
 */
#include <map>

#include "common/background_music.h"
#include "tests/activities/puzzles/vehicle_puzzle_player.h"

namespace tamblo {
namespace {

constexpr const char* kEngine = "Vehicle_Screen_road_vehicle_Voice_4.mp3";
constexpr const char* kHand = "Hand1_1.png";
constexpr const char* kBackButton = "Level_Screennext_button.png";
// A point where no part belongs, for drops that have to miss.
constexpr Vec2 kFloor{300, 20};

// The drilling truck, and the places of its first three parts.
constexpr const char* kDrillSilhouette = "puzzle_drilling_truck.png";
constexpr Vec2 kTrackPlace{184, 59};
constexpr Vec2 kCabPlace{137, 182};
constexpr Vec2 kBoomPlace{268, 324};

// Goes through the silhouette's current transform, so a place stays right whatever the window's
// size or the lift's height at that moment. Ask again after the silhouette has moved.
Vec2 on(const Game& game, const std::string& silhouette, Vec2 place) {
    return game.sprite(silhouette).toWindow().apply(place);
}

// The pause after each drop lets a following batch grow in, since at(0) throws when nothing is
// waiting. ASSERT_TRUE leaves only this helper, so the calling test runs on after a failure.
void placeParts(Game& game, int count) {
    for (int placed = 0; placed < count; ++placed) {
        ASSERT_TRUE(placeVehiclePart(game, *waitingVehicleParts(game).at(0)));
        game.wait(0.2f);
    }
}

// Where a sprite's centre would be in the window if no joint above it were turned.
Vec2 centreAtRest(const Node& sprite) {
    // Climbs from the sprite to the root, carrying the point from each node's space into its
    // parent's with the angle taken as 0.
    Vec2 point = sprite.contentSize().centre();
    for (const Node* node = &sprite; node; node = node->parent()) {
        // The pivot is the point of the node that lands on its position, and turning or scaling
        // about it leaves it there. With pivot (10, 10), position (100, 50) and scale 2, the point
        // (15, 10) goes to (110, 50), whatever the node's real angle.
        const Vec2 pivot = node->toParent().undo(node->position());
        point = Transform::placing(pivot, node->position(), node->scale(), 0).apply(point);
    }
    return point;
}

TEST(VehiclePuzzle, TheHubOpensItAndTouchWaitsForTheLift) {
    Game game;
    game.forgetEvents();
    game.tap("Level_Screen_icon_3.png");
    ASSERT_EQ(game.sceneName(), "VehiclePuzzleScreen");
    EXPECT_THAT(game.takeMusic(), ElementsAre("stop", "play MainSound.mp3 loop"));
    EXPECT_THAT(game.centreOf(kDrillSilhouette), IsNear({563, 365}));

    // At 1.3 seconds the lift is still on its way, so neither the back button nor a part may
    // answer. By 1.5 seconds the silhouette stands 20 units higher than at the start, and the hand
    // appears.
    game.wait(1.3f);
    game.forgetEvents();
    game.tap(kBackButton);
    game.tap(shelf(0));
    EXPECT_THAT(game.takeEvents(), IsEmpty());
    EXPECT_FALSE(game.shows(kHand));

    game.wait(0.2f);
    EXPECT_THAT(game.centreOf(kDrillSilhouette), IsNear({563, 385}));
    EXPECT_TRUE(game.shows(kHand));
}

TEST(VehiclePuzzle, TheHandShowsTheFirstPartsWayUntilItIsPlaced) {
    Game game;
    openVehicle(game, 9);
    game.wait(0.85f);
    EXPECT_THAT(game.centreOf(kHand), IsNear(on(game, kDrillSilhouette, kTrackPlace)));

    // The hand hides while any part is held, here the cab from the second shelf, and comes back
    // when it is let go.
    game.down(shelf(1));
    game.wait(1);
    EXPECT_FALSE(game.shows(kHand));
    game.up(shelf(1));
    EXPECT_THAT(game.sprites(kHand), SizeIs(1));
    // Placing the cab doesn't dismiss the hand, because it demonstrates the track on the top
    // shelf.
    game.drag(shelf(1), on(game, kDrillSilhouette, kCabPlace));
    EXPECT_THAT(game.sprites(kHand), SizeIs(1));

    game.drag(shelf(0), on(game, kDrillSilhouette, kTrackPlace));
    // A missed drop after the track is placed would bring the hand back if it were only hidden
    // during touches.
    game.drag(shelf(2), kFloor);
    EXPECT_FALSE(game.shows(kHand));
}

TEST(VehiclePuzzle, APartStaysOnlyOnItsOwnPlaceAndTheNextBatchWaitsForAllThree) {
    Game game;
    openVehicle(game, 9);
    const Texts firstBatch = tray(game);
    // The track is dropped exactly on the boom's place, so only the identity of the part can make
    // it fail. It makes the drop sound but not the fitting one.
    game.drag(shelf(0), on(game, kDrillSilhouette, kBoomPlace));
    EXPECT_THAT(game.takeEffects(), ElementsAre("part_put_sound.mp3"));
    EXPECT_EQ(tray(game), firstBatch);

    const Vec2 boomPlace = on(game, kDrillSilhouette, kBoomPlace);
    // A drop 40 to the right and 60 below, about 72 units off, is still near enough, and the part
    // then snaps to the exact place.
    game.drag(shelf(2), boomPlace + Vec2{40, -60});
    EXPECT_THAT(game.takeEffects(), ElementsAre("part_put_sound.mp3", "puzzle_intersect.mp3"));
    EXPECT_THAT(game.centreOf("puzzle_drilling_truck_3.png"), IsNear(boomPlace));
    game.drag(shelf(1), on(game, kDrillSilhouette, kCabPlace));
    // Two of three are placed, and the pause is long enough for a new batch to show itself if it
    // didn't wait for the third.
    game.wait(0.3f);
    EXPECT_THAT(tray(game), ElementsAre("puzzle_drilling_truck_1.png"));

    game.drag(shelf(0), on(game, kDrillSilhouette, kTrackPlace));
    game.wait(0.3f);
    EXPECT_THAT(tray(game),
                ElementsAre("puzzle_drilling_truck_4.png", "puzzle_drilling_truck_5.png"));
}

TEST(VehiclePuzzle, AWheelTakesAnyFreeAxleEvenOneOfALaterBatch) {
    constexpr const char* kSilhouette = "Vehicle_Puzzle_vehicle_black.png";
    constexpr const char* kWheel = "Vehicle_Puzzle_vehicle_8.png";
    Game game;
    openVehicle(game, 8);
    // Five of the eight parts are gone, which leaves the sixth, a wheel, on the lowest shelf.
    placeParts(game, 5);
    const Vec2 front = on(game, kSilhouette, {410, 71});
    game.drag(shelf(2), front);
    EXPECT_THAT(game.centreOf(kWheel), IsNear(front));
    EXPECT_EQ(game.sprite(kWheel).scale(), (Vec2{0.75f, 0.75f}));

    game.wait(0.2f);
    // The front axle is taken now, so the next wheel goes back to the tray until it is offered the
    // free one.
    game.drag(shelf(0), front);
    EXPECT_THAT(tray(game), Contains(kWheel));
    game.drag(shelf(0), on(game, kSilhouette, {145, 102}));
    EXPECT_THAT(tray(game), ElementsAre("Vehicle_Puzzle_vehicle_4.png"));
}

TEST(VehiclePuzzle, AllTenDriveOffInTheirCycle) {
    // Engine times are in seconds after the last part was placed. Vehicle 7 lists 2.1 twice
    // because two engine sounds are expected at the same moment.
    struct Round {
        int vehicle;
        std::ptrdiff_t parts;
        std::vector<double> engineTimes;
    };
    const std::vector<double> once{2.1};
    const std::vector<double> twice{2.1, 4};
    const Round rounds[] = {
        {9, 5, twice}, {10, 9, twice}, {1, 9, once}, {3, 7, twice},         {4, 7, twice},
        {8, 8, twice}, {6, 8, once},   {2, 9, once}, {7, 6, {2.1, 2.1, 4}}, {5, 6, twice},
    };
    Game game{SceneManager::OnVehiclePuzzleScreen, {.size = {1024, 768}}};
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.vehicle);
        ASSERT_EQ(PuzzleVehicle_Index, round.vehicle);
        game.wait(kRiseSeconds);
        assembleVehicle(game);
        // assembleVehicle returns in the frame after the last drop, so this is the zero point for
        // the engine times. Taking the effects here also keeps the placing sounds out of the later
        // engine check.
        const double completed = game.time();
        const Texts effects = game.takeEffects();
        EXPECT_EQ(std::ranges::count(effects, "puzzle_intersect.mp3"), round.parts);
        EXPECT_EQ(effects.back(), "cheer_star.mp3");
        EXPECT_THAT(game.particles(), ElementsAre("star2.plist"));
        // The drilling truck's silhouette goes once it is complete, while the other nine still
        // show a picture with "black" in its name.
        EXPECT_FALSE(game.shows(kDrillSilhouette));
        EXPECT_EQ(game.shows("*black*"), round.vehicle != 9);

        // The index must hold at 7 seconds and have moved on by 7.2, when the next pass of the
        // loop asserts it.
        game.wait(7);
        EXPECT_EQ(PuzzleVehicle_Index, round.vehicle);
        std::vector<double> engineTimes;
        for (const DeviceEvent& event : game.takeTimed("effect")) {
            EXPECT_EQ(event.detail, kEngine);
            engineTimes.push_back(event.time - completed);
        }
        // Pointwise also compares the lengths, so a missing or extra engine sound fails too.
        EXPECT_THAT(engineTimes, testing::Pointwise(testing::DoubleNear(0.06), round.engineTimes));
        const Rect window{{}, director().winSize()};
        // Sprites that have driven out may still exist, so only those touching the window count.
        EXPECT_EQ(std::ranges::count_if(
                      game.sprites(),
                      [&](const Sprite* sprite) { return windowBox(*sprite).intersects(window); }),
                  4)
            << "Only the garage, the lift's two halves and the back button are left";
        game.wait(0.2f);
    }
    EXPECT_EQ(PuzzleVehicle_Index, 9);
}

TEST(VehiclePuzzle, EveryPartIsBigEnoughToTapAndHasItsShelfToItself) {
    Game game;
    for (int vehicle = 1; vehicle <= 10; ++vehicle) {
        openVehicle(game, vehicle);
        while (!tray(game).empty()) {
            // Takes the last waiting part first, so the others are still there as neighbours when
            // it is measured.
            const Sprite& part = *waitingVehicleParts(game).back();
            SCOPED_TRACE(part.picture());
            const Rect box = windowBox(part);
            EXPECT_GE(std::min(box.size.width, box.size.height), 60);
            // A finger 50 units above or below the centre must not land in a neighbour's box.
            for (float offset : {-50.0f, 50.0f}) {
                for (const Sprite* other : waitingVehicleParts(game)) {
                    EXPECT_TRUE(other == &part ||
                                !other->boxContains(box.centre() + Vec2{0, offset}));
                }
            }
            ASSERT_TRUE(placeVehiclePart(game, part));
            game.wait(0.2f);
        }
    }
}

// The box around what a sprite draws in its parent, its transparent pixels left out.
Rect drawnBox(const Sprite& sprite) {
    // Treats picture pixels as the sprite's own units and unites the transformed square of each
    // one that isn't fully transparent. A turned part thus gets a tighter box than its turned
    // picture would give, and a wholly transparent picture gives an empty one.
    const Image image(readFile(std::filesystem::path(TAMBLO_ASSET_FOLDER) / sprite.picture()));
    const Transform toParent = sprite.toParent();
    Rect drawn;
    for (float y = 0; y < image.size().height; ++y) {
        for (float x = 0; x < image.size().width; ++x) {
            if (image.at({x, y}).a == 0) continue;
            const Rect pixel = toParent.apply(Rect{{x, y}, {1, 1}});
            // The first pixel replaces the empty starting box, so that box's origin can't stretch
            // the result.
            drawn = drawn.isEmpty() ? pixel : drawn.united(pixel);
        }
    }
    return drawn;
}

// The shelf of the tray around a point, in the tray's units: the pale inside of the frame, as far
// as the tray and the window reach.
Rect shelfAround(const Sprite& tray, Vec2 point) {
    const Image image(readFile(std::filesystem::path(TAMBLO_ASSET_FOLDER) / tray.picture()));
    // Walks pixel by pixel until the next one is outside the picture or has an alpha of 100 or
    // more, which counts as frame.
    const auto reach = [&](Vec2 step) {
        Vec2 at = point;
        while (Rect{{}, image.size()}.contains(at + step) && image.at(at + step).a < 100)
            at = at + step;
        return at;
    };
    // The tray may run past the right edge of the window. If the walks end at 20 and 180 but the
    // window ends at 150, the shelf is 130 wide from 20.
    const float windowEdge = tray.toNodeSpace({director().winSize().width, 0}).x;
    return {{reach({-1, 0}).x, reach({0, -1}).y},
            {std::min(reach({1, 0}).x, windowEdge) - reach({-1, 0}).x,
             reach({0, 1}).y - reach({0, -1}).y}};
}

// Each part lies on its own shelf as it waits, at the scale and angle that the tray gives it.
TEST(VehiclePuzzle, EveryPartLiesWithinItsShelf) {
    Game game;
    for (int vehicle = 1; vehicle <= 10; ++vehicle) {
        openVehicle(game, vehicle);
        const Sprite& trayPicture = game.sprite(kVehicleTray);
        // Goes through the tray's children rather than the visible sprites, so hidden ones are
        // measured as well. Both boxes are in the tray's units.
        for (const auto& child : trayPicture.children()) {
            const auto* part = dynamic_cast<const Sprite*>(child.get());
            SCOPED_TRACE(testing::Message() << "vehicle " << vehicle << ", " << part->picture());
            const Rect drawn = drawnBox(*part);
            const Rect shelf = shelfAround(trayPicture, part->position());
            EXPECT_TRUE(drawn.left() >= shelf.left() && drawn.right() <= shelf.right() &&
                        drawn.bottom() >= shelf.bottom() && drawn.top() <= shelf.top())
                << testing::PrintToString(drawn) << " on " << testing::PrintToString(shelf);
        }
    }
}

// The joints of these four hang by shares of their pictures' sizes, so a redrawn part can shift
// them.
TEST(VehiclePuzzle, AJointedVehicleDrivesOffAsItWasBuilt) {
    Game game;
    for (int vehicle : {1, 3, 4, 8}) {
        openVehicle(game, vehicle);
        assembleVehicle(game);
        // Stops just before the first engine sound, expected at about 2.1 seconds, to record the
        // vehicle as the player built it. A multimap keeps each of several parts with the same
        // picture.
        game.wait(2.07f);
        std::multimap<std::string, Vec2> built;
        for (const Sprite* part : game.sprites()) {
            built.emplace(part->picture(), windowBox(*part).centre());
        }

        game.wait(0.05f);
        EXPECT_GT(game.sprites().size(), built.size()) << "The jointed copy has more pieces";
        // Joints may already be turning, so each piece is compared at rest, within 14 units of
        // some built part with its picture. Pictures that weren't there before have nothing to
        // match and are passed over.
        for (const Sprite* part : game.sprites()) {
            const auto [first, last] = built.equal_range(part->picture());
            if (first == last) continue;
            EXPECT_THAT(std::vector(first, last),
                        Contains(testing::Pair(testing::_, IsNear(centreAtRest(*part), 14))))
                << part->picture();
        }
    }
}

TEST(VehiclePuzzle, LeavingDuringTheDriveOffKeepsTheVehicle) {
    Game game;
    openVehicle(game, 5);
    assembleVehicle(game);
    // Three seconds is after the engine has started and before the index would change. The later
    // wait of 5 goes past that change, so a step still pending after leaving would show.
    game.wait(3);
    game.forgetEvents();
    game.tap(kBackButton);
    Texts leaving{"music stop", "music play MainSound.mp3 loop"};
    leaving.insert(leaving.end(), kHomeByButtonAfterInterstitial.begin(),
                   kHomeByButtonAfterInterstitial.end());
    EXPECT_EQ(game.takeEvents(), leaving);
    game.wait(5);
    EXPECT_EQ(PuzzleVehicle_Index, 5);
}

TEST(VehiclePuzzle, TheBackKeyWorksWhileTheLiftRisesAndUnwantedMusicStaysOff) {
    Game game;
    setMusicWanted(false);
    game.forgetEvents();
    game.open(SceneManager::OnVehiclePuzzleScreen);
    // No time passes after opening, so the lift is still down. The key works at once, unlike the
    // button, and no "music play" follows either stop.
    game.back();
    EXPECT_THAT(game.takeEvents(),
                ElementsAre("music stop", "scene VehiclePuzzleScreen", "host BannerHide",
                            "host IntertialCall", "music stop", "scene LevelScreenScrollView"));
}

TEST(VehiclePuzzle, AnUnknownVehicleIsTheDrillingTruck) {
    Game game;
    // One number below the range and one above it. The successor is 10, just as it is after 9.
    for (int unknown : {0, 11}) {
        openVehicle(game, unknown);
        EXPECT_TRUE(game.shows(kDrillSilhouette));
        finishVehicleRound(game);
        EXPECT_EQ(PuzzleVehicle_Index, 10);
    }
}

}  // namespace
}  // namespace tamblo
