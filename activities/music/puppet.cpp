/*
 * Turns table entries into sprites, applying a part's place, anchor, scale, mirroring and opacity
 * before its loop starts, so that the loop sets out from the state the table gives.
 */
#include "activities/music/puppet.h"

#include "engine/actions.h"

namespace tamblo {

Sprite* addPart(Node& parent, const PuppetPart& part) {
    Sprite* sprite = parent.addSprite(part.picture, part.position, part.z);
    sprite->setAnchor(part.anchor);
    sprite->setScale(part.scale);
    sprite->setFlippedX(part.mirrored);
    if (part.isFrame) sprite->setOpacity(0);
    if (part.loop) sprite->runAction(repeatForever(*part.loop));
    return sprite;
}

void addParts(Node& parent, std::initializer_list<PuppetPart> parts) {
    for (const PuppetPart& part : parts) addPart(parent, part);
}

}  // namespace tamblo
