// The colouring book: thirteen fruits in outline, six pencils, an eraser, and a tool that saves the
// picture. Turning the page or starting again opens the book afresh, and the paint is gone.
#pragma once

#include "common/activity_scene.h"

namespace tamblo {

class PlayArea_Fruit final : public ActivityScene {
private:
    enum class PaintMode { Pencil, Eraser, Nothing };

    void setUp() override;
    void handleTap() override;
    void onTouchesMoved(const Touch& touch) override;
    void onBackKey() override;

    Sprite* placeInProportion(const std::string& picture, Vec2 design, int z = 0, float scale = 1);
    void addControls();
    // Shows the page of Level_Index_Pic, with the pencil of Color_Index slid out.
    void showPage();
    void addOutlines();
    // Whether there is a page that many pages on.
    bool canTurn(int pages) const;
    void turnPage(int pages);
    void putPencilsBack();
    void tapPencil(int number);

    bool isInPaintArea(Vec2 point) const;
    Color paintColour() const;
    // Saves the page without its controls, and tells the host once the file is written.
    void savePicture();
    // A save that did not work, here or in the host, says no, as a wrong answer does, so it never
    // passes for one that did.
    void saveToFileCallback(bool saved);

    Sprite* paperFrame = nullptr;
    Sprite* homeTool = nullptr;
    Sprite* refreshTool = nullptr;
    Sprite* eraserTool = nullptr;
    Sprite* saveTool = nullptr;
    Sprite* previousArrow = nullptr;
    Sprite* nextArrow = nullptr;
    // The chosen one is pencil number Color_Index, counting from 1.
    std::vector<Sprite*> pencils;
    // All that is left out of a saved picture.
    std::vector<Sprite*> controls;
    // The parent of every dab of the brush.
    Node* paintStamps = nullptr;
    PaintMode paintMode = PaintMode::Pencil;
};

}  // namespace tamblo
