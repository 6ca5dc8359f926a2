#include "gui/university/DegreeBrowserPanel.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextList>
#include <QTreeWidget>

#include "core/app/Session.h"
#include "core/data/HigherStudiesLoading.h"
#include "core/print/Listing.h"
#include "core/university/DegreeDetails.h"
#include "core/vocational/Printouts.h"
#include "gui/app/Messages.h"
#include "gui/common/Lists.h"
#include "gui/common/Pictures.h"
#include "gui/common/Printer.h"
#include "gui/common/QtText.h"
#include "gui/common/ScreenFrame.h"
#include "gui/common/ScreenKit.h"
#include "gui/common/StarMap.h"

namespace senvara {

namespace {

constexpr int kBranchRowHeight = 40;
constexpr int kDegreeRowHeight = 17;

// Where the view's parts stand on the screen before the by-degree view moves
// them down (their saved tops). The star map stands at the top right of the
// screen (281 x 206 pixels): the right-hand column begins below it, so that
// it never hides a line of the list.
const QRect kPanelTree(40, 116, 440, 620);
const QRect kPanelSelTit(490, 162, 494, 30);
const QRect kPanelCarSel(490, 162, 494, 30);
const QRect kListSel(490, 198, 494, 370);
const QRect kPanelSel(490, 576, 494, 112);

// Inside PanelTree.
const QRect kLabelGrados(8, 6, 424, 28);
const QRect kCombo(8, 38, 424, 28);
const QRect kLists(8, 74, 424, 490);
const QRect kBackN(8, 574, 160, 36);

const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kHeadingGreen(0, 128, 0);

constexpr const char* kDescriptionsMissing =
    "No se encuentra el fichero de las descripciones de los Grados (grados.txt). Vuelva a instalar Senvara.";

// The tree's colours: a heading (a top-level node with children) in blue,
// any other node in navy, red under the mouse, white when it has the focus.
class TreeColours : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool heading = !index.parent().isValid() && index.model()->hasChildren(index);
        QColor colour = heading ? QColor(Qt::blue) : kNavy;
        if (option->state & QStyle::State_MouseOver) {
            colour = Qt::red;
        }
        if (option->state & QStyle::State_Selected) {
            colour = Qt::white;
        }
        option->palette.setColor(QPalette::Text, colour);
        option->palette.setColor(QPalette::HighlightedText, colour);
    }
};

QFont boldFont(const QString& family, int pointSize)
{
    QFont f(family, pointSize);
    f.setBold(true);
    return f;
}

} // namespace

DegreeBrowserPanel::DegreeBrowserPanel(const Catalogue& catalogue, const HigherStudiesTables& tables, Session& session,
                                       const Pictures& pictures, const FileSource& files, Printer* printer,
                                       QWidget* screen)
    : QObject(screen), m_catalogue(catalogue), m_tables(tables), m_session(session), m_files(files), m_printer(printer),
      m_screen(screen)
{
    if (auto list = pictures.list(BranchPictures)) {
        m_branchPictures = std::make_unique<PictureList>(*list);
    }
    if (auto list = pictures.list(TreePictures)) {
        m_treePictures = std::make_unique<PictureList>(*list);
    }
    buildTree();
    buildSelection();
}

DegreeBrowserPanel::~DegreeBrowserPanel() = default;

void DegreeBrowserPanel::buildTree()
{
    const ScreenKit kit(m_catalogue, m_screen);
    m_panelTree = new QFrame(m_screen);
    m_panelTree->setObjectName("PanelTree");
    m_panelTree->setGeometry(kPanelTree);
    m_panelTree->setFrameShape(QFrame::StyledPanel);
    SetBackgroundColour(m_panelTree, kit.panelColour());
    m_panelTree->hide();

    m_labelGrados = new QLabel(m_panelTree);
    m_labelGrados->setObjectName("Labelgrados");
    m_labelGrados->setGeometry(kLabelGrados);
    m_labelGrados->setFont(boldFont("Times New Roman", 14 + m_session.LargeFontAdjust));
    m_labelGrados->setStyleSheet(QStringLiteral("color: navy;"));

    m_combo = new QComboBox(m_panelTree);
    m_combo->setObjectName("ComboAgru");
    m_combo->setGeometry(kCombo);
    m_combo->setFont(QFont("Times New Roman", 12 + m_session.LargeFontAdjust));
    m_combo->setCursor(Qt::PointingHandCursor);
    connect(m_combo, &QComboBox::activated, this, [this](int item) { chooseGrouping(item); });

    m_listRamas = kit.list("Listramas", kLists, kit.panelColour(), kBranchRowHeight, m_panelTree);
    m_listRamas->setFont(boldFont("Times New Roman", 13 + m_session.LargeFontAdjust));
    m_listRamas->setIconSize(QSize(40, 40));
    m_listRamas->setSpacing(0);
    m_listRamas->setCursor(Qt::PointingHandCursor);
    m_listRamas->setMouseTracking(true);
    m_listRamas->setStyleSheet(QStringLiteral("QListWidget::item:hover { color: red; }"));
    connect(m_listRamas, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseBranchRow(m_listRamas->row(item)); });
    connect(m_listRamas, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { chooseBranchRow(m_listRamas->row(item)); });

    m_listGrados = kit.list("listgrados", kLists, kit.panelColour(), kDegreeRowHeight, m_panelTree);
    m_listGrados->setIconSize(QSize(16, 16));
    m_listGrados->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listGrados->setCursor(Qt::PointingHandCursor);
    connect(m_listGrados, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseDegreeRow(m_listGrados->row(item)); });
    connect(m_listGrados, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { chooseDegreeRow(m_listGrados->row(item)); });

    m_tree = new QTreeWidget(m_panelTree);
    m_tree->setObjectName("Tree");
    m_tree->setGeometry(kLists);
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setIconSize(QSize(16, 16));
    m_tree->setMouseTracking(true);
    m_tree->setItemDelegate(new TreeColours(m_tree));
    m_tree->setFont(boldFont("Times New Roman", 11 + m_session.LargeFontAdjust));
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tree->setTextElideMode(Qt::ElideRight);
    m_tree->setUniformRowHeights(true);
    m_tree->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_tree->setCursor(Qt::PointingHandCursor);
    SetBackgroundColour(m_tree, kit.panelColour());
    m_tree->hide();
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { chooseTreeItem(item); });
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { chooseTreeItem(item); });

    m_backN = kit.button("ButtonRetroN", 82, kBackN, m_panelTree);
    m_backN->setFont(QFont("Times New Roman", 12 + m_session.LargeFontAdjust));
    m_backN->show();
    connect(m_backN, &QPushButton::clicked, this, &DegreeBrowserPanel::back);
}

void DegreeBrowserPanel::buildSelection()
{
    const ScreenKit kit(m_catalogue, m_screen);
    m_panelSel = new QFrame(m_screen);
    m_panelSel->setObjectName("PanelSel");
    m_panelSel->setGeometry(kPanelSel);
    SetBackgroundColour(m_panelSel, kit.titlePanelColour());
    m_panelSel->hide();

    m_panelSelTit = kit.titlePanel("PanelSelTit", kPanelSelTit);
    m_panelSelTit->setFont(boldFont("Arial", 12));
    m_panelCarSel = kit.titlePanel("PanelCarSel", kPanelCarSel);

    m_listSel = kit.list("ListSel", kListSel);
    m_listSel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listSel->setSelectionMode(QAbstractItemView::SingleSelection);

    m_richEdit = new QTextBrowser(m_screen);
    m_richEdit->setObjectName("RichEdit1");
    m_richEdit->setGeometry(kListSel);
    m_richEdit->setOpenLinks(false);
    m_richEdit->setFont(QFont("Verdana", 9 + m_session.LargeFontAdjust));
    m_richEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetBackgroundColour(m_richEdit, kit.panelColour());
    m_richEdit->hide();

    // The detail buttons: two rows inside PanelSel, each button as wide as its caption needs.
    struct Detail {
        const char* name;
        int line;
        QRect place;
    };
    const int h = 38;
    const Detail details[] = {{"BotUni", 276, QRect(8, 12, 154, h)},     {"BotReq", 277, QRect(170, 12, 154, h)},
                              {"BotSal", 311, QRect(332, 12, 154, h)},   {"BotCorte", 296, QRect(8, 62, 200, h)},
                              {"BotPonde", 719, QRect(216, 62, 170, h)}, {"BotImprimirN", 36, QRect(394, 62, 92, h)}};
    for (const Detail& d : details) {
        QPushButton* b = kit.button(d.name, d.line, d.place, m_panelSel);
        b->setFont(QFont("Times New Roman", 11 + m_session.LargeFontAdjust));
        m_detailButtons.push_back(b);
    }
    connect(m_detailButtons[0], &QPushButton::clicked, this, &DegreeBrowserPanel::showUniversities);
    connect(m_detailButtons[1], &QPushButton::clicked, this, &DegreeBrowserPanel::showRequirements);
    connect(m_detailButtons[2], &QPushButton::clicked, this, &DegreeBrowserPanel::showDescription);
    connect(m_detailButtons[3], &QPushButton::clicked, this, [this] {
        hideStarMap();
        if (openAdmissions) {
            openAdmissions(false);
        }
    });
    connect(m_detailButtons[4], &QPushButton::clicked, this, [this] {
        hideStarMap();
        if (openAdmissions) {
            openAdmissions(true);
        }
    });
    connect(m_detailButtons[5], &QPushButton::clicked, this, &DegreeBrowserPanel::printDegree);

    for (QWidget* w : std::initializer_list<QWidget*>{m_panelSel, m_panelSelTit, m_panelCarSel, m_listSel}) {
        m_savedPlaces.emplace_back(w, w->geometry());
    }
}

void DegreeBrowserPanel::setStarMap(StarMap* map)
{
    m_starMap = map;
    if (m_starMap) {
        m_starMap->setTargetList(m_listSel);
    }
}

void DegreeBrowserPanel::placeShifted(bool shifted)
{
    for (auto& [widget, place] : m_savedPlaces) {
        widget->setGeometry(place.translated(0, shifted ? ViewShift : 0));
    }
    m_richEdit->setGeometry(m_listSel->geometry());
}

void DegreeBrowserPanel::showDetailButtons(bool visible)
{
    for (QPushButton* b : m_detailButtons) {
        b->setVisible(visible);
    }
}

void DegreeBrowserPanel::fillCombo()
{
    m_fillingCombo = true;
    m_combo->clear();
    for (const int line : GroupingComboLines()) {
        m_combo->addItem(ToQStringTrimmed(m_catalogue.Texts.Named(line)));
    }
    m_combo->setPlaceholderText(ToQStringTrimmed(m_catalogue.Texts.Named(373)));
    m_combo->setCurrentIndex(-1);
    m_fillingCombo = false;
}

void DegreeBrowserPanel::fillBranchList()
{
    m_listRamas->clear();
    const auto rows = BranchRows(m_catalogue, m_tables);
    const int width = RowWidth(*m_listRamas);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        auto* item = new QListWidgetItem(ToQString(rows[static_cast<std::size_t>(r)]));
        if (m_branchPictures) {
            item->setIcon(QIcon(m_branchPictures->frame(BranchRowPicture(r))));
        }
        item->setSizeHint(QSize(width, kBranchRowHeight));
        m_listRamas->addItem(item);
    }
    m_branchListShown = true;
}

void DegreeBrowserPanel::openByDegree()
{
    placeShifted(true);
    m_universityArea = true;
    m_panelSel->show();
    m_panelSelTit->show();
    m_listSel->show();
    m_panelTree->show();
    m_labelGrados->setText(ToQStringTrimmed(m_catalogue.Texts.Named(375)));
    m_listRamas->show();
    m_listGrados->hide();
    m_tree->hide();
    fillCombo();
    fillBranchList();
    m_steps.clear();
    m_steps.push("branches", [this] {
        m_handOverActive = false;
        leaveView();
    });
    m_listRamas->setFocus();
}

void DegreeBrowserPanel::chooseBranchRow(int row)
{
    if (row < 0 || row >= BranchRowCount) {
        return;
    }
    const DegreeListing listing = DegreesOfBranchRow(m_catalogue, row);
    m_listGrados->show();
    m_listRamas->hide();
    m_tree->hide();
    m_listGrados->clear();
    m_rowDegree = listing.rowDegree;

    // The rows in a fixed-pitch bold font at the size at which the longest fits.
    std::size_t longest = 20;
    for (const std::string& text : listing.rows) {
        longest = std::max(longest, text.size());
    }
    QFont font = FixedPitchFontFor(static_cast<int>(longest) + 3, RowWidth(*m_listGrados), 13);
    font.setBold(true);
    m_listGrados->setFont(font);
    const int rowHeight = std::max(kDegreeRowHeight, RowHeightFor(font));
    for (std::size_t i = 0; i < listing.rows.size(); ++i) {
        auto* item = new QListWidgetItem(ToQString(listing.rows[i]));
        if (listing.headingRow[i]) {
            item->setBackground(kHeadingGreen);
            item->setForeground(Qt::white);
        } else if (m_treePictures) {
            item->setIcon(QIcon(m_treePictures->frame(3)));
        }
        m_listGrados->addItem(item);
    }
    FitWholeRows(*m_listGrados, rowHeight, kLists.height());
    m_labelGrados->setText(ToQString(BranchRows(m_catalogue, m_tables)[static_cast<std::size_t>(row)]));
    m_branchListShown = false;
    m_steps.push("list", [this] { openByDegree(); });
    m_listGrados->setFocus();
}

void DegreeBrowserPanel::chooseGrouping(int item)
{
    if (m_fillingCombo || item < 0 || item > 4) {
        return;
    }
    m_listGrados->hide();
    m_listRamas->hide();
    if (item == 0) {
        openByDegree();
        return;
    }
    m_tree->show();
    m_tree->clear();
    m_labelGrados->setText(ToQStringTrimmed(m_catalogue.Texts.Named(GroupingTextLine(item))));
    const auto nodes = BuildGrouping(m_catalogue, m_tables, static_cast<Grouping>(item));
    m_rowDegree = TreeRowDegrees(nodes);
    const auto picture = [this](int i) { return m_treePictures ? QIcon(m_treePictures->frame(i)) : QIcon(); };
    const auto add = [&](const auto& self, QTreeWidgetItem* parent, const DegreeTreeNode& node) -> void {
        auto* treeItem = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        treeItem->setText(0, ToQString(node.text));
        treeItem->setToolTip(0, treeItem->text(0));
        treeItem->setData(0, Qt::UserRole, node.degree);
        treeItem->setIcon(0, picture(node.heading() ? 0 : 1));
        for (const DegreeTreeNode& child : node.children) {
            self(self, treeItem, child);
        }
    };
    for (const DegreeTreeNode& node : nodes) {
        add(add, nullptr, node);
    }
    // Every name whole: the font steps down from its designed size until the
    // longest line fits beside its indentation and picture.
    QFont font = boldFont("Times New Roman", 11 + m_session.LargeFontAdjust);
    int widest = 0;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        const int depth = (*it)->parent() != nullptr ? 1 : 0;
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance((*it)->text(0)) +
                                      (depth + 1) * m_tree->indentation() + m_tree->iconSize().width() + 12);
    }
    const int room = m_tree->viewport()->width() > 0
                         ? kLists.width() - 2 * m_tree->frameWidth() - m_tree->verticalScrollBar()->sizeHint().width()
                         : kLists.width();
    while (widest > room && font.pointSize() > 7) {
        const double ratio = static_cast<double>(font.pointSize() - 1) / font.pointSize();
        font.setPointSize(font.pointSize() - 1);
        widest = static_cast<int>(widest * ratio) + 1;
    }
    m_tree->setFont(font);
    // As tall as the most whole rows that fit.
    const int row = std::max(1, m_tree->sizeHintForRow(0));
    const int frame = 2 * m_tree->frameWidth();
    m_tree->resize(kLists.width(), frame + ((kLists.height() - frame) / row) * row);
    m_branchListShown = false;
    m_steps.push("list", [this] { openByDegree(); });
    m_tree->setFocus();
}

void DegreeBrowserPanel::clearSelection()
{
    m_listSel->clear();
    m_richEdit->clear();
    m_richEdit->hide();
    m_listSel->show();
    hideStarMap();
    m_panelSelTit->clear();
    m_currentDegree = 0;
    showDetailButtons(false);
}

void DegreeBrowserPanel::chooseDegreeRow(int row)
{
    m_handOverActive = false;
    if (row < 0 || row >= static_cast<int>(m_rowDegree.size()) || m_rowDegree[static_cast<std::size_t>(row)] == 0) {
        clearSelection();
        return;
    }
    selectDegree(m_rowDegree[static_cast<std::size_t>(row)]);
}

void DegreeBrowserPanel::chooseTreeItem(QTreeWidgetItem* item)
{
    m_handOverActive = false;
    if (item == nullptr) {
        return;
    }
    m_tree->show();
    const int degree = item->data(0, Qt::UserRole).toInt();
    if (degree == 0) {
        clearSelection();
        return;
    }
    // The chosen degree keeps the picture of a chosen node.
    if (m_treePictures) {
        item->setIcon(0, QIcon(m_treePictures->frame(2)));
        for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
            if (*it != item && (*it)->data(0, Qt::UserRole).toInt() != 0) {
                (*it)->setIcon(0, QIcon(m_treePictures->frame(1)));
            }
        }
    }
    selectDegree(degree);
}

void DegreeBrowserPanel::selectDegree(int degree)
{
    if (degree < 1 || degree > m_catalogue.DegreeCount()) {
        return;
    }
    m_currentDegree = degree;
    showDetailButtons(true);
    m_panelSelTit->setText(ToQString(DegreeName(m_catalogue, degree)).trimmed());
    showUniversities();
}

void DegreeBrowserPanel::handOver(int degree)
{
    m_session.HandOverDegree = degree;
    m_handOverActive = true;
}

void DegreeBrowserPanel::takeHandOver()
{
    if (m_handOverActive) {
        m_currentDegree = m_session.HandOverDegree;
    }
}

void DegreeBrowserPanel::hideStarMap()
{
    if (m_starMap) {
        m_starMap->hideMap();
    }
}

void DegreeBrowserPanel::showUniversities()
{
    takeHandOver();
    m_richEdit->hide();
    if (m_currentDegree == 0) {
        m_listSel->clear();
        hideStarMap();
        return;
    }
    const UniversityListing listing = UniversitiesOfDegree(m_catalogue, m_currentDegree);
    if (m_starMap) {
        StarMap::StarFlags flags{};
        StarMap::ListRows rows{};
        for (std::size_t k = 0; k < flags.size(); ++k) {
            flags[k] = listing.CommunityStarFlag[k];
            rows[k] = listing.CommunityListRow[k];
        }
        m_starMap->setCommunities(flags, rows);
        m_starMap->showMap();
    }
    fillUniversityList(listing);
    if (!m_session.OpenedFromAssistant) {
        m_listSel->setFocus();
    }
}

void DegreeBrowserPanel::fillUniversityList(const UniversityListing& listing)
{
    // Courier, bold, navy: the marks stand in one column.
    QFont font = FixedPitchFontFor(ListWidthA, RowWidth(*m_listSel), 11 + 5 + m_session.LargeFontAdjust);
    font.setBold(true);
    m_listSel->setFont(font);
    m_listSel->setStyleSheet(QStringLiteral("QListWidget { color: navy; }"));
    m_listSel->clear();
    m_listSel->show();
    for (const std::string& line : listing.lines) {
        m_listSel->addItem(ToQString(line));
    }
    FitWholeRows(*m_listSel, RowHeightFor(font), kListSel.height());
    m_listSel->scrollToTop(); // a new list starts at its first line, whatever the last one showed
}

void DegreeBrowserPanel::showRequirements()
{
    takeHandOver();
    hideStarMap();
    m_richEdit->hide();
    if (m_currentDegree == 0) {
        return;
    }
    const RequirementLines requirements = DegreeRequirements(m_catalogue, m_tables, m_currentDegree);
    QFont font("Times New Roman", 12 + m_session.LargeFontAdjust);
    m_listSel->setFont(font);
    m_listSel->setStyleSheet(QStringLiteral("QListWidget { color: black; }"));
    m_listSel->clear();
    m_listSel->show();
    for (const std::string& line : requirements.lines) {
        auto* item = new QListWidgetItem(ToQString(line));
        if (line.starts_with('-')) {
            QFont bold = font;
            bold.setBold(true);
            item->setFont(bold);
        }
        m_listSel->addItem(item);
    }
    FitWholeRows(*m_listSel, RowHeightFor(font), kListSel.height());
    m_listSel->scrollToTop(); // a new list starts at its first line, whatever the last one showed
}

bool DegreeBrowserPanel::loadDescriptions()
{
    if (!m_descriptionsTried) {
        m_descriptionsTried = true;
        m_descriptions = ReadDegreeTexts(m_files, m_session.LanguageFolder);
    }
    if (!m_descriptions) {
        Messages::inform(m_screen, kDescriptionsMissing);
        return false;
    }
    return true;
}

void DegreeBrowserPanel::showDescription()
{
    hideStarMap();
    if (m_currentDegree < 1 || m_currentDegree > m_catalogue.DegreeCount()) {
        return;
    }
    if (!loadDescriptions()) {
        return;
    }
    const int code = m_catalogue.DegreeRecords.field(static_cast<std::size_t>(m_currentDegree), 9);
    m_paragraphs = ClassifySection(FindDegreeSection(*m_descriptions, code));

    m_richEdit->clear();
    QTextCursor cursor(m_richEdit->document());
    QTextCharFormat plain;
    plain.setForeground(kNavy);
    plain.setFontWeight(QFont::Normal);
    QTextBlockFormat paragraphFormat;
    paragraphFormat.setBottomMargin(4);
    bool first = true;
    QTextList* bullets = nullptr;
    for (const DescriptionParagraph& p : m_paragraphs) {
        QTextCharFormat format = plain;
        QTextBlockFormat block = paragraphFormat;
        if (p.kind == DescriptionParagraph::Kind::Title) {
            format.setForeground(kMaroon);
            format.setFontWeight(QFont::Bold);
            format.setFontPointSize(12 + m_session.LargeFontAdjust);
        } else if (p.kind == DescriptionParagraph::Kind::Heading) {
            format.setForeground(kGreen);
            format.setFontWeight(QFont::Bold);
            block.setTopMargin(6);
        }
        if (first) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(format);
        } else {
            cursor.insertBlock(block, format);
        }
        first = false;
        if (p.kind == DescriptionParagraph::Kind::Bullet) {
            if (bullets == nullptr) {
                QTextListFormat list;
                list.setStyle(QTextListFormat::ListDisc);
                list.setIndent(1);
                bullets = cursor.createList(list);
            } else {
                bullets->add(cursor.block());
            }
        } else {
            bullets = nullptr;
        }
        const int start = cursor.position();
        cursor.insertText(ToQString(p.text), format);
        if (p.kind != DescriptionParagraph::Kind::Title && p.kind != DescriptionParagraph::Kind::Heading) {
            for (const TextRange& r : FindRedWords(p.text)) {
                QTextCursor word(m_richEdit->document());
                word.setPosition(start + static_cast<int>(r.offset));
                word.setPosition(start + static_cast<int>(r.offset + r.length), QTextCursor::KeepAnchor);
                QTextCharFormat red;
                red.setForeground(Qt::red);
                word.mergeCharFormat(red);
            }
        }
    }
    m_listSel->hide();
    m_richEdit->show();
    m_richEdit->moveCursor(QTextCursor::Start);
    m_richEdit->ensureCursorVisible();
}

void DegreeBrowserPanel::printDegree()
{
    if (m_currentDegree == 0) {
        return;
    }
    showDescription();
    const DegreeSheet sheet = BuildDegreeSheet(m_catalogue, m_tables, m_currentDegree, m_paragraphs);
    if (sheet.empty || m_printer == nullptr) {
        return;
    }
    ReportContext context;
    context.CentreName = m_session.CentreName;
    context.HeaderLabel = std::string(m_catalogue.Texts.Named(175));
    auto buffer = std::make_unique<ListLineBuffer>();
    m_printer->print(m_screen, ToQString(sheet.printout.listTitle),
                     [&](PageCanvas& canvas) { return PrintPrintout(canvas, context, sheet.printout, *buffer); });
}

void DegreeBrowserPanel::back()
{
    if (!m_steps.back()) {
        leaveView();
    }
}

void DegreeBrowserPanel::leaveView()
{
    hideAll();
    if (backToMenu) {
        backToMenu();
    }
}

void DegreeBrowserPanel::hideAll()
{
    placeShifted(false);
    m_panelTree->hide();
    hideStarMap();
    showDetailButtons(false);
    m_panelSel->hide();
    m_panelSelTit->hide();
    m_panelSelTit->clear();
    m_panelCarSel->hide();
    m_listSel->hide();
    m_listSel->clear();
    m_richEdit->hide();
    m_universityArea = false;
    m_currentDegree = 0;
    m_steps.clear();
}

} // namespace senvara
