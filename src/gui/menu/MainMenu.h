#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "core/scene/MenuAnimation.h"

class QLabel;
class QMovie;
class QPushButton;
class QTimer;

namespace senvara {

struct Catalogue;
struct Session;
class HelpPanel;
class PictureList;
class Sound;

// The pictures the plain menu draws, loaded by the start-up.
struct MenuPictures {
    QPixmap tile;                // "parteb"
    QPixmap sign;                // "rotuloa.bmp"
    QPixmap bubble;              // "bocadillo.bmp"
    std::vector<QPixmap> walker; // ImageList1: 8 frames
    std::vector<QPixmap> door;   // ImageListPuerta: 5 frames
    QString fountainFile;        // "fuente.gif"
    QPixmap info;                // "boton-info.bmp": the about button
};

// The plain main menu: a building of ten doors over a tiled wall, a character
// who walks in and greets the school, and a door that opens and zooms before
// its section is shown.
class MainMenu : public QWidget {
    Q_OBJECT
public:
    // characterFrames (ImageList1) and sound serve the help panel; either may be null.
    MainMenu(const Catalogue& catalogue, Session& session, MenuPictures pictures, const PictureList* characterFrames,
             Sound* sound, QWidget* parent = nullptr);
    ~MainMenu() override;

    // Opens the section of a door (the door table); set by the start-up.
    std::function<void(int door)> openSection;
    // Opens the certificates screen (the leave-studies sign).
    std::function<void()> openCertificates;
    // Asks to leave the program.
    std::function<void()> closeRequested;
    // Shows what the program is and which of its data are illustrative.
    std::function<void()> openAbout;

    // Starts the walker (creation only; returning to the menu does not walk again).
    void startWalker();
    // The click handler of every numbered door.
    void ChooseDoor(QLabel* label, int door);
    // The menu's help panel (F1): the help character types its five lines.
    void startHelp();
    HelpPanel* helpPanel() const { return m_help; }

    // Tests tick the animations directly.
    QTimer* timer(const char* name) const;
    void tickWalker();
    void tickDoor();
    void tickZoom();
    void tickBubbleText();
    [[nodiscard]] int chosenDoor() const { return m_door; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLabel* makeDoor(const char* name, int x, int y, const QString& caption, const QString& hint, int door);
    void resetHover();
    void setLabelBack(QLabel* label, const QColor& colour);
    QString text(int line) const;

    const Catalogue& m_catalogue;
    Session& m_session;
    MenuPictures m_pictures;

    std::vector<std::pair<QLabel*, int>> m_doors;
    QLabel* m_dejar = nullptr;
    QLabel* m_imageDejar = nullptr;
    QLabel* m_centro = nullptr;
    QLabel* m_ano = nullptr;
    QLabel* m_bubble = nullptr;
    QLabel* m_bubbleText1 = nullptr;
    QLabel* m_bubbleText2 = nullptr;
    QLabel* m_faraon = nullptr;
    QMovie* m_fountain = nullptr;
    QPushButton* m_back = nullptr;
    HelpPanel* m_help = nullptr;

    QTimer* m_piloto;
    QTimer* m_timerPuerta;
    QTimer* m_timerZoom;
    QTimer* m_timerTexto;

    MenuWalker m_walker;
    MenuDoor m_doorAnimation;
    MenuZoom m_zoom;
    int m_door = 0;
    QLabel* m_doorLabel = nullptr;

    // What the overlay draws now.
    bool m_walkerVisible = false;
    MapPoint m_walkerAt{};
    int m_walkerFrame = 0;
    bool m_doorVisible = false;
    MapPoint m_doorAt{};
    int m_doorFrame = 0;
    bool m_zoomVisible = false;
    MapRect m_zoomRect{};
};

} // namespace senvara
