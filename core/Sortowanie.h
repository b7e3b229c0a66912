#pragma once

class TObiektQZ;

// The order of two records under their catalogue's sort keys: negative when the first goes first.
// Key 1 is always compared (an undefined key ties); key 2 only when set, key 3 only when keys 2 and 3 are set.
int PorownajObiekty(const TObiektQZ *a, const TObiektQZ *b);
