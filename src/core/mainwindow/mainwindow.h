#pragma once

#include <QMainWindow>

// The program's main window.
class TfrmMainKavelundPurvexa : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMainKavelundPurvexa(QWidget *parent = nullptr);
    ~TfrmMainKavelundPurvexa() override;

    // A word handed over by a second start of the program. Returns 22 when
    // it was taken, 0 when it was ignored (a modal dialog is open).
    int WMCopyData(const QString &word);
};
