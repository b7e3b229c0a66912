/*
 * Builds the field as a line edit with a browse button to its right, hands that pair to
 * LabelledField as one field, and passes the edit's text changes on as this widget's textChanged.
 * browse() asks Prompts for a folder or a file, depending on the kind chosen at construction, and
 * writes a chosen path back through setText.
 */
#include "platform/LabelledPathEdit.h"

#include "platform/Prompts.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

LabelledPathEdit::LabelledPathEdit(const QString &caption, Kind kind, QWidget *parent)
    : LabelledField(caption, parent),
      m_kind(kind)
{
    // The edit and the button share one container, because setField takes a single widget.
    auto *pole = new QWidget(this);
    m_edit = new QLineEdit(pole);
    m_browse = new QToolButton(pole);
    m_browse->setIcon(style()->standardIcon(kind == Kind::Folder ? QStyle::SP_DirOpenIcon : QStyle::SP_FileIcon));
    m_browse->setToolTip(QStringLiteral("Przeglądaj"));
    // TabFocus keeps a click on the button from taking focus away from the edit.
    m_browse->setFocusPolicy(Qt::TabFocus);

    auto *uklad = new QHBoxLayout(pole);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);
    uklad->addWidget(m_edit, 1);
    uklad->addWidget(m_browse);
    // Focus given to the container goes on to the edit.
    pole->setFocusProxy(m_edit);

    setField(pole);
    // The buddy is the edit, not the container, so the label's shortcut lands where text is typed.
    label()->setBuddy(m_edit);

    connect(m_edit, &QLineEdit::textChanged, this, &LabelledPathEdit::textChanged);
    connect(m_browse, &QToolButton::clicked, this, &LabelledPathEdit::browse);
}

QString LabelledPathEdit::text() const
{
    return m_edit->text();
}

void LabelledPathEdit::setText(const QString &text)
{
    m_edit->setText(text);
}

void LabelledPathEdit::browse()
{
    QString wybrana;
    if (m_kind == Kind::Folder) {
        wybrana = Prompts::current().folderName(m_title, text());
    } else {
        FileChoice wybor;
        wybor.title = m_title;
        wybor.filter = m_filter;
        wybor.executablesOnly = m_executablesOnly;
        // Only an absolute path seeds the start folder: for "/home/a/run.sh" the picker opens in
        // "/home/a". A relative or empty text leaves the folder empty, so the picker picks its
        // own.
        const QFileInfo biezacy(text());
        if (!text().isEmpty() && biezacy.isAbsolute())
            wybor.folder = biezacy.absolutePath();
        wybrana = Prompts::current().openFileName(wybor);
    }
    // An empty result means the picker was cancelled, so the typed text stays.
    if (!wybrana.isEmpty())
        setText(wybrana);
}
