#pragma once

#include "platform/LabelledField.h"

#include <functional>

class QLineEdit;

// A one-line edit with its caption. Enter moves the focus to the next control.
//
// In number mode the text is a decimal number with a fixed count of decimals: only such numbers
// within the range can be typed, with a comma or a point as the decimal mark under every locale, and
// the value is shown again with those decimals when the focus leaves. A value check, when set, runs on
// every change and when the focus leaves; an invalid value shows in red.
class LabelledEdit : public LabelledField
{
    Q_OBJECT
public:
    explicit LabelledEdit(const QString &caption, QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return m_edit; }

    QString text() const;
    void setText(const QString &text);
    void setAlignment(Qt::Alignment alignment);

    // Number mode with the given decimals; values beyond +/- limit cannot be typed.
    void setNumberMode(int decimals, double limit);
    bool isNumberMode() const { return m_decimals >= 0; }
    // The number typed; 0 when the text is empty or not a number.
    double numberValue() const;
    void setNumberValue(double value);
    // Shows the current number again with the mode's decimals.
    void reformatNumber();

    void setValueCheck(std::function<bool(const QString &)> check);
    bool isValueValid() const { return m_valid; }

signals:
    void textChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void checkValue();

    QLineEdit *m_edit = nullptr;
    int m_decimals = -1;
    std::function<bool(const QString &)> m_check;
    bool m_valid = true;
};
