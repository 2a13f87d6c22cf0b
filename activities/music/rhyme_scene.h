// What the three nursery rhymes share: a song that plays once, characters and words to watch, a
// home button, and two arrows that link the rhymes in a chain.
#pragma once

#include "common/activity_scene.h"

namespace tamblo {

class RhymeScene : public ActivityScene {
protected:
    struct Arrow {
        Vec2 design;
        // Null at the ends of the chain, where the arrow is grey.
        void (*open)();
    };
    enum class HomeClick { BeforeMusic, AfterMusic };
    struct Rhyme {
        const char* background;
        const char* song;
        Arrow previous, next;
        int holderZ = 0;
        HomeClick homeClick = HomeClick::AfterMusic;
    };
    struct LyricStyle {
        int fontSize;
        Color color;
        float width;
        Vec2 position;
    };

    explicit RhymeScene(const Rhyme& rhyme) : thisRhyme(rhyme) {}

    // Adds the characters and the words, and starts their timers. The holder is the design screen,
    // centred in the window and never stretched.
    virtual void fillHolder(Node& holder) = 0;
    static Label* addLyrics(Node& parent, const std::string& text, const LyricStyle& style);

private:
    void setUp() final;
    void handleTap() final;
    void onBackKey() final;

    Sprite* addArrow(const Arrow& arrow);
    // Whether the tap chose an arrow that leads somewhere.
    bool isChosen(const Sprite* sprite, const Arrow& arrow) const;
    void follow(const Arrow& arrow);
    void goHome();

    const Rhyme thisRhyme;
    Sprite* previousArrow = nullptr;
    Sprite* nextArrow = nullptr;
};

}  // namespace tamblo
