#include "platform/forms/desktopalert.h"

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
constexpr int AlertWidth = 330;
constexpr int Gap = 6;
} // namespace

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
    closeButton_ = new QPushButton(QStringLiteral("×"), caption_);
    closeButton_->setObjectName(QStringLiteral("btnClose"));
    closeButton_->setAccessibleName(tr("Close"));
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
    message_->installEventFilter(this);
    layout->addWidget(message_);
    buttons_ = new QVBoxLayout();
    buttons_->setContentsMargins(8, 0, 8, 0);
    layout->addLayout(buttons_);

    connect(closeButton_, &QPushButton::clicked, this, &TDesktopAlert::closeClicked);
}

TDesktopAlert::~TDesktopAlert()
{
    stack_.remove(this);
}

void TDesktopAlert::setHeader(const QString &text)
{
    header_->setText(text);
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
    stack_.add(this);
    show();
    if (displayTimeMs_ > 0)
        QTimer::singleShot(displayTimeMs_, this, &TDesktopAlert::closeAlert);
}

void TDesktopAlert::closeAlert()
{
    hide();
    stack_.remove(this);
}

bool TDesktopAlert::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == message_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit messageClicked();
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
        stack_.remove(this);
    }
    QFrame::mouseMoveEvent(event);
}

void TDesktopAlert::paintEvent(QPaintEvent *)
{
    QPainter p(this);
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
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TDesktopAlertStack::add(TDesktopAlert *alert)
{
    if (!alerts_.contains(alert))
        alerts_.append(alert);
    arrange();
}

void TDesktopAlertStack::remove(TDesktopAlert *alert)
{
    alerts_.removeAll(alert);
    alerts_.removeAll(nullptr);
}

void TDesktopAlertStack::arrange()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    int bottom = area.bottom() - Gap;
    for (const QPointer<TDesktopAlert> &alert : std::as_const(alerts_)) {
        if (!alert)
            continue;
        const QSize size = alert->sizeHint().expandedTo(alert->minimumSizeHint());
        alert->resize(AlertWidth, size.height());
        alert->move(area.right() - Gap - AlertWidth, bottom - size.height());
        bottom -= size.height() + Gap;
    }
}

QList<TDesktopAlert *> TDesktopAlertStack::shown() const
{
    QList<TDesktopAlert *> list;
    for (const QPointer<TDesktopAlert> &alert : alerts_)
        if (alert && alert->isVisible())
            list << alert.data();
    return list;
}
