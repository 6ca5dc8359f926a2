#include "gui/common/ResultSaver.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <string>

#include "gui/app/Messages.h"
#include "gui/app/TestDriver.h"

namespace senvara {

namespace {

const QString messageTitle = QStringLiteral("Guardar");
const QString textFilter = QStringLiteral("Texto (*.txt)");
const QString fallbackName = QStringLiteral("resultados");

ResultSaver::Chooser& chooserHook()
{
    static ResultSaver::Chooser chooser;
    return chooser;
}

// Characters no file name may hold on Windows; '/' is also Linux's separator.
bool Forbidden(char32_t c)
{
    return c == U'\\' || c == U'/' || c == U':' || c == U'*' || c == U'?' || c == U'"' || c == U'<' || c == U'>' ||
           c == U'|';
}

// Blanks, dots and the dashes left by forbidden characters are trimmed from
// both ends: a leading dot hides a file, Windows drops trailing dots and
// blanks, and ".." alone names the folder above.
bool TrimmedAtEnds(char32_t c)
{
    return c == U' ' || c == U'.' || c == U'-';
}

void TrimEnds(std::u32string& name)
{
    while (!name.empty() && TrimmedAtEnds(name.back())) {
        name.pop_back();
    }
    std::size_t first = 0;
    while (first < name.size() && TrimmedAtEnds(name[first])) {
        ++first;
    }
    name.erase(0, first);
}

// Windows refuses these names for files, with any extension ("CON.txt").
bool DeviceName(const std::u32string& stem)
{
    const QString upper = QString::fromUcs4(stem.data(), static_cast<qsizetype>(stem.size())).trimmed().toUpper();
    static const QStringList devices = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                        QStringLiteral("NUL")};
    if (devices.contains(upper)) {
        return true;
    }
    return upper.size() == 4 && (upper.startsWith(QLatin1String("COM")) || upper.startsWith(QLatin1String("LPT"))) &&
           upper[3] >= QLatin1Char('1') && upper[3] <= QLatin1Char('9');
}

QString Native(const QString& file)
{
    return QDir::toNativeSeparators(file);
}

// Why a file cannot be written, found before trying; empty when nothing is
// known against it.
QString ObstacleTo(const QFileInfo& info)
{
    if (info.filePath().isEmpty()) {
        return QStringLiteral("no se ha indicado ning\u00FAn fichero");
    }
    if (info.isDir()) {
        return QStringLiteral("ese nombre es el de una carpeta");
    }
    const QFileInfo folder(info.absolutePath());
    if (folder.exists() && !folder.isDir()) {
        return QStringLiteral("\u00AB%1\u00BB es un fichero, no una carpeta").arg(Native(folder.filePath()));
    }
    if (!folder.isDir()) {
        return QStringLiteral("la carpeta \u00AB%1\u00BB no existe").arg(Native(folder.filePath()));
    }
    if (!folder.isWritable()) {
        return QStringLiteral("no tiene permiso para escribir en la carpeta \u00AB%1\u00BB")
            .arg(Native(folder.filePath()));
    }
    if (info.exists() && !info.isWritable()) {
        return QStringLiteral("el fichero est\u00E1 protegido contra escritura");
    }
    return {};
}

QString WriteFailure(QFileDevice::FileError error)
{
    if (error == QFileDevice::ResourceError) {
        return QStringLiteral("no queda espacio en el disco");
    }
    if (error == QFileDevice::OpenError || error == QFileDevice::PermissionsError) {
        return QStringLiteral("no se puede crear un fichero en esa carpeta");
    }
    return QStringLiteral("el disco no ha aceptado los datos (puede que est\u00E9 lleno o que se haya retirado)");
}

void Furnish(QFileDialog& dialog, const QString& studentName)
{
    dialog.setObjectName(ResultSaver::DialogName);
    dialog.setWindowTitle(QStringLiteral("Guardar los resultados"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The question comes from Messages, after ".txt" is added to the name
    // typed: it asks about the very file that would be replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters({textFilter, QStringLiteral("Todos los ficheros (*)")});
    dialog.selectNameFilter(textFilter);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Guardar en:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Guardar"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    dialog.setDirectory(ResultSaver::startFolder());
    dialog.selectFile(ResultSaver::proposedFileName(studentName));
}

// The file chosen in the dialog, or nothing for Cancel.
QString Choose(QFileDialog& dialog)
{
    if (const auto& chooser = chooserHook()) {
        return chooser(dialog);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

void ResultSaver::setChooser(Chooser chooser)
{
    chooserHook() = std::move(chooser);
}

QByteArray ResultSaver::fileBytes(const std::vector<std::string>& lines)
{
    QByteArray bytes;
    qsizetype size = 0;
    for (const std::string& line : lines) {
        size += static_cast<qsizetype>(line.size()) + 2;
    }
    bytes.reserve(size);
    for (const std::string& line : lines) {
        bytes.append(line.data(), static_cast<qsizetype>(line.size()));
        bytes.append("\r\n", 2);
    }
    return bytes;
}

QString ResultSaver::proposedFileName(const QString& studentName)
{
    return safeFileName(studentName, QStringLiteral("txt"), fallbackName);
}

QString ResultSaver::safeFileName(const QString& text, const QString& extension, const QString& fallback)
{
    const QString dotExtension = QStringLiteral(".") + extension;
    const QString& studentName = text;
    std::u32string name;
    bool afterForbidden = false;
    for (const char32_t c : studentName.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (Forbidden(c)) {
            // "Ana/Luis" becomes "Ana-Luis"; a run of them one dash.
            if (!afterForbidden) {
                name.push_back(U'-');
            }
            afterForbidden = true;
            continue;
        }
        afterForbidden = false;
        // Tabs, line breaks, other control and invisible characters, and
        // every kind of blank count as one blank.
        const char32_t kept = (QChar::isSpace(c) || !QChar::isPrint(c)) ? U' ' : c;
        if (kept == U' ' && !name.empty() && name.back() == U' ') {
            continue;
        }
        name.push_back(kept);
    }
    TrimEnds(name);
    if (name.size() > static_cast<std::size_t>(MaxNameLength)) {
        name.resize(static_cast<std::size_t>(MaxNameLength));
        TrimEnds(name);
    }
    if (name.empty()) {
        return fallback + dotExtension;
    }
    const std::size_t stemEnd = std::min(name.find(U'.'), name.size());
    if (DeviceName(name.substr(0, stemEnd))) {
        name.insert(stemEnd, 1, U'_');
    }
    return QString::fromUcs4(name.data(), static_cast<qsizetype>(name.size())) + dotExtension;
}

QString ResultSaver::withTextExtension(const QString& file)
{
    const QString name = QFileInfo(file).fileName();
    if (name.isEmpty()) {
        return file; // a folder: the write says so
    }
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        const QStringView extension = QStringView(name).mid(dot + 1);
        bool plain = !extension.isEmpty() && extension.size() <= 8;
        for (const QChar c : extension) {
            plain = plain && c.isLetterOrNumber();
        }
        if (plain) {
            return file;
        }
    }
    QString stem = file;
    while (stem.endsWith(QLatin1Char('.')) && stem.size() > 1) {
        stem.chop(1); // "notas." is "notas.txt", not "notas..txt"
    }
    return stem + QStringLiteral(".txt");
}

QString ResultSaver::startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
        return documents;
    }
    return QDir::homePath();
}

bool ResultSaver::write(QWidget* parent, const QString& file, const std::vector<std::string>& lines)
{
    QString reason = ObstacleTo(QFileInfo(file));
    if (reason.isEmpty()) {
        // The bytes go to a file beside the target, which takes its place
        // only once all of them are on the disk; never written in place.
        QSaveFile out(file);
        out.setDirectWriteFallback(false);
        const QByteArray bytes = fileBytes(lines);
        if (!out.open(QIODevice::WriteOnly)) {
            reason = WriteFailure(out.error());
        } else if (out.write(bytes) != bytes.size()) {
            reason = WriteFailure(out.error());
            out.cancelWriting();
        } else if (!out.commit()) {
            reason = WriteFailure(out.error());
        } else {
            return true;
        }
    }
    QString text = QStringLiteral("No se ha podido guardar el fichero \u00AB%1\u00BB: %2.").arg(Native(file), reason);
    if (QFileInfo(file).isFile()) {
        text += QStringLiteral(" El fichero que ya hab\u00EDa sigue como estaba.");
    }
    Messages::inform(parent, text, messageTitle);
    return false;
}

bool ResultSaver::save(QWidget* parent, const QString& studentName, const std::vector<std::string>& lines)
{
    if (const QString target = TestDriver::takeSaveTarget(); !target.isEmpty()) {
        const bool written = write(parent, target, lines);
        if (written) {
            // A script can check with expect-message that the file was saved.
            Messages::record(QStringLiteral("save: %1 (%2 lines)").arg(target).arg(lines.size()));
        }
        return written;
    }
    if (!chooserHook() && Messages::scripted()) {
        // A dialog would wait for a student who is not there.
        Messages::record(QStringLiteral("save: no target"));
        return false;
    }
    QFileDialog dialog(parent);
    Furnish(dialog, studentName);
    for (;;) {
        const QString chosen = Choose(dialog);
        if (chosen.isEmpty()) {
            return false;
        }
        const QString file = withTextExtension(chosen);
        const QFileInfo info(file);
        if (!info.exists() || info.isDir() ||
            Messages::askYesNo(
                parent,
                QStringLiteral("Ya existe el fichero \u00AB%1\u00BB. \u00BFDesea reemplazarlo?").arg(Native(file)),
                messageTitle) == Messages::Answer::Yes) {
            return write(parent, file, lines);
        }
        // Back to the dialog, where the student left it.
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
}

} // namespace senvara
