// The toy phone's first scene: each key opens one category. The display shows the last one played.
#pragma once

#include "activities/creative/phone_frame.h"

namespace tamblo {

class MainMenu final : public PhoneFrame {
public:
    MainMenu() : PhoneFrame({.fanOutBase = {100, 570}, .hangUpResumesMusic = true}) {}

private:
    void setUpPhone() override;
    void handleTap() override;
    void onBackKey() override;

    void introduceKeys();
    void openCategory(int number);

    Keys categoryIcons{};
};

}  // namespace tamblo
