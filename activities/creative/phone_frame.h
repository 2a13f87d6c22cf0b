// The toy phone that both of its scenes show: a display, nine keys, a button that makes it ring and
// one that hangs up, with the settings beside it. What the keys mean is up to the scene.
#pragma once

#include <array>
#include <optional>

#include "activities/creative/phone_catalogue.h"
#include "common/activity_scene.h"
#include "common/settings_fan_out.h"

namespace tamblo {

class PhoneFrame : public ActivityScene {
public:
    // Heard only while IsSoundOn is 1.
    void playSound(const std::string& file) override;

protected:
    struct Style {
        Vec2 fanOutBase;
        SettingsFanOut::Order fanOutOrder = SettingsFanOut::kFromTheBase;
        bool hangUpResumesMusic = false;
    };
    using Keys = std::array<Sprite*, kPhoneKeys>;

    static constexpr float kIntroStepSeconds = 0.7f;
    // The size at which an introduction or a tap leaves a key.
    static constexpr float kSettledKeyScale = 0.9f;

    explicit PhoneFrame(const Style& style) : frameStyle(style) {}

    // Puts the scene's own things on the phone.
    virtual void setUpPhone() = 0;

    // `slot` counts from 0, row by row from the top left.
    Sprite* addKey(const std::string& picture, std::size_t slot);
    void showOnDisplay(const std::string& picture, Vec2 position, float scale);
    // The last step of an introduction.
    Action invitation() { return sequence(sound("Select_Item.mp3"), touchOn()); }

    // The number, from 1, of the key under the touch.
    std::optional<int> touchedKey(const Keys& keys) const;
    // Works the call, hang-up or settings button under the touch, and answers whether there is one.
    bool pressFrameButton();
    // The tone loops, so it would follow the child into the next scene.
    void stopRingBeforeLeaving();

    // Positions on the phone are in this sprite's own coordinates.
    Sprite* phoneSprite = nullptr;
    Sprite* displayItem = nullptr;

private:
    void setUp() final;
    void addPhone();
    Sprite* addToPhone(const std::string& picture, Vec2 position, float scale);

    void ring();
    void hangUp();
    void pressSetting(SettingsFanOut::Item item);

    const Style frameStyle;
    Sprite* callButton = nullptr;
    Sprite* hangUpButton = nullptr;
    std::optional<SettingsFanOut> fanOut;
    std::size_t ringToneIndex = 0;
    bool isRinging = false;
};

}  // namespace tamblo
