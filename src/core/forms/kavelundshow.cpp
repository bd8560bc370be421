/*
 * Builds a small tool window that stays above other windows: a logo, a word-wrapped message, a
 * Help button, a Yes button that starts hidden and a default OK button. OK and Yes both stop the
 * auto-close timer before ending the dialog with their own result. The timer fires once, and its
 * timeout clicks OK, so a window left alone closes as if OK had been pressed. The logo is set
 * again on every showing.
 */
#include "kavelundshow.h"

#include "core/forms/dialoghelpers.h"
#include "core/programimages.h"
#include "core/translation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfrmKavelundShow::TfrmKavelundShow(QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TfrmKavelundShow"));
    setWindowTitle(TranslateText(QStringLiteral("PROGRAM_NAME")));
    imgLogo = new QLabel(this);
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setWordWrap(true);
    btnHelp = new QPushButton(TranslateText(QStringLiteral("&Help")), this);
    btnYes = new QPushButton(TranslateText(QStringLiteral("Yes")), this);
    btnYes->hide();
    btnOK = new QPushButton(TranslateText(QStringLiteral("OK")), this);
    btnOK->setDefault(true);
    tmrAutoClose = new QTimer(this);
    tmrAutoClose->setSingleShot(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(imgLogo);
    layout->addWidget(lblText);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnYes);
    buttons->addWidget(btnOK);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, [this] {
        // Stopping the timer first keeps a pending timeout from clicking OK again after the dialog
        // has already ended.
        tmrAutoClose->stop();
        done(mrOk);
    });
    connect(btnYes, &QPushButton::clicked, this, [this] {
        tmrAutoClose->stop();
        done(mrYes);
    });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(tmrAutoClose, &QTimer::timeout, this, &TfrmKavelundShow::tmrAutoCloseTimer);
}

void TfrmKavelundShow::showEvent(QShowEvent *event)
{
    imgLogo->setPixmap(ProgramResourceImage(QStringLiteral("LOGO_SMALL_SIZE")));
    QDialog::showEvent(event);
}

void TfrmKavelundShow::tmrAutoCloseTimer()
{
    // Going through the button rather than calling done() means the auto-close ends with mrOk and
    // stops the timer the same way a real click does.
    btnOK->click();
}
