/*
 * Builds and runs a message dialog from a TaskMessage. It shows an optional standard icon, the
 * title again as a larger bold instruction, and the text and optional footer as labels whose links
 * go to a caller-supplied opener. The buttons are chosen by bit flags, and each closes the dialog
 * with the result modalResultOfButton gives for its flag. TaskDialogService::show parents the
 * dialog on the active modal window, else the active window, and runs it modally.
 */
#include "platform/forms/taskdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QStyle::StandardPixmap pixmapFor(int icon)
{
    switch (icon) {
    case IconWarning: return QStyle::SP_MessageBoxWarning;
    case IconQuestion: return QStyle::SP_MessageBoxQuestion;
    case IconError: return QStyle::SP_MessageBoxCritical;
    case IconInformation: return QStyle::SP_MessageBoxInformation;
    case IconShield: return QStyle::SP_VistaShield;
    }
    // An unknown icon value gives SP_CustomBase, which the constructor takes as no icon.
    return QStyle::SP_CustomBase;
}

QString buttonText(int button)
{
    // The program's one dictionary context, so the captions follow the
    // language the user chose.
    auto tr = [](const char *text) { return QCoreApplication::translate("Purvexa", text); };
    switch (button) {
    case ButtonOk: return tr("OK");
    case ButtonYes: return tr("&Yes");
    case ButtonNo: return tr("&No");
    case ButtonCancel: return tr("Cancel");
    case ButtonRetry: return tr("&Retry");
    case ButtonClose: return tr("&Close");
    }
    // An unknown button flag gets an empty caption.
    return QString();
}

QLabel *linkLabel(const QString &text, QWidget *parent, const MessageLinkOpener &openLink)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    // AutoText lets the text be plain, or rich with links. External opening is off, so every link
    // goes to openLink, and an empty opener ignores clicks.
    label->setTextFormat(Qt::AutoText);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    label->setOpenExternalLinks(false);
    QObject::connect(label, &QLabel::linkActivated, label, [openLink](const QString &href) {
        if (openLink)
            openLink(href);
    });
    return label;
}

} // namespace

TaskDialog::TaskDialog(const TaskMessage &message, QWidget *parent, MessageLinkOpener openLink)
    : QDialog(parent)
{
    setWindowTitle(message.title);
    setObjectName(QStringLiteral("TaskDialog"));
    auto *outer = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    const QStyle::StandardPixmap sp = pixmapFor(message.icon);
    if (sp != QStyle::SP_CustomBase) {
        auto *icon = new QLabel(this);
        icon->setPixmap(style()->standardIcon(sp).pixmap(32, 32));
        icon->setAlignment(Qt::AlignTop);
        row->addWidget(icon);
    }
    auto *texts = new QVBoxLayout;
    auto *instruction = new QLabel(message.title, this);
    QFont f = instruction->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    instruction->setFont(f);
    texts->addWidget(instruction);
    auto *content = linkLabel(message.text, this, openLink);
    content->setObjectName(QStringLiteral("content"));
    texts->addWidget(content);
    row->addLayout(texts, 1);
    outer->addLayout(row);

    auto *buttons = new QDialogButtonBox(this);
    // Buttons are added in this fixed order whatever the flags, all with one role, so the box lays
    // them out in this order.
    const int order[] = {ButtonYes, ButtonNo, ButtonOk, ButtonRetry, ButtonCancel, ButtonClose};
    // The requested default counts only when that button is shown; otherwise the first shown
    // button is the default. For example, Yes and No with Cancel as default makes Yes the default.
    const bool ownDefault = (message.buttons & message.defaultButton) != 0;
    bool first = true;
    for (int b : order) {
        if (!(message.buttons & b))
            continue;
        QPushButton *btn = buttons->addButton(buttonText(b), QDialogButtonBox::ActionRole);
        btn->setProperty("taskButton", b);
        if (ownDefault ? b == message.defaultButton : first)
            btn->setDefault(true);
        first = false;
        // Each button ends the dialog with its mapped result rather than a plain accept or reject.
        connect(btn, &QPushButton::clicked, this, [this, b] { done(modalResultOfButton(b)); });
    }
    outer->addWidget(buttons);
    if (!message.footer.isEmpty())
        outer->addWidget(linkLabel(message.footer, this, openLink));
    setMinimumWidth(420);
}

int TaskDialogService::show(const TaskMessage &message)
{
    // Parenting on the topmost modal window keeps the dialog above it; with no active window the
    // dialog has no parent.
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    TaskDialog dialog(message, owner, openLink_);
    const int result = dialog.exec();
    // Closing with the window's own close box counts as Cancel, as with a task dialog.
    return result == QDialog::Rejected ? mrCancel : result;
}
