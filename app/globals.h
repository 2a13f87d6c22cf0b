// The few values that outlive a scene. A scene that hands something to the next one writes it here
// just before it navigates. None is saved: every launch starts afresh.
#pragma once

namespace tamblo {

// The current item of whichever activity wrote it last: a balloon, a jigsaw, a page, a category.
inline int Level_Index = 0;
// The jigsaw's size: 4 or 6 pieces.
inline int Puzzle_Index = 0;
// 1 while the jigsaw chooser is entered from the hub, 0 once a jigsaw has been opened.
inline int Puzzle_4_6_Back = 0;
// The vehicle puzzle's vehicle, 1 to 10.
inline int PuzzleVehicle_Index = 0;
// The instrument that the instrument player shows.
inline int Music_Index = 0;
// The colouring book's picture, and its pencil (1 to 6, or 100000 for none).
inline int Level_Index_Pic = 0;
inline int Color_Index = 0;
// The alphabet book's background, 1 to 4.
inline int DressUp_Index = 0;
// The half of its list that the hub shows on return: 1 the upper, 2 the lower.
inline int Scroll_Index_Level = 0;
// 0 until the toy phone has played its introduction.
inline int FitstTimeLoad = 0;
// The toy phone plays most of its effects only while this is 1.
inline int IsSoundOn = 0;

}  // namespace tamblo
