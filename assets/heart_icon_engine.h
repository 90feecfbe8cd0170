#pragma once
// The application icon at any size a window or the desktop asks for: at its designed size the
// committed picture, at any other the heart drawn anew for that size.

#include <QIconEngine>
#include <QImage>

namespace assets {

class HeartIconEngine : public QIconEngine {
  public:
    explicit HeartIconEngine(QImage committed);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    // The mode is not shown: the icon is a window's and the desktop's, always enabled.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    // The designed size, and that size on each screen of another scale.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

  private:
    QImage committed_;
};

}  // namespace assets
