#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

// The button row of the filter and sort dialogs: "Resetuj" on the left, "Zastosuj" (the default button) and
// "Zamknij" on the right, named BitBtn1 (apply), BitBtn2 (close) and BitBtn3 (reset).
struct ApplyCloseResetRow
{
    QPushButton *apply = nullptr;
    QPushButton *close = nullptr;
    QPushButton *reset = nullptr;
    QHBoxLayout *layout = nullptr;
};

ApplyCloseResetRow makeApplyCloseResetRow(QWidget *dialog);
