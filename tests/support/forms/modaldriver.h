#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <functional>

namespace TestSupport {

// Runs act on the next modal dialog once it is shown (a dialog test starts
// this before the call that opens the dialog). act must close the dialog; if
// it does not, the dialog is rejected so that a failing check cannot hang the
// test. Gives up after timeoutMs when no dialog appears.
inline void onNextModal(std::function<void(QDialog *)> act, int timeoutMs = 10000, QString objectName = QString())
{
    auto timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act = std::move(act), timeoutMs, objectName] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || (!objectName.isEmpty() && dialog->objectName() != objectName)) {
            if (clock->elapsed() > timeoutMs)
                timer->deleteLater();
            return;
        }
        timer->stop();
        timer->deleteLater();
        act(dialog);
        if (dialog->isVisible())
            dialog->reject();
        // A dialog that refuses to close (it asks first) is closed all the
        // same: the test goes on and its checks tell what went wrong.
        if (dialog->isVisible())
            dialog->QDialog::done(QDialog::Rejected);
    });
    timer->start();
}

// The same for the next modal dialog of that object name, for a dialog that
// opens while another modal one (a wizard) is active.
inline void onNextModalNamed(const QString &objectName, std::function<void(QDialog *)> act, int timeoutMs = 10000)
{
    onNextModal(std::move(act), timeoutMs, objectName);
}

}
