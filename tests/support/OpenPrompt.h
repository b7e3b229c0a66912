#pragma once

#include <functional>

class QDialog;

namespace TestSupport {

// Stands for the time a modal box or dialog of the program is open: a nested event loop runs, as in
// QMessageBox::exec and QDialog::exec, so posted events, queued calls, due zero timers and deferred
// deletes are handled for a few turns; then answer runs inside that loop, as the user's click would,
// and the loop ends.
void whilePromptOpen(const std::function<void()> &answer = {});

}
