#pragma once

#include <QImage>
#include <QPixmap>
#include <QProgressBar>
#include <QString>

// The race window's stamina bar. It moves by a whole percent most ticks, and
// a styled bar costs many times the tick's sprites to paint. What lies under
// it changes only a few times a race and is the same in every race, so with
// that ground given, each value is drawn by the style once, onto the ground,
// kept in Qt's pixmap cache and blitted from then on, race after race.
// Without a ground that fits, it paints as any QProgressBar.
class StaminaBar final : public QProgressBar {
public:
    explicit StaminaBar(QWidget* parent = nullptr);

    // The pixels under the bar, at the bar's size and device pixel ratio; a
    // null image when they are not known.
    void setGround(const QImage& ground);
    bool hasGround() const { return groundFits(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool groundFits() const;
    // Everything but the value that the picture depends on.
    QString pictureKey() const;
    QPixmap pictureOf(int value);

    QImage ground_;
    QString groundKey_;
};
