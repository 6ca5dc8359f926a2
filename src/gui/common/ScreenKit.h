#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <functional>
#include <string_view>
#include <vector>

#include "core/data/Catalogue.h"

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace senvara {

class HelpPanel;

// The eight-line help panel of the higher-studies and ESO screens: the panel
// colour, a key click only for lines with text, a line every 200 ms, Times
// New Roman at 12 points (adjusted for large fonts).
void SetUpEightLineHelp(HelpPanel& help, const QColor& colour, int largeFontAdjust);

// The pieces every section screen is made of, in the edition's colours, so
// that screens compose them instead of styling widgets by hand.
class ScreenKit {
public:
    ScreenKit(const Catalogue& catalogue, QWidget* screen) : m_catalogue(catalogue), m_screen(screen) {}

    // A button with an interface text (hidden until the screen shows it).
    QPushButton* button(const char* name, int textLine, const QRect& geometry, QWidget* parent = nullptr) const;
    QPushButton* button(const char* name, const QString& caption, const QRect& geometry,
                        QWidget* parent = nullptr) const;
    // A list box in a shared colour (the panel colour unless told), hidden;
    // with a row height, its rows are all that high.
    QListWidget* list(const char* name, const QRect& geometry, int rowHeight = 0, QWidget* parent = nullptr) const;
    QListWidget* list(const char* name, const QRect& geometry, const QColor& colour, int rowHeight,
                      QWidget* parent = nullptr) const;
    // The big heading of a screen: the edition's heading colours, bold, centred (shown).
    QLabel* heading(const char* name, const QString& text, const QRect& geometry, int pointSize = 16,
                    QWidget* parent = nullptr) const;
    // A title panel: the edition's title-panel colours, bold, left-aligned (hidden).
    QLabel* titlePanel(const char* name, const QRect& geometry, QWidget* parent = nullptr) const;
    // The school's name as a heading, sized by its length and then smaller
    // until it fits; hidden when there is no name.
    QLabel* centreLabel(const char* name, std::string_view centreName, const QRect& geometry) const;
    // A label in the title-panel text colour on the screen's background (hidden).
    QLabel* titleLabel(const char* name, const QString& text, QWidget* parent = nullptr) const;

    [[nodiscard]] QColor panelColour() const { return colour(m_catalogue.Colours.panel); }
    [[nodiscard]] QColor listColour() const { return colour(m_catalogue.Colours.list); }
    [[nodiscard]] QColor titlePanelColour() const { return colour(m_catalogue.Colours.TitlePanelColour); }
    [[nodiscard]] QColor titlePanelTextColour() const { return colour(m_catalogue.Colours.TitlePanelTextColour); }
    [[nodiscard]] QString text(int line) const;

private:
    static QColor colour(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }
    QWidget* parentOr(QWidget* parent) const { return parent != nullptr ? parent : m_screen; }

    const Catalogue& m_catalogue;
    QWidget* m_screen;
};

// The steps a back button walks back: each step that leads deeper into a
// screen pushes the way back to where it came from; the back button (and
// Escape) takes the last one. A step pushed under a name that is already on
// top replaces it, so that moving sideways (another grouping, another list
// of the same level) does not need two presses to go back.
class BackSteps {
public:
    void push(const QString& name, std::function<void()> back);
    // Runs the last step's way back and forgets it; false when none is left.
    bool back();
    void clear() { m_steps.clear(); }
    [[nodiscard]] int depth() const { return static_cast<int>(m_steps.size()); }
    [[nodiscard]] QString top() const { return m_steps.empty() ? QString() : m_steps.back().name; }

private:
    struct Step {
        QString name;
        std::function<void()> back;
    };
    std::vector<Step> m_steps;
};

} // namespace senvara
