// Saving a student's results to a text file: the safe file name proposed from
// the student's name, the exact bytes (CR LF, Windows-1252), the replacement
// of an earlier file in one step and its survival when a write fails, the
// test driver's `save-to` target, and the save dialog with the overwrite
// question. No window ever opens: the driver's target or the chooser hook
// stands in for the dialog, and a guard closes any modal window that appears.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "gui/app/Messages.h"
#include "gui/app/TestDriver.h"
#include "gui/common/QtText.h"
#include "gui/common/ResultSaver.h"

using namespace senvara;

namespace {

// The results of a questionnaire as a screen hands them over: the name line,
// an empty line, lines with the code page's own letters, trailing blanks and
// underscores.
const std::vector<std::string> results = {
    "Nombre: \xD1\xFA\xF1"
    "ez",
    "",
    "4\xBA de ESO      ",
    " Ingenier\xED"
    "a de Caminos",
    "_____________________________",
};

const QByteArray resultBytes = "Nombre: \xD1\xFA\xF1"
                               "ez\r\n"
                               "\r\n"
                               "4\xBA de ESO      \r\n"
                               " Ingenier\xED"
                               "a de Caminos\r\n"
                               "_____________________________\r\n";

QByteArray Read(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
}

bool Put(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

// Closes any modal window that opens (none should) and names it.
class ModalGuard {
public:
    ModalGuard()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                m_seen << modal->metaObject()->className();
                modal->close();
            }
        });
        m_timer.start();
    }
    [[nodiscard]] const QStringList& seen() const { return m_seen; }

private:
    QStringList m_seen;
    QTimer m_timer;
};

// A home folder of its own for the dialog's start folder, put back afterwards.
class TemporaryHome {
public:
    explicit TemporaryHome(bool withDocuments) : m_oldHome(qgetenv("HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        if (withDocuments) {
            QDir(m_home.path()).mkpath(QStringLiteral("Documents"));
        }
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
    }
    ~TemporaryHome()
    {
        qputenv("HOME", m_oldHome);
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    [[nodiscard]] QString path() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
};

QString Repeat(const QString& text, int times)
{
    QString out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

} // namespace

class ResultSaverTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_messages;

    void recordMessages()
    {
        Messages::setRecorder([this](const QString& text) { m_messages << text; });
    }

    // Sets the save target as a script does, with the test driver's own
    // `save-to` command.
    bool saveTo(const QString& file)
    {
        const QString script = m_dir.filePath(QStringLiteral("save-to.script"));
        if (!Put(script, ("save-to " + file + "\n").toUtf8())) {
            return false;
        }
        TestDriver driver(script, [] { return nullptr; });
        QString error;
        if (!driver.load(&error)) {
            return false;
        }
        QSignalSpy finished(&driver, &TestDriver::finished);
        driver.start();
        const bool ended = finished.count() > 0 || finished.wait();
        recordMessages(); // the driver's recorder leaves with it
        return ended && finished.count() == 1 && finished.first().first().toInt() == 0;
    }

    [[nodiscard]] QString path(const QString& name) const { return m_dir.filePath(name); }

    [[nodiscard]] QStringList entries(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        m_messages.clear();
        recordMessages();
        ResultSaver::setChooser({});
        TestDriver::takeSaveTarget(); // nothing left over from an earlier case
    }

    void cleanupTestCase()
    {
        ResultSaver::setChooser({});
        Messages::setRecorder({});
    }

    // ------------------------------------------------------------ file names

    void proposedFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("plain") << QStringLiteral("Ana Garc\u00EDa") << QStringLiteral("Ana Garc\u00EDa.txt");
        QTest::newRow("climbing out") << QStringLiteral("../../etc/passwd") << QStringLiteral("etc-passwd.txt");
        QTest::newRow("separator") << QStringLiteral("Ana/Luis") << QStringLiteral("Ana-Luis.txt");
        QTest::newRow("drive and backslash") << QStringLiteral("C:\\x") << QStringLiteral("C-x.txt");
        QTest::newRow("absolute") << QStringLiteral("/tmp/x") << QStringLiteral("tmp-x.txt");
        QTest::newRow("Windows' forbidden") << QStringLiteral("<Ana>|\"Luis\"*?") << QStringLiteral("Ana-Luis.txt");
        QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("resultados.txt");
        QTest::newRow("empty") << QString() << QStringLiteral("resultados.txt");
        QTest::newRow("dots only") << QStringLiteral(". . ..") << QStringLiteral("resultados.txt");
        QTest::newRow("hidden file") << QStringLiteral(".Ana") << QStringLiteral("Ana.txt");
        QTest::newRow("trailing dot") << QStringLiteral("Ana L.") << QStringLiteral("Ana L.txt");
        QTest::newRow("initial inside") << QStringLiteral("M. Jos\u00E9 P\u00E9rez")
                                        << QStringLiteral("M. Jos\u00E9 P\u00E9rez.txt");
        QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a b.txt");
        QTest::newRow("line breaks and NUL")
            << QString::fromUtf16(u"Ana\r\nLuis\u0000\u0007", 11) << QStringLiteral("Ana Luis.txt");
        QTest::newRow("right-to-left override")
            << QStringLiteral("Ana\u202Etxt.exe") << QStringLiteral("Ana txt.exe.txt");
        QTest::newRow("no-break blanks") << QStringLiteral("Ana\u00A0\u00A0Luis") << QStringLiteral("Ana Luis.txt");
        QTest::newRow("Spanish letters, blanks squeezed")
            << QStringLiteral("\u00D1\u00FA\u00F1ez  -  4\u00BA de ESO")
            << QStringLiteral("\u00D1\u00FA\u00F1ez - 4\u00BA de ESO.txt");
        QTest::newRow("decomposed accent")
            << QStringLiteral("Nu\u0303n\u0303ez") << QStringLiteral("N\u0169\u00F1ez.txt");
        QTest::newRow("device name") << QStringLiteral("con") << QStringLiteral("con_.txt");
        QTest::newRow("device name with extension")
            << QStringLiteral("LPT1.notas") << QStringLiteral("LPT1_.notas.txt");
        QTest::newRow("not a device name") << QStringLiteral("Conchi") << QStringLiteral("Conchi.txt");
        QTest::newRow("300 characters, cut at a blank")
            << Repeat(QStringLiteral("abc "), 75) << Repeat(QStringLiteral("abc "), 20).trimmed() + ".txt";
        QTest::newRow("300 letters") << Repeat(QStringLiteral("\u00D1"), 300)
                                     << Repeat(QStringLiteral("\u00D1"), 80) + ".txt";
        QTest::newRow("beyond 16 bits never split")
            << Repeat(QStringLiteral("\U0001F600"), 100) << Repeat(QStringLiteral("\U0001F600"), 80) + ".txt";
    }

    void proposedFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, proposed);
        const QString got = ResultSaver::proposedFileName(name);
        QCOMPARE(got, proposed);

        // Whatever the name, the file stays in the folder chosen.
        const QString folder = m_dir.path();
        const QFileInfo file(QDir(folder).filePath(got));
        QCOMPARE(file.absolutePath(), folder);
        QCOMPARE(file.fileName(), got);
        QVERIFY(got.isValidUtf16());
        QVERIFY(got.toUcs4().size() <= ResultSaver::MaxNameLength + 4);
        for (const QChar c : got) {
            QVERIFY2(!QStringLiteral("\\/:*?\"<>|").contains(c) && c.unicode() >= 0x20,
                     qPrintable(QStringLiteral("character U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
        }
        QVERIFY(!got.startsWith(QLatin1Char('.')) && !got.startsWith(QLatin1Char(' ')));
    }

    void withTextExtension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("file");
        QTest::newRow("none") << QStringLiteral("/h/notas") << QStringLiteral("/h/notas.txt");
        QTest::newRow("txt") << QStringLiteral("/h/notas.txt") << QStringLiteral("/h/notas.txt");
        QTest::newRow("capitals") << QStringLiteral("/h/NOTAS.TXT") << QStringLiteral("/h/NOTAS.TXT");
        QTest::newRow("other") << QStringLiteral("/h/notas.csv") << QStringLiteral("/h/notas.csv");
        QTest::newRow("initial is no extension")
            << QStringLiteral("/h/M. Jos\u00E9") << QStringLiteral("/h/M. Jos\u00E9.txt");
        QTest::newRow("trailing dot") << QStringLiteral("/h/notas.") << QStringLiteral("/h/notas.txt");
        QTest::newRow("hidden name") << QStringLiteral("/h/.notas") << QStringLiteral("/h/.notas.txt");
        QTest::newRow("dot in the folder") << QStringLiteral("/h/v1.2/notas") << QStringLiteral("/h/v1.2/notas.txt");
        QTest::newRow("too long to be one") << QStringLiteral("/h/a.abcdefghi") << QStringLiteral("/h/a.abcdefghi.txt");
    }

    void withTextExtension()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, file);
        QCOMPARE(ResultSaver::withTextExtension(chosen), file);
    }

    // ------------------------------------------------------------ writing

    void writesTheBytesAsGiven()
    {
        const QString file = path("bytes.txt");
        QVERIFY(ResultSaver::write(nullptr, file, results));
        QCOMPARE(Read(file), resultBytes);
        QCOMPARE(ResultSaver::fileBytes(results), resultBytes);
        // The same text through the code page: one byte a letter.
        QCOMPARE(ResultSaver::fileBytes({ToCp1252(QStringLiteral("4\u00BA, a\u00F1o, \u20AC"))}),
                 QByteArray("4\xBA, a\xF1o, \x80\r\n"));
        QVERIFY(ResultSaver::write(nullptr, path("empty.txt"), {}));
        QCOMPARE(Read(path("empty.txt")), QByteArray());
        QVERIFY(m_messages.isEmpty());
    }

    // The new file takes the old one's place in one step: a second name of
    // the old file still shows the old bytes, nothing is left beside it, and
    // saving again gives the same bytes.
    void replacesAnEarlierFileWhole()
    {
        QDir(m_dir.path()).mkdir(QStringLiteral("replace"));
        const QString folder = path(QStringLiteral("replace"));
        const QString file = QDir(folder).filePath(QStringLiteral("Ana.txt"));
        const QByteArray old = Repeat(QStringLiteral("resultado anterior, m\u00E1s largo\r\n"), 40).toLatin1();
        QVERIFY(Put(file, old));
#ifdef Q_OS_UNIX
        const QString link = QDir(folder).filePath(QStringLiteral("enlace"));
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(link).constData()), 0);
#endif
        QVERIFY(ResultSaver::write(nullptr, file, results));
        QCOMPARE(Read(file), resultBytes);
#ifdef Q_OS_UNIX
        QCOMPARE(Read(link), old); // never truncated and written over in place
        QVERIFY(QFile::remove(link));
#endif
        QVERIFY(ResultSaver::write(nullptr, file, results));
        QCOMPARE(Read(file), resultBytes);
        QCOMPARE(entries(folder), QStringList{QStringLiteral("Ana.txt")});
        QVERIFY(m_messages.isEmpty());
    }

    // A target that cannot be written: a clear message, false, and the
    // earlier file and the folder as they were.
    void failedWriteLosesNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << QStringLiteral("fail/carpeta") << QStringLiteral("carpeta");
        QTest::newRow("folder missing") << QStringLiteral("fail/no-existe/Ana.txt") << QStringLiteral("no existe");
        QTest::newRow("inside a file") << QStringLiteral("fail/Ana.txt/Luis.txt") << QStringLiteral("no una carpeta");
    }

    void failedWriteLosesNothing()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        const QString folder = path(QStringLiteral("fail"));
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir(folder).mkpath(QStringLiteral("carpeta")));
        QVERIFY(Put(QDir(folder).filePath(QStringLiteral("Ana.txt")), "anterior\r\n"));
        const QString file = path(target);

        QVERIFY(!ResultSaver::write(nullptr, file, results));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(QStringLiteral("No se ha podido guardar el fichero \u00AB%1\u00BB: ")
                                                   .arg(QDir::toNativeSeparators(file))),
                 qPrintable(m_messages.first()));
        QVERIFY2(m_messages.first().contains(reason), qPrintable(m_messages.first()));
        QCOMPARE(Read(QDir(folder).filePath(QStringLiteral("Ana.txt"))), QByteArray("anterior\r\n"));
        QCOMPARE(entries(folder), (QStringList{QStringLiteral("Ana.txt"), QStringLiteral("carpeta")}));
        QVERIFY(entries(QDir(folder).filePath(QStringLiteral("carpeta"))).isEmpty());
    }

    void readOnlyFolderKeepsTheEarlierFile()
    {
        const QString folder = path(QStringLiteral("solo-lectura"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(QStringLiteral("Ana.txt"));
        QVERIFY(Put(file, "anterior\r\n"));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const bool protectedFolder = !QFile(QDir(folder).filePath(QStringLiteral("prueba"))).open(QIODevice::WriteOnly);
        QFile::remove(QDir(folder).filePath(QStringLiteral("prueba")));
        const bool written = protectedFolder && ResultSaver::write(nullptr, file, results);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (!protectedFolder) {
            QSKIP("this user writes in read-only folders (root)");
        }
        QVERIFY(!written);
        QCOMPARE(Read(file), QByteArray("anterior\r\n"));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().contains(QStringLiteral("permiso")), qPrintable(m_messages.first()));
        QCOMPARE(entries(folder), QStringList{QStringLiteral("Ana.txt")});
    }

    // The disk fills up halfway through (a file-size limit stands in for a
    // full disk, for every user, root included): the earlier file stays
    // whole and no part-written file is left behind.
    void writeCutShortKeepsTheEarlierFile()
    {
#ifdef Q_OS_UNIX
        const QString folder = path(QStringLiteral("lleno"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(QStringLiteral("Ana.txt"));
        QVERIFY(Put(file, "anterior\r\n"));
        const std::vector<std::string> many(2000, std::string(60, 'x'));

        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        small.rlim_cur = 4096;
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = ResultSaver::write(nullptr, file, many);
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldSignal);

        QVERIFY(!written);
        QCOMPARE(Read(file), QByteArray("anterior\r\n"));
        QCOMPARE(entries(folder), QStringList{QStringLiteral("Ana.txt")});
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(QStringLiteral("No se ha podido guardar el fichero")) &&
                     m_messages.first().endsWith(QStringLiteral("El fichero que ya hab\u00EDa sigue como estaba.")),
                 qPrintable(m_messages.first()));
#else
        QSKIP("needs a file-size limit");
#endif
    }

    // ------------------------------------------------------------ the driver

    // `save-to FILE` writes there without a dialog and says so; the target
    // is used once, and saving again replaces the file with the same bytes.
    void savesToTheDriverTarget()
    {
        ModalGuard guard;
        const QString file = path(QStringLiteral("driver.txt"));
        for (int round = 0; round < 2; ++round) {
            QVERIFY(saveTo(file));
            QVERIFY(ResultSaver::save(nullptr, QStringLiteral("Ana/Luis"), results));
            QCOMPARE(Read(file), resultBytes);
            QCOMPARE(m_messages, QStringList{QStringLiteral("save: %1 (5 lines)").arg(file)});
            QVERIFY(TestDriver::takeSaveTarget().isEmpty());
            m_messages.clear();
        }
        QVERIFY(guard.seen().isEmpty());
    }

    void driverWithoutTargetWritesNothing()
    {
        ModalGuard guard;
        const QStringList before = entries(m_dir.path());
        QVERIFY(!ResultSaver::save(nullptr, QStringLiteral("Ana"), results));
        QCOMPARE(m_messages, QStringList{QStringLiteral("save: no target")});
        QCOMPARE(entries(m_dir.path()), before);
        QVERIFY(guard.seen().isEmpty());
    }

    // A target the driver cannot write: the message, no "save:" line.
    void driverTargetThatFails()
    {
        ModalGuard guard;
        QVERIFY(saveTo(m_dir.path()));
        QVERIFY(!ResultSaver::save(nullptr, QStringLiteral("Ana"), results));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(QStringLiteral("No se ha podido guardar el fichero")),
                 qPrintable(m_messages.first()));
        QVERIFY(guard.seen().isEmpty());
    }

    // ------------------------------------------------------------ the dialog

    void startFolder_data()
    {
        QTest::addColumn<bool>("documents");
        QTest::newRow("documents folder") << true;
        QTest::newRow("home without one") << false;
    }

    void startFolder()
    {
        QFETCH(bool, documents);
        TemporaryHome home(documents);
        const QString expected = documents ? QDir(home.path()).filePath(QStringLiteral("Documents")) : home.path();
        QCOMPARE(QFileInfo(ResultSaver::startFolder()).canonicalFilePath(), QFileInfo(expected).canonicalFilePath());
    }

    // The dialog, never shown: it saves, starts in the documents folder with
    // the safe name, offers text files and leaves the overwrite question to
    // the saver; ".txt" is added to a name typed without it.
    void dialogProposesTheSafeName()
    {
        ModalGuard guard;
        TemporaryHome home(true);
        const QString documents = QDir(home.path()).filePath(QStringLiteral("Documents"));
        QString objectName;
        QString directory;
        QStringList selected;
        QStringList filters;
        QString filter;
        bool saveMode = false;
        bool asksItself = true;
        bool shown = true;
        ResultSaver::setChooser([&](QFileDialog& dialog) {
            objectName = dialog.objectName();
            directory = dialog.directory().absolutePath();
            selected = dialog.selectedFiles();
            filters = dialog.nameFilters();
            filter = dialog.selectedNameFilter();
            saveMode = dialog.acceptMode() == QFileDialog::AcceptSave;
            asksItself = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
            shown = dialog.isVisible();
            return QDir(documents).filePath(QStringLiteral("notas"));
        });
        QVERIFY(ResultSaver::save(nullptr, QStringLiteral("../Ana/Luis: 4\u00BA"), results));
        QCOMPARE(objectName, QString::fromLatin1(ResultSaver::DialogName));
        QVERIFY(saveMode);
        QVERIFY(!shown);
        QVERIFY(!asksItself);
        QCOMPARE(QFileInfo(directory).canonicalFilePath(), QFileInfo(documents).canonicalFilePath());
        QCOMPARE(selected.size(), 1);
        QCOMPARE(QFileInfo(selected.first()).fileName(), QStringLiteral("Ana-Luis- 4\u00BA.txt"));
        QCOMPARE(QFileInfo(QFileInfo(selected.first()).absolutePath()).canonicalFilePath(),
                 QFileInfo(documents).canonicalFilePath());
        QCOMPARE(filters.value(0), QStringLiteral("Texto (*.txt)"));
        QCOMPARE(filter, QStringLiteral("Texto (*.txt)"));
        QCOMPARE(Read(QDir(documents).filePath(QStringLiteral("notas.txt"))), resultBytes);
        QCOMPARE(entries(documents), QStringList{QStringLiteral("notas.txt")});
        QVERIFY(m_messages.isEmpty());
        QVERIFY(guard.seen().isEmpty());
    }

    // An existing file is replaced only after Yes; No goes back to the
    // dialog at that file; Cancel there writes nothing.
    void overwriteIsAsked_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes replaces") << true;
        QTest::newRow("no, then cancel") << false;
    }

    void overwriteIsAsked()
    {
        QFETCH(bool, yes);
        ModalGuard guard;
        const QString folder = path(yes ? QStringLiteral("si") : QStringLiteral("no"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(QStringLiteral("notas.txt"));
        QVERIFY(Put(file, "anterior\r\n"));
        QStringList offered;
        int asked = 0;
        ResultSaver::setChooser([&](QFileDialog& dialog) {
            ++asked;
            offered << dialog.selectedFiles().value(0);
            return asked == 1 ? QDir(folder).filePath(QStringLiteral("notas")) : QString();
        });
        Messages::queueAnswer({yes ? Messages::Answer::Yes : Messages::Answer::No, {}});

        QCOMPARE(ResultSaver::save(nullptr, QStringLiteral("Ana"), results), yes);
        QCOMPARE(m_messages,
                 QStringList{QStringLiteral("Ya existe el fichero \u00AB%1\u00BB. \u00BFDesea reemplazarlo?")
                                 .arg(QDir::toNativeSeparators(file))});
        QCOMPARE(Read(file), yes ? resultBytes : QByteArray("anterior\r\n"));
        QCOMPARE(asked, yes ? 1 : 2);
        if (!yes) {
            QCOMPARE(QFileInfo(offered.value(1)).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
        }
        QVERIFY(!Messages::takeAnswer());
        QVERIFY(guard.seen().isEmpty());
    }

    void cancelWritesNothing()
    {
        const QStringList before = entries(m_dir.path());
        ResultSaver::setChooser([](QFileDialog&) { return QString(); });
        QVERIFY(!ResultSaver::save(nullptr, QStringLiteral("Ana"), results));
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(entries(m_dir.path()), before);
    }
};

QTEST_MAIN(ResultSaverTest)
#include "ResultSaverTest.moc"
