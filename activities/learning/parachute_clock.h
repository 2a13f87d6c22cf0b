// The parachute game's clock: a panel that counts two minutes down, from the moment it is shown.
#pragma once

#include "engine/label.h"
#include "engine/sprite.h"

namespace tamblo {

class ParachuteClock final : public Sprite {
public:
    explicit ParachuteClock(std::function<void()> onTimeOut);
    static std::shared_ptr<ParachuteClock> create(std::function<void()> onTimeOut) {
        return std::make_shared<ParachuteClock>(std::move(onTimeOut));
    }

    // It goes on showing the time that was left.
    void stop();

private:
    void countDown();

    std::function<void()> timeOutCallback;
    int clockTotal = 120;  // seconds left
    Label* clockLabel;
};

}  // namespace tamblo
