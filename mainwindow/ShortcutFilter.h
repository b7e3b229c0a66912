#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractItemView;
class QKeyEvent;
class QWidget;

// The main window's own keys. Installed on the application, it sees a key before the focused control
// and before the menus' shortcuts, in the main window and in the program's modeless windows, and lets
// every key pass while a modal dialog or a pop-up menu is open. Only the key counts: Shift, Ctrl and Alt
// combinations of the keys act alike.
class ShortcutFilter : public QObject
{
    Q_OBJECT
public:
    struct Akcje {
        std::function<void()> NowyRekord;    // Insert
        std::function<void()> WyczyscFiltr;  // F10
        std::function<void()> Odswiez;       // F5
        std::function<void()> Usun;          // Delete, in the list
    };

    enum class Akcja { Brak, NowyRekord, WyczyscFiltr, Odswiez, Pochlon, Usun, FokusListy };

    ShortcutFilter(QWidget *oknoGlowne, QAbstractItemView *lista, Akcje akcje, QObject *parent = nullptr);

    // The search box whose Up and Down keys move the focus to the list.
    void UstawPoleSzukania(QWidget *pole) { m_poleSzukania = pole; }

    // What the key does now; Brak when it passes on to the control and the menus.
    Akcja Rozpoznaj(const QKeyEvent &klawisz) const;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    bool czyAktywny() const;
    void wykonaj(Akcja akcja);

    QPointer<QWidget> m_oknoGlowne;
    QPointer<QAbstractItemView> m_lista;
    QPointer<QWidget> m_poleSzukania;
    Akcje m_akcje;
};
