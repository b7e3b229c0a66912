#pragma once

// Shows the hourglass for the lifetime of the object, then restores the cursor that was in force before.
// Objects nest: each one restores what it found.
class TWaitCursor
{
public:
    TWaitCursor() : TWaitCursor(true) {}
    // Shows it only when asked (an operation that is long only on a large catalogue).
    explicit TWaitCursor(bool pokaz);
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor &) = delete;
    TWaitCursor &operator=(const TWaitCursor &) = delete;

private:
    bool m_pokazany;
};
