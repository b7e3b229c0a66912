/*
 * Wraps a QLineEdit whose key presses and focus losses pass through eventFilter: Enter moves the
 * focus on, and leaving the field reformats a number and reruns the value check. Number mode
 * installs NumberValidator, whose parse also serves numberValue, so typing and reading accept the
 * same text.
 */
#include "platform/LabelledEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QValidator>

#include <climits>
#include <cmath>

namespace {

QLocale numberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// A decimal number with at most the given decimals, within a limit. A comma and a point both mark the
// decimals, whatever the locale, so a typed decimal mark is never dropped.
class NumberValidator : public QValidator
{
public:
    // With two decimals and a comma as the locale's decimal point, the pattern accepts -12,5 and
    // 12.50 as well as partial input such as a lone minus or an empty text.
    NumberValidator(int decimals, double limit, QObject *parent)
        : QValidator(parent),
          m_limit(limit),
          m_pattern(QStringLiteral("^-?[0-9]*([%1,.][0-9]{0,%2})?$")
                        .arg(QRegularExpression::escape(numberLocale().decimalPoint()))
                        .arg(decimals))
    {
    }

    State validate(QString &input, int &) const override
    {
        if (!m_pattern.match(input).hasMatch())
            return Invalid;
        bool ok = false;
        const double value = parse(input, &ok);
        if (ok && std::fabs(value) > m_limit)
            return Invalid;
        // Text that the pattern allows but that is no number yet, such as a lone minus, stays
        // Intermediate so that typing can go on.
        return ok ? Acceptable : Intermediate;
    }

    static double parse(QString text, bool *ok)
    {
        // Both decimal marks become a point and the C locale parses the result, so 3,5 and 3.5
        // both give 3.5.
        text.replace(numberLocale().decimalPoint(), QStringLiteral("."));
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        return QLocale::c().toDouble(text, ok);
    }

private:
    double m_limit;
    QRegularExpression m_pattern;
};

}

LabelledEdit::LabelledEdit(const QString &caption, QWidget *parent)
    : LabelledField(caption, parent),
      m_edit(new QLineEdit(this))
{
    m_edit->setMaxLength(INT_MAX);
    m_edit->installEventFilter(this);
    setField(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        checkValue();
        emit textChanged(text);
    });
}

QString LabelledEdit::text() const
{
    return m_edit->text();
}

void LabelledEdit::setText(const QString &text)
{
    m_edit->setText(text);
}

void LabelledEdit::setAlignment(Qt::Alignment alignment)
{
    m_edit->setAlignment(alignment);
}

void LabelledEdit::setNumberMode(int decimals, double limit)
{
    m_decimals = decimals;
    m_edit->setValidator(new NumberValidator(decimals, limit, m_edit));
}

double LabelledEdit::numberValue() const
{
    bool ok = false;
    const double value = NumberValidator::parse(m_edit->text(), &ok);
    return ok ? value : 0.0;
}

void LabelledEdit::setNumberValue(double value)
{
    // Outside number mode m_decimals is -1, so the value is shown with no decimals.
    m_edit->setText(numberLocale().toString(value, 'f', std::max(m_decimals, 0)));
}

void LabelledEdit::reformatNumber()
{
    if (!isNumberMode())
        return;
    // With two decimals a typed 3.5 becomes 3.50 written with the locale's mark; text that is no
    // number is shown as zero.
    const QString shown = numberLocale().toString(numberValue(), 'f', m_decimals);
    if (shown != m_edit->text())
        m_edit->setText(shown);
}

void LabelledEdit::setValueCheck(std::function<bool(const QString &)> check)
{
    m_check = std::move(check);
    checkValue();
}

void LabelledEdit::checkValue()
{
    if (!m_check)
        return;
    m_valid = m_check(m_edit->text());
    QPalette colours = m_edit->palette();
    // A valid value takes the text colour of this widget's own palette, undoing an earlier red.
    colours.setColor(QPalette::Text, m_valid ? palette().color(QPalette::Text) : QColor(Qt::red));
    m_edit->setPalette(colours);
}

bool LabelledEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                // The key press is consumed, so the line edit never sees the Enter.
                focusNextChild();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            reformatNumber();
            checkValue();
        }
    }
    return LabelledField::eventFilter(watched, event);
}
