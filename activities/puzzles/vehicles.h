// The ten vehicles of the vehicle puzzle: their parts, where each waits and where each belongs.
#pragma once

#include <vector>

#include "engine/geometry.h"

namespace tamblo {

struct VehiclePart {
    const char* picture;
    float trayScale;
    float trayRotation;
    // Its place, in the silhouette's coordinates.
    Vec2 target;
    int z = 0;
    // The target's box at this scale is what a dropped part must touch.
    float freeScale = 0.15f;
    float filledScale = 1;
    Vec2 anchor{0.5f, 0.5f};
    // Where the placed part looks different from the one in the tray.
    const char* targetPicture = nullptr;
};

struct Vehicle {
    int number;
    int next;
    const char* silhouette;
    // Where the silhouette stands on the raised lift, in design coordinates.
    Vec2 rest;
    // They are numbered from 1, and come to the tray in this order, three at a time.
    std::vector<VehiclePart> parts;
    // The parts that may take each other's places, in the order in which the places are tried.
    std::vector<int> partGroup = {};
    // Otherwise the silhouette stays behind the parts until the lift goes down.
    bool losesSilhouetteAtOnce = false;
};

// A number outside 1 to 10 gives the drilling truck, which every run of the game starts with.
const Vehicle& vehicleNumbered(int number);

}  // namespace tamblo
