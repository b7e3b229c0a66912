/*
 * Sends every event through a try block, so an exception thrown by any handler is caught in
 * notify. It is turned into a message and passed to a replaceable display, by default a critical
 * message box titled with the application name.
 */
#include "platform/Application.h"

#include <QMessageBox>
#include <QThread>

#include <exception>

namespace {

void showErrorBox(const QString &message)
{
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(), message);
}

// File-local, shared by all calls; setErrorDisplay replaces it.
Application::ErrorDisplay errorDisplay = showErrorBox;

}

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentException();
        // False reports the event as not handled.
        return false;
    }
}

void Application::showCurrentException()
{
    QString message;
    try {
        // Rethrowing the exception in flight lets its type be matched; with none in flight this
        // throw ends the program through std::terminate.
        throw;
    } catch (const std::exception &error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
        // A foreign type carries no message.
    }
    errorDisplay(message);
}

void Application::endProgram()
{
    // exit() outside a running loop would make the next modal loop return at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void Application::setErrorDisplay(ErrorDisplay display)
{
    // An empty function brings back the message box rather than leaving nothing to call.
    errorDisplay = display ? std::move(display) : ErrorDisplay(showErrorBox);
}
