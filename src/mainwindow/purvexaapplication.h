#pragma once

#include <QApplication>
#include <exception>

// The application object: every event passes through notify(), so an
// exception that no command handled ends up here instead of ending the
// program, and F1 in any window opens that window's page of the help book,
// as its Help button does (the main window's: the book's contents).
class PurvexaApplication : public QApplication
{
    Q_OBJECT
public:
    PurvexaApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// When the program becomes active again, its open dialog comes to the front.
void HandleApplicationActivate();
