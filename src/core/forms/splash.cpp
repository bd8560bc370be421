/*
 * Builds the frameless splash window: a fixed-size white dialog whose boxed frame holds the logo,
 * centred between two stretches, with the version and build lines below it. The dialog is centred
 * on its screen at construction. The logo pixmap is loaded in showEvent, so it is fetched again on
 * every show.
 */
#include "splash.h"

#include "core/appglobals.h"
#include "core/programimages.h"
#include "core/translation.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TfrmSplash::TfrmSplash(QWidget *owner)
    : QDialog(owner, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TfrmSplash"));
    setWindowTitle(TranslateText(QStringLiteral("PROGRAM_NAME")));
    // The size is fixed before the centring below. rect().center() is then (187,106), so the
    // top-left lands that far up and left of the screen's centre.
    setFixedSize(376, 214);
    // The selector matches the dialog by its class name, so the white background does not spread
    // to child widgets through this rule.
    setStyleSheet(QStringLiteral("TfrmSplash { background: white; }"));

    auto *outer = new QFrame(this);
    outer->setFrameShape(QFrame::Box);
    auto *outerLayout = new QVBoxLayout(this);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->addWidget(outer);

    auto *inner = new QFrame(outer);
    inner->setStyleSheet(QStringLiteral("background: white;"));
    inner->setLineWidth(2);
    auto *frameLayout = new QVBoxLayout(outer);
    frameLayout->addWidget(inner);

    imgLogo = new QLabel(inner);
    imgLogo->setAlignment(Qt::AlignCenter);
    lblVersion = new QLabel(TranslateText(QStringLiteral("Version")) + QLatin1Char(' ') + QLatin1String(Product::Version), inner);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblBuild = new QLabel(TranslateText(QStringLiteral("Build")) + QLatin1Char(' ') + QLatin1String(Product::Build), inner);
    lblBuild->setObjectName(QStringLiteral("lblBuild"));
    auto *layout = new QVBoxLayout(inner);
    layout->addStretch();
    layout->addWidget(imgLogo);
    layout->addStretch();
    layout->addWidget(lblVersion);
    layout->addWidget(lblBuild);

    // When screen() is null, the window keeps the position Qt gives it.
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmSplash::showEvent(QShowEvent *event)
{
    // A logo that cannot be drawn leaves the splash without it.
    imgLogo->setPixmap(ProgramResourceImage(QStringLiteral("LOGO_SMALL_SIZE")));
    QDialog::showEvent(event);
}
