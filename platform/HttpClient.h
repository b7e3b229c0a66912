#pragma once

#include <QByteArray>
#include <QUrl>

#include <chrono>
#include <optional>

// A GET that waits for its answer. While it waits the windows repaint but take no input, so nothing else
// runs meanwhile; it never waits longer than the time-out.
namespace HttpClient {

// The body of a successful reply; none on any failure: no connection, an error status, a time-out.
std::optional<QByteArray> get(const QUrl &address, std::chrono::milliseconds timeout);

}
