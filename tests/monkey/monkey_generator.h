#pragma once
// Random user actions, drawn from the dice alone and never from the program's
// state, so that a seed gives the same actions whatever the program does and
// the first n actions of a run are those of every longer run with that seed.

#include "monkey_action.h"
#include "monkey_dice.h"

namespace miravel {

// Anything but ending the program: clicks, typing, keys, drags of the scroll
// box, menu items, the image-quality dialog, and the colour window: opening
// and closing it, its "&Microscope" items, the thickness dialog, and "Copy
// figure" on the view and colour windows.
Action RandomAction(Dice& dice);

// "Exit" or closing the operate window.
Action FinalAction(Dice& dice);

}  // namespace miravel
