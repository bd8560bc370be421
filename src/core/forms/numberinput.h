#pragma once

#include <QDoubleSpinBox>

class QWidget;

// The box a number with decimals is typed into (a discount, a tax rate, a
// margin). It shows the value as the chosen language writes numbers and reads
// what is typed as every typed number of the program is read (ParseAmount):
// "12,5" and "12.5", "1.234,5", "1,234.5" and "1 234,5" alike, and the form
// it shows itself.
//
// A text that is no number within the box's range is refused, never cut to
// what was valid on the way ("1.234,5" is not 1.23): Return in the box, Tab
// out of it and the form's own check (TakeTypedNumbers) tell the user, and
// the box keeps the text, with the focus, to be corrected in place, and the
// value it had before the typing. Leaving it otherwise keeps the text and
// that value until the form checks it.
class NumberSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit NumberSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    double valueFromText(const QString &text) const override;
    void fixup(QString &text) const override;

    // The refusal's sentence; by default "Please enter a number between %1
    // and %2." with the box's range.
    void setRangeMessage(const QString &message) { rangeMessage_ = message; }
    QString rangeMessage() const;

    // Takes the typed text as the value; false, after the refusal, when it is
    // no number within the range.
    bool takeTypedNumber();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The typed text without the box's prefix and suffix.
    QString typedNumber(const QString &text) const;
    QChar decimalSeparator() const;
    // Puts back the value from before the typing and keeps the text typed.
    void keepRefusedText(const QString &typed);
    void tellRefused();

    QString rangeMessage_;
    // While the user types, the box takes each number on the way (the order
    // wizard recalculates as the discount is typed); a refusal puts back the
    // value from before the first key.
    bool typing_ = false;
    double valueBeforeTyping_ = 0;
};

// Each number box in form takes what was typed into it. At the first one that
// refuses: false, after its message, with its page brought forward and the
// focus in it.
bool TakeTypedNumbers(QWidget *form);

// The box a tax rate that new lines take is typed into (the options', the
// start-up wizard's): three decimals, from 0 to 100, and a rate outside
// that range refused as an order line's is.
NumberSpinBox *TaxRateBox(const char *name, QWidget *parent);
