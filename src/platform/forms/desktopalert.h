#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointer>

class QLabel;
class QPushButton;
class QVBoxLayout;
class TDesktopAlertStack;

// A desktop alert: a small frameless window that stays on top at the bottom
// right of the screen, with a bold header, a message the user can click and a
// close button. It takes no focus, can be moved with the mouse and stays until
// closed unless given a display time. Alerts of one stack sit above each other.
class TDesktopAlert : public QFrame
{
    Q_OBJECT
public:
    struct Colours {
        QColor captionFrom{227, 239, 255};
        QColor captionTo{175, 210, 255};
        QColor frame{175, 210, 255};
        QColor window{221, 236, 255};
        // When valid, the window runs from window at the top to this at the bottom.
        QColor windowTo;
    };

    TDesktopAlert(TDesktopAlertStack &stack, QWidget *owner = nullptr);
    ~TDesktopAlert() override;

    void setHeader(const QString &text);
    void setMessage(const QString &text);
    QString header() const;
    QString message() const;
    void setColours(const Colours &colours);
    // The close button's name for the screen reader and its tip; the caller
    // gives it in the user's language ("Close" until then).
    void setCloseText(const QString &text);
    // 0 (the default): stays until closed.
    void setDisplayTimeMs(int ms) { displayTimeMs_ = ms; }
    // A further button under the message.
    QPushButton *addButton(const QString &caption);

    // Any key the caller keeps with the alert (an order's key, say).
    int Tag = -1;

    void showAlert();
    // Closes the alert; its owner still frees it.
    void closeAlert();

    QPushButton *closeButton() const { return closeButton_; }
    QLabel *messageLabel() const { return message_; }

signals:
    void messageClicked();
    void closeClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TDesktopAlertStack &stack_;
    Colours colours_;
    QWidget *caption_ = nullptr;
    QLabel *header_ = nullptr;
    QLabel *message_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    QVBoxLayout *buttons_ = nullptr;
    QPoint dragFrom_;
    bool moved_ = false;
    int displayTimeMs_ = 0;
};

// Places the alerts that are shown from the bottom right of the screen
// upwards, in the order they were shown. An alert the user moved stays put.
// While a modal window is open the alerts keep off its buttons: they move to
// another corner of the screen, or, where every corner would cover one, step
// aside until the window closes.
class TDesktopAlertStack : public QObject
{
    Q_OBJECT
public:
    explicit TDesktopAlertStack(QObject *parent = nullptr) : QObject(parent) {}

    void add(TDesktopAlert *alert);
    void remove(TDesktopAlert *alert);
    void arrange();
    QList<TDesktopAlert *> shown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Watches the windows that open, move and close while alerts are up.
    void watchWindows();
    QList<QPointer<TDesktopAlert>> alerts_;
    bool watching_ = false;
    bool arrangePending_ = false;
};
