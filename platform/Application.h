#pragma once

#include <QApplication>

#include <functional>

// The application object: an exception that escapes an event handler never crosses the event loop;
// it is shown in an error box (an exception of a foreign type with an empty message) and the program goes on.
class Application : public QApplication
{
    Q_OBJECT
public:
    using ErrorDisplay = std::function<void(const QString &message)>;

    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Shows the message of the exception in flight; call only inside a catch block.
    static void showCurrentException();

    // Ends the program's event loop once control returns to it; does nothing while no event loop runs.
    static void endProgram();

    // Replaces the error box (tests record the messages instead).
    static void setErrorDisplay(ErrorDisplay display);
};
