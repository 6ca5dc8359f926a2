#include "gui/app/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace senvara {

MainWindow::MainWindow() : m_stack(new QStackedWidget)
{
    setObjectName("SenvaraWindow");
    setWindowTitle("Senvara");
    m_stack->setObjectName("Stage");
    m_stack->setFixedSize(StageWidth, StageHeight);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea;
    m_scroll->setObjectName("StageScroll");
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setPalette(p);
    m_scroll->setWidget(m_stack);
    layout->addWidget(m_scroll);
}

MainWindow::~MainWindow() = default;

void MainWindow::showAtSize()
{
    const QScreen* screen = QApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, StageWidth, StageHeight);
    resize(std::min(StageWidth, area.width()), std::min(StageHeight, area.height()));
    move(area.center() - QPoint(width() / 2, height() / 2));
    show();
}

void MainWindow::showScaled()
{
    if (m_view == nullptr) {
        m_scroll->takeWidget();
        auto* scene = new QGraphicsScene(this);
        scene->addWidget(m_stack);
        m_view = new QGraphicsView(scene);
        m_view->setObjectName("StageView");
        m_view->setFrameShape(QFrame::NoFrame);
        m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->setBackgroundBrush(Qt::black);
        m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        layout()->replaceWidget(m_scroll, m_view);
        m_scroll->hide();
    }
    showFullScreen();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_view != nullptr) {
        m_view->fitInView(QRectF(0, 0, StageWidth, StageHeight), Qt::KeepAspectRatio);
    }
}

void MainWindow::closeWithoutAsking()
{
    m_closing = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_closing || !closeRequested || closeRequested()) {
        event->accept();
        return;
    }
    event->ignore();
}

} // namespace senvara
