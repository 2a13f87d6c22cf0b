// The first rhyme, Old MacDonald: the farmer and his animals, and the words one verse at a time.
#pragma once

#include "activities/music/rhyme_scene.h"

namespace tamblo {

class OldmacDonal final : public RhymeScene {
public:
    OldmacDonal();

private:
    void fillHolder(Node& holder) override;
    static void addSheep(Node& holder);
    static void addCow(Node& holder);
    static void addFarmer(Node& holder);
    static void addPig(Node& holder);

    void awaitNextVerse();
    void showNextVerse();

    Label* lyrics = nullptr;
    std::size_t verse = 0;
};

}  // namespace tamblo
