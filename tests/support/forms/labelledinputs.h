#pragma once

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace TestSupport {

// The words a caption shows (a tab, a button, a check box, a menu entry, a
// label bound to an input): "&&" shows as "&", and a single "&" marks the
// character after it as the shortcut key and is not shown.
inline QString shownCaption(const QString &caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
}

// Every input of the window has a label bound to it, and every button and
// check box a caption (or, for a button, an accessible name).
inline void verifyLabelled(QWidget *window)
{
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    QList<QWidget *> inputs;
    for (auto *e : window->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
            inputs << e;
    for (auto *c : window->findChildren<QComboBox *>())
        inputs << c;
    for (auto *m : window->findChildren<QPlainTextEdit *>())
        inputs << m;
    for (auto *s : window->findChildren<QAbstractSpinBox *>())
        inputs << s;
    QVERIFY(!inputs.isEmpty());
    for (QWidget *input : inputs) {
        bool bound = false;
        for (QLabel *label : labels)
            bound = bound || (label->buddy() == input && !label->text().trimmed().isEmpty());
        QVERIFY2(bound, qPrintable(window->objectName() + ": " + input->objectName()));
    }
    for (auto *b : window->findChildren<QPushButton *>())
        QVERIFY2(!b->text().isEmpty() || !b->accessibleName().isEmpty(),
                 qPrintable(window->objectName() + ": " + b->objectName()));
    for (auto *c : window->findChildren<QCheckBox *>())
        QVERIFY2(!c->text().isEmpty(), qPrintable(window->objectName() + ": " + c->objectName()));
}

}
