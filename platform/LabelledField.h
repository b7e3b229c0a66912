#pragma once

#include <QWidget>

class QBoxLayout;
class QLabel;

// A field with its caption attached as a label, left of the field or above it. The field has the
// info-tip background. LabelledEdit and LabelledCombo are the two kinds.
class LabelledField : public QWidget
{
    Q_OBJECT
public:
    enum class LabelPosition { Left, Above };

    QString caption() const;
    void setCaption(const QString &caption);
    QLabel *label() const { return m_label; }

    void setLabelPosition(LabelPosition position);
    LabelPosition labelPosition() const { return m_position; }
    // A fixed width for a label on the left, so that the fields of a column line up.
    void setLabelWidth(int width);

protected:
    LabelledField(const QString &caption, QWidget *parent);
    // Called once by the subclass with the field it owns.
    void setField(QWidget *field);

private:
    QLabel *m_label = nullptr;
    QWidget *m_field = nullptr;
    QBoxLayout *m_layout = nullptr;
    LabelPosition m_position = LabelPosition::Left;
};
