#include "sillyButton.h"

#include "ProgramLook.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <cmath>

namespace {

const QColor Background(15, 19, 146);
const QColor RaisedFace(69, 72, 194);
const QColor PressedFace(133, 136, 221);
const QColor Rim(178, 180, 242);
const QColor Edge(30, 33, 112);
const QColor Shadow(6, 8, 64);

// Both pictures are larger than the button as the windows place it (153 by
// 41), so their last columns and row are cut off on purpose.
const QSize PictureSize(156, 42);

const QSize CaptionSize(133, 17);
const QPoint RaisedCaption(8, 8);
const QPoint PressedCaption(16, 16);
const QPoint ShadowOffset(1, 1);

// A rectangle covering the whole pixels from left to right and top to bottom.
QRectF pixels(int left, int top, int right, int bottom)
{
    return QRectF(left, top, right - left + 1, bottom - top + 1);
}

// The face is where the caption lies. Around it the bar has a light rim on the
// top and left and a dark edge on the bottom and right, and it casts a shadow
// below and to the right; the pressed bar sits lower and casts less of it.
void drawBar(QPainter &painter, const QRectF &face, const QColor &faceColour, qreal shadowDepth)
{
    const QRectF bar = face.adjusted(-3, -3, 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Shadow);
    painter.drawRoundedRect(bar.translated(shadowDepth, shadowDepth), 8, 8);
    painter.setBrush(Edge);
    painter.drawRoundedRect(bar, 8, 8);
    painter.setBrush(Rim);
    painter.drawRoundedRect(bar.adjusted(0, 0, -3, -3), 7, 7);
    painter.setBrush(faceColour);
    painter.drawRoundedRect(face, 5, 5);
}

// The pictures are drawn at the screen's pixel density, so they stay sharp on
// high-density screens, and drawn once per density.
QPixmap picture(bool pressed, qreal ratio)
{
    const QString key = QStringLiteral("tarvik.sillyButton.%1@%2")
                            .arg(pressed ? QStringLiteral("down") : QStringLiteral("up"))
                            .arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(int(std::ceil(PictureSize.width() * ratio)),
                     int(std::ceil(PictureSize.height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Background);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (pressed)
        drawBar(painter, pixels(13, 14, 146, 33), PressedFace, 2);
    else
        drawBar(painter, pixels(8, 9, 142, 28), RaisedFace, 4);
    painter.end();

    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QLabel *makeCaptionLabel(const QString &name, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(ProgramLook::boldArial(9));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // The button takes every press itself, so pressing on the caption, on
    // its shadow or beside them is the same press.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->resize(CaptionSize);
    return label;
}

} // namespace

sillyButton::sillyButton(QWidget *parent) : sillyButton(QStringLiteral("Caption"), parent) {}

sillyButton::sillyButton(const QString &caption, QWidget *parent)
    : QWidget(parent),
      // The shadow is made first so that it lies beneath the caption.
      lblShadow(makeCaptionLabel(QStringLiteral("lblShadow"), Qt::black, this)),
      lblMain(makeCaptionLabel(QStringLiteral("lblMain"), Qt::white, this))
{
    setFocusPolicy(Qt::NoFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Background);
    setPalette(palette);
    setAutoFillBackground(true);

    setCaption(caption);
    showPressed(false);
}

QString sillyButton::Caption() const
{
    return lblMain->text();
}

void sillyButton::setCaption(const QString &caption)
{
    lblMain->setText(caption);
    lblShadow->setText(lblMain->text());
}

QSize sillyButton::sizeHint() const
{
    return QSize(153, 41);
}

void sillyButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture(isPressed, devicePixelRatioF()));
}

void sillyButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!isPressed)
        showPressed(true);
}

void sillyButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!isPressed || event->buttons() != Qt::NoButton)
        return;
    showPressed(false);
    // Last, because a handler may close the window that holds this button.
    emit Click();
}

void sillyButton::showPressed(bool pressed)
{
    isPressed = pressed;
    lblMain->move(pressed ? PressedCaption : RaisedCaption);
    lblShadow->move(lblMain->pos() + ShadowOffset);
    update();
}
