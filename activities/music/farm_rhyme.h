// The first rhyme, Old MacDonald: the farmer and his animals, and the words one verse at a time.
#pragma once

#include "activities/music/rhyme_scene.h"

namespace tamblo {

class OldmacDonal final : public RhymeScene {
public:
    OldmacDonal();

private:
    void fillHolder(Node& holder) override;
    static void Sheep_Animation(Node& holder);
    static void Cow_Animation(Node& holder);
    static void Man_Animation(Node& holder);
    static void Pig_Animation(Node& holder);

    void awaitNextVerse();
    void Text_Change();

    Label* lyrics = nullptr;
    std::size_t verse = 0;
};

}  // namespace tamblo
