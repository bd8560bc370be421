/*
 * Small shared widgets for the lookup dialogs: source texts run through the program's translation,
 * a header frame with a bold, enlarged title and the small logo, a flat button styled as a blue
 * underlined link, plain buttons and labels linked to their inputs. Each helper creates its widget
 * with the parent given, which then owns it.
 */
#include "reference/forms/lookupformparts.h"

#include "core/programimages.h"
#include "core/translation.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace LookupFormParts {

QString text(const char *source)
{
    // The source text is taken as UTF-8 before translation.
    return TranslateText(QString::fromUtf8(source));
}

QWidget *headerPanel(QWidget *dialog, const QString &title)
{
    auto *panel = new QFrame(dialog);
    panel->setObjectName(QStringLiteral("pnlHeader"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);
    auto *titleLabel = new QLabel(title, panel);
    // Dialogs find this label by that name to set their title later.
    titleLabel->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = titleLabel->font();
    bold.setBold(true);
    // The title is 1.3 times the label's default size: 9 pt becomes 11.7 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    titleLabel->setFont(bold);
    auto *logo = new QLabel(panel);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(ProgramResourceImage(QStringLiteral("LOGO_SMALL_SIZE")));
    auto *layout = new QHBoxLayout(panel);
    layout->addWidget(titleLabel);
    layout->addStretch();
    layout->addWidget(logo);
    return panel;
}

QPushButton *linkButton(const QString &caption, QWidget *parent)
{
    auto *link = new QPushButton(caption, parent);
    link->setFlat(true);
    // A link never takes Return as its own.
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
    // Without auto-default, a button focused by Tab does not take Return; only a button given
    // setDefault(true) does.
    b->setAutoDefault(false);
    return b;
}

QLabel *labelFor(const QString &caption, QWidget *input, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    // The buddy lets a mnemonic in the caption move focus to the input.
    label->setBuddy(input);
    return label;
}

} // namespace LookupFormParts
