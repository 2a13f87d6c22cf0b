/*
 * Keeps the vehicles in one constant table and finds a row by its number. A row's next names the
 * following vehicle by number, not by position, and the ten rows form a single ring: 9, 10, 1, 3,
 * 4, 8, 6, 2, 7, 5 and back to 9. A part's number is its place in the row's list, counted from 1,
 * so moving a part changes when it reaches the tray and which part a partGroup entry means. The
 * table is built once and handed out by reference, so callers share the same rows.
 */
#include "activities/puzzles/vehicles.h"

#include <algorithm>

namespace tamblo {
namespace {

// The number field of the fallback row, not an index into the table: the row itself is at index 8.
// A row with this number has to stay in kVehicles, because vehicleNumbered asks for it when a
// search fails, and without it the second search would fail in turn and the calls would never end.
// When a row below gains or loses a part, its partGroup has to be adjusted: the loader's {9, 7}
// means its ninth and seventh parts, which share one picture, and a part inserted before them
// would make them 10 and 8.
constexpr int kDrillingTruck = 9;

// A part's row: picture, scale and angle in the tray, place on the silhouette, z-order there.
// clang-format off
const Vehicle kVehicles[] = {
    // The loader.
    {.number = 1, .next = 3, .silhouette = "Vehicle_Puzzle_vehicle_2_black.png",
     .rest = {563, 340}, .parts = {
        {"Vehicle_Puzzle_vehicle_2_1.png", 0.5625f, 0, {213, 229}, 0},
        {"Vehicle_Puzzle_vehicle_2_2.png", 0.6875f, 0, {162, 136}, 0},
        {"Vehicle_Puzzle_vehicle_2_3.png", 0.9375f, 0, {191, 378}, 0},
        {"Vehicle_Puzzle_vehicle_2_5.png", 1, 0, {427, 190}, 0},
        {"Vehicle_Puzzle_vehicle_2_6.png", 1, 0, {401, 161}, 0},
        {"Vehicle_Puzzle_vehicle_2_7.png", 1, 0, {548, 143}, 0},
        {"Vehicle_Puzzle_vehicle_2_8.png", 1.0625f, 0, {93, 86}, 0},
        {"Vehicle_Puzzle_vehicle_2_9.png", 1.1f, 0, {76, 284}, 0},
        {"Vehicle_Puzzle_vehicle_2_8.png", 1.0625f, 0, {359, 84}, 0},
     }, .partGroup = {9, 7}},
    // The cement mixer.
    {.number = 2, .next = 7, .silhouette = "Vehicle_Puzzle_ciment_truck_black.png",
     .rest = {493, 340}, .parts = {
        {"Vehicle_Puzzle_ciment_truck_1.png", 0.59375f, 0, {489, 184}, 0},
        {"Vehicle_Puzzle_ciment_truck_2.png", 0.4375f, 0, {267, 252}, 0},
        {"Vehicle_Puzzle_ciment_truck_3.png", 1.1f, 0, {427, 181}, 0},
        {"Vehicle_Puzzle_ciment_truck_4.png", 0.34375f, 0, {348, 99}, 0},
        {"Vehicle_Puzzle_ciment_truck_6.png", 0.9375f, 30, {45, 215}, 0},
        {"Vehicle_Puzzle_ciment_truck_7.png", 1.0625f, 40, {94, 199}, 0},
        {"Vehicle_Puzzle_ciment_truck_5.png", 1.1875f, 0, {167, 59}, 0},
        {"Vehicle_Puzzle_ciment_truck_5.png", 1.1875f, 0, {292, 59}, 0},
        {"Vehicle_Puzzle_ciment_truck_5.png", 1.1875f, 0, {533, 59}, 0},
     }, .partGroup = {7, 8, 9}},
    // The crane.
    {.number = 3, .next = 4, .silhouette = "Vehicle_Puzzle_crane_black.png",
     .rest = {563, 380}, .parts = {
        {.picture = "Vehicle_Puzzle_crane_1_.png", .trayScale = 0.5625f, .trayRotation = 0,
         .target = {172, 58}, .z = 1, .targetPicture = "Vehicle_Puzzle_crane_1.png"},
        {"Vehicle_Puzzle_crane_3.png", 1.225f, 0, {54, 243}, 0},
        {"Vehicle_Puzzle_crane_6_Full.png", 0.5625f, -30, {192, 171}, 0},
        {"Vehicle_Puzzle_crane_8.png", 0.8125f, 0, {218, 311}, 0},
        {"Vehicle_Puzzle_crane_backpart.png", 0.75f, 0, {430, 369}, 0},
        {"Vehicle_Puzzle_crane_frontpart.png", 0.6875f, 0, {436, 311}, 0},
        {"Vehicle_Puzzle_crane_hook_toppart_Full.png", 1, 0, {562, 378}, 0},
     }},
    // The digger.
    {.number = 4, .next = 8, .silhouette = "Vehicle_Puzzle_jcb_black_part.png",
     .rest = {550, 370}, .parts = {
        {"Vehicle_Puzzle_jcb_1.png", 1.0625f, 0, {473, 147}, 0},
        {"Vehicle_Puzzle_jcb_2.png", 0.75f, -10, {442, 322}, 0},
        {"Vehicle_Puzzle_jcb_3.png", 0.8125f, 0, {338, 340}, 0},
        {"Vehicle_Puzzle_jcb_4.png", 0.625f, 0, {214, 339}, 0},
        {"Vehicle_Puzzle_jcb_5_Full.png", 0.53125f, -20, {199, 163}, 1},
        {"Vehicle_Puzzle_jcb_6.png", 1.125f, 0, {48, 267}, 0},
        {"Vehicle_Puzzle_jcb_8.png", 0.5f, 0, {192, 59}, 0},
     }},
    // The pipe truck.
    {.number = 5, .next = 9, .silhouette = "Vehicle_Puzzle_pipe_truck_black.png",
     .rest = {490, 330}, .parts = {
        {"Vehicle_Puzzle_pipe_truck_.png", 0.5f, 0, {217, 252}, 0},
        {"Vehicle_Puzzle_pipe_truck_1.png", 0.90625f, 0, {522, 184}, 0},
        {"Vehicle_Puzzle_pipe_truck_2_Full.png", 0.43125f, -30, {316, 110}, 0},
        {"Vehicle_Puzzle_pipe_truck_5.png", 1, 0, {123, 60}, 0},
        {"Vehicle_Puzzle_pipe_truck_5.png", 1, 0, {254, 60}, 0},
        {"Vehicle_Puzzle_pipe_truck_5.png", 1, 0, {526, 60}, 0},
     }, .partGroup = {4, 5, 6}},
    // The road roller.
    {.number = 6, .next = 2, .silhouette = "Vehicle_Puzzle_Road roller_black_part.png",
     .rest = {490, 350}, .parts = {
        {"Vehicle_Puzzle_Road roller_1.png", 0.625f, -20, {216, 120}, 0},
        {"Vehicle_Puzzle_Road roller_7.png", 1, 0, {124, 144}, 1},
        {"Vehicle_Puzzle_Road roller_3.png", 0.875f, 0, {457, 120}, 0},
        {"Vehicle_Puzzle_Road roller_4.png", 1.125f, 0, {68, 294}, 0},
        {"Vehicle_Puzzle_Road roller_5.png", 0.5625f, 0, {211, 237}, 1},
        {"Vehicle_Puzzle_Road roller_6.png", 1.0625f, -10, {395, 123}, 1},
        {"Vehicle_Puzzle_Road roller_8.png", 0.90625f, 0, {190, 393}, 2},
        {"Vehicle_Puzzle_Road roller_2.png", 0.9375f, 0, {85, 85}, 0},
     }, .partGroup = {7, 8}},
    // The dump truck.
    {.number = 7, .next = 5, .silhouette = "Vehicle_Puzzle_truck_black.png",
     .rest = {520, 305}, .parts = {
        {"Vehicle_Puzzle_truck_3_Full.png", 0.28125f, -15, {352, 107}, 1},
        {.picture = "Vehicle_Puzzle_truck_1.png", .trayScale = 0.40625f, .trayRotation = 0,
         .target = {51, 145}, .z = 0, .anchor = {0.1f, 0.1f}},
        {"Vehicle_Puzzle_truck_2.png", 0.84375f, 0, {565, 216}, 0},
        {"Vehicle_Puzzle_truck_5.png", 1.1875f, 0, {117, 73}, 2},
        {"Vehicle_Puzzle_truck_5.png", 1.1875f, 0, {249, 73}, 2},
        {"Vehicle_Puzzle_truck_5.png", 1.1875f, 0, {507, 73}, 2},
     }, .partGroup = {4, 5, 6}},
    // The log loader.
    {.number = 8, .next = 6, .silhouette = "Vehicle_Puzzle_vehicle_black.png",
     .rest = {563, 365}, .parts = {
        {"Vehicle_Puzzle_vehicle_1.png", 0.41875f, 0, {236, 171}, 1},
        {"Vehicle_Puzzle_vehicle_3.png", 0.8125f, 15, {429, 317}, 0},
        {"Vehicle_Puzzle_vehicle_5.png", 1.15f, 0, {96, 315}, 0},
        {"Vehicle_Puzzle_vehicle_6.png", 1.0625f, -25, {545, 293}, 0},
        {"Vehicle_Puzzle_vehicle_2.png", 1, 0, {578, 148}, 2},
        {"Vehicle_Puzzle_vehicle_8.png", 0.8125f, 0, {145, 102}, 2},
        {.picture = "Vehicle_Puzzle_vehicle_8.png", .trayScale = 0.8125f, .trayRotation = 0,
         .target = {410, 71}, .z = 2, .filledScale = 0.75f},
        {"Vehicle_Puzzle_vehicle_4.png", 0.8125f, 0, {231, 316}, 2},
     }, .partGroup = {6, 7}},
    // The drilling truck.
    {.number = 9, .next = 10, .silhouette = "puzzle_drilling_truck.png",
     .rest = {563, 385}, .parts = {
        {"puzzle_drilling_truck_1.png", 0.5625f, 0, {184, 59}, 3},
        {"puzzle_drilling_truck_2.png", 0.6875f, 0, {137, 182}, 2},
        {"puzzle_drilling_truck_3.png", 0.6875f, 0, {268, 324}, 1},
        {"puzzle_drilling_truck_4.png", 0.8f, 0, {457, 403}, 0},
        {"puzzle_drilling_truck_5.png", 0.85f, 20, {508, 241}, 3},
     }, .losesSilhouetteAtOnce = true},
    // The fire engine.
    {.number = 10, .next = 1, .silhouette = "Building_firebrigade_black_part.png",
     .rest = {515, 315}, .parts = {
        {"Building_firebrigade_1.png", 0.875f, 0, {574, 179}, 1},
        {"Building_firebrigade_2.png", 1, 0, {429, 198}, 1},
        {"Building_firebrigade_3_Full.png", 0.5f, 0, {197, 188}, 1},
        {.picture = "Building_firebrigade_4.png", .trayScale = 0.5f, .trayRotation = -30,
         .target = {349, 109}, .z = 0, .freeScale = 1},
        {"Building_firebrigade_6_2.png", 1.5f, 0, {559, 294}, 1},
        {"Building_firebrigade_7.png", 0.5f, -30, {263, 310}, 1},
        {"Building_firebrigade_5.png", 1, 0, {150, 73}, 1},
        {"Building_firebrigade_5.png", 1, 0, {270, 73}, 1},
        {"Building_firebrigade_5.png", 1, 0, {537, 73}, 1},
     }, .partGroup = {7, 8, 9}},
};
// clang-format on

}  // namespace

// The reference points into kVehicles, which lives as long as the program, so a screen may hold it
// for its whole life, as VehiclePuzzleScreen does, and must not free it. The table contains
// vectors and is therefore filled in when the program starts, so a static object in another source
// file must not call this from its constructor. The ten numbers are distinct. If two rows shared
// one, the earlier would be returned and the later could not be reached.
const Vehicle& vehicleNumbered(int number) {
    // The search compares the number field of the rows from the top and does not use the number as
    // an index, so rows may stand in any order. Over a plain array the result is a pointer, which
    // is why it can be declared as const auto* and compared with std::end. For 3 it stops at the
    // crane's row, index 2.
    const auto* found = std::ranges::find(kVehicles, number, &Vehicle::number);
    // std::end is one past the last row and must not be dereferenced, so the comparison comes
    // first. With number 0 nothing matches, the function calls itself with 9, and that call
    // returns the drilling truck's row, so the recursion goes one level deep at most.
    return found != std::end(kVehicles) ? *found : vehicleNumbered(kDrillingTruck);
}

}  // namespace tamblo
