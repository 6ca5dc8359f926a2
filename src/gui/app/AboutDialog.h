#pragma once

#include <QDialog>

namespace senvara {

class FileSource;

// "Acerca de Senvara": the edition's own about text ("acerca": what the
// program is, which of its data are illustrative, the sources it credits),
// the version and the program folder.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(const FileSource& files, const QString& programFolder, QWidget* parent = nullptr);
};

} // namespace senvara
