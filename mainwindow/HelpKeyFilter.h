#pragma once

#include <QObject>

#include <functional>

// F1 in any window of the program, modal dialogs included, opens the help. Installed on the application.
class HelpKeyFilter : public QObject
{
    Q_OBJECT
public:
    HelpKeyFilter(std::function<void()> pomoc, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    std::function<void()> m_pomoc;
};
