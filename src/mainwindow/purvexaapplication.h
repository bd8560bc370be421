#pragma once

#include <QApplication>
#include <exception>

// The application object: every event passes through notify(), so an
// exception that no command handled ends up here instead of ending the program.
class PurvexaApplication : public QApplication
{
    Q_OBJECT
public:
    PurvexaApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// When the program becomes active again, its open dialog comes to the front.
void HandleApplicationActivate();
