// The program's own push button: a dark-blue surface showing a raised or a
// pressed picture, with a white caption over its black shadow. Any mouse
// button presses it; the press keeps the pointer until release, and every
// release of a press raises Click, after the raised look is back.
// It has no keyboard handling.
//
// A press lasts while any mouse button is held: pressing a second button
// during a press neither starts a new press nor ends it, and only the release
// that leaves no button held raises Click, so one press gives one Click.
// While a press lasts the pointer stays with this button (the toolkit's
// implicit grab), so another button cannot be pressed at the same time.
#pragma once

#include <QWidget>

class QLabel;

class sillyButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    explicit sillyButton(QWidget *parent = nullptr);
    explicit sillyButton(const QString &caption, QWidget *parent = nullptr);

    QString Caption() const;
    void setCaption(const QString &caption);

    QSize sizeHint() const override;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showPressed(bool pressed);

    QLabel *lblShadow;
    QLabel *lblMain;
    bool isPressed = false;
};
