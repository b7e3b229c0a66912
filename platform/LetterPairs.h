#pragma once

// How often words of Latin-script languages write two letters side by side, case aside: 2 often, 1 seldom,
// 0 never seen. Anything but a letter stands for the start or the end of a word; a pair that lacks a letter
// outside ASCII counts as often.
namespace LetterPairs {

int level(char32_t first, char32_t second);

}
