/*
 * Asks for the food or clothing of a season, from a table of questions and a table of layouts. For
 * each round, drawQuestion sets the text and the answer's picture, dealRound fills in the three
 * wrong pictures, and placeAndPresent spreads the four over the corners and pops them in before
 * the voice asks. TapQuiz handles the taps and calls dealRound again after a right one. The frame
 * and the label must exist before the first round, which writes to both.
 */
#include "activities/world_around_me/seasons_quiz.h"

#include <array>

namespace tamblo {
namespace {

constexpr std::size_t kOtherCount = 3;

// The text and the recording say the same thing, so they are kept together and shared by the
// questions that ask it.
struct Wording {
    const char* text;
    const char* voice;
};
constexpr Wording kMonsoonFood{"Find monsoon food.", "MonsoonFood.mp3"};
constexpr Wording kMonsoonWear{"Find monsoon wear.", "MonsoonWear.mp3"};
constexpr Wording kWinterFood{"Find winter food.", "WinterFood.mp3"};
constexpr Wording kWinterWear{"Find winter wear.", "WinterWear.mp3"};
constexpr Wording kSummerFood{"Find summer food.", "SummerFood.mp3"};
constexpr Wording kSummerWear{"Find summer wear.", "SummerWear.mp3"};

struct Question {
    Wording wording;
    const char* answer;
    // A row with fewer than three names would still compile and leave a null pointer, from which
    // png() cannot make a string.
    std::array<const char*, kOtherCount> others;
};
// Picture names without their ending, which png() adds. A picture may be right in one question and
// wrong in another: food_01_3 answers summer food but is a wrong choice for monsoon food. Only the
// listed answer counts, so none of the others in a row may suit its wording. The size of questions
// in the header must agree with the number of rows.
constexpr Question kQuestions[] = {
    {kMonsoonFood, "food_01_1", {"food_01_2", "food_01_3", "food_02_2"}},
    {kMonsoonWear, "wear_01_2", {"wear_01_1", "wear_01_3", "wear_02_1"}},
    {kMonsoonFood, "food_02_1", {"food_02_3", "food_03_2", "food_03_3"}},
    {kMonsoonWear, "wear_02_2", {"wear_02_3", "wear_03_2", "wear_03_3"}},
    {kMonsoonFood, "food_03_1", {"food_01_2", "food_02_2", "food_03_2"}},
    {kMonsoonWear, "wear_03_1", {"wear_01_1", "wear_02_1", "wear_03_2"}},
    {kWinterWear, "wear_01_1", {"wear_01_2", "wear_02_3", "wear_03_1"}},
    {kWinterWear, "winter_2", {"summer_1", "wear_02_3", "summer_5"}},
    {kSummerFood, "food_01_3", {"winter_3", "food_02_1", "food_03_1"}},
    {kSummerFood, "food_02_2", {"food_01_2", "winter_3", "food_03_1"}},
    {kSummerFood, "food_03_2", {"food_01_2", "winter_3", "food_03_1"}},
    {kWinterFood, "winter_3", {"summer_4", "food_02_1", "food_01_3"}},
    {kWinterFood, "winter_4", {"summer_4", "food_02_2", "food_03_2"}},
    {kSummerWear, "summer_1", {"wear_01_1", "wear_01_3", "wear_02_2"}},
    {kSummerWear, "summer_2", {"wear_03_3", "wear_02_2", "wear_01_3"}},
};

// In frame units.
constexpr Vec2 kTopLeft{205, 480};
constexpr Vec2 kTopRight{605, 480};
constexpr Vec2 kBottomLeft{205, 220};
constexpr Vec2 kBottomRight{605, 220};

struct Layout {
    Vec2 answer;
    std::array<Vec2, kOtherCount> others;
};
// Each layout uses each corner once, so no two pictures overlap. The answer is at the bottom right
// in two of the four and never at the top left. The size of layouts in the header must agree with
// the number of rows.
constexpr Layout kLayouts[] = {
    {kBottomRight, {kTopLeft, kBottomLeft, kTopRight}},
    {kTopRight, {kBottomRight, kTopLeft, kBottomLeft}},
    {kBottomLeft, {kTopRight, kBottomRight, kTopLeft}},
    {kBottomRight, {kTopRight, kBottomLeft, kTopLeft}},
};

std::string png(const std::string& name) { return name + ".png"; }

}  // namespace

void world_around_me_Monsoon::setUp() {
    addBackground("monsoon_bg.png");
    addBackButton();
    Sprite* frame = addFrame(kDesignCentre, kOtherCount);
    frame->addSprite("fruits_box.png", {405, 50}, 100)->setColor(kGrey);
    // At 101, the text lies above its box, which is at 100. It stays empty until drawQuestion
    // writes it.
    questionLabel = frame->addChild(makeLabel("", {8, 0, 176}, 48), Vec2{405, 60}, 101);
    dealRound();
}

void world_around_me_Monsoon::dealRound() {
    // By the time this returns, the label and the answer already show the new question, so only
    // the wrong pictures are left to fill.
    const Question& question = kQuestions[drawQuestion()];
    for (std::size_t i = 0; i < kOtherCount; ++i) other(i).setPicture(png(question.others[i]));
    placeAndPresent();
    playSound(question.wording.voice);
}

int world_around_me_Monsoon::drawQuestion() {
    const int index = questions.pickBelow(std::size(kQuestions));
    questionLabel->setText(kQuestions[index].wording.text);
    answer().setPicture(png(kQuestions[index].answer));
    return index;
}

void world_around_me_Monsoon::placeAndPresent() {
    const Layout& layout = kLayouts[layouts.pickBelow(std::size(kLayouts))];
    // The first layout puts the answer at 605, 220 and the others, in order, at 205, 480, then
    // 205, 220, then 605, 480.
    answer().setPosition(layout.answer);
    for (std::size_t i = 0; i < kOtherCount; ++i) other(i).setPosition(layout.others[i]);
    present({.pops = false});
}

}  // namespace tamblo
