#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

// Asking a window to close the ways a user does, queued so that the request
// arrives while a long step that lets events through is under way.

namespace TestSupport {

enum class CloseRequest { Escape, CloseBox };

}

Q_DECLARE_METATYPE(TestSupport::CloseRequest)

namespace TestSupport {

// The column "request" of a data function and a row for each way.
inline void addCloseRequestRows()
{
    QTest::addColumn<CloseRequest>("request");
    QTest::addRow("Esc") << CloseRequest::Escape;
    QTest::addRow("close box") << CloseRequest::CloseBox;
}

// Delivered when the event loop next runs.
inline void queueCloseRequest(QWidget *window, CloseRequest request)
{
    if (request == CloseRequest::Escape)
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    else
        QCoreApplication::postEvent(window, new QCloseEvent);
}

} // namespace TestSupport
