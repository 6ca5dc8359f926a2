#include "gui/eso/EducationMapPanel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cmath>

#include "core/data/Catalogue.h"
#include "gui/common/QtText.h"
#include "gui/common/ScreenFrame.h"
#include "gui/common/ScreenKit.h"

namespace senvara {

namespace {

const QColor kBoxFill(255, 244, 170);
const QColor kBoxHatch(230, 200, 40);
const QColor kBoxLine(120, 90, 0);
const QColor kCurtain(0, 110, 40);
const QColor kWay(90, 60, 20);
const QColor kMaroon(128, 0, 0);
constexpr int kArrowSize = 22;

// The stages, as boxes of the map (panel coordinates).
struct Stage {
    QRect box;
    std::vector<const char*> labels; // label names, top to bottom
};

const std::vector<Stage>& stages()
{
    static const std::vector<Stage> all{
        {QRect(34, 44, 140, 60), {"LabelG3"}},
        {QRect(212, 44, 120, 60), {"LabelEx3"}},
        {QRect(350, 44, 150, 60), {"LabelEx4"}},
        {QRect(514, 44, 150, 60), {"LabelEx10"}},
        {QRect(212, 150, 120, 60), {"LabelEx11"}},
        {QRect(368, 150, 140, 60), {"LabelEx8"}},
        {QRect(34, 258, 190, 76), {"LabelEx12", "LabelEx22"}},
        {QRect(262, 258, 180, 76), {"LabelEx13", "LabelEx14"}},
        {QRect(480, 258, 184, 76), {"LabelEx5"}},
        {QRect(34, 392, 190, 80), {"LabelEx15", "LabelEx19", "LabelEx20"}},
        {QRect(262, 392, 180, 80), {"LabelEx17", "LabelEx23", "LabelEx16"}},
        {QRect(480, 392, 184, 80), {"LabelEx9"}},
        {QRect(34, 512, 190, 50), {"LabelEx21"}},
        {QRect(262, 512, 180, 50), {"LabelEx18"}},
    };
    return all;
}

// The small outcome labels beside the ways ("Con título", "Sin título").
const std::vector<std::pair<const char*, QRect>>& outcomeLabels()
{
    static const std::vector<std::pair<const char*, QRect>> all{
        {"LabelEx1", QRect(146, 230, 84, 16)},  {"LabelEx2", QRect(586, 230, 84, 16)},
        {"LabelEx6", QRect(488, 476, 84, 16)},  {"LabelEx7", QRect(580, 476, 84, 16)},
        {"LabelEx6r", QRect(262, 338, 84, 16)}, {"LabelEx7r", QRect(358, 338, 84, 16)},
    };
    return all;
}

// The curtains as laid out, covering the later stages.
std::vector<std::pair<std::string, CurtainBox>> curtainLayout()
{
    return {
        {"PanelT0", {204, 36, 466, 76}},   {"PanelT1i", {204, 140, 136, 78}}, {"PanelT1d", {364, 140, 152, 78}},
        {"PanelT2i", {26, 250, 206, 92}},  {"PanelT2C", {254, 250, 196, 92}}, {"PanelT2D", {472, 250, 200, 246}},
        {"PanelT3i", {26, 384, 206, 96}},  {"PanelT3D", {254, 384, 196, 96}}, {"PanelT4i", {26, 504, 206, 66}},
        {"PanelT4D", {254, 504, 196, 66}},
    };
}

// Where each arrow stands, and which way it points.
struct ArrowPlace {
    const char* name;
    QPoint at;
    bool right;
};
const std::vector<ArrowPlace>& arrowPlaces()
{
    static const std::vector<ArrowPlace> all{
        {"Image29", QPoint(178, 63), true},   {"Image1", QPoint(261, 114), false},
        {"Image28", QPoint(178, 169), true},  {"Image2", QPoint(427, 114), false},
        {"Image4", QPoint(341, 169), true},   {"Image3", QPoint(118, 224), false},
        {"Image27", QPoint(2, 285), true},    {"Image5", QPoint(341, 224), false},
        {"Image24", QPoint(232, 285), true},  {"Image6", QPoint(560, 224), false},
        {"Image7", QPoint(118, 358), false},  {"Image26", QPoint(2, 421), true},
        {"Image8", QPoint(232, 358), false},  {"Image9", QPoint(341, 358), false},
        {"Image10", QPoint(447, 358), false}, {"Image30", QPoint(232, 421), true},
        {"Image11", QPoint(118, 478), false}, {"Image12", QPoint(300, 478), false},
        {"Image13", QPoint(392, 478), false},
    };
    return all;
}

// Where each information picture stands (inside its stage).
// Which information pictures each stage holds, stacked at its right edge.
const std::vector<std::pair<int, std::vector<const char*>>>& infoPlaces()
{
    static const std::vector<std::pair<int, std::vector<const char*>>> all{
        {2, {"Image16"}},
        {3, {"Image15"}},
        {6, {"Image32", "Image23", "Image25"}},
        {7, {"Image19"}},
        {8, {"Image17", "Image20"}},
        {9, {"Image31"}},
        {10, {"Image18", "Image21"}},
    };
    return all;
}

// The room a stage's labels leave for its information pictures.
int infoStrip(int stage)
{
    for (const auto& [s, pictures] : infoPlaces()) {
        if (s == stage) {
            return kArrowSize + 6;
        }
    }
    return 0;
}

QPixmap arrowPixmap(bool right)
{
    QPixmap p(kArrowSize, kArrowSize);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(kWay, 1.5));
    g.setBrush(QColor(255, 210, 0));
    g.drawEllipse(QRectF(1, 1, kArrowSize - 2, kArrowSize - 2));
    QPolygonF head;
    if (right) {
        head << QPointF(7, 6) << QPointF(16, 11) << QPointF(7, 16);
    } else {
        head << QPointF(6, 7) << QPointF(16, 7) << QPointF(11, 16);
    }
    g.setPen(Qt::NoPen);
    g.setBrush(kWay);
    g.drawPolygon(head);
    return p;
}

QPixmap infoPixmap()
{
    QPixmap p(kArrowSize, kArrowSize);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::white, 1.5));
    g.setBrush(QColor(20, 80, 170));
    g.drawEllipse(QRectF(1, 1, kArrowSize - 2, kArrowSize - 2));
    QFont f("Times New Roman", 11);
    f.setBold(true);
    f.setItalic(true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, kArrowSize, kArrowSize), Qt::AlignCenter, QStringLiteral("i"));
    return p;
}

} // namespace

EducationMapPanel::EducationMapPanel(const Catalogue& catalogue, int largeFontAdjust, QWidget* parent)
    : QFrame(parent), m_catalogue(catalogue), m_curtains(curtainLayout()), m_down(this), m_right(this), m_blink(this)
{
    setObjectName("PanelExplica");
    resize(MapSize);
    setAutoFillBackground(true);
    SetBackgroundColour(this, QColor(250, 250, 240));
    setFrameShape(QFrame::Box);

    const ScreenKit kit(catalogue, this);
    auto* title = new QLabel(kit.text(263) + "  " + CourseLabel, this);
    title->setObjectName("LabelTituloMapa");
    title->setGeometry(34, 6, 630, 28);
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont("Arial", 15 + largeFontAdjust);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: rgb(0, 90, 30);"));

    // The stages' labels, one under another in their box.
    std::map<std::string, QString> texts;
    for (const MapLabel& l : EducationMapLabels(catalogue)) {
        texts[l.name] = ToQString(l.text);
    }
    for (int si = 0; si < static_cast<int>(stages().size()); ++si) {
        const Stage& s = stages()[static_cast<std::size_t>(si)];
        m_boxes.push_back(s.box);
        const int n = static_cast<int>(s.labels.size());
        const int rowHeight = (s.box.height() - 8) / n;
        const int width = s.box.width() - 12 - infoStrip(si);
        for (int i = 0; i < n; ++i) {
            auto* l = new QLabel(texts[s.labels[static_cast<std::size_t>(i)]], this);
            l->setObjectName(s.labels[static_cast<std::size_t>(i)]);
            l->setGeometry(s.box.x() + 6, s.box.y() + 4 + i * rowHeight, width, rowHeight);
            l->setAlignment(Qt::AlignCenter);
            l->setWordWrap(true);
            QFont f("Arial", (i == 0 ? 11 : 9) + largeFontAdjust);
            f.setBold(i == 0);
            // Written smaller until the whole text fits its place.
            while (f.pointSize() > 7 &&
                   QFontMetrics(f).boundingRect(l->rect(), Qt::TextWordWrap | Qt::AlignCenter, l->text()).height() >
                       l->height()) {
                f.setPointSize(f.pointSize() - 1);
            }
            for (const QString& word : l->text().split(' ')) {
                while (f.pointSize() > 7 && QFontMetrics(f).horizontalAdvance(word) > l->width()) {
                    f.setPointSize(f.pointSize() - 1);
                }
            }
            l->setFont(f);
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
    for (const auto& [name, place] : outcomeLabels()) {
        auto* l = new QLabel(texts[name], this);
        l->setObjectName(name);
        l->setGeometry(place);
        l->setAlignment(Qt::AlignCenter);
        QFont f("Arial", 8 + largeFontAdjust);
        f.setItalic(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: rgb(90, 60, 20);"));
    }

    const QPixmap info = infoPixmap();
    for (const auto& [stage, pictures] : infoPlaces()) {
        const QRect box = stages()[static_cast<std::size_t>(stage)].box;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            picture(pictures[i], info, QPoint(box.right() - kArrowSize - 3, box.top() + 3 + static_cast<int>(i) * 24),
                    kit.text(672));
        }
    }

    // The curtains cover the stages and the information pictures in them.
    for (const auto& [name, box] : curtainLayout()) {
        auto* c = new QFrame(this);
        c->setObjectName(QString::fromStdString(name));
        SetBackgroundColour(c, kCurtain);
        c->setFrameShape(QFrame::NoFrame);
        m_curtainPanels[QString::fromStdString(name)] = c;
    }
    placeCurtains();

    const QPixmap right = arrowPixmap(true);
    const QPixmap down = arrowPixmap(false);
    for (const ArrowPlace& a : arrowPlaces()) {
        picture(a.name, a.right ? right : down, a.at, kit.text(672));
    }

    m_labelNota = new QLabel(texts["LabelNota"], this);
    m_labelNota->setObjectName("LabelNota");
    m_labelNota->setGeometry(34, 590, 630, 26);
    m_labelNota->setAlignment(Qt::AlignCenter);
    QFont noteFont("Arial", 12 + largeFontAdjust);
    noteFont.setBold(true);
    m_labelNota->setFont(noteFont);
    m_labelNota->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));

    // The information panel over the map.
    m_panelEx = new QFrame(this);
    m_panelEx->setObjectName("PanelEx");
    m_panelEx->setGeometry(110, 40, 560, 540);
    m_panelEx->setFrameShape(QFrame::Box);
    SetBackgroundColour(m_panelEx, kit.titlePanelColour());
    m_list = new QListWidget(m_panelEx);
    m_list->setObjectName("ListBoxEx");
    m_list->setGeometry(8, 8, 544, 476);
    m_list->setFont(QFont("Times New Roman", 12 + largeFontAdjust));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setWordWrap(true);
    SetBackgroundColour(m_list, kit.listColour());
    QPushButton* close = kit.button("BotCerrarEx", 13, QRect(200, 494, 160, 36), m_panelEx);
    close->show();
    connect(close, &QPushButton::clicked, m_panelEx, &QWidget::hide);
    m_panelEx->hide();

    m_down.setObjectName("Timergrado");
    m_down.setInterval(10);
    m_right.setObjectName("TimerGradoDer");
    m_right.setInterval(10);
    m_blink.setObjectName("TimerParpadeo");
    m_blink.setInterval(200);
    connect(&m_down, &QTimer::timeout, this, &EducationMapPanel::tickCurtains);
    connect(&m_right, &QTimer::timeout, this, &EducationMapPanel::tickCurtains);
    connect(&m_blink, &QTimer::timeout, this, &EducationMapPanel::tickNote);
}

QLabel* EducationMapPanel::picture(const char* name, const QPixmap& pixmap, QPoint at, const QString& hint)
{
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setPixmap(pixmap);
    l->setGeometry(QRect(at, QSize(kArrowSize, kArrowSize)));
    l->setCursor(Qt::PointingHandCursor);
    l->setToolTip(hint);
    l->installEventFilter(this);
    return l;
}

void EducationMapPanel::placeCurtains()
{
    for (const auto& [name, box] : m_curtains.all()) {
        QWidget* panel = m_curtainPanels[QString::fromStdString(name)];
        panel->setGeometry(box.x, box.y, std::max(0, box.width), std::max(0, box.height));
        panel->setVisible(box.width > 0 && box.height > 0);
    }
}

void EducationMapPanel::open()
{
    m_curtains.reset();
    placeCurtains();
    m_panelEx->hide();
    m_note.start();
    m_labelNota->setVisible(true);
    m_blink.start();
    show();
}

void EducationMapPanel::stop()
{
    m_down.stop();
    m_right.stop();
    m_blink.stop();
    m_note = NoteBlink();
    m_labelNota->setVisible(true);
}

void EducationMapPanel::clickPicture(const QString& name)
{
    const std::string picture = name.toStdString();
    if (m_curtains.clickArrow(picture)) {
        m_down.stop();
        m_right.stop();
        (m_curtains.running() == Curtains::Direction::Down ? m_down : m_right).start();
        return;
    }
    const auto lines = EducationMapInformation(m_catalogue, picture);
    if (lines.empty()) {
        return;
    }
    m_list->clear();
    for (const std::string& line : lines) {
        auto* item = new QListWidgetItem(ToQString(line));
        if (line.starts_with(' ')) {
            item->setForeground(kMaroon);
            QFont bold = m_list->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        m_list->addItem(item);
    }
    m_panelEx->show();
    m_panelEx->raise();
}

void EducationMapPanel::tickCurtains()
{
    if (!m_curtains.tick()) {
        m_down.stop();
        m_right.stop();
    }
    placeCurtains();
}

void EducationMapPanel::tickNote()
{
    const bool going = m_note.tick();
    m_labelNota->setText(m_note.textShown() ? ToQString(EducationMapLabels(m_catalogue).back().text) : QString());
    if (!going) {
        m_blink.stop();
    }
}

bool EducationMapPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* w = qobject_cast<QWidget*>(watched);
        const auto* release = static_cast<QMouseEvent*>(event);
        if (w != nullptr && release->button() == Qt::LeftButton && w->rect().contains(release->position().toPoint())) {
            clickPicture(w->objectName());
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void EducationMapPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);

    // The ways between the stages, under the boxes.
    const auto way = [&](QPoint from, QPoint to) {
        g.setPen(QPen(kWay, 2));
        g.drawLine(from, to);
        const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
        QPolygonF head;
        head << QPointF(to) << QPointF(to.x() - 9 * std::cos(angle - 0.45), to.y() - 9 * std::sin(angle - 0.45))
             << QPointF(to.x() - 9 * std::cos(angle + 0.45), to.y() - 9 * std::sin(angle + 0.45));
        g.setBrush(kWay);
        g.drawPolygon(head);
    };
    const auto& s = stages();
    const auto bottom = [&](int i, int dx = 0) { return QPoint(s[i].box.center().x() + dx, s[i].box.bottom() + 1); };
    const auto top = [&](int i, int dx = 0) { return QPoint(s[i].box.center().x() + dx, s[i].box.top() - 1); };
    way(QPoint(s[0].box.right() + 1, s[0].box.center().y()), QPoint(s[1].box.left() - 1, s[1].box.center().y()));
    way(QPoint(s[1].box.right() + 1, s[1].box.center().y()), QPoint(s[2].box.left() - 1, s[2].box.center().y()));
    way(bottom(1), top(4));
    way(bottom(2), top(5));
    way(bottom(3), top(8, 40));
    way(bottom(4, -20), top(6, 40));
    way(bottom(4, 20), top(7, -30));
    way(bottom(5, 20), top(8, -40));
    way(bottom(5, -20), top(7, 40));
    way(bottom(6, -20), top(9));
    way(bottom(6, 40), top(10, -50));
    way(bottom(7), top(10));
    way(bottom(8), top(11));
    way(bottom(10), top(13));
    // Bachillerato to the artistic studies, along the left margin.
    g.setPen(QPen(kWay, 2));
    g.drawLine(QPoint(s[6].box.left(), s[6].box.bottom() - 10), QPoint(28, s[6].box.bottom() - 10));
    g.drawLine(QPoint(28, s[6].box.bottom() - 10), QPoint(28, s[12].box.center().y()));
    way(QPoint(28, s[12].box.center().y()), QPoint(s[12].box.left() - 1, s[12].box.center().y()));

    // The stages: rounded boxes, hatched in yellow.
    for (const QRect& box : m_boxes) {
        QPainterPath path;
        path.addRoundedRect(QRectF(box), 12, 12);
        g.fillPath(path, kBoxFill);
        g.fillPath(path, QBrush(kBoxHatch, Qt::BDiagPattern));
        g.setPen(QPen(kBoxLine, 2));
        g.setBrush(Qt::NoBrush);
        g.drawPath(path);
    }
}

} // namespace senvara
