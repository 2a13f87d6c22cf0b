// State that a sprite carries in its opacity. The eye cannot tell 250 from 255.
#pragma once

#include "engine/node.h"

namespace tamblo {

// The usual marks. A scene whose states mean something else declares an enum of its own.
enum class Mark { Available = 255, Touched = 254, Joined = 253, RoundDone = 252 };

template <class State = Mark>
State markOf(const Node* node) {
    return static_cast<State>(node->opacity());
}

template <class State>
void setMark(Node* node, State state) {
    node->setOpacity(static_cast<int>(state));
}

}  // namespace tamblo
