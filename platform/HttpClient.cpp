/*
 * Runs one blocking GET on a local network manager: a nested event loop that ignores user input
 * waits for the reply, a single-shot timer aborts it at the time-out, and only an error-free reply
 * yields its body.
 */
#include "platform/HttpClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace HttpClient {

std::optional<QByteArray> get(const QUrl &address, std::chrono::milliseconds timeout)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setTransferTimeout(int(timeout.count()));
    QNetworkReply *reply = manager.get(request);

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(timeout);
    // A reply that has already finished would leave the loop waiting for a signal that was already
    // sent.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    std::optional<QByteArray> body;
    if (reply->error() == QNetworkReply::NoError)
        body = reply->readAll();
    delete reply;
    return body;
}

}
