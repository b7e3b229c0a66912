#pragma once

// Shows the hourglass for the lifetime of the object, then restores the cursor that was in force before.
// Objects nest: each one restores what it found.
class TWaitCursor
{
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor &) = delete;
    TWaitCursor &operator=(const TWaitCursor &) = delete;
};
