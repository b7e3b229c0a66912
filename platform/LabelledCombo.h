#pragma once

#include "platform/LabelledField.h"

#include <QStringList>

class QComboBox;

// A combo box with its caption: editable (any text, the list offers values) or a fixed list.
class LabelledCombo : public LabelledField
{
    Q_OBJECT
public:
    LabelledCombo(const QString &caption, bool editable, QWidget *parent = nullptr);

    QComboBox *comboBox() const { return m_combo; }
    bool isEditable() const;

    // The text of the edit part, or the selected item of a fixed list.
    QString text() const;
    void setText(const QString &text);

    // Replaces the list; the text of the edit part stays as it is and no change is signalled.
    void replaceItems(const QStringList &items);
    // Replaces the list with values to search by, any number of them at once; a long value is shown and
    // picked cut (see ValueListModel). The text of the edit part stays and no change is signalled.
    void replaceValues(const QStringList &values);
    QStringList items() const;

signals:
    // The text of the edit part changed, or another item of a fixed list was selected.
    void textChanged(const QString &text);
    // The list is about to open.
    void dropDown();

private:
    QComboBox *m_combo = nullptr;
};
