#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QString>
#include <QTest>

namespace TestSupport {

// Types text over what the number box shows and ends the typing as a user
// may: how is "Return" or "Tab" in the box, anything else a click on the
// form's button (Save, Next).
inline void typeNumber(QAbstractSpinBox *box, const QString &typed, const QString &how, QAbstractButton *button)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    if (how == QLatin1String("Return"))
        QTest::keyClick(box, Qt::Key_Return);
    else if (how == QLatin1String("Tab"))
        QTest::keyClick(box, Qt::Key_Tab);
    else
        button->click();
}

} // namespace TestSupport
