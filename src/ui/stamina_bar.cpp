#include "stamina_bar.h"

#include <QCryptographicHash>
#include <QEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionProgressBar>

StaminaBar::StaminaBar(QWidget* parent) : QProgressBar(parent) {}

void StaminaBar::setGround(const QImage& ground)
{
    ground_ = ground.isNull() ? QImage() : ground.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    groundKey_.clear();
    if (!ground_.isNull()) {
        const QByteArrayView pixels(ground_.constBits(), ground_.sizeInBytes());
        groundKey_ = QString::fromLatin1(QCryptographicHash::hash(pixels, QCryptographicHash::Sha1).toHex());
    }
    // Painting its own ground, the bar needs nothing behind it painted.
    setAttribute(Qt::WA_OpaquePaintEvent, groundFits());
    update();
}

bool StaminaBar::groundFits() const
{
    // A move to a screen of another scale, or a new size, leaves the ground
    // behind until the window gives a new one.
    return !ground_.isNull() && ground_.devicePixelRatio() == devicePixelRatioF()
           && ground_.size() == size() * devicePixelRatioF();
}

QString StaminaBar::pictureKey() const
{
    QString key = QStringLiteral("plovant-stamina-bar/") + groundKey_ + QLatin1Char('/')
                  + style()->name() + QLatin1Char('/') + QString::number(devicePixelRatioF())
                  + QLatin1Char('/') + QString::number(width()) + QLatin1Char('x') + QString::number(height())
                  + QLatin1Char('/') + QString::number(minimum()) + QLatin1Char('-') + QString::number(maximum());
    const QPalette colours = palette();
    const QPalette::ColorGroup group = colours.currentColorGroup();
    key += QLatin1Char('/') + QString::number(group) + QLatin1Char('/') + QString::number(isEnabled());
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        key += QLatin1Char(':') + QString::number(colours.color(group, QPalette::ColorRole(role)).rgba(), 16);
    return key;
}

QPixmap StaminaBar::pictureOf(int value)
{
    const QString key = pictureKey() + QLatin1Char('#') + QString::number(value);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    // Drawn on the very pixels it will cover, in the format the window's
    // backing store blends in, the style's antialiased edges come out as
    // they would on the screen.
    QImage drawn = ground_.copy();
    {
        QPainter painter(&drawn);
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        option.rect = rect();
        style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
    }
    picture = QPixmap::fromImage(drawn);
    QPixmapCache::insert(key, picture);
    return picture;
}

void StaminaBar::paintEvent(QPaintEvent* event)
{
    if (!groundFits()) {
        if (testAttribute(Qt::WA_OpaquePaintEvent)) {
            // The ground went stale since this paint was asked for: paint
            // once more with the window behind.
            setAttribute(Qt::WA_OpaquePaintEvent, false);
            update();
        }
        QProgressBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QPoint(0, 0), pictureOf(value()));
}

void StaminaBar::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
        // What lies under the bar may have changed with it.
        setGround(QImage());
        break;
    default:
        break;
    }
    QProgressBar::changeEvent(event);
}

void StaminaBar::resizeEvent(QResizeEvent* event)
{
    setGround(QImage());
    QProgressBar::resizeEvent(event);
}
