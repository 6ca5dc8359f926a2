#include "gui/common/ScreenKit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/university/HigherStudiesSetup.h"
#include "gui/common/HelpPanel.h"
#include "gui/common/QtText.h"
#include "gui/common/ScreenFrame.h"

namespace senvara {

QString ScreenKit::text(int line) const
{
    return ToQStringTrimmed(m_catalogue.Texts.Named(line));
}

QPushButton* ScreenKit::button(const char* name, int textLine, const QRect& geometry, QWidget* parent) const
{
    return button(name, text(textLine), geometry, parent);
}

QPushButton* ScreenKit::button(const char* name, const QString& caption, const QRect& geometry, QWidget* parent) const
{
    auto* b = new QPushButton(caption, parentOr(parent));
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setCursor(Qt::PointingHandCursor);
    b->hide();
    return b;
}

QListWidget* ScreenKit::list(const char* name, const QRect& geometry, int rowHeight, QWidget* parent) const
{
    return list(name, geometry, panelColour(), rowHeight, parent);
}

QListWidget* ScreenKit::list(const char* name, const QRect& geometry, const QColor& colour, int rowHeight,
                             QWidget* parent) const
{
    auto* l = new QListWidget(parentOr(parent));
    l->setObjectName(name);
    l->setGeometry(geometry);
    SetBackgroundColour(l, colour);
    if (rowHeight > 0) {
        l->setUniformItemSizes(true);
        l->setProperty("rowHeight", rowHeight);
    }
    l->hide();
    return l;
}

QLabel* ScreenKit::heading(const char* name, const QString& value, const QRect& geometry, int pointSize,
                           QWidget* parent) const
{
    auto* l = new QLabel(value, parentOr(parent));
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignCenter);
    QFont f("Arial", pointSize);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, colour(m_catalogue.Colours.HeadingBackColour));
    p.setColor(QPalette::WindowText, colour(m_catalogue.Colours.HeadingTextColour));
    l->setPalette(p);
    l->setAutoFillBackground(true);
    return l;
}

QLabel* ScreenKit::titlePanel(const char* name, const QRect& geometry, QWidget* parent) const
{
    auto* l = new QLabel(parentOr(parent));
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    l->setIndent(8);
    l->setTextFormat(Qt::PlainText);
    QFont f("Arial", 11);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, titlePanelColour());
    p.setColor(QPalette::WindowText, titlePanelTextColour());
    l->setPalette(p);
    l->setAutoFillBackground(true);
    l->hide();
    return l;
}

QLabel* ScreenKit::centreLabel(const char* name, std::string_view centreName, const QRect& geometry) const
{
    QLabel* centre = heading(name, ToQStringTrimmed(centreName), geometry);
    if (const int size = CentreLabelFontSize(centreName); size > 0) {
        QFont f = centre->font();
        f.setPointSize(size);
        // A name that is still too wide is written smaller until it fits.
        while (f.pointSize() > 8 && QFontMetrics(f).horizontalAdvance(centre->text()) > centre->width() - 12) {
            f.setPointSize(f.pointSize() - 1);
        }
        centre->setFont(f);
    }
    centre->setVisible(!centre->text().isEmpty());
    return centre;
}

QLabel* ScreenKit::titleLabel(const char* name, const QString& value, QWidget* parent) const
{
    auto* l = new QLabel(value, parentOr(parent));
    l->setObjectName(name);
    QFont f("Arial", 11);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, titlePanelTextColour());
    l->setPalette(p);
    l->hide();
    return l;
}

void SetUpEightLineHelp(HelpPanel& help, const QColor& colour, int largeFontAdjust)
{
    help.setColour(colour);
    help.setClickRule(HelpPanel::ClickRule::WhenLineNotEmpty);
    help.setInterval(200);
    help.arrange();
    for (int i = 1; i <= help.labelCount(); ++i) {
        help.label(i)->setFont(QFont("Times New Roman", 12 + largeFontAdjust));
    }
}

void BackSteps::push(const QString& name, std::function<void()> back)
{
    if (!m_steps.empty() && m_steps.back().name == name) {
        m_steps.back().back = std::move(back);
        return;
    }
    m_steps.push_back({name, std::move(back)});
}

bool BackSteps::back()
{
    if (m_steps.empty()) {
        return false;
    }
    const std::function<void()> step = std::move(m_steps.back().back);
    m_steps.pop_back();
    if (step) {
        step();
    }
    return true;
}

} // namespace senvara
