/*
 * Builds a combo box from a QComboBox subclass that emits dropDown just before its list opens, so
 * the owner can fill the list only when needed. Editable boxes report edit-text changes and fixed
 * ones report selection changes through the one textChanged signal. replaceItems and replaceValues
 * refill the list with signals blocked and put back the typed text and cursor, which clearing the
 * list or resetting the index would otherwise lose.
 */
#include "platform/LabelledCombo.h"

#include "platform/ValueListModel.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>

#include <climits>
#include <functional>

namespace {

// Tells its owner before the list opens, so the owner can fill it.
class DropDownComboBox : public QComboBox
{
public:
    DropDownComboBox(std::function<void()> beforePopup, QWidget *parent)
        : QComboBox(parent), m_beforePopup(std::move(beforePopup))
    {
    }

    void showPopup() override
    {
        m_beforePopup();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_beforePopup;
};

}

LabelledCombo::LabelledCombo(const QString &caption, bool editable, QWidget *parent)
    : LabelledField(caption, parent)
{
    m_combo = new DropDownComboBox([this] { emit dropDown(); }, this);
    m_combo->setEditable(editable);
    m_combo->setMaxVisibleItems(16);
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_combo->setMinimumContentsLength(4);
    if (editable) {
        // The typed text is the value: Enter must not add it to the list, nor completion change its case.
        m_combo->setInsertPolicy(QComboBox::NoInsert);
        // QLineEdit caps its text at 32767 characters by default; this lifts the cap.
        m_combo->lineEdit()->setMaxLength(INT_MAX);
        m_combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
        connect(m_combo, &QComboBox::editTextChanged, this, &LabelledCombo::textChanged);
    } else {
        connect(m_combo, &QComboBox::currentTextChanged, this, &LabelledCombo::textChanged);
    }
    setField(m_combo);
}

bool LabelledCombo::isEditable() const
{
    return m_combo->isEditable();
}

QString LabelledCombo::text() const
{
    return m_combo->currentText();
}

void LabelledCombo::setText(const QString &text)
{
    if (m_combo->isEditable())
        m_combo->setEditText(text);
    else
        m_combo->setCurrentIndex(m_combo->findText(text));
}

void LabelledCombo::replaceItems(const QStringList &items)
{
    const QSignalBlocker blockOwn(this);
    const QSignalBlocker blockCombo(m_combo);
    if (!m_combo->isEditable()) {
        // A fixed list keeps its selection when the same text is among the new items, and
        // otherwise ends with nothing selected.
        const QString selected = m_combo->currentText();
        m_combo->clear();
        m_combo->addItems(items);
        m_combo->setCurrentIndex(m_combo->findText(selected));
        return;
    }
    const QString typed = m_combo->currentText();
    const int cursor = m_combo->lineEdit()->cursorPosition();
    m_combo->clear();
    m_combo->addItems(items);
    // Index -1 keeps the first new item from being selected and written into the edit part before
    // the typed text is put back.
    m_combo->setCurrentIndex(-1);
    m_combo->setEditText(typed);
    m_combo->lineEdit()->setCursorPosition(cursor);
}

void LabelledCombo::replaceValues(const QStringList &values)
{
    auto *model = qobject_cast<ValueListModel *>(m_combo->model());
    // The first call swaps in a ValueListModel owned by the combo box; the swap resets the edit
    // text, so the typed text is saved and restored around it.
    if (!model) {
        model = new ValueListModel(m_combo);
        const QSignalBlocker blockOwn(this);
        const QSignalBlocker blockCombo(m_combo);
        const QString typed = m_combo->currentText();
        m_combo->setModel(model);
        // Its rows are alike: the list need not measure every one of them.
        if (auto *list = qobject_cast<QListView *>(m_combo->view()))
            list->setUniformItemSizes(true);
        m_combo->setCurrentIndex(-1);
        m_combo->setEditText(typed);
    }
    const QSignalBlocker blockOwn(this);
    const QSignalBlocker blockCombo(m_combo);
    const QString typed = m_combo->currentText();
    // A fixed list has no line edit, so only an editable box saves and restores the cursor
    // position.
    const int cursor = m_combo->isEditable() ? m_combo->lineEdit()->cursorPosition() : 0;
    model->setValues(values);
    m_combo->setCurrentIndex(-1);
    if (m_combo->isEditable()) {
        m_combo->setEditText(typed);
        m_combo->lineEdit()->setCursorPosition(cursor);
    }
}

QStringList LabelledCombo::items() const
{
    QStringList list;
    list.reserve(m_combo->count());
    for (int i = 0; i < m_combo->count(); ++i)
        list.append(m_combo->itemText(i));
    return list;
}
