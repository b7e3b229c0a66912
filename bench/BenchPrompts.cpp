/*
 * Replaces the modal run of a dialog. Only a print preview is counted, shown, painted and sampled
 * for memory. Every dialog, preview or not, is reported as rejected.
 */
#include "bench/BenchPrompts.h"

#include "bench/ResidentMemory.h"
#include "reports/TfrmPreview.h"
#include "reports/WidokStron.h"

#include <QCoreApplication>
#include <QDialog>

int BenchPrompts::exec(QDialog &dialog, const QString &)
{
    auto *preview = qobject_cast<TfrmPreview *>(&dialog);
    if (!preview)
        return QDialog::Rejected;
    ++m_previews;
    m_lastPages = preview->rvpp->liczbaStron();
    preview->show();
    // The first page painted, as the user sees it.
    preview->rvpp->viewport()->grab();
    QCoreApplication::processEvents();
    // Sampled after the pending events are handled, so the memory of the painted page is included.
    m_residentWhileShown = residentMegabytes();
    preview->reject();
    return QDialog::Rejected;
}
