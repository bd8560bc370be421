#include "core/forms/formparts.h"

#include "core/programimages.h"
#include "core/translation.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Qt's delegate, except that Tab in an editor keeps the value and leaves the
// view as Tab on the view does, instead of editing the next cell.
class TabLeavingDelegate : public QStyledItemDelegate
{
public:
    explicit TabLeavingDelegate(QAbstractItemView *view)
        : QStyledItemDelegate(view), view_(view)
    {
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                // A refused value opens the cell again, and the focus stays in it.
                if (QApplication::focusWidget() == view_) {
                    QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
                    QApplication::sendEvent(view_, &again);
                }
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    QAbstractItemView *view_;
};

} // namespace
#include <QToolTip>

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QString ElidedLabel::shownText() const
{
    const int room = contentsRect().width();
    const QString whole = text().left(wholeLength_);
    if (whole.isEmpty() || fontMetrics().horizontalAdvance(text()) <= room)
        return fontMetrics().elidedText(text(), Qt::ElideRight, room);
    // What follows is cut apart from the whole part: "€1,400.00 …", never
    // "€1,400.00…", whose dots would read as part of the amount.
    const QString rest = text().mid(whole.size()).trimmed();
    if (rest.isEmpty())
        return whole;
    const QString gapped = whole + QLatin1Char(' ');
    const QString tail = fontMetrics().elidedText(rest, Qt::ElideRight, room - fontMetrics().horizontalAdvance(gapped));
    // Too narrow even for the dots: they still tell that something follows.
    return gapped + (tail.isEmpty() ? QString(QChar(0x2026)) : tail);
}

QString ElidedLabel::fullToolTip() const
{
    if (!isElided())
        return toolTip();
    if (toolTip().isEmpty() || toolTip() == text())
        return text();
    return text() + QLatin1Char('\n') + toolTip();
}

void ElidedLabel::setWholeLength(int length)
{
    if (length == wholeLength_)
        return;
    wholeLength_ = length;
    updateGeometry();
    update();
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for "..." and a letter or two; the layout gives it more.
    const QSize whole = QLabel::minimumSizeHint();
    int least = fontMetrics().horizontalAdvance(QStringLiteral("M\u2026"));
    if (wholeLength_ > 0) {
        // The part never cut, and the dots apart from it when something
        // follows it.
        const QString kept = text().left(wholeLength_) + (wholeLength_ < text().size() ? QStringLiteral(" \u2026") : QString());
        const QMargins margins = contentsMargins();
        least = qMax(least, fontMetrics().horizontalAdvance(kept) + margins.left() + margins.right());
    }
    return {qMin(whole.width(), least + 2 * margin()), whole.height()};
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    // Whole, it is drawn as any label, with a selection the user made in it.
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

bool ElidedLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = fullToolTip();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
        return true;
    }
    return QLabel::event(event);
}

ElidedLinkButton::ElidedLinkButton(QWidget *parent)
    : QPushButton(parent)
{
    FormParts::styleAsLink(this);
}

QString ElidedLinkButton::shownText() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    return fontMetrics().elidedText(text(), Qt::ElideRight, room, Qt::TextShowMnemonic);
}

void ElidedLinkButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = shownText();
    painter.drawControl(QStyle::CE_PushButton, option);
}

WrappingCheckBox::WrappingCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
    QSizePolicy policy = sizePolicy();
    // A fixed height would keep it on one line.
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setVerticalPolicy(QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingCheckBox::lineHeight() const
{
    return QCheckBox::sizeHint().height();
}

int WrappingCheckBox::captionLeft() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, QCheckBox::sizeHint().width(), lineHeight());
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).left();
}

QSize WrappingCheckBox::minimumSizeHint() const
{
    int widest = 0;
    for (const QString &word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, fontMetrics().horizontalAdvance(word));
    return {qMin(QCheckBox::sizeHint().width(), captionLeft() + widest + 4), lineHeight()};
}

int WrappingCheckBox::heightForWidth(int width) const
{
    const QRect caption = fontMetrics().boundingRect(QRect(0, 0, qMax(1, width - captionLeft()), 100000),
                                                     Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    return qMax(lineHeight(), caption.height() + lineHeight() - fontMetrics().height());
}

void WrappingCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The box beside the first line, the caption in the rest of the width.
    QStyleOptionButton box = option;
    box.rect = QRect(0, 0, width(), lineHeight());
    box.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
    const int top = (lineHeight() - fontMetrics().height()) / 2;
    const QRect caption(captionLeft(), top, width() - captionLeft(), height() - top);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    painter.drawItemText(caption, flags, palette(), isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(caption, flags, text()).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

WrappingLabel::WrappingLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QSize WrappingLabel::sizeHint() const
{
    const QSize wrapped = QLabel::sizeHint();
    if (!wordWrap())
        return wrapped;
    const QMargins margins = contentsMargins();
    const int line = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), int(alignment()), text()).width()
                     + margins.left() + margins.right() + 2 * margin();
    const int width = qMax(wrapped.width(), line);
    return {width, heightForWidth(width)};
}

namespace {

// A caption as the user reads it: without its access key's mark.
QString withoutAccessKey(QString caption)
{
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    return caption.replace(mark, QStringLiteral("\\1"));
}

// The captions from the menu bar down to the action; empty when no menu of a
// menu bar holds it.
QStringList captionsFromMenuBar(const QAction *action, int depth = 0)
{
    if (!action || depth > 8)
        return {};
    const QString caption = withoutAccessKey(action->text());
    for (QObject *o : action->associatedObjects()) {
        if (qobject_cast<QMenuBar *>(o))
            return {caption};
        auto *menu = qobject_cast<QMenu *>(o);
        if (!menu)
            continue;
        // A menu bar's entry may be an action of its own that opens the menu.
        QList<const QAction *> openers{menu->menuAction()};
        if (QWidget *owner = menu->parentWidget())
            for (const QMenuBar *bar : owner->window()->findChildren<QMenuBar *>())
                for (const QAction *entry : bar->actions())
                    if (entry->menu() == menu && entry != menu->menuAction())
                        openers << entry;
        for (const QAction *opener : openers) {
            QStringList above = captionsFromMenuBar(opener, depth + 1);
            if (!above.isEmpty())
                return above << caption;
        }
    }
    return {};
}

} // namespace

namespace FormParts {

QString menuPath(const QAction *command)
{
    if (!command)
        return QString();
    const QStringList captions = captionsFromMenuBar(command);
    return captions.isEmpty() ? withoutAccessKey(command->text()) : captions.join(QStringLiteral(" > "));
}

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
    // A long title or subtitle (a tutorial page's, in German) breaks into
    // lines rather than widen a window beyond a small screen.
    auto *titleLabel = new WrappingLabel(title, panel);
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
        auto *subtitleLabel = new WrappingLabel(subtitle, panel);
        subtitleLabel->setObjectName(QStringLiteral("lblSubtitle"));
        texts->addWidget(subtitleLabel);
    }
    auto *layout = new QHBoxLayout(panel);
    layout->addLayout(texts);
    layout->addStretch();
    layout->addWidget(logo);
    return panel;
}

void styleAsLink(QPushButton *link)
{
    link->setFlat(true);
    link->setAutoDefault(false);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("QPushButton { color: #0000ff; text-decoration: underline; text-align: left;"
                                       " border: none; padding: 2px; }"));
}

QPushButton *linkButton(const QString &caption, QWidget *parent)
{
    auto *link = new QPushButton(caption, parent);
    styleAsLink(link);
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

QString typedCaption(const QString &typed)
{
    return QString(typed).replace(QLatin1Char('&'), QStringLiteral("&&"));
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

void setWholeText(QLineEdit *edit, const QString &text)
{
    if (text.size() > edit->maxLength())
        edit->setMaxLength(int(text.size()));
    edit->setText(text);
}

void tabLeavesView(QAbstractItemView *view)
{
    view->setTabKeyNavigation(false);
    QAbstractItemDelegate *own = view->itemDelegate();
    if (own && own->metaObject() == &QStyledItemDelegate::staticMetaObject) {
        view->setItemDelegate(new TabLeavingDelegate(view));
        if (own->parent() == view)
            own->deleteLater();
    }
}

int fitColumnsToHeadings(QHeaderView *header)
{
    int total = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        const auto mode = header->sectionResizeMode(c);
        if ((mode == QHeaderView::Interactive || mode == QHeaderView::Fixed)
            && header->sectionSize(c) < header->sectionSizeHint(c))
            header->resizeSection(c, header->sectionSizeHint(c));
        total += header->sectionSize(c);
    }
    return total;
}

void toolbarInTabOrder(QToolBar *toolbar)
{
    for (QToolButton *button : toolbar->findChildren<QToolButton *>())
        button->setFocusPolicy(Qt::TabFocus);
}

void commandKeys(QWidget *window, QAction *command, const QList<QKeySequence> &keys)
{
    command->setShortcuts(keys);
    command->setShortcutContext(Qt::WindowShortcut);
    if (!window->actions().contains(command))
        window->addAction(command);
    if (!keys.isEmpty())
        command->setToolTip(command->iconText() + QStringLiteral(" (")
                            + keys.first().toString(QKeySequence::NativeText) + QLatin1Char(')'));
}

void commandKeys(QWidget *window, QAction *command, const QList<QKeySequence> &keys, const char *hint)
{
    commandKeys(window, command, keys);
    command->setToolTip(TranslateText(hint));
}

namespace {

// Return and Enter that reach the window itself: no control took them.
class DefaultCommandKeys : public QObject
{
public:
    DefaultCommandKeys(QWidget *window, std::initializer_list<QAction *> commands)
        : QObject(window)
    {
        for (QAction *command : commands)
            commands_ << command;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *window = static_cast<QWidget *>(watched);
        // A focused button is pressed, as a dialog's auto-default button is.
        if (auto *button = qobject_cast<QToolButton *>(window->focusWidget());
            button && qobject_cast<QToolBar *>(button->parentWidget())) {
            if (button->isEnabled())
                button->click();
            return true;
        }
        for (QAction *command : commands_) {
            if (command && command->isVisible() && command->isEnabled()) {
                command->trigger();
                return true;
            }
        }
        return true;
    }

private:
    QList<QPointer<QAction>> commands_;
};

} // namespace

void defaultCommand(QWidget *window, std::initializer_list<QAction *> commands)
{
    window->installEventFilter(new DefaultCommandKeys(window, commands));
}

QIcon themeIcon(const QWidget *widget, const char *themeName, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QLatin1String(themeName), widget->style()->standardIcon(fallback, nullptr, widget));
}

void showPictures(QToolBar *bar, std::initializer_list<ToolbarPicture> pictures)
{
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const ToolbarPicture &p : pictures)
        p.action->setIcon(themeIcon(bar, p.themeName, p.fallback));
}

void nameToolbarOverflow(QToolBar *bar)
{
    // Qt's own button, made with the bar; it has no text of its own.
    for (QToolButton *button : bar->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"),
                                                                  Qt::FindDirectChildrenOnly)) {
        button->setAccessibleName(TranslateText(QStringLiteral("More Commands")));
        button->setToolTip(button->accessibleName());
    }
}

QRect screenRoom(const QWidget *window)
{
    // A window's frame and title bar, before the window manager has framed it.
    const QMargins usualFrame(8, 32, 8, 8);
    return window->screen()->availableGeometry() - usualFrame;
}

namespace {

// Opens a dialog centred on the window it opens over, its inside within its
// screen's room. Qt centres a dialog itself, but reckons the place for a
// frame the window manager has not drawn yet: on X11 that place went to the
// dialog's inside, and the title bar of a tall dialog opened above the
// screen. The place is given before the dialog is put on the screen, never
// by a move once the window manager has framed it.
class DialogPlacer : public QObject
{
public:
    explicit DialogPlacer(QDialog *dialog)
        : QObject(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = static_cast<QDialog *>(watched);
        // Before the dialog's own show handler, where Qt would centre it. A
        // dialog placed by the program or shown maximised keeps its place.
        if (event->type() == QEvent::Show && !event->spontaneous() && !dialog->testAttribute(Qt::WA_Moved)
            && !(dialog->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            placeOverOwner(dialog);
            placed_ = true;
        } else if (event->type() == QEvent::ShowToParent && placed_) {
            // Not a place of its own: centred again when shown again, as Qt
            // does.
            dialog->setAttribute(Qt::WA_Moved, false);
            placed_ = false;
        }
        return false;
    }

private:
    static void placeOverOwner(QWidget *window)
    {
        // Over the window it opens over, on that window's screen; without
        // one, over the window that has the focus, as Qt does.
        const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        const QRect room = screenRoom(owner ? owner : window);
        QRect over = room;
        if (owner)
            over = owner->geometry();
        else if (const QWindow *focus = QGuiApplication::focusWindow())
            over = focus->geometry();
        QRect inside(QPoint(), window->size());
        inside.moveCenter(over.center());
        // A window larger than the room keeps its top left corner there.
        inside.moveTo(qMax(room.left(), qMin(inside.left(), room.right() + 1 - inside.width())),
                      qMax(room.top(), qMin(inside.top(), room.bottom() + 1 - inside.height())));
        window->setGeometry(inside);
    }

    bool placed_ = false;
};

} // namespace

void openAtSize(QWidget *window, const QSize &size)
{
    window->resize(size.boundedTo(screenRoom(window).size()));
    auto *dialog = qobject_cast<QDialog *>(window);
    static const char *const placed = "purvexaPlacedOverOwner";
    if (dialog && !dialog->property(placed).toBool()) {
        dialog->setProperty(placed, true);
        new DialogPlacer(dialog);
    }
}

void widenForToolbar(QWidget *window, QToolBar *bar)
{
    nameToolbarOverflow(bar);
    const QMargins margins = window->layout() ? window->layout()->contentsMargins() : QMargins();
    const auto needed = [&] { return bar->sizeHint().width() + margins.left() + margins.right(); };
    const int room = screenRoom(window).width();
    // Pictures above their captions take less width than beside them.
    if (needed() > qMax(room, window->width()) && bar->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
        bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Measured again now, not once the bar has been laid out anew.
        bar->layout()->invalidate();
    }
    window->resize(qMax(window->width(), qMin(needed(), room)), window->height());
}

} // namespace FormParts
