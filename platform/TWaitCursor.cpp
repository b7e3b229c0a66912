/*
 * Wraps Qt's stack of override cursors: one class pushes the hourglass for a scope, the other
 * empties the stack and rebuilds it.
 */
#include "platform/TWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

TWaitCursor::TWaitCursor(bool pokaz)
    : m_pokazany(pokaz)
{
    if (m_pokazany)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

TWaitCursor::~TWaitCursor()
{
    if (m_pokazany)
        QGuiApplication::restoreOverrideCursor();
}

NormalCursor::NormalCursor()
{
    while (const QCursor *kursor = QGuiApplication::overrideCursor()) {
        m_odlozone.append(*kursor);
        QGuiApplication::restoreOverrideCursor();
    }
}

NormalCursor::~NormalCursor()
{
    // Reverse order pushes the outermost cursor first, so the stack is rebuilt as it was.
    for (auto it = m_odlozone.crbegin(); it != m_odlozone.crend(); ++it)
        QGuiApplication::setOverrideCursor(*it);
}
