#include "gui/app/TestDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include "gui/app/EventLog.h"
#include "gui/app/Messages.h"
#include "gui/common/BubbleHint.h"

namespace senvara {

namespace {

QString g_printTarget;
QString g_saveTarget;
bool g_active = false;

// Splits a command line into words; the last argument of a command that takes
// free text keeps its blanks.
QStringList words(const QString& line, int maxParts)
{
    QStringList out;
    QString rest = line.trimmed();
    while (!rest.isEmpty() && out.size() + 1 < maxParts) {
        const int blank = rest.indexOf(' ');
        if (blank < 0) {
            break;
        }
        out << rest.left(blank);
        rest = rest.mid(blank + 1).trimmed();
    }
    if (!rest.isEmpty()) {
        out << rest;
    }
    return out;
}

QString unescape(QString text)
{
    text.replace("\\n", "\n");
    return text;
}

QString widgetText(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        return l->text();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        return b->text();
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        return e->text();
    }
    if (auto* t = qobject_cast<QTextEdit*>(w)) {
        return t->toPlainText();
    }
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        return t->toPlainText();
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        return c->currentText();
    }
    return w->windowTitle();
}

int rowCount(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        return c->count();
    }
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v != nullptr && v->model() != nullptr) {
        return v->model()->rowCount();
    }
    return -1;
}

// The item of a row: "3" is row 3 of a list, grid or the tree's top level;
// "3/0" is the first child of that node of a tree.
QModelIndex indexOf(QAbstractItemView* v, const QString& rowArg)
{
    if (v == nullptr || v->model() == nullptr) {
        return {};
    }
    QModelIndex index;
    for (const QString& part : rowArg.split('/')) {
        bool ok = false;
        const int row = part.toInt(&ok);
        if (!ok || row < 0 || row >= v->model()->rowCount(index)) {
            return {};
        }
        index = v->model()->index(row, 0, index);
    }
    return index;
}

QString rowText(QWidget* w, const QString& rowArg)
{
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        return c->itemText(rowArg.toInt());
    }
    auto* v = qobject_cast<QAbstractItemView*>(w);
    const QModelIndex index = indexOf(v, rowArg);
    if (!index.isValid()) {
        return {};
    }
    QStringList cells;
    for (int c = 0; c < v->model()->columnCount(index.parent()); ++c) {
        cells << index.siblingAtColumn(c).data().toString();
    }
    return cells.join(" | ");
}

// The point of a row in a list, grid or tree, or the widget's centre.
bool pointOf(QWidget* w, const QString& rowArg, QWidget*& target, QPoint& point)
{
    target = w;
    point = w->rect().center();
    if (rowArg.isEmpty()) {
        return true;
    }
    auto* v = qobject_cast<QAbstractItemView*>(w);
    const QModelIndex index = indexOf(v, rowArg);
    if (!index.isValid()) {
        return false;
    }
    v->scrollTo(index);
    target = v->viewport();
    point = v->visualRect(index).center();
    return true;
}

} // namespace

TestDriver::TestDriver(QString scriptFile, std::function<QWidget*()> currentScreen, QObject* parent)
    : QObject(parent), m_file(std::move(scriptFile)), m_current(std::move(currentScreen))
{
}

QString TestDriver::takePrintTarget()
{
    return std::exchange(g_printTarget, QString());
}

QString TestDriver::takeSaveTarget()
{
    return std::exchange(g_saveTarget, QString());
}

bool TestDriver::active()
{
    return g_active;
}

bool TestDriver::load(QString* error)
{
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = "cannot read the script " + m_file + ": " + f.errorString();
        return false;
    }
    m_lines = QString::fromUtf8(f.readAll()).split('\n');
    return true;
}

void TestDriver::start()
{
    g_active = true;
    // A combo box's list opens at once, so that a click finds its items in place.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    Messages::setRecorder([this](const QString& text) {
        m_messages << text;
        EventLog::write("message " + text);
    });
    QTimer::singleShot(0, this, &TestDriver::next);
}

QWidget* TestDriver::find(const QString& name) const
{
    QString screenName;
    QString widgetName = name;
    if (const int slash = name.indexOf('/'); slash > 0) {
        screenName = name.left(slash);
        widgetName = name.mid(slash + 1);
    }
    auto inside = [&](QWidget* root) -> QWidget* {
        if (root == nullptr) {
            return nullptr;
        }
        if (root->objectName() == widgetName) {
            return root;
        }
        return root->findChild<QWidget*>(widgetName);
    };
    const QWidgetList tops = QApplication::topLevelWidgets();
    if (!screenName.isEmpty()) {
        for (QWidget* top : tops) {
            QWidget* screen = top->objectName() == screenName ? top : top->findChild<QWidget*>(screenName);
            if (QWidget* w = inside(screen)) {
                return w;
            }
        }
        return nullptr;
    }
    // Open dialogs and windows over the screen come first when they are
    // modal; then the visible screen; then every visible window; then anywhere.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (QWidget* w = inside(modal)) {
            return w;
        }
    }
    if (QWidget* w = inside(m_current ? m_current() : nullptr)) {
        return w;
    }
    for (QWidget* top : tops) {
        if (top->isVisible()) {
            if (QWidget* w = inside(top)) {
                return w;
            }
        }
    }
    for (QWidget* top : tops) {
        if (QWidget* w = inside(top)) {
            return w;
        }
    }
    return nullptr;
}

void TestDriver::fail(const QString& what)
{
    std::fprintf(stdout, "FAIL line %d: %s\n", m_index, what.toUtf8().constData());
    std::fflush(stdout);
    m_done = true;
    g_active = false;
    Q_EMIT finished(1);
}

void TestDriver::next()
{
    while (!m_done && m_index < m_lines.size()) {
        const QString line = m_lines[m_index++].trimmed();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const int wait = run(line);
        if (m_done) {
            return;
        }
        QTimer::singleShot(std::max(wait, 0), this, &TestDriver::next);
        return;
    }
    if (!m_done) {
        m_done = true;
        g_active = false;
        Q_EMIT finished(0);
    }
}

int TestDriver::run(const QString& line)
{
    const QString command = line.section(' ', 0, 0);
    auto need = [&](const QString& name) -> QWidget* {
        QWidget* w = find(name);
        if (w == nullptr) {
            fail("no widget named " + name);
        }
        return w;
    };
    // Clicks, hovers and keys settle for a moment so that the handlers they
    // start (timers of 0 ms, repaints) have run before the next command.
    constexpr int settle = 20;

    if (command == "click" || command == "dblclick") {
        const QStringList a = words(line, 3);
        if (a.size() < 2) {
            fail("usage: " + command + " NAME [ROW]");
            return -1;
        }
        QWidget* w = need(a[1]);
        if (w == nullptr) {
            return -1;
        }
        QWidget* target = nullptr;
        QPoint point;
        if (!pointOf(w, a.value(2), target, point)) {
            fail("no row " + a.value(2) + " in " + a[1]);
            return -1;
        }
        QTest::mouseMove(target, point);
        if (command == "click") {
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
        } else {
            // A real double click: a click, then the second press that makes it double.
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
            QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, point);
        }
        return settle;
    }
    if (command == "choose") {
        // Opens a combo box's list and clicks one of its items, as the mouse does.
        const QStringList a = words(line, 3);
        auto* combo = qobject_cast<QComboBox*>(need(a.value(1)));
        bool ok = false;
        const int item = a.value(2).toInt(&ok);
        if (combo == nullptr || !ok || item < 0 || item >= combo->count()) {
            fail("usage: choose COMBO ITEM (an item of a combo box)");
            return -1;
        }
        QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, combo->rect().center());
        QAbstractItemView* view = combo->view();
        if (!view->isVisible()) {
            fail(a[1] + " did not show its list");
            return -1;
        }
        // The list ignores a release that follows its opening too closely, as
        // a real mouse's would: the item is taken with the list's own keys.
        view->setCurrentIndex(view->model()->index(item, combo->modelColumn()));
        QTest::keyClick(view, Qt::Key_Return);
        return settle;
    }
    if (command == "clickat") {
        const QStringList a = words(line, 4);
        bool okX = false;
        bool okY = false;
        const int x = a.value(2).toInt(&okX);
        const int y = a.value(3).toInt(&okY);
        if (a.size() < 4 || !okX || !okY) {
            fail("usage: clickat NAME X Y");
            return -1;
        }
        QWidget* w = need(a[1]);
        if (w == nullptr) {
            return -1;
        }
        QTest::mouseMove(w, QPoint(x, y));
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        return settle;
    }
    if (command == "hover") {
        const QStringList a = words(line, 4);
        if (a.size() != 2 && a.size() != 4) {
            fail("usage: hover NAME [X Y]");
            return -1;
        }
        QWidget* w = need(a[1]);
        if (w == nullptr) {
            return -1;
        }
        const QPoint point = a.size() == 4 ? QPoint(a[2].toInt(), a[3].toInt()) : w->rect().center();
        QTest::mouseMove(w, point);
        // The hint shows at once instead of after the hint pause.
        if (BubbleHint* hints = BubbleHint::instance(); hints != nullptr && BubbleHint::HintOwner(w) != nullptr) {
            hints->showFor(w, w->mapToGlobal(point));
        }
        return settle;
    }
    if (command == "key" || command == "type") {
        const QStringList a = words(line, 3);
        if (a.size() < 3) {
            fail("usage: " + command + (command == "key" ? " NAME KEY" : " NAME TEXT"));
            return -1;
        }
        QWidget* w = need(a[1]);
        if (w == nullptr) {
            return -1;
        }
        if (command == "type") {
            QTest::keyClicks(w, unescape(a[2]));
            return settle;
        }
        const QKeySequence key = QKeySequence::fromString(a[2]);
        if (key.isEmpty()) {
            fail("unknown key " + a[2]);
            return -1;
        }
        QTest::keyClick(w, key[0].key(), key[0].keyboardModifiers());
        return settle;
    }
    if (command == "answer") {
        const QStringList a = words(line, 3);
        const QString what = a.value(1).toLower();
        Messages::Scripted answer;
        if (what == "yes") {
            answer.answer = Messages::Answer::Yes;
        } else if (what == "no") {
            answer.answer = Messages::Answer::No;
        } else if (what == "cancel") {
            answer.answer = Messages::Answer::Cancel;
        } else {
            fail("usage: answer yes|no|cancel [TEXT]");
            return -1;
        }
        answer.text = unescape(a.value(2));
        Messages::queueAnswer(answer);
        return 0;
    }
    if (command == "wait") {
        bool ok = false;
        const int ms = line.section(' ', 1, 1).toInt(&ok);
        if (!ok || ms < 0) {
            fail("usage: wait MS");
            return -1;
        }
        return ms;
    }
    if (command == "expect-visible" || command == "expect-hidden") {
        const QString name = line.section(' ', 1, 1);
        QWidget* w = need(name);
        if (w == nullptr) {
            return -1;
        }
        const bool wantVisible = command == "expect-visible";
        if (w->isVisible() != wantVisible) {
            fail(name + (wantVisible ? " is hidden" : " is visible"));
            return -1;
        }
        return 0;
    }
    if (command == "expect-text") {
        const QStringList a = words(line, 3);
        QWidget* w = need(a.value(1));
        if (w == nullptr) {
            return -1;
        }
        const QString want = unescape(a.value(2));
        if (widgetText(w) != want) {
            fail(a[1] + " reads \"" + widgetText(w) + "\", not \"" + want + "\"");
            return -1;
        }
        return 0;
    }
    if (command == "expect-row") {
        const QStringList a = words(line, 4);
        QWidget* w = need(a.value(1));
        if (w == nullptr) {
            return -1;
        }
        const QString got = rowText(w, a.value(2));
        const QString want = unescape(a.value(3));
        if (got.trimmed() != want.trimmed()) {
            fail(a[1] + " row " + a.value(2) + " reads \"" + got + "\", not \"" + want + "\"");
            return -1;
        }
        return 0;
    }
    if (command == "expect-top") {
        // The row shown at the top of a list (after scrolling).
        const QStringList a = words(line, 3);
        auto* v = qobject_cast<QAbstractItemView*>(need(a.value(1)));
        if (v == nullptr) {
            fail("usage: expect-top LIST TEXT");
            return -1;
        }
        const QModelIndex top = v->indexAt(QPoint(4, 2));
        const QString got = top.isValid() ? top.data().toString() : QString();
        const QString want = unescape(a.value(2));
        if (got.trimmed() != want.trimmed()) {
            fail(a[1] + " shows \"" + got + "\" at the top, not \"" + want + "\"");
            return -1;
        }
        return 0;
    }
    if (command == "expect-rows") {
        const QStringList a = words(line, 3);
        QWidget* w = need(a.value(1));
        if (w == nullptr) {
            return -1;
        }
        if (rowCount(w) != a.value(2).toInt()) {
            fail(a[1] + " has " + QString::number(rowCount(w)) + " rows, not " + a.value(2));
            return -1;
        }
        return 0;
    }
    if (command == "expect-message") {
        const QString want = unescape(line.section(' ', 1).trimmed());
        for (const QString& m : m_messages) {
            if (m.contains(want)) {
                m_messages.clear();
                return 0;
            }
        }
        fail("no message \"" + want + "\" (messages: " + m_messages.join(" / ") + ")");
        return -1;
    }
    if (command == "grab") {
        const QStringList a = words(line, 3);
        if (a.size() < 2) {
            fail("usage: grab FILE.png [NAME]");
            return -1;
        }
        QWidget* w = a.size() == 3 ? need(a[2]) : (m_current ? m_current() : nullptr);
        if (w == nullptr) {
            if (a.size() < 3) {
                fail("no screen to grab");
            }
            return -1;
        }
        const QString file = a[1];
        QDir().mkpath(QFileInfo(file).absolutePath());
        QPixmap picture = w->grab();
        if (a.size() < 3) {
            // The screen as the student sees it: the small windows that stay
            // on top of it (the star map) are drawn where they stand.
            QPainter painter(&picture);
            const QPoint origin = w->mapToGlobal(QPoint(0, 0));
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && top->windowType() == Qt::Tool) {
                    painter.drawPixmap(top->geometry().topLeft() - origin, top->grab());
                }
            }
        }
        if (!picture.save(file)) {
            fail("cannot write " + file);
            return -1;
        }
        return 0;
    }
    if (command == "expect-same-file") {
        // Two files hold the same bytes (a saved result and its expected copy;
        // a relative expected file is found beside the script).
        const QStringList a = words(line, 3);
        if (a.size() != 3) {
            fail("usage: expect-same-file FILE EXPECTED");
            return -1;
        }
        QString expected = a[2];
        if (QFileInfo(expected).isRelative()) {
            expected = QFileInfo(m_file).absoluteDir().filePath(expected);
        }
        QFile got(a[1]);
        QFile want(expected);
        if (!got.open(QIODevice::ReadOnly) || !want.open(QIODevice::ReadOnly)) {
            fail("cannot read " + (got.isOpen() ? expected : a[1]));
            return -1;
        }
        const QByteArray gotBytes = got.readAll();
        const QByteArray wantBytes = want.readAll();
        if (gotBytes != wantBytes) {
            qsizetype at = 0;
            while (at < gotBytes.size() && at < wantBytes.size() && gotBytes[at] == wantBytes[at]) {
                ++at;
            }
            fail(a[1] + " differs from " + expected + " at byte " + QString::number(at));
            return -1;
        }
        return 0;
    }
    if (command == "print-to") {
        g_printTarget = line.section(' ', 1).trimmed();
        return 0;
    }
    if (command == "save-to") {
        g_saveTarget = line.section(' ', 1).trimmed();
        return 0;
    }
    if (command == "quit") {
        m_index = static_cast<int>(m_lines.size());
        return 0;
    }
    fail("unknown command " + command);
    return -1;
}

} // namespace senvara
