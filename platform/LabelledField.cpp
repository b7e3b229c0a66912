/*
 * Lays out a caption label and one field widget, side by side or stacked; subclasses hand over
 * their field once through setField.
 */
#include "platform/LabelledField.h"

#include <QBoxLayout>
#include <QLabel>

LabelledField::LabelledField(const QString &caption, QWidget *parent)
    : QWidget(parent),
      m_label(new QLabel(caption, this)),
      m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(6);
    m_layout->addWidget(m_label);
}

QString LabelledField::caption() const
{
    return m_label->text();
}

void LabelledField::setCaption(const QString &caption)
{
    m_label->setText(caption);
}

void LabelledField::setField(QWidget *field)
{
    m_field = field;
    QPalette kolory = field->palette();
    // The field's background takes the tooltip background colour of its own palette.
    kolory.setColor(QPalette::Base, kolory.color(QPalette::ToolTipBase));
    field->setPalette(kolory);
    m_layout->addWidget(field, 1);
    // The label's buddy and the focus proxy send mnemonic and focus requests aimed at this widget
    // on to the field.
    m_label->setBuddy(field);
    setFocusProxy(field);
}

void LabelledField::setLabelPosition(LabelPosition position)
{
    m_position = position;
    m_layout->setDirection(position == LabelPosition::Left ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Stacked captions sit closer to the field, 2 pixels instead of 6.
    m_layout->setSpacing(position == LabelPosition::Left ? 6 : 2);
}

void LabelledField::setLabelWidth(int width)
{
    m_label->setFixedWidth(width);
}
