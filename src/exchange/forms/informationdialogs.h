#pragma once

#include "exchange/informationtexts.h"

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The About box: version and build, the user's name and company, the
// copyright notices, the web site and the support address.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *owner = nullptr);

    QLabel *lblVersion;
    QLabel *lblBuild;
    QLabel *lblName;
    QLabel *lblCompany;
    QPushButton *btnCopyrightNotices;
    QPushButton *btnWebSite;
    QPushButton *btnEmail;
    QPushButton *btnSupport;
    QPushButton *btnHelp;
    QPushButton *btnOK;
};

// The copyright notices of the program and of what ships with it.
class TfrmCopyright : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCopyright(QWidget *owner = nullptr);

    QPlainTextEdit *memoCopyright;
    QPushButton *btnHelp;
    QPushButton *btnOK;
};

// The seven-page tutorial. Its check box shows and sets "ShowTutorial" when
// the dialog closes.
class TfrmTutorial : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTutorial(QWidget *owner = nullptr);

    void ShowTutorialPage(int page);
    int page() const { return pager_.page(); }

    QLabel *lblTitle;
    QLabel *lblPageNo;
    QLabel *lblTutorial1;
    std::array<QLabel *, 7> imgTutorial{};
    QCheckBox *chkShowTutorial;
    QPushButton *btnBack;
    QPushButton *btnNext;
    QPushButton *btnExit;
    QPushButton *btnHelp;

    void done(int result) override;

private:
    std::vector<InfoPage> pages_;
    TutorialPager pager_;
};

// The tip of the day: opens on a random tip (never the last, the first twice
// as likely as each other one); "New Tip" goes round the list. Its check box
// shows and sets "ShowTips" when it closes.
class TfrmTips : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTips(QWidget *owner = nullptr, RandomSource random = SystemRandom());

    void ShowTip(int index);
    int tipIndex() const { return picker_.index(); }

    QLabel *lblTipTitle;
    QLabel *lblTips;
    QLabel *lblTipNumber;
    QCheckBox *chkShowTips;
    QPushButton *btnNewTip;
    QPushButton *btnExit;
    QPushButton *btnHelp;

    void done(int result) override;

private:
    std::vector<InfoPage> tips_;
    TipPicker picker_;
};

// Opens the product's web site in the browser; says so when it could not.
void OpenProductWebSite();
