/*
 * Shows small always-on-top alerts that take no focus, and keeps them in a column in a screen
 * corner. Each TDesktopAlert builds a caption with a bold header and a close button, a clickable
 * wrapped message and a column for further buttons, and paints its own gradients and frame.
 * showAlert sizes and shows an alert and adds it to its TDesktopAlertStack; closing, dragging and
 * destruction take it out again. While the stack holds alerts it filters every application event.
 * Top-level windows that show, hide, move or resize then set off a new arrangement that keeps
 * clear of a modal window's buttons.
 */
#include "platform/forms/desktopalert.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Every alert has this fixed width, which arrange also uses to lay out the column.
constexpr int AlertWidth = 330;
// Space in pixels between alerts and between the column and the screen's edge.
constexpr int Gap = 6;
} // namespace

// A frameless tool window that stays on top and accepts no focus. Together with
// WA_ShowWithoutActivating, an alert that appears never takes the keyboard from the window the
// user is typing in.
TDesktopAlert::TDesktopAlert(TDesktopAlertStack &stack, QWidget *owner)
    : QFrame(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      stack_(stack)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedWidth(AlertWidth);
    QFont text(QStringLiteral("DejaVu Sans"));
    text.setPointSize(8);
    setFont(text);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 6);
    layout->setSpacing(4);
    caption_ = new QWidget(this);
    caption_->setObjectName(QStringLiteral("caption"));
    auto *captionLayout = new QHBoxLayout(caption_);
    captionLayout->setContentsMargins(6, 3, 3, 3);
    header_ = new QLabel(caption_);
    header_->setObjectName(QStringLiteral("header"));
    QFont bold = text;
    bold.setBold(true);
    header_->setFont(bold);
    header_->setTextFormat(Qt::PlainText);
    captionLayout->addWidget(header_, 1);
    // The × is only a glyph; setCloseText gives the button a readable name and tip.
    closeButton_ = new QPushButton(QStringLiteral("×"), caption_);
    closeButton_->setObjectName(QStringLiteral("btnClose"));
    setCloseText(QStringLiteral("Close"));
    closeButton_->setFlat(true);
    closeButton_->setFocusPolicy(Qt::NoFocus);
    closeButton_->setFixedSize(18, 18);
    captionLayout->addWidget(closeButton_);
    layout->addWidget(caption_);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("message"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setCursor(Qt::PointingHandCursor);
    message_->setContentsMargins(8, 0, 8, 0);
    // The message label's mouse releases are caught by eventFilter below, which turns a
    // left-button release into messageClicked.
    message_->installEventFilter(this);
    layout->addWidget(message_);
    buttons_ = new QVBoxLayout();
    buttons_->setContentsMargins(8, 0, 8, 0);
    layout->addLayout(buttons_);

    connect(closeButton_, &QPushButton::clicked, this, &TDesktopAlert::closeClicked);
}

TDesktopAlert::~TDesktopAlert()
{
    // Removing the alert here keeps the stack from arranging a destroyed widget; remove also
    // sweeps out entries whose QPointers went null.
    stack_.remove(this);
}

void TDesktopAlert::setHeader(const QString &text)
{
    header_->setText(text);
    // The header doubles as the window's accessible name, and the message as its description.
    setAccessibleName(text);
}

void TDesktopAlert::setMessage(const QString &text)
{
    message_->setText(text);
    setAccessibleDescription(text);
}

QString TDesktopAlert::header() const
{
    return header_->text();
}

QString TDesktopAlert::message() const
{
    return message_->text();
}

void TDesktopAlert::setCloseText(const QString &text)
{
    closeButton_->setAccessibleName(text);
    closeButton_->setToolTip(text);
}

void TDesktopAlert::setColours(const Colours &colours)
{
    colours_ = colours;
    update();
}

QPushButton *TDesktopAlert::addButton(const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    button->setFocusPolicy(Qt::NoFocus);
    buttons_->addWidget(button);
    return button;
}

void TDesktopAlert::showAlert()
{
    adjustSize();
    show();
    // The alert is sized and shown before it is added, so arrange works with its final size hint.
    // add ignores an alert already listed.
    stack_.add(this);
    if (displayTimeMs_ > 0)
        QTimer::singleShot(displayTimeMs_, this, &TDesktopAlert::closeAlert);
}

void TDesktopAlert::closeAlert()
{
    hide();
    // Only hides and unlists the alert; whoever owns the widget still frees it.
    stack_.remove(this);
}

bool TDesktopAlert::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == message_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit messageClicked();
        // The click is consumed so the label does not handle it as well.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void TDesktopAlert::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragFrom_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QFrame::mousePressEvent(event);
}

void TDesktopAlert::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        move(event->globalPosition().toPoint() - dragFrom_);
        moved_ = true;
        // A dragged alert leaves the stack, so later arrangements no longer move it back into the
        // column.
        stack_.remove(this);
    }
    QFrame::mouseMoveEvent(event);
}

void TDesktopAlert::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // An invalid windowTo means a flat window colour instead of a gradient.
    if (colours_.windowTo.isValid()) {
        QLinearGradient window(rect().topLeft(), rect().bottomLeft());
        window.setColorAt(0, colours_.window);
        window.setColorAt(1, colours_.windowTo);
        p.fillRect(rect(), window);
    } else {
        p.fillRect(rect(), colours_.window);
    }
    const QRect captionRect = caption_->geometry();
    QLinearGradient gradient(captionRect.topLeft(), captionRect.bottomLeft());
    gradient.setColorAt(0, colours_.captionFrom);
    gradient.setColorAt(1, colours_.captionTo);
    p.fillRect(captionRect, gradient);
    p.setPen(colours_.frame);
    // Adjusted by one so the frame's right and bottom edges fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TDesktopAlertStack::add(TDesktopAlert *alert)
{
    // An alert shown twice keeps a single place in the column.
    if (!alerts_.contains(alert))
        alerts_.append(alert);
    watchWindows();
    arrange();
}

void TDesktopAlertStack::remove(TDesktopAlert *alert)
{
    alerts_.removeAll(alert);
    // Also drops entries whose alerts were destroyed, which their QPointers have turned null.
    alerts_.removeAll(nullptr);
    watchWindows();
}

void TDesktopAlertStack::watchWindows()
{
    const bool watch = !alerts_.isEmpty();
    // The application-wide filter is installed or removed only on a change, so it is never
    // installed twice.
    if (watch == watching_)
        return;
    watching_ = watch;
    if (watch)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TDesktopAlertStack::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Only top-level windows other than alerts count; the alerts' own moves would otherwise set
    // off arranging again.
    if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize)
        && watched->isWidgetType() && !qobject_cast<TDesktopAlert *>(watched)
        && static_cast<QWidget *>(watched)->isWindow()) {
        // A modal window shown, moved or resized is handled at once so the alerts clear its
        // buttons. Other events are folded by arrangePending_ into one arrangement on the next
        // event-loop turn.
        if (type != QEvent::Hide && static_cast<QWidget *>(watched)->isModal()) {
            arrange();
        } else if (!arrangePending_) {
            // A closing window is still the modal one while it hides.
            arrangePending_ = true;
            QTimer::singleShot(0, this, [this] {
                arrangePending_ = false;
                arrange();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// Where the buttons of the open modal window are on the screen.
QList<QRect> modalButtons()
{
    QList<QRect> buttons;
    // Only the active modal window matters, and only its visible buttons.
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return buttons;
    for (const QAbstractButton *b : modal->findChildren<QAbstractButton *>())
        if (b->isVisible())
            buttons << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
    return buttons;
}

} // namespace

void TDesktopAlertStack::arrange()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen a fixed 1024 by 768 area is assumed.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QList<TDesktopAlert *> alerts;
    QList<int> heights;
    for (const QPointer<TDesktopAlert> &alert : std::as_const(alerts_)) {
        if (!alert)
            continue;
        alerts << alert.data();
        // Height is the size hint but never less than the minimum hint, so wrapped text is not cut
        // off.
        heights << alert->sizeHint().expandedTo(alert->minimumSizeHint()).height();
    }
    // The column of alerts in a corner of the screen: growing upwards from a
    // bottom corner, downwards from a top one.
    const auto place = [&](bool right, bool bottom) {
        QList<QRect> rects;
        // With an available area of 1920 by 1040 at the origin, the right column starts at x =
        // 1919 - 6 - 330 = 1583. A first alert 100 high in a bottom corner spans y 933 to 1032,
        // and the next is placed 106 pixels higher.
        const int x = right ? area.right() - Gap - AlertWidth : area.left() + Gap;
        int y = bottom ? area.bottom() - Gap : area.top() + Gap;
        for (int h : std::as_const(heights)) {
            rects << QRect(x, bottom ? y - h : y, AlertWidth, h);
            y += bottom ? -(h + Gap) : h + Gap;
        }
        return rects;
    };
    const QList<QRect> buttons = modalButtons();
    const auto covers = [&buttons](const QList<QRect> &rects) {
        for (const QRect &r : rects)
            for (const QRect &b : buttons)
                if (r.intersects(b))
                    return true;
        return false;
    };
    // Bottom right is tried first, then top right, bottom left and top left; the first corner
    // whose column misses every modal button wins.
    QList<QRect> rects = place(true, true);
    bool aside = false;
    if (covers(rects)) {
        aside = true;
        for (const auto &[right, bottom] : {std::pair{true, false}, std::pair{false, true}, std::pair{false, false}}) {
            if (!covers(place(right, bottom))) {
                rects = place(right, bottom);
                aside = false;
                break;
            }
        }
    }
    for (int i = 0; i < alerts.size(); ++i) {
        TDesktopAlert *alert = alerts.at(i);
        alert->setGeometry(rects.at(i));
        // When every corner covers a button, the alerts are hidden but stay listed, so a later
        // arrangement shows them again.
        alert->setVisible(!aside);
    }
}

QList<TDesktopAlert *> TDesktopAlertStack::shown() const
{
    QList<TDesktopAlert *> list;
    // Lists only live, visible alerts, so alerts that stepped aside are left out.
    for (const QPointer<TDesktopAlert> &alert : alerts_)
        if (alert && alert->isVisible())
            list << alert.data();
    return list;
}
