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
