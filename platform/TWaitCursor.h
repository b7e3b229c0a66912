#pragma once

#include <QCursor>
#include <QList>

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

// Shows the normal cursor for the lifetime of the object (a modal window opened while the hourglass is up),
// then puts back the cursors it took away.
class NormalCursor
{
public:
    NormalCursor();
    ~NormalCursor();
    NormalCursor(const NormalCursor &) = delete;
    NormalCursor &operator=(const NormalCursor &) = delete;

private:
    QList<QCursor> m_odlozone;   // the override cursors, innermost first
};
