/*
 * Holds the content of the toy phone as constant tables, and looks up a category or the sound of a
 * tap on its display. Each entry of kCategories joins a table of nine items, an arrangement of the
 * numbers 1 to 9, and a group that starts with an item number and a position. Callers start at
 * phoneCategory and then ask the category it returns. Nothing here changes at run time, so the
 * pointers handed out stay valid as long as the program runs and must not be freed.
 */
#include "activities/creative/phone_catalogue.h"

namespace tamblo {
namespace {

// clang-format off
constexpr PhoneItem kFruits[] = {
    {"icon_apple.png", "apple.png", {333, 465}, 0.8f, "Latest_apple.wav"},
    {"icon_banana.png", "banana.png", {333, 465}, 0.84f, "Latest_banana.wav"},
    {"icon_grapes.png", "grapes.png", {349, 452}, 0.94f, "Latest_grapes.wav"},
    {"icon_kiwi.png", "kiwi.png", {333, 465}, 0.95f, "Latest_kiwi.wav"},
    {"icon_orange_ft.png", "orange_ft.png", {333, 465}, 1, "Latest_orange.wav"},
    {"icon_pineapple.png", "pineaple.png", {335, 482}, 0.95f, "Latest_pineple.wav"},
    {"icon_promograte.png", "promograte.png", {315, 472}, 0.93f, "Latest_Promogate.wav"},
    {"icon_strawberry.png", "strawberry.png", {327, 474}, 0.95f, "Latest_Strawberry.wav"},
    {"icon_watermelon.png", "watermelon.png", {330, 478}, 0.9f, "Latest_watermelon.wav"},
};

// These rows give two sounds each, where the fruits give one, so displayTapSound has a real choice
// between voice and effect. The names must match the asset files letter for letter, including
// capitals and odd spellings: the last row needs both "zibra" and "zebra".
constexpr PhoneItem kAnimals[] = {
    {"icon_camel.png", "Camel.png", {311, 478}, 0.83f,
     "Latest_camel.wav", "Latest_Voice_camel.mp3"},
    {"icon_cat.png", "Latest_Cat.png", {321, 478}, 0.75f,
     "Latest_cat.wav", "Latest_Voice_cat.mp3"},
    {"icon_cow.png", "Cow.png", {351, 478}, 1,
     "Latest_cow.wav", "Latest_Voice_cow.mp3"},
    {"icon_dog.png", "Dog.png", {311, 478}, 0.79f,
     "Latest_dog.wav", "Latest_Voice_dog.mp3"},
    {"icon_elephant.png", "Elephant.png", {331, 478}, 0.79f,
     "Latest_elephant.wav", "Latest_Voice_elephant.mp3"},
    {"icon_horse.png", "Horse.png", {321, 478}, 0.75f,
     "Latest_horse.wav", "Latest_Voice_horse.mp3"},
    {"icon_lion.png", "Lion.png", {321, 478}, 0.81f,
     "Latest_lion.wav", "Latest_Voice_lion.mp3"},
    {"icon_monkey.png", "Latest_Monkey.png", {321, 478}, 0.77f,
     "Latest_monkey.wav", "Latest_Voice_monkey.mp3"},
    {"icon_zibra.png", "Latest_Zibra.png", {351, 478}, 0.75f,
     "Latest_zebra.wav", "Latest_Voice_zebra.mp3"},
};

// The organ has a third sound, its own for a tap on the display. The other rows leave that value
// out, and displayTapSound then falls back on the category's choice.
constexpr PhoneItem kInstruments[] = {
    {"icon_bell.png", "bell.png", {333, 465}, 1,
     "Latest_Latest_bell.wav", "Latest_Voice_Music_1.wav"},
    {"icon_drum.png", "drum.png", {333, 465}, 1,
     "Latest_drum.wav", "Latest_Voice_Music_2.mp3"},
    {"icon_guitar.png", "guitar.png", {333, 465}, 1,
     "Latest_guitar.wav", "Latest_Voice_Music_3.mp3"},
    {"icon_harmonium.png", "harmonium.png", {333, 465}, 1,
     "Latest_harmonium.wav", "Latest_Voice_Music_4.mp3"},
    {"icon_organ.png", "organ.png", {333, 465}, 1,
     "Latest_organ.wav", "Latest_Voice_Music_5.mp3", "Cetegory5_5.mp3"},
    {"icon_piano.png", "piano.png", {333, 465}, 1,
     "Latest_piano.wav", "Latest_Voice_Music_6.mp3"},
    {"icon_tuba.png", "tuba.png", {333, 465}, 1,
     "Latest_tuba.wav", "Latest_Voice_Music_7.mp3"},
    {"icon_violin.png", "violin.png", {333, 465}, 1,
     "Latest_Violin.wav", "Latest_Voice_Music_8.wav"},
    {"icon_xylophone.png", "xylophone.png", {333, 465}, 1,
     "Latest_xylophone.wav", "Latest_Voice_Music_9.mp3"},
};

// The order of the rows matters, because items are known by their number, counted from 1. Moving
// or inserting a shape means going over kForShapes and the number in the category's last group as
// well.
constexpr PhoneItem kShapes[] = {
    {"icon_circle.png", "Circle.png", {330, 466}, 1, "Latest_circle.wav"},
    {"icon_Diamond.png", "Diamond.png", {330, 466}, 1, "Latest_diamond.wav"},
    {"icon_heart.png", "Heart.png", {330, 466}, 1, "Latest_heart.wav"},
    {"icon_ovel.png", "Oval.png", {330, 466}, 1, "Latest_oval.wav"},
    {"icon_pectagon.png", "Pentagon.png", {330, 466}, 1, "Pentagon.mp3"},
    {"icon_ractangle.png", "Rectangle.png", {330, 466}, 1, "Latest_rectangle.wav"},
    {"icon_Squar.png", "Square.png", {330, 466}, 1, "Latest_square.wav"},
    {"icon_star.png", "Star.png", {330, 466}, 1, "Latest_star.wav"},
    {"icon_trigle.png", "Trigle.png", {330, 466}, 1, "Latest_triangle.wav"},
};

// The scale is 1 throughout, and the pictures are adjusted by position alone, with x from 321 to
// 343 and y from 450 to 482. The lemon's picture and sound are both filed under "Lomen", so a
// renamed file needs the same change here.
constexpr PhoneItem kVegetables[] = {
    {"icon_broccoli.png", "Broccoli.png", {321, 482}, 1, "Latest_Broccoli.wav"},
    {"icon_capsicum.png", "Capsicum.png", {335, 478}, 1, "Latest_Capsicum.wav"},
    {"icon_carrot.png", "Carrot.png", {335, 466}, 1, "Latest_Carrot.wav"},
    {"icon_eggplant.png", "Eggplant.png", {337, 474}, 1, "Latest_Eggplant.wav"},
    {"icon_lemon.png", "Lomen.png", {343, 478}, 1, "Latest_Lomen.wav"},
    {"icon_onion.png", "Onion.png", {323, 482}, 1, "Latest_onion.wav"},
    {"icon_potato.png", "Potato.png", {331, 450}, 1, "Latest_Potato.wav"},
    {"icon_tomato.png", "Tomato.png", {329, 478}, 1, "Cetegory10_1.mp3"},
    {"icon_whiteradish.png", "whiteRadish.png", {341, 474}, 1, "Latest_White_Radish.wav"},
};

// The colour orange and the fruit have separate icons and pictures, the fruit's marked "_ft", but
// they share "Latest_orange.wav". Replacing that recording changes both categories.
constexpr PhoneItem kColours[] = {
    {"icon_black.png", "black.png", {330, 465}, 1, "Latest_black.wav"},
    {"icon_blue.png", "blue.png", {330, 465}, 1, "Latest_blue.wav"},
    {"icon_brown.png", "brown.png", {330, 465}, 1, "Latest_brown.wav"},
    {"icon_green.png", "green.png", {330, 465}, 1, "Latest_green.wav"},
    {"icon_orange.png", "orange.png", {330, 465}, 1, "Latest_orange.wav"},
    {"icon_purple.png", "purple.png", {330, 465}, 1, "Latest_purple.wav"},
    {"icon_red.png", "red.png", {330, 465}, 1, "Latest_red.wav"},
    {"icon_white.png", "white.png", {330, 465}, 1, "Latest_white.wav"},
    {"icon_yellow.png", "yellow.png", {330, 465}, 1, "Latest_yellow.wav"},
};

// The digit is doubled in the icon's name and single in the picture's: "icon_Bird_33.png" goes
// with "Bird_3.png". The sounds go by the bird's name instead, so a row that is moved must take
// all its values along.
constexpr PhoneItem kBirds[] = {
    {"icon_Bird_11.png", "Bird_1.png", {330, 466}, 1,
     "Latest_sparrow.wav", "Latest_Voice_Sparrow.mp3"},
    {"icon_Bird_22.png", "Bird_2.png", {330, 466}, 1,
     "Latest_kingfisher.wav", "Latest_Voice_Kingfisher.mp3"},
    {"icon_Bird_33.png", "Bird_3.png", {330, 466}, 1,
     "Latest_finch.wav", "Latest_Voice_Finch.mp3"},
    {"icon_Bird_44.png", "Bird_4.png", {330, 466}, 1,
     "Latest_peacock.wav", "Latest_Voice_Peacock.mp3"},
    {"icon_Bird_55.png", "Bird_5.png", {330, 466}, 1,
     "Latest_Pigeon.wav", "Latest_Voice_Pigeon.mp3"},
    {"icon_Bird_66.png", "Bird_6.png", {330, 466}, 1,
     "Latest_heron.wav", "Latest_Voice_Heron.mp3"},
    {"icon_Bird_77.png", "Bird_7.png", {330, 466}, 1,
     "Latest_hen.wav", "Latest_Voice_Rooster.mp3"},
    {"icon_Bird_88.png", "Bird_8.png", {330, 466}, 1,
     "Latest_Parrot.wav", "Latest_Voice_Parots.mp3"},
    {"icon_Bird_99.png", "Bird_9.png", {330, 466}, 1,
     "Latest_Owl.wav", "Latest_Voice_Owl.mp3"},
};

// As with the organ, the car has a third sound, "car.mp3", which a tap on the display plays in
// place of the category's usual choice.
constexpr PhoneItem kToys[] = {
    {"icon_Toy_11.png", "Toy_1.png", {330, 466}, 1,
     "Latest_rocket.wav", "Latest_Voice_Toy_1.wav"},
    {"icon_Toy_22.png", "Toy_2.png", {330, 466}, 1,
     "Latest_submarine.wav", "Latest_Voice_Toy_2.wav"},
    {"icon_Toy_33.png", "Toy_3.png", {330, 466}, 1,
     "Latest_car.wav", "Latest_Voice_Toy_3.mp3", "car.mp3"},
    {"icon_Toy_44.png", "Toy_4.png", {330, 466}, 1,
     "Latest_spaceship.wav", "Latest_Voice_Toy_4.mp3"},
    {"icon_Toy_55.png", "Toy_5.png", {330, 466}, 1,
     "Latest_helicopter.wav", "Latest_Voice_Toy_5.wav"},
    {"icon_Toy_66.png", "Toy_6.png", {330, 466}, 1,
     "Latest_ball.wav", "Latest_Voice_Toy_6.mp3"},
    {"icon_Toy_77.png", "Toy_7.png", {330, 466}, 1,
     "Latest_truck.wav", "Latest_Voice_Toy_7.mp3"},
    {"icon_Toy_88.png", "Toy_8.png", {330, 466}, 1,
     "Latest_boat.wav", "Latest_Voice_Toy_8.mp3"},
    {"icon_Toy_99.png", "Toy_9.png", {330, 466}, 1,
     "Latest_aeroplane.wav", "Latest_Voice_Toy_9.mp3"},
};

// The sound files run one ahead of the numbers: 1 uses "Cetegory2_2.mp3" and 9 uses
// "Cetegory2_10.mp3". The category's last group names a picture of its own, "number_1.png", which
// is not the "number_1_1.png" of the first row.
constexpr PhoneItem kNumbers[] = {
    {"icon_number_11.png", "number_1_1.png", {330, 466}, 1, "Cetegory2_2.mp3"},
    {"icon_number_22.png", "number_2_1.png", {330, 466}, 1, "Cetegory2_3.mp3"},
    {"icon_number_33.png", "number_3_1.png", {330, 466}, 1, "Cetegory2_4.mp3"},
    {"icon_number_44.png", "number_4_1.png", {330, 466}, 1, "Cetegory2_5.mp3"},
    {"icon_number_55.png", "number_5_1.png", {330, 466}, 1, "Cetegory2_6.mp3"},
    {"icon_number_66.png", "number_6_1.png", {330, 466}, 1, "Cetegory2_7.mp3"},
    {"icon_number_77.png", "number_7_1.png", {330, 466}, 1, "Cetegory2_8.mp3"},
    {"icon_number_88.png", "number_8_1.png", {330, 466}, 1, "Cetegory2_9.mp3"},
    {"icon_number_99.png", "number_9_1.png", {330, 466}, 1, "Cetegory2_10.mp3"},
};
// clang-format on

constexpr PhoneCategory::Arrangement kStandard{3, 1, 5, 4, 7, 6, 8, 2, 9};
// Like the other arrangements, it holds each number from 1 to 9 exactly once. A repeated number
// would use one item twice and leave another out.
constexpr PhoneCategory::Arrangement kForShapes{1, 7, 6, 9, 5, 4, 8, 2, 3};
// Leaves the numbers in counting order, where the other categories are mixed.
constexpr PhoneCategory::Arrangement kInOrder{1, 2, 3, 4, 5, 6, 7, 8, 9};
// Gives the flag a readable name in the table below. Animals and birds pass it, and the other
// categories leave it at its default.
constexpr bool kDisplayTapPlaysVoice = true;

// In the order of the menu's keys.
constexpr PhoneCategory kCategories[kPhoneKeys] = {
    {kFruits, kStandard, {9, {330, 478}, 0.9f}},
    {kAnimals, kStandard, {3, {351, 478}}, kDisplayTapPlaysVoice},
    {kInstruments, kStandard, {6, {333, 465}}},
    {kShapes, kForShapes, {2, {333, 465}}},
    {kVegetables, kStandard, {4, {330, 466}, 0.94f}},
    {kColours, kStandard, {8, {330, 465}}},
    {kBirds, kStandard, {4, {330, 466}}, kDisplayTapPlaysVoice},
    {kToys, kStandard, {8, {330, 466}}},
    {kNumbers, kInOrder, {1, {330, 466}, 1, "number_1.png"}},
};

}  // namespace

// An item's own display sound comes first, whatever the category's flag says, so the organ gives
// "Cetegory5_5.mp3". Failing that, the flag decides: a camel gives its voice, as animals set the
// flag. The flag is therefore only of use where the items have both sounds.
const char* PhoneCategory::displayTapSound(int number) const {
    const PhoneItem& shown = item(number);
    if (shown.displayTap) return shown.displayTap;
    return displayTapPlaysVoice ? shown.voice : shown.effect;
}

// Categories count from 1 in the order of kCategories, so 1 is the fruits and 9 the numbers. Zero,
// a negative number or one above kPhoneKeys gives null, which the caller must check for before
// using the result.
const PhoneCategory* phoneCategory(int number) {
    return number >= 1 && number <= kPhoneKeys ? &kCategories[number - 1] : nullptr;
}

}  // namespace tamblo
