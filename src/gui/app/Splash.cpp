#include "gui/app/Splash.h"

#include <QApplication>
#include <QBitmap>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

namespace senvara {

Splash::Splash(const QPixmap& character, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_picture(new QLabel(this)),
      m_title(new QLabel(this)), m_bar(new QProgressBar(this))
{
    setObjectName("TBienvenida");
    setWindowTitle("Senvara");
    setFixedSize(334, 147);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(253, 236, 192));
    setPalette(p);

    m_picture->setObjectName("Image1");
    m_picture->setGeometry(8, 12, 78, 123);
    m_picture->setScaledContents(true);
    if (!character.isNull()) {
        QPixmap pic = character;
        // The picture's bottom-left colour is its transparent background.
        const QImage image = character.toImage();
        pic.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1))));
        m_picture->setPixmap(pic);
    }

    m_title->setObjectName("Label1");
    m_title->setGeometry(96, 4, 232, 104);
    m_title->setText("Senvara 2.011/12");
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    QFont f("Comic Sans MS");
    f.setPixelSize(48);
    f.setBold(true);
    m_title->setFont(f);
    QPalette tp = m_title->palette();
    tp.setColor(QPalette::WindowText, QColor(128, 0, 0));
    m_title->setPalette(tp);

    m_bar->setObjectName("ProgressBar1");
    m_bar->setGeometry(116, 116, 193, 17);
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    m_bar->setValue(0);

    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void Splash::setProgress(int value)
{
    m_bar->setValue(value);
    repaint();
}

int Splash::progress() const
{
    return m_bar->value();
}

} // namespace senvara
