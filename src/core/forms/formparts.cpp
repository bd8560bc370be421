#include "core/forms/formparts.h"

#include "core/programimages.h"
#include "core/translation.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace FormParts {

QString text(const char *source)
{
    return TranslateText(source);
}

QWidget *headerPanel(QWidget *dialog, const QString &title, const QString &subtitle)
{
    auto *panel = new QFrame(dialog);
    panel->setObjectName(QStringLiteral("pnlHeader"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);
    auto *titleLabel = new QLabel(title, panel);
    titleLabel->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = titleLabel->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    titleLabel->setFont(bold);
    auto *logo = new QLabel(panel);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(ProgramResourceImage(QStringLiteral("LOGO_SMALL_SIZE")));
    auto *texts = new QVBoxLayout;
    texts->addWidget(titleLabel);
    if (!subtitle.isEmpty()) {
        auto *subtitleLabel = new QLabel(subtitle, panel);
        subtitleLabel->setObjectName(QStringLiteral("lblSubtitle"));
        texts->addWidget(subtitleLabel);
    }
    auto *layout = new QHBoxLayout(panel);
    layout->addLayout(texts);
    layout->addStretch();
    layout->addWidget(logo);
    return panel;
}

QPushButton *linkButton(const QString &caption, QWidget *parent)
{
    auto *link = new QPushButton(caption, parent);
    link->setFlat(true);
    link->setAutoDefault(false);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("QPushButton { color: #0000ff; text-decoration: underline; text-align: left;"
                                       " border: none; padding: 2px; }"));
    return link;
}

QPushButton *button(const QString &caption, const char *objectName, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(objectName));
    b->setAutoDefault(false);
    return b;
}

QLabel *labelFor(const QString &caption, QWidget *input, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setBuddy(input);
    return label;
}

QTimer *filterTimer(QWidget *owner, int delayMs)
{
    auto *timer = new QTimer(owner);
    timer->setObjectName(QStringLiteral("tmrCompleteLookup"));
    timer->setSingleShot(true);
    timer->setInterval(delayMs);
    return timer;
}

QVBoxLayout *listWindowLayout(QWidget *window, QWidget *listGroup, QWidget *information, QWidget *manage,
                              QPushButton *help, QPushButton *close)
{
    auto *right = new QVBoxLayout;
    right->addWidget(information);
    right->addWidget(manage);
    right->addStretch();
    auto *middle = new QHBoxLayout;
    middle->addWidget(listGroup, 1);
    middle->addLayout(right);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(window);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    return layout;
}

QLineEdit *lineEdit(const char *name, int maxLength, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

} // namespace FormParts
