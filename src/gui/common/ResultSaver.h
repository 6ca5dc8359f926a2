#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace senvara {

// The one way every screen saves a student's results to a text file. A screen
// builds its lines (Windows-1252 bytes, as the lists hold them) and hands them
// over with the student's name:
//
//     ResultSaver::save(this, studentName, lines);
//
// What happens:
// - the test driver's `save-to FILE` is pending: the lines go to that file at
//   once, without any dialog, and "save: FILE (N lines)" is recorded for the
//   script;
// - otherwise, under the test driver (messages scripted) nothing is shown: the
//   attempt is recorded as "save: no target" and nothing is written;
// - otherwise the save dialog, in the user's documents folder (the home folder
//   when there is none), offering "Texto (*.txt)" and the student's name made
//   safe as the file name. A name typed without extension gets ".txt"; an
//   existing file is replaced only after a Yes to the question, a No goes back
//   to the dialog.
// The file holds every line followed by CR LF, its bytes exactly as given. It
// is written beside the target and then put in its place, so a failed or
// interrupted write leaves the earlier file as it was. Every failure becomes a
// message through Messages; nothing throws.
class ResultSaver {
public:
    // Saves the lines (see above). True when the file was written; false when
    // the student cancelled, nothing was chosen or the write failed.
    static bool save(QWidget* parent, const QString& studentName, const std::vector<std::string>& lines);

    // Writes the lines to `file` without any dialog or question, replacing it
    // whole. False, with a message saying why, when it could not be written.
    static bool write(QWidget* parent, const QString& file, const std::vector<std::string>& lines);

    // The file's bytes: every line followed by CR LF.
    [[nodiscard]] static QByteArray fileBytes(const std::vector<std::string>& lines);

    // The file name the dialog proposes for a student: the name without
    // anything a file name on Windows or Linux may not hold (folder
    // separators, \ / : * ? " < > |, control characters, dots and blanks at
    // either end, device names such as CON), at most MaxNameLength characters,
    // "resultados" when nothing is left, followed by ".txt". It never names
    // another folder.
    [[nodiscard]] static QString proposedFileName(const QString& studentName);

    // `file` with ".txt" added when its name has no extension ("notas",
    // "M. Jos\u00E9"); one of 1 to 8 letters or digits after the last dot is kept.
    // Any text made safe as a file name in a folder (the same rules as the
    // student's name), with the extension given; `fallback` when nothing is left.
    [[nodiscard]] static QString safeFileName(const QString& text, const QString& extension, const QString& fallback);
    [[nodiscard]] static QString withTextExtension(const QString& file);

    // The folder the dialog starts in: the user's documents folder, or the
    // home folder when there is none.
    [[nodiscard]] static QString startFolder();

    // Test hook. While a chooser is set, the dialog is prepared but never
    // shown, even when messages are scripted: the chooser is handed the
    // dialog and returns the file chosen in it (empty for Cancel). It is asked
    // again after a No to the overwrite question.
    using Chooser = std::function<QString(QFileDialog& dialog)>;
    static void setChooser(Chooser chooser);

    static constexpr int MaxNameLength = 80;
    static constexpr const char* DialogName = "SaveDialog";
};

} // namespace senvara
