/*
 * Intercepts F1 on any widget and runs the stored help callback instead of passing the key on.
 * Both ShortcutOverride and KeyPress are taken.
 */
#include "mainwindow/HelpKeyFilter.h"

#include <QKeyEvent>

HelpKeyFilter::HelpKeyFilter(std::function<void()> pomoc, QObject *parent)
    : QObject(parent), m_pomoc(std::move(pomoc))
{
}

bool HelpKeyFilter::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    const QEvent::Type typ = zdarzenie->type();
    if ((typ != QEvent::ShortcutOverride && typ != QEvent::KeyPress) || !obiekt->isWidgetType() ||
        static_cast<QKeyEvent *>(zdarzenie)->key() != Qt::Key_F1)
        return QObject::eventFilter(obiekt, zdarzenie);
    // Accepting the override keeps any F1 shortcut from firing. Help runs only on the KeyPress, so
    // once per press, and returning true keeps the key from the widget.
    zdarzenie->accept();
    if (typ == QEvent::KeyPress && m_pomoc)
        m_pomoc();
    return true;
}
