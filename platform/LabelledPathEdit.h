#pragma once

#include "platform/LabelledField.h"

class QLineEdit;
class QToolButton;

// A folder or file path edit with its caption and a browse button beside it. The button asks through
// Prompts (the folder picker, or the open-file picker with the filter set here) and puts the chosen
// path into the edit; a cancelled picker leaves the text as it was. Any text can be typed.
class LabelledPathEdit : public LabelledField
{
    Q_OBJECT
public:
    enum class Kind { Folder, File };

    LabelledPathEdit(const QString &caption, Kind kind, QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return m_edit; }
    QToolButton *browseButton() const { return m_browse; }

    QString text() const;
    void setText(const QString &text);

    // The title of the picker.
    void setBrowseTitle(const QString &title) { m_title = title; }
    // For a file edit: pairs of description and pattern joined by '|', as FileChoice takes them.
    void setFilter(const QString &filter) { m_filter = filter; }
    // For a file edit: the picker lists only files that can be run.
    void setExecutablesOnly(bool only) { m_executablesOnly = only; }

public slots:
    void browse();

signals:
    void textChanged(const QString &text);

private:
    Kind m_kind;
    QLineEdit *m_edit = nullptr;
    QToolButton *m_browse = nullptr;
    QString m_title;
    QString m_filter;
    bool m_executablesOnly = false;
};
