// The only way to the host activity. Each operation calls one of its static methods and waits for
// it to return. Nothing comes back but whether the picture was kept, and a host that lacks a method
// or throws does no harm.
#pragma once

namespace tamblo {

class InterfaceJNI {
public:
    // Shows an interstitial advertisement.
    static void IntertialCall();
    static void BannerShow_Header();
    static void BannerHide();
    // Asks for permission to store pictures.
    static void ImagePermission();
    // Stores the picture that has just been saved. False where the host lacks the method or it
    // threw, as it does when the picture cannot be kept.
    static bool Saveimage();
    static void Share();
    static void RateGame();
    static void MoreGame();
};

}  // namespace tamblo
