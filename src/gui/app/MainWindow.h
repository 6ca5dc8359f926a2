#pragma once

#include <QWidget>

#include <functional>

class QStackedWidget;
class QGraphicsView;
class QScrollArea;

namespace senvara {

// The program's one window. Screens are 1024 x 768 and live in a stack; the
// window shows the stack at its size (with scroll bars on a smaller display),
// or full screen scaled to fit with its aspect kept. Scaling goes through a
// graphics view, so text and vector art are drawn at the final size, not
// stretched as pixels.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int StageWidth = 1024;
    static constexpr int StageHeight = 768;

    MainWindow();
    ~MainWindow() override;

    QStackedWidget& stack() { return *m_stack; }

    void showAtSize();
    void showScaled();
    [[nodiscard]] bool scaled() const { return m_view != nullptr; }

    // Asked on a close request (window close, Alt+F4); true lets it close.
    std::function<bool()> closeRequested;
    // Ends the program without asking (after the student confirmed leaving).
    void closeWithoutAsking();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QStackedWidget* m_stack;
    QScrollArea* m_scroll = nullptr;
    QGraphicsView* m_view = nullptr;
    bool m_closing = false;
};

} // namespace senvara
