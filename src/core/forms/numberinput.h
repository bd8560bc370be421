#pragma once

#include <QDoubleSpinBox>

// The box a number with decimals is typed into (a discount, a tax rate, a
// margin). It shows the value as the chosen language writes numbers and reads
// what is typed as every typed number of the program is read (ParseAmount):
// "12,5" and "12.5", "1.234,5", "1,234.5" and "1 234,5" alike, and the form
// it shows itself. A number outside its range is not taken: the box keeps its
// value.
class NumberSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit NumberSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    double valueFromText(const QString &text) const override;
    void fixup(QString &text) const override;

private:
    // The typed text without the box's prefix and suffix.
    QString typedNumber(const QString &text) const;
    QChar decimalSeparator() const;
};
