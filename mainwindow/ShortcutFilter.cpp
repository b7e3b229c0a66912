/*
 * Turns the main window's own keys into actions. eventFilter passes on every event except
 * ShortcutOverride and KeyPress sent to a widget; Rozpoznaj maps the key to an Akcja from the
 * current focus and selection, and wykonaj runs the matching callback from Akcje or moves the
 * focus to the list. The window, the list and the search box are held by QPointer, so each check
 * treats a destroyed widget as absent. Up and Down do nothing until UstawPoleSzukania has been
 * called, because m_poleSzukania starts null.
 */
#include "mainwindow/ShortcutFilter.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QWidget>

ShortcutFilter::ShortcutFilter(QWidget *oknoGlowne, QAbstractItemView *lista, Akcje akcje, QObject *parent)
    : QObject(parent), m_oknoGlowne(oknoGlowne), m_lista(lista), m_akcje(std::move(akcje))
{
}

bool ShortcutFilter::czyAktywny() const
{
    // While any modal dialog or pop-up is active, every key passes through, so those windows keep
    // Insert, Delete, F5 and the arrows for themselves.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    return m_oknoGlowne && m_oknoGlowne->isEnabled();
}

ShortcutFilter::Akcja ShortcutFilter::Rozpoznaj(const QKeyEvent &klawisz) const
{
    if (!czyAktywny())
        return Akcja::Brak;
    const bool zaznaczony = m_lista && m_lista->selectionModel() && m_lista->selectionModel()->hasSelection();
    switch (klawisz.key()) {
    case Qt::Key_Insert:
        return Akcja::NowyRekord;
    case Qt::Key_F10:
        return Akcja::WyczyscFiltr;
    case Qt::Key_F5:
        return Akcja::Odswiez;
    case Qt::Key_Plus:
        return klawisz.modifiers().testFlag(Qt::KeypadModifier) && zaznaczony ? Akcja::Pochlon : Akcja::Brak;
    case Qt::Key_Delete:
        // Delete is claimed only when the list itself has the focus, so Delete in a search box
        // still erases text there.
        return zaznaczony && m_lista->hasFocus() ? Akcja::Usun : Akcja::Brak;
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const QWidget *fokus = QApplication::focusWidget();
        // The focus may sit on a child of the search box, such as an inner line edit, hence the
        // isAncestorOf test as well as the equality.
        const bool wPolu = m_poleSzukania && fokus &&
                           (fokus == m_poleSzukania || m_poleSzukania->isAncestorOf(fokus));
        const bool saWiersze = m_lista && m_lista->model() && m_lista->model()->rowCount() > 0;
        return wPolu && saWiersze ? Akcja::FokusListy : Akcja::Brak;
    }
    default:
        return Akcja::Brak;
    }
}

void ShortcutFilter::wykonaj(Akcja akcja)
{
    // A callback left empty in Akcje is skipped, yet eventFilter has still claimed its key, so the
    // key does nothing at all.
    auto uruchom = [](const std::function<void()> &f) {
        if (f)
            f();
    };
    switch (akcja) {
    case Akcja::NowyRekord:
        uruchom(m_akcje.NowyRekord);
        break;
    case Akcja::WyczyscFiltr:
        uruchom(m_akcje.WyczyscFiltr);
        break;
    case Akcja::Odswiez:
        uruchom(m_akcje.Odswiez);
        break;
    case Akcja::Usun:
        uruchom(m_akcje.Usun);
        break;
    case Akcja::FokusListy:
        if (m_lista)
            m_lista->setFocus(Qt::ShortcutFocusReason);
        break;
    case Akcja::Pochlon:
    case Akcja::Brak:
        break;
    }
}

bool ShortcutFilter::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    const QEvent::Type typ = zdarzenie->type();
    // A key reaches the window object first and then the focused widget; it is taken at the widget.
    if ((typ != QEvent::ShortcutOverride && typ != QEvent::KeyPress) || !obiekt->isWidgetType())
        return QObject::eventFilter(obiekt, zdarzenie);
    auto *klawisz = static_cast<QKeyEvent *>(zdarzenie);
    const Akcja akcja = Rozpoznaj(*klawisz);
    if (akcja == Akcja::Brak)
        return QObject::eventFilter(obiekt, zdarzenie);
    klawisz->accept();
    // Claiming the shortcut keeps the menus' shortcuts away; the action runs on the key press.
    if (typ == QEvent::KeyPress)
        wykonaj(akcja);
    // Returning true stops the event here, so neither the focused control nor a menu shortcut sees
    // a key that was recognised.
    return true;
}
