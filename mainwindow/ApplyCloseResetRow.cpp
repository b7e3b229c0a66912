/*
 * Creates three buttons with standard icons, owned by the dialog, and a row layout holding them
 * that the caller places.
 */
#include "mainwindow/ApplyCloseResetRow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

namespace {

QPushButton *button(QWidget *dialog, const char *name, const QString &caption, QStyle::StandardPixmap icon)
{
    auto *b = new QPushButton(dialog->style()->standardIcon(icon), caption, dialog);
    b->setObjectName(QLatin1String(name));
    return b;
}

}

ApplyCloseResetRow makeApplyCloseResetRow(QWidget *dialog)
{
    ApplyCloseResetRow row;
    row.apply = button(dialog, "BitBtn1", QStringLiteral("Zastosuj"), QStyle::SP_DialogApplyButton);
    // Apply is the default button, so Enter presses it; the others are not auto-default, so
    // focusing them does not take that role away.
    row.apply->setDefault(true);
    row.close = button(dialog, "BitBtn2", QStringLiteral("Zamknij"), QStyle::SP_DialogCloseButton);
    row.close->setAutoDefault(false);
    row.reset = button(dialog, "BitBtn3", QStringLiteral("Resetuj"), QStyle::SP_DialogResetButton);
    row.reset->setAutoDefault(false);

    // The layout has no parent here; it belongs to whichever layout the caller adds it to.
    row.layout = new QHBoxLayout;
    row.layout->addWidget(row.reset);
    row.layout->addStretch();
    row.layout->addWidget(row.apply);
    row.layout->addWidget(row.close);
    return row;
}
